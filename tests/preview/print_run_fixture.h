#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "a4_run.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "document/label_file.h"
#include "document/print_job.h"
#include "document/symbology_traits.h"
#include "printed_page.h"
#include "settings/program_directory.h"
#include "stored_fields.h"
#include "tape_fixture.h"
#include "tool_run.h"

namespace vorendo {

// A barcode of that symbology and code in a box of millimetres at real size, at its symbology's usual module.
inline LabelElement barcodeAt(BarcodeSymbology symbology, const QString& code, QRectF mm) {
    LabelElement e(ElementKind::Barcode);
    e.setSymbology(symbology);
    e.setText(code);
    e.setShowsDigits(!isTwoDimensional(symbology));
    e.setModuleWidth(static_cast<float>(symbologyTraits(symbology).nominalModuleMm * kRealSizeCanvasUnitsPerMm));
    e.setLeft(static_cast<float>(mm.left() * kRealSizeCanvasUnitsPerMm));
    e.setTop(static_cast<float>(mm.top() * kRealSizeCanvasUnitsPerMm));
    e.setWidth(static_cast<float>(mm.width() * kRealSizeCanvasUnitsPerMm));
    e.setHeight(static_cast<float>(mm.height() * kRealSizeCanvasUnitsPerMm));
    return e;
}


// A program directory with an A4 3 × 8 label whose first element prints its
// value as "[value]", so that the values can be read back from the PDF in slot order.
class PrintRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(directory.database());
        QDir().mkpath(directory.temp());
        createBookTemplate(directory.database() + QStringLiteral("/rubrica.xdb"));
        document = a4Sheet3x8();
        job = jobFrom(document);
    }

    LabelElement valueElement(const char* kind) const {
        LabelElement e;
        stored(e).kind = QString::fromLatin1(kind);
        e.setFontName(QStringLiteral("Arial"));
        e.setFontSize(10);
        e.setLeft(5 * kRealSizeCanvasUnitsPerMm);
        e.setTop(5 * kRealSizeCanvasUnitsPerMm);
        e.setWidth(50 * kRealSizeCanvasUnitsPerMm);
        e.setHeight(6 * kRealSizeCanvasUnitsPerMm);
        return e;
    }

    void addCounter(const char* start, const char* end, qint32 step) {
        LabelElement e = valueElement("CNT");
        e.setStartValue(QString::fromLatin1(start));
        e.setEndValue(QString::fromLatin1(end));
        e.setStep(step);
        stored(e).mode = 0;  // "v di e"
        document.appendElement(e);
    }

    // Clienti.mdb with these records, their columns from Campo01, bound to the label; the book's path.
    QString bindBook(const QList<QList<QByteArray>>& records) {
        const QString path = directory.database() + QStringLiteral("/Clienti.mdb");
        QFile::copy(directory.database() + QStringLiteral("/rubrica.xdb"), path);
        BookConnection book;
        EXPECT_TRUE(book.open(path));
        BookAppender appender(book);
        for (const QList<QByteArray>& record : records) EXPECT_FALSE(appender.append(record));
        EXPECT_FALSE(appender.finish());
        document.bookLink.bookName = QStringLiteral("Clienti.mdb");
        return path;
    }

    void addBook(const QString& name, int records) {
        const QString path = directory.database() + u'/' + name;
        QFile::copy(directory.database() + QStringLiteral("/rubrica.xdb"), path);
        BookConnection book;
        ASSERT_TRUE(book.open(path));
        BookAppender appender(book);
        for (int i = 1; i <= records; ++i) {
            ASSERT_FALSE(appender.append({QStringLiteral("R%1").arg(i, 2, 10, QChar(u'0')),
                                          i % 2 ? QStringLiteral("odd") : QStringLiteral("even")}));
        }
        ASSERT_FALSE(appender.finish());
        document.bookLink.bookName = name;
        LabelElement field = valueElement("RUB");
        field.setText(QStringLiteral("Campo01"));
        document.appendElement(field);
    }

    // Prints the run into a PDF, input on the standard input; the exit status of the print program.
    int print(const QStringList& extra = {}, const QByteArray& input = {}) {
        labelPath = directory.handOffLabel();
        EXPECT_FALSE(writeLabelFile(document, labelPath));
        EXPECT_FALSE(writePrintJob(job, directory.handOffJob()));
        pdf = root.filePath(QStringLiteral("out.pdf"));
        const ToolRun run = runTool(QStringLiteral(VORENDO_PREVIEW),
                                    QStringList{"--program-dir", directory.path(), "--pdf", pdf} + extra, input);
        errors = QString::fromUtf8(run.err);
        return run.exitCode;
    }

    int pages() const { return pdfPages(pdf); }

    // Names of a book, three unless given, on a 62 mm tape, as the tapes' library gives it,
    // designed lying: 2 mm left at both ends, the name 5 mm from the leading edge.
    void namesOnTape(const QList<QList<QByteArray>>& names = {
                         {"Li"}, {"Rossi Mario"}, {"Bianchi Giovanni Battista Maria"}}) {
        bindBook(names);
        document = tape62Lying();
        document.bookLink.bookName = QStringLiteral("Clienti.mdb");
        job = jobFrom(document);
        job.originX = 2 * kRealSizeCanvasUnitsPerMm;
        LabelElement name = valueElement("RUB");
        name.setText(QStringLiteral("Campo01"));
        name.setFontSize(20);
        document.appendElement(name);
    }

    // The first page's size in points, as pdfinfo gives it.
    static QSizeF pdfPageSize(const QString& path) {
        const ToolRun info = runTool(QStringLiteral("pdfinfo"), {path});
        const auto match = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                               .match(QString::fromUtf8(info.out));
        return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
    }

    // The values of a page in slot order: counters as "v", fields as their text.
    QStringList values(int page, const QString& pattern) const {
        const ToolRun text = runTool(QStringLiteral("pdftotext"),
                                     {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        QStringList found;
        auto it = QRegularExpression(pattern).globalMatch(QString::fromUtf8(text.out));
        while (it.hasNext()) found << it.next().captured(1);
        return found;
    }

    static QStringList range(int from, int to, int step = 1) {
        QStringList list;
        for (int v = from; step > 0 ? v <= to : v >= to; v += step) list << QString::number(v);
        return list;
    }

    QTemporaryDir root;
    ProgramDirectory directory{root.filePath(QStringLiteral("program"))};
    LabelDocument document;
    PrintJob job;
    QString labelPath;
    QString pdf;
    QString errors;
};

}  // namespace vorendo
