// The designer driven as a person drives it: a real X server with a window
// manager, the pointer and the keys through xdotool. Synthetic Qt events pass
// where these fail (a move carries no pressed button), so the gestures that
// matter most are tested here, each checked in the label the designer saves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "a4_run.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "books/column_captions.h"
#include "document/label_file.h"
#include "settings/program_directory.h"
#include "stored_fields.h"
#include "tape_fixture.h"
#include "tool_run.h"
#include "x_session.h"

using namespace vorendo;

namespace {

constexpr QRgb kBoxColour = qRgb(255, 0, 0);

// A 4 × 10 sheet whose first label starts 8 mm from the left and 21.5 mm from the top.
LabelDocument sheet4x10() {
    LabelDocument document = a4Sheet3x8();
    document.format = SheetFormatBuilder(48.5f, 25.4f).grid(10, 4).margins(8, 21.5f).shape(QStringLiteral("0"));
    return document;
}

// A red filled box of 20 × 10 mm, 5 mm right and 3 mm down into the first label.
LabelElement redBox() {
    LabelElement box = filledBox();
    box.setLeft(static_cast<float>((8 + 5) * kRealSizeCanvasUnitsPerMm));
    box.setTop(static_cast<float>((21.5 + 3) * kRealSizeCanvasUnitsPerMm));
    stored(box).base = static_cast<float>(20 * kRealSizeCanvasUnitsPerMm);
    stored(box).extentHeight = static_cast<float>(10 * kRealSizeCanvasUnitsPerMm);
    box.setColor(0x0000FF);  // red: red is the low byte
    return box;
}

LabelElement text(const char* value, double leftMm, double topMm) {
    LabelElement e(ElementKind::Text);
    e.setText(QString::fromLatin1(value));
    e.setFontName(QStringLiteral("Arial"));
    e.setFontSize(14);
    e.setLeft(static_cast<float>(leftMm * kRealSizeCanvasUnitsPerMm));
    e.setTop(static_cast<float>(topMm * kRealSizeCanvasUnitsPerMm));
    return e;
}

class RealInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString missing = XSession::missingProgram(); !missing.isEmpty()) {
            GTEST_SKIP() << qPrintable(missing) << " is needed (Debian packages xvfb, openbox, xdotool, imagemagick)";
        }
        prepareWorkingDirectories(directory);
        ASSERT_TRUE(session.start(environment)) << "Xvfb did not start";
    }

    void TearDown() override {
        designer.kill();
        designer.waitForFinished(5000);
    }

    // The designer on the label, once its window shows the label's name.
    void open(LabelDocument document) {
        label = directory.label() + QStringLiteral("/Prova.lbl");
        ASSERT_FALSE(writeLabelFile(document, label));
        designer.setProcessEnvironment(environment);
        designer.start(QStringLiteral(VORENDO_DESIGNER), {"--program-dir", directory.path(), label});
        window = session.waitForWindow(QStringLiteral("Prova.lbl"));
        ASSERT_FALSE(window.isEmpty()) << "no designer window";
        QThread::msleep(1500);
        x({"windowactivate", "--sync", window});
        saved = save();
        const QJsonObject box = saved[0].toObject();
        ASSERT_EQ(box["kind"].toString(), QStringLiteral("FGR"));
        // Where the red box is on screen gives the canvas's place and scale.
        const QRect onScreen = boxOnScreen();
        ASSERT_FALSE(onScreen.isEmpty()) << "the red box is not on screen";
        pixelsPerUnit = onScreen.width() / box["base"].toDouble();
        origin = QPointF(onScreen.topLeft()) - QPointF(box["left"].toDouble(), box["top"].toDouble()) * pixelsPerUnit;
        unitsPerMm = box["base"].toDouble() / 20;
    }

    QByteArray x(const QStringList& arguments) { return session.x(arguments); }
    void press(const char* keys) { session.press(QString::fromLatin1(keys)); }

    void click(QPointF at, int clicks = 1) {
        x({"mousemove", "--sync", QString::number(qRound(at.x())), QString::number(qRound(at.y()))});
        x({"click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
        QThread::msleep(500);
    }

    // Pressed at from, moved in steps as a hand moves, let go at to.
    void drag(QPointF from, QPointF to) {
        x({"mousemove", "--sync", QString::number(qRound(from.x())), QString::number(qRound(from.y()))});
        x({"mousedown", "1"});
        for (int step = 1; step <= 8; ++step) {
            const QPointF p = from + (to - from) * step / 8.0;
            x({"mousemove", "--sync", QString::number(qRound(p.x())), QString::number(qRound(p.y()))});
            QThread::msleep(40);
        }
        x({"mouseup", "1"});
        QThread::msleep(500);
    }

    // A dialog's default button, once the dialog has the focus.
    void confirmDialog() {
        QThread::msleep(1000);
        press("Return");
    }

    // The dialog just opened: typed into its first box, confirmed, and the main window active
    // again. A text's box takes Enter as a new line: Ctrl+Enter confirms from it.
    void fillDialog(const char* typed, const char* confirmKey = "Return") {
        QThread::msleep(1000);
        if (*typed) x({"type", "--delay", "50", QString::fromLatin1(typed)});
        QThread::msleep(1000);
        press(confirmKey);
        x({"windowactivate", "--sync", window});
    }

    QRect boxOnScreen() {
        const QImage image = session.screenshot().convertToFormat(QImage::Format_RGB32);
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int px = 0; px < image.width(); ++px) {
                if (line[px] == kBoxColour) found |= QRect(px, y, 1, 1);
            }
        }
        return found;
    }

    // Ctrl+S, then the elements of the label as saved.
    QJsonArray save() {
        const QDateTime before = QFileInfo(label).lastModified();
        x({"windowactivate", "--sync", window});
        press("ctrl+s");
        for (int i = 0; i < 50 && QFileInfo(label).lastModified() == before; ++i) QThread::msleep(100);
        const ToolRun dump = runTool(QStringLiteral(VORENDO_LBL), {"dump", label});
        return QJsonDocument::fromJson(dump.out).object()["elements"].toArray();
    }

    // Prova.mdb with a record for each name, and the designer on the 4 × 10 sheet with the red
    // box and a field of Campo01 bound to it; the book's path.
    QString openBookLabel(std::initializer_list<const char*> names) {
        const QString book = directory.database() + QStringLiteral("/Prova.mdb");
        EXPECT_FALSE(createBookTemplate(book));
        {
            BookConnection connection;
            EXPECT_TRUE(connection.open(book));
            BookAppender appender(connection);
            for (const char* name : names) EXPECT_FALSE(appender.append({QString::fromLatin1(name)}));
            EXPECT_FALSE(appender.finish());
        }
        LabelDocument document = sheet4x10();
        document.appendElement(redBox());
        LabelElement name = text("Campo01", 8 + 5, 21.5 + 15);
        name.setKind(ElementKind::BookField);
        document.appendElement(name);
        document.bookLink.bookName = QStringLiteral("Prova.mdb");
        open(document);
        return book;
    }

    // How wide the dark columns of that field's line are on screen, inside the label's outline.
    int fieldInkWidth() {
        const QImage image = session.screenshot().convertToFormat(QImage::Format_RGB32);
        const QPoint from = screenOfMm(8 + 1, 21.5 + 14).toPoint();
        const QPoint to = screenOfMm(8 + 47, 21.5 + 22).toPoint();
        int left = to.x();
        int right = from.x();
        for (int y = from.y(); y <= to.y(); ++y) {
            for (int px = from.x(); px <= to.x(); ++px) {
                if (qGray(image.pixel(px, y)) < 128) {
                    left = qMin(left, px);
                    right = qMax(right, px);
                }
            }
        }
        return right - left;
    }

    // How many pixels of the first label's row differ between two screen shots.
    int changedInLabels(const QImage& before, const QImage& after) const {
        const QRect row = QRectF(screenOfMm(8, 21.5), screenOfMm(8 + 4 * 48.5, 21.5 + 25.4)).toAlignedRect();
        int changed = 0;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int px = row.left(); px <= row.right(); ++px) changed += before.pixel(px, y) != after.pixel(px, y);
        }
        return changed;
    }

    // The label's address book and its filter as saved.
    QJsonObject savedBook() {
        save();
        return QJsonDocument::fromJson(runTool(QStringLiteral(VORENDO_LBL), {"dump", label}).out)
            .object()["bookLink"]
            .toObject();
    }

    QPointF screenOf(QPointF units) const { return origin + units * pixelsPerUnit; }
    QPointF screenOfMm(double xMm, double yMm) const { return screenOf(QPointF(xMm, yMm) * unitsPerMm); }
    static QPointF cornerOf(const QJsonValue& e) { return QPointF(e["left"].toDouble(), e["top"].toDouble()); }

    QTemporaryDir root;
    ProgramDirectory directory{root.path()};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    XSession session;
    QProcess designer;
    QString label;
    QString window;
    QJsonArray saved;
    double pixelsPerUnit = 0;
    double unitsPerMm = 0;
    QPointF origin;
};

}  // namespace

// A handle pressed, dragged and let go resizes its element; the rest of it stays.
TEST_F(RealInput, AHandleDraggedResizesTheElement) {
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    const QRect box = boxOnScreen();
    click(QPointF(box.center()));
    drag(QPointF(box.bottomRight()), QPointF(box.bottomRight()) + QPointF(60, 30));
    const QJsonArray resized = save();
    ASSERT_EQ(resized.size(), 1);
    const QJsonObject before = saved[0].toObject();
    const QJsonObject after = resized[0].toObject();
    EXPECT_NEAR(after["base"].toDouble(), before["base"].toDouble() + 60 / pixelsPerUnit, 3 / pixelsPerUnit);
    EXPECT_NEAR(after["extentHeight"].toDouble(), before["extentHeight"].toDouble() + 30 / pixelsPerUnit,
                3 / pixelsPerUnit);
    EXPECT_NEAR(after["left"].toDouble(), before["left"].toDouble(), 1 / pixelsPerUnit);
    EXPECT_NEAR(after["top"].toDouble(), before["top"].toDouble(), 1 / pixelsPerUnit);
    // No frame of the gesture is left on screen: the box is drawn at its new size.
    EXPECT_NEAR(boxOnScreen().width(), box.width() + 60, 3);
}

// One press takes an element that was not selected and drags it; a click
// without motion only selects.
TEST_F(RealInput, AnElementIsDraggedInOnePress) {
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    const QRect box = boxOnScreen();
    drag(QPointF(box.center()), QPointF(box.center()) + QPointF(40, 20));
    const QJsonArray moved = save();
    ASSERT_EQ(moved.size(), 1);
    const QPointF shift = cornerOf(moved[0]) - cornerOf(saved[0]);
    EXPECT_NEAR(shift.x(), 40 / pixelsPerUnit, 2 / pixelsPerUnit);
    EXPECT_NEAR(shift.y(), 20 / pixelsPerUnit, 2 / pixelsPerUnit);
    // Drawn there, still selected: the marks' outline covers the box's edge.
    const QPoint shown = boxOnScreen().topLeft() - box.topLeft();
    EXPECT_NEAR(shown.x(), 40, 1);
    EXPECT_NEAR(shown.y(), 20, 1);

    click(QPointF(boxOnScreen().center()));
    EXPECT_EQ(cornerOf(save()[0]), cornerOf(moved[0]));
}

// A dragged or resized element stays selected: the arrow keys go on from where
// the pointer left it.
TEST_F(RealInput, TheKeysGoOnFromADrag) {
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    const QRect box = boxOnScreen();
    drag(QPointF(box.center()), QPointF(box.center()) + QPointF(40, 20));
    press("Right");
    const QJsonArray moved = save();
    ASSERT_EQ(moved.size(), 1);
    const QPointF shift = cornerOf(moved[0]) - cornerOf(saved[0]);
    EXPECT_NEAR(shift.x(), 40 / pixelsPerUnit + unitsPerMm, 2 / pixelsPerUnit);
    EXPECT_NEAR(shift.y(), 20 / pixelsPerUnit, 2 / pixelsPerUnit);

    const QRect there = boxOnScreen();
    drag(QPointF(there.bottomRight()), QPointF(there.bottomRight()) + QPointF(30, 15));
    press("Down");
    const QJsonArray resized = save();
    EXPECT_NEAR(resized[0]["base"].toDouble(), moved[0]["base"].toDouble() + 30 / pixelsPerUnit, 3 / pixelsPerUnit);
    EXPECT_NEAR(cornerOf(resized[0]).x(), cornerOf(moved[0]).x(), 1 / pixelsPerUnit);
    EXPECT_NEAR(cornerOf(resized[0]).y(), cornerOf(moved[0]).y() + unitsPerMm, 1 / pixelsPerUnit);
}

// Ctrl+C copies the selected element; after Ctrl+N and a format, Ctrl+V pastes it
// into the new label, one step that Ctrl+Z takes back.
TEST_F(RealInput, AnElementCopiedWithTheKeysIsPastedIntoANewLabel) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORENDO_PROGRAM_DIR "/LIBRARY/A4.lib"),
                            directory.library() + QStringLiteral("/A4.lib")));
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    click(QPointF(boxOnScreen().center()));
    press("ctrl+c");
    press("ctrl+n");
    confirmDialog();  // the chooser's first format
    ASSERT_FALSE(session.waitForWindow(QStringLiteral("Label1.lbl")).isEmpty()) << "no new label";
    press("ctrl+v");
    // Saved where the chooser of a label never saved suggests: beside the one opened.
    label = directory.label() + QStringLiteral("/Label1.lbl");
    press("ctrl+s");
    confirmDialog();
    for (int i = 0; i < 50 && !QFileInfo::exists(label); ++i) QThread::msleep(100);
    ASSERT_TRUE(QFileInfo::exists(label)) << "the new label was not saved";
    const QJsonArray pasted = QJsonDocument::fromJson(runTool(QStringLiteral(VORENDO_LBL), {"dump", label}).out)
                                  .object()["elements"]
                                  .toArray();
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_EQ(pasted[0]["kind"].toString(), QStringLiteral("FGR"));
    EXPECT_EQ(pasted[0]["base"].toDouble(), saved[0].toObject()["base"].toDouble());
    EXPECT_EQ(pasted[0]["color"].toDouble(), saved[0].toObject()["color"].toDouble());

    press("ctrl+z");
    EXPECT_EQ(save().size(), 0);
}

// A converted text at 30° opened from the keyboard and confirmed as it is keeps its angle.
TEST_F(RealInput, ATextConfirmedAsItIsKeepsItsAngle) {
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    LabelElement turned = text("Obliquo", 8 + 5, 21.5 + 16);
    turned.setTurn(300);
    document.appendElement(turned);
    open(document);
    ASSERT_EQ(saved[1].toObject()["rotation"].toInt(), 300);
    press("Tab");     // the box
    press("Tab");     // the text
    press("Return");  // its dialog, the text selected: only the words change
    fillDialog("Inclinato", "ctrl+Return");
    const QJsonArray elements = save();
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements[1]["text"].toString(), QStringLiteral("Inclinato"));
    EXPECT_EQ(elements[1]["rotation"].toInt(), 300);
}

// A deletion undone brings its element back under the selection of another:
// the next Delete takes the selected element, not the one restored.
TEST_F(RealInput, TheSelectionStaysOnItsElementAcrossAnUndo) {
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    document.appendElement(text("Testo", 8 + 5, 21.5 + 16));
    open(document);
    const QJsonObject word = saved[1].toObject();
    const QPointF onText =
        screenOf(cornerOf(word) + QPointF(word["extentWidth"].toDouble(), word["extentHeight"].toDouble()) / 2);
    click(QPointF(boxOnScreen().center()));
    press("Delete");
    confirmDialog();
    ASSERT_EQ(save().size(), 1);
    click(onText);
    press("ctrl+z");
    press("Delete");
    confirmDialog();
    const QJsonArray left = save();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]["kind"].toString(), QStringLiteral("FGR"));
}

// A double click on the label puts a text where it was; insertions from the
// menu go into the label's top-left corner, each below the one before.
TEST_F(RealInput, NewElementsLandInsideTheLabel) {
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    const QPointF labelCorner(8 * unitsPerMm, 21.5 * unitsPerMm);

    click(screenOfMm(8 + 30, 21.5 + 15), 2);
    fillDialog("Doppio", "ctrl+Return");
    press("alt+i");  // "&Inserisci"
    press("t");      // "&Testo"
    fillDialog("Menu", "ctrl+Return");
    press("alt+i");
    press("f");  // "&Figura geometrica", its dialog as it starts
    fillDialog("");

    const QJsonArray elements = save();
    ASSERT_EQ(elements.size(), 4);
    const double mm = unitsPerMm;
    EXPECT_EQ(elements[1]["text"].toString(), QStringLiteral("Doppio"));
    EXPECT_NEAR(cornerOf(elements[1]).x(), (8 + 30) * mm, 1 * mm);
    EXPECT_NEAR(cornerOf(elements[1]).y(), (21.5 + 15) * mm, 1 * mm);
    EXPECT_EQ(elements[2]["text"].toString(), QStringLiteral("Menu"));
    EXPECT_NEAR(cornerOf(elements[2]).x(), labelCorner.x() + 2 * mm, 0.1 * mm);
    EXPECT_NEAR(cornerOf(elements[2]).y(), labelCorner.y() + 2 * mm, 0.1 * mm);
    EXPECT_EQ(elements[3]["kind"].toString(), QStringLiteral("FGR"));
    EXPECT_NEAR(cornerOf(elements[3]).x(), labelCorner.x() + 2 * mm, 0.1 * mm);
    EXPECT_NEAR(cornerOf(elements[3]).y(), labelCorner.y() + 5 * mm, 0.1 * mm);
}

// Ctrl+R shows the label with the first record of its book, Ctrl+PgDn the next:
// the field's ink on screen is as wide as the name shown; the label keeps the column's name.
TEST_F(RealInput, TheKeysShowTheRecordsOnTheCanvas) {
    openBookLabel({"WWWWWWWW", "i"});
    const int placeholder = fieldInkWidth();
    ASSERT_GT(placeholder, 0);
    press("ctrl+r");
    const int wide = fieldInkWidth();
    press("ctrl+Next");
    const int narrow = fieldInkWidth();
    EXPECT_GT(wide, placeholder * 3 / 2);
    EXPECT_LT(narrow, placeholder / 3);
    const QJsonArray elements = save();
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements[1]["text"].toString(), QStringLiteral("Campo01"));
}

// A text inserted with the dialog's first size, 8 pt, prints at 8 pt from the
// label the designer saves on this 1600-pixel screen: its glyph box in the PDF
// is the box of the same text stored at 8 pt on a canvas of paper size.
TEST_F(RealInput, TheChosenFontSizeIsTheSizeOnPaper) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is needed";
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    press("alt+i");  // "&Inserisci"
    press("t");      // "&Testo"
    fillDialog("HHHH", "ctrl+Return");
    const QJsonArray elements = save();
    ASSERT_EQ(elements.size(), 2);
    EXPECT_NEAR(elements[1]["fontSizeOnPaper"].toDouble(), 8, 0.01);

    // Its height on paper, points: the word's box as pdftotext finds it.
    const auto printedHeight = [this](const QString& labelPath) {
        const QString pdf = root.filePath(QStringLiteral("out.pdf"));
        QFile::remove(pdf);
        const ToolRun print = runTool(QStringLiteral(VORENDO_PREVIEW),
                                      {"--program-dir", directory.path(), "--pdf", pdf, "--label", labelPath});
        EXPECT_EQ(print.exitCode, 0) << print.err.toStdString();
        const ToolRun boxes = runTool(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
        const QRegularExpressionMatch word =
            QRegularExpression(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">HHHH<"))
                .match(QString::fromUtf8(boxes.out));
        EXPECT_TRUE(word.hasMatch()) << boxes.out.toStdString();
        return word.captured(2).toDouble() - word.captured(1).toDouble();
    };
    LabelDocument reference = sheet4x10();
    reference.referenceWidth = qRound(210 * kRealSizeCanvasUnitsPerMm);
    reference.referenceHeight = qRound(297 * kRealSizeCanvasUnitsPerMm);
    LabelElement word = text("HHHH", 8 + 5, 21.5 + 3);
    word.setFontSize(8);
    reference.appendElement(word);
    const QString referencePath = root.filePath(QStringLiteral("reference.lbl"));
    ASSERT_FALSE(writeLabelFile(reference, referencePath));
    const double expected = printedHeight(referencePath);
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(printedHeight(label), expected, expected * 0.02);
}

// With the bound book's records on the canvas, the record editor corrects a
// record through the keys: the book takes the change, with no "locked" box in
// the way, and the canvas shows the corrected name.
TEST_F(RealInput, TheBoundBookIsCorrectedWhileItsRecordsAreShown) {
    const QString book = openBookLabel({"i"});
    press("ctrl+r");
    press("alt+d");  // "&Database"
    press("s");      // "&Seleziona": the book chooser
    QThread::msleep(1000);
    press("alt+m");  // "&Modifica": the record editor, on the last record
    QThread::msleep(1000);
    press("alt+m");  // "&Modifica" the record: its form
    QThread::msleep(500);
    press("ctrl+a");
    x({"type", "--delay", "50", "WWWWWWWW"});
    press("Return");  // the form's "Ok"
    press("alt+e");   // "&Esci"
    QThread::msleep(500);
    press("Escape");  // the chooser
    QThread::msleep(1000);
    BookConnection connection;
    ASSERT_TRUE(connection.open(book, BookAccess::ReadOnly));
    QueryResult names;
    ASSERT_FALSE(connection.query(QStringLiteral("SELECT Campo01 FROM rubrica"), names));
    ASSERT_EQ(names.rowCount(), 1);
    EXPECT_EQ(names.rows[0][0].toString(), QStringLiteral("WWWWWWWW"));
    // The canvas follows: the name's ink spans the eight capitals, not the one "i".
    EXPECT_GT(fieldInkWidth(), 10 * unitsPerMm * pixelsPerUnit);
}

// The import window takes the heading from the row clicked: here a row of
// group names stands above the columns' own names and looks like the heading.
TEST_F(RealInput, AClickedRowOfTheImportPreviewIsTheHeading) {
    const QString book = openBookLabel({"Vecchio"});
    const QString text = root.filePath(QStringLiteral("clienti.csv"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Anagrafica;Anagrafica;Recapiti\nNome;Citta;Telefono\nRossi;Bologna;051 123456\n");
    }
    press("alt+d");  // "&Database"
    press("s");      // "&Seleziona": the book chooser
    QThread::msleep(1000);
    press("alt+m");  // "&Modifica": the record editor
    QThread::msleep(1000);
    press("alt+i");  // "&Importa": the file dialog
    QThread::msleep(1500);
    x({"type", "--delay", "20", text});
    press("Return");
    const QString preview = session.waitForWindow(QStringLiteral("Importazione"));
    ASSERT_FALSE(preview.isEmpty()) << "no import window";
    QThread::msleep(1000);
    // The suggested heading is the band of the selection's colour across the preview's table.
    QRect inside;
    for (const QByteArray& line : x({"getwindowgeometry", "--shell", preview}).split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() != 2) continue;
        const int value = pair[1].toInt();
        if (pair[0] == "X") inside.moveLeft(value);
        if (pair[0] == "Y") inside.moveTop(value);
        if (pair[0] == "WIDTH") inside.setWidth(value);
        if (pair[0] == "HEIGHT") inside.setHeight(value);
    }
    const QImage screen = session.screenshot().convertToFormat(QImage::Format_RGB32);
    QRect band;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QRect run;
        for (int px = inside.left(); px <= inside.right(); ++px) {
            const QColor c = screen.pixelColor(px, y);
            if (c.blue() > c.red() + 80 && c.blue() > c.green() + 20) run |= QRect(px, y, 1, 1);
        }
        if (run.width() > inside.width() / 2) {
            band |= run;
        } else if (!band.isEmpty()) {
            break;
        }
    }
    ASSERT_GT(band.height(), 8) << "no row is highlighted";
    // The next row down: the columns' own names.
    click(QPointF(band.left() + 30, band.bottom() + band.height() / 2.0 + 1));
    press("alt+i");  // "&Importa"
    QThread::msleep(1500);
    press("alt+e");  // "&Esci"
    QThread::msleep(500);
    press("Escape");  // the chooser
    QThread::msleep(1000);
    BookConnection connection;
    ASSERT_TRUE(connection.open(book, BookAccess::ReadOnly));
    QueryResult names;
    ASSERT_FALSE(connection.query(QStringLiteral("SELECT Campo01, Campo03 FROM rubrica ORDER BY ID"), names));
    ASSERT_EQ(names.rowCount(), 2);
    EXPECT_EQ(names.rows[1][0].toString(), QStringLiteral("Rossi"));
    EXPECT_EQ(names.rows[1][1].toString(), QStringLiteral("051 123456"));
    const ColumnCaptions captions = readColumnCaptions(connection);
    EXPECT_EQ(captions[0], QStringLiteral("Nome"));
    EXPECT_EQ(captions[2], QStringLiteral("Telefono"));
}

// The cut line of a label on tape, dragged along the tape, gives the label
// that fixed length, its box staying where it was; an undo makes it follow
// its content again.
TEST_F(RealInput, TheTapesCutLineDraggedFixesTheLabelsLength) {
    // 62 mm tape lying, 2 mm left at both ends; the red box ends 33 mm along it, so the cut is at 35 mm.
    LabelDocument document = tape62Lying();
    document.appendElement(redBox());
    open(document);
    const auto stored = [this] {
        save();
        return QJsonDocument::fromJson(runTool(QStringLiteral(VORENDO_LBL), {"dump", label}).out).object();
    };
    drag(screenOfMm(35, 50), screenOfMm(70, 50));
    const QJsonObject fixed = stored();
    EXPECT_NEAR(fixed["header"]["pageWidth"].toDouble(), 70, 0.5);
    EXPECT_NEAR(fixed["format"]["labelWidth"].toDouble(), 66, 0.5);
    EXPECT_EQ(fixed["format"]["labelsPerSheet"].toDouble(), 1);
    EXPECT_EQ(cornerOf(fixed["elements"][0]), cornerOf(saved[0]));

    press("ctrl+z");
    const QJsonObject following = stored();
    EXPECT_EQ(following["format"]["labelsPerSheet"].toDouble(), 0);
    EXPECT_NEAR(following["header"]["pageWidth"].toDouble(), 100, 0.01);
}

// Ctrl+Shift+G shows and hides the grid; Ctrl+G, the print program's "go to page", is no key here.
TEST_F(RealInput, TheGridHasAKeyOfItsOwn) {
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    const QImage plain = session.screenshot();
    press("ctrl+g");
    EXPECT_EQ(changedInLabels(plain, session.screenshot()), 0);
    press("ctrl+shift+g");
    const QImage grid = session.screenshot();
    EXPECT_GT(changedInLabels(plain, grid), 100);
    press("ctrl+shift+g");
    EXPECT_EQ(changedInLabels(plain, session.screenshot()), 0);
}

// In the book chooser's "New" mode Enter makes the book whose name was typed,
// not the one highlighted before; the book made is then chosen like any other.
TEST_F(RealInput, EnterMakesTheBookTypedInTheChooser) {
    ASSERT_FALSE(createBookTemplate(directory.database() + QStringLiteral("/rubrica.xdb")));
    ASSERT_FALSE(createBookTemplate(directory.database() + QStringLiteral("/Clienti.mdb")));
    LabelDocument document = sheet4x10();
    document.appendElement(redBox());
    open(document);
    press("alt+d");  // "&Database"
    press("s");      // "&Seleziona": the chooser, on Clienti
    QThread::msleep(1000);
    press("alt+n");  // "&Nuova"
    x({"type", "--delay", "50", "Fornitori"});
    press("Return");  // made, and its record editor opened
    QThread::msleep(1000);
    EXPECT_TRUE(QFileInfo::exists(directory.database() + QStringLiteral("/Fornitori.mdb")));
    press("alt+e");  // "&Esci": back in the chooser, on the book made
    QThread::msleep(500);
    press("Return");  // "&Seleziona"
    QThread::msleep(1000);
    EXPECT_EQ(savedBook()["bookName"].toString().trimmed(), QStringLiteral("Fornitori.mdb"));
}

// Esc in the filter dialog changes nothing; its Enter switches the filter on, and
// the command again switches it off.
TEST_F(RealInput, TheFilterDialogLeftWithEscChangesNothing) {
    openBookLabel({"Anna", "Bruno"});
    const auto filterCommand = [this] {
        press("alt+d");  // "&Database"
        press("f");      // "&Filtro"
        QThread::msleep(1500);
    };
    filterCommand();
    press("Escape");
    EXPECT_EQ(savedBook()["filterActive"].toInt(), 0);
    filterCommand();
    press("Return");
    EXPECT_NE(savedBook()["filterActive"].toInt(), 0);
    filterCommand();
    EXPECT_EQ(savedBook()["filterActive"].toInt(), 0);
}
