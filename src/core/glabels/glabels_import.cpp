/*
 * Turns a gLabels file into a label document, importing its text merge source into a new address
 * book on the way. The file is read first, then the book is filled, and only then is the document
 * converted, because the conversion takes the book's column captions through its context. Two
 * kinds of trouble are kept apart: a failure string ends the whole import, while a loss is noted
 * and the label goes on. A book already written is removed again when its records or the
 * conversion are refused.
 */
#include "glabels/glabels_import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <optional>

#include "books/address_book.h"
#include "books/book_assignment.h"
#include "books/book_import.h"
#include "books/column_captions.h"
#include "canvas/canvas_page.h"
#include "document/code_page.h"
#include "document/file_bytes.h"
#include "glabels/glabels_conversion.h"
#include "glabels/glabels_document.h"
#include "settings/error_text.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// 1200 / 0.0254 is 47244.09, cut to the whole number that QImage takes.
constexpr int kMeasuringDotsPerMetre = 47244;  // 1200 dpi

// gLabels' text merge types: "Text/Comma", "Text/Tab/Line1Keys", …
struct TextMerge {
    Separator separator = Separator::Comma;
    // Set by a third part "Line1Keys": the merge file's first line then names the columns and is
    // no record.
    bool headingLine = false;
};

// A merge gLabels has that Vorendo does not read: why, in the table's language.
std::variant<TextMerge, QString> textMergeOf(const QString& type, const LanguageTable& table) {
    const QStringList parts = type.split(u'/');
    // value() gives an empty string past the end, so a bare "Text" passes here and is refused
    // below for its empty separator. "Text/Comma/Line1Keys" passes; any other third part does not.
    if (parts.value(0) != QLatin1String("Text") || parts.size() > 3 ||
        (parts.size() == 3 && parts[2] != QLatin1String("Line1Keys"))) {
        return table.message(msg::glabelsMergeTypeUnread, {type});
    }
    TextMerge merge;
    merge.headingLine = parts.size() == 3;
    const QString separator = parts.value(1);
    if (separator == QLatin1String("Comma")) {
        merge.separator = Separator::Comma;
    } else if (separator == QLatin1String("Tab")) {
        merge.separator = Separator::Tab;
    } else if (separator == QLatin1String("Semicolon")) {
        merge.separator = Separator::Semicolon;
    } else {
        return table.message(msg::glabelsMergeSeparatorUnread, {separator});
    }
    return merge;
}

// The file name of the new book: the name given, or the merge file's, with a
// number added until no book has it; empty, with the refusal, for a name given that cannot be.
QString newBookName(const QString& database, const QString& given, const QString& mergeFile, const LanguageTable& table,
                    QString& refusal) {
    // The label keeps the name in its code page, in a room of its own.
    const auto fits = [](const QString& file) {
        // The room is compared with the encoded size, so a name with a character the code page
        // lacks is turned away before its size counts.
        return !codepage::firstUnencodable(file) && codepage::encode(file).size() <= room::kBookName;
    };
    if (!given.isEmpty()) {
        const QString file = newBookFile(given);
        if (!isPlainBookFileName(file) || !fits(file)) {
            refusal = table.message(msg::glabelsNoBookName, {given});
            return {};
        }
        // A name that was given is not changed to make it unique. makeBook writes to this path, so
        // the check keeps an existing book from being written over.
        if (QFileInfo::exists(QDir(database).filePath(file))) {
            refusal = table.message(msg::glabelsBookExists, {given});
            return {};
        }
        return file;
    }
    // The four characters cut are the length of ".mdb", which is put back below. The stem is held
    // to 40 characters before a number is added.
    QString stem = newBookFile(QFileInfo(mergeFile).completeBaseName()).chopped(4).left(40);
    if (stem.isEmpty() || !isPlainBookFileName(stem + QStringLiteral(".mdb")) || !fits(stem + QStringLiteral(".mdb"))) {
        stem = QStringLiteral("gLabels");
    }
    QString file = stem + QStringLiteral(".mdb");
    // Numbers start at 2: when "Customers.mdb" exists, "Customers_2.mdb" is tried, then
    // "Customers_3.mdb".
    for (int n = 2; QFileInfo::exists(QDir(database).filePath(file)) || !fits(file); ++n) {
        file = QStringLiteral("%1_%2.mdb").arg(stem).arg(n);
    }
    return file;
}

// What the label needs from the new book: captions and numberedFields go to the conversion, the
// file name and the record count to the result.
struct MadeBook {
    QString file;
    ColumnCaptions captions;
    bool numberedFields = false;
    qint64 records = 0;
};

// The merge source imported into a new book; none, with the reason in losses, when it cannot be.
std::optional<MadeBook> makeBook(const GlabelsDocument& source, const QString& labelDirectory,
                                 const GlabelsImportPlace& place, QStringList& losses, QString& failure) {
    // A label without a merge is no loss, so neither losses nor failure is touched.
    if (source.mergeType.isEmpty() || source.mergeType == QLatin1String("None")) return std::nullopt;
    const LanguageTable& table = place.table;
    const auto merge = textMergeOf(source.mergeType, table);
    if (const QString* reason = std::get_if<QString>(&merge)) {
        losses << *reason;
        return std::nullopt;
    }
    // A relative merge path is taken from the label file's folder, not the working directory;
    // filePath leaves an absolute one as it is.
    const QString mergePath = QDir(labelDirectory).filePath(source.mergeSource);
    const QFileInfo mergeFile(mergePath);
    if (source.mergeSource.isEmpty() || !mergeFile.isFile()) {
        losses << table.message(msg::glabelsMergeFileUnreadable, {source.mergeSource});
        return std::nullopt;
    }
    // An empty name comes with failure set, so this ends the whole import, unlike the losses
    // above.
    const QString name = newBookName(place.databaseDirectory, place.bookName, mergePath, table, failure);
    if (name.isEmpty()) return std::nullopt;
    MadeBook book{name, {}, !std::get<TextMerge>(merge).headingLine};
    const QString bookPath = QDir(place.databaseDirectory).filePath(book.file);
    QByteArray empty;
    const QString templatePath = QDir(place.databaseDirectory).filePath(QString::fromLatin1(kBookTemplateName));
    // The new book starts as a byte copy of the template. Reading it before writing means that a
    // failed read leaves nothing at bookPath.
    if (auto error = readFileBytes(templatePath, empty)) {
        failure = table.message(msg::cannotReadFile, {templatePath, errorText(table, *error)});
        return std::nullopt;
    }
    if (auto error = replaceFileBytes(bookPath, empty)) {
        failure = table.message(msg::cannotWriteFile, {bookPath, errorText(table, *error)});
        return std::nullopt;
    }
    ImportChoices choices;
    // "Text/Tab" imports its first line as a record, "Text/Tab/Line1Keys" as the column names.
    choices.firstLine = std::get<TextMerge>(merge).headingLine ? FirstLine::ColumnNames : FirstLine::Record;
    choices.separator = std::get<TextMerge>(merge).separator;
    BookImport import;
    // The template's copy is already on disk here, so from now on each way out without a book
    // removes it.
    if (const std::optional<ImportRefusal> refusal = import.start(ImportKind::Text, mergePath, bookPath, choices)) {
        QFile::remove(bookPath);
        losses << table.message(msg::glabelsMergeRefused, {refusalText(*refusal, choices, bookPath, table)});
        return std::nullopt;
    }
    while (import.step()) {
    }
    const qint64 records = import.finish();
    if (const std::optional<ErrorInfo>& error = import.error()) {
        QFile::remove(bookPath);
        losses << table.message(msg::glabelsMergeRefused,
                                {table.message(msg::cannotReadFile, {source.mergeSource, errorText(table, *error)})});
        return std::nullopt;
    }
    // Fields left out are only reported; the book and its records are kept.
    if (import.fieldsLeftOut() > 0) {
        losses << table.message(msg::glabelsMergeFieldsLeftOut, {QString::number(import.fieldsLeftOut()),
                                                                 QString::number(import.linesWithFieldsLeftOut())});
    }
    book.records = records;
    // Read back from the finished book, so the conversion matches merge fields against the
    // captions the book really has.
    book.captions = readColumnCaptions(bookPath);
    return book;
}

}  // namespace

std::variant<GlabelsLabelImport, QString> importGlabelsLabel(const QString& path, const GlabelsImportPlace& place) {
    auto read = readGlabelsFile(path, place.table);
    if (const QString* reason = std::get_if<QString>(&read)) return *reason;
    const GlabelsDocument& source = std::get<GlabelsDocument>(read);
    const QString directory = QFileInfo(path).absolutePath();

    GlabelsLabelImport result;
    QStringList mergeLosses;
    QString failure;
    const std::optional<MadeBook> book = makeBook(source, directory, place, mergeLosses, failure);
    // failure has to be tested rather than book: a label without a merge also has no book and must
    // go on.
    if (!failure.isEmpty()) return failure;

    GlabelsContext context;
    context.fileDirectory = directory;
    context.templatesDirectory = place.templatesDirectory;
    context.table = place.table;
    context.measure = [](const LabelElement& element) {
        // Fine enough that a centred text's place does not wait on a screen's pixels.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(kMeasuringDotsPerMetre);
        device.setDotsPerMeterY(kMeasuringDotsPerMetre);
        return measuredTextExtent(element, device);
    };
    if (book) {
        context.captions = book->captions;
        context.numberedFields = book->numberedFields;
    }
    auto converted = convertGlabelsDocument(source, context);
    if (const QString* reason = std::get_if<QString>(&converted)) {
        // Without a label the book has no use, and if it stayed, a second try with the same given
        // name would be refused.
        if (book) QFile::remove(QDir(place.databaseDirectory).filePath(book->file));
        return *reason;
    }
    GlabelsConversion& conversion = std::get<GlabelsConversion>(converted);
    result.document = std::move(conversion.document);
    result.losses = conversion.losses;
    result.document.header.description = QStringLiteral("gLabels: ") + QFileInfo(path).fileName();
    // The room counts encoded text, so it is measured again after each character cut. Cutting from
    // the end takes the file's extension first.
    while (codepage::encode(result.document.header.description).size() > room::kDescription) {
        result.document.header.description.chop(1);
    }
    if (book) {
        assignBook(result.document, book->file, false, {}, {});
        result.bookFile = book->file;
        result.bookRecords = book->records;
    }
    // The merge's losses go in front of the conversion's, in the order the two steps ran.
    result.losses = mergeLosses + result.losses;
    return result;
}

}  // namespace vorendo
