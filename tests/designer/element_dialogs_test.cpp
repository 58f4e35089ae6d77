#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

#include "a4_run.h"
#include "barcode_dialog.h"
#include "books/record_codes.h"
#include "controls.h"
#include "counter_dialog.h"
#include "document/label_file.h"
#include "figure_dialog.h"
#include "modal_dialog.h"
#include "palette_dialog.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"
#include "stored_fields.h"
#include "text_dialog.h"

using namespace vorendo;

namespace {

const LanguageTable noTexts;

// Clicks "&Conferma"; the text of the error box it brought up, if any, which is closed.
QString confirm(QDialog& dialog) {
    QString refused;
    auto box = everyModal<QMessageBox>([&refused](QMessageBox* message) {
        refused = message->text();
        message->accept();
    });
    QTest::mouseClick(control<QPushButton>(&dialog, "cmdConferma"), Qt::LeftButton);
    return refused;
}

// Types into a box as a person would, after clearing it.
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

}  // namespace

class TestElementDialogs : public QObject {
    Q_OBJECT

private slots:
    // A new field shows the first column and stores its name and position; fields start in Arial 8.
    void bookFieldDialog() {
        TextDialog dialog(LabelElement{}, noTexts, TextDialog::Content::BookField);
        dialog.show();
        auto* field = control<QComboBox>(&dialog, "cmbCampo");
        QCOMPARE(field->count(), 10);
        QCOMPARE(field->currentText(), QStringLiteral("Campo01"));
        QCOMPARE(field->itemText(9), QStringLiteral("Campo10"));
        QCOMPARE(confirm(dialog), QString());
        QVERIFY(dialog.confirmed());
        QCOMPARE(dialog.record().text(), QStringLiteral("Campo01"));
        QCOMPARE(stored(dialog.record()).mode, qint16(0));
        QCOMPARE(dialog.record().fontName(), QStringLiteral("Arial"));
        QCOMPARE(dialog.record().fontSize(), 8.0f);

        LabelElement third;
        stored(third).mode = 2;
        TextDialog again(third, noTexts, TextDialog::Content::BookField);
        QCOMPARE(control<QComboBox>(&again, "cmbCampo")->currentText(), QStringLiteral("Campo03"));

        // The name is what a run prints by: a label whose number says otherwise (the
        // shipped sample's fields all hold 0) opens on the named column and keeps it.
        LabelElement street;
        street.setText(QStringLiteral("Campo03 "));
        stored(street).mode = 0;
        TextDialog named(street, noTexts, TextDialog::Content::BookField);
        QCOMPARE(control<QComboBox>(&named, "cmbCampo")->currentText(), QStringLiteral("Campo03"));
        QCOMPARE(confirm(named), QString());
        QCOMPARE(named.record().text(), QStringLiteral("Campo03"));
        QCOMPARE(stored(named.record()).mode, qint16(2));

        // Offered by the book's captions, the field still stores the column's name.
        BoundColumns book{true, {}, RecordFields{}};
        book.captions[2] = QStringLiteral("Città");
        (*book.firstRecord)[2] = QStringLiteral("Ancona");
        TextDialog captioned(third, noTexts, TextDialog::Content::BookField, book);
        QCOMPARE(control<QComboBox>(&captioned, "cmbCampo")->currentText(), QStringLiteral("Città \u2014 Ancona"));
        // "Riduci per stare nell'etichetta" marks the field, and shows the mark again.
        QVERIFY(!control<QCheckBox>(&captioned, "chkRiduci")->isChecked());
        control<QCheckBox>(&captioned, "chkRiduci")->setChecked(true);
        QCOMPARE(confirm(captioned), QString());
        QCOMPARE(captioned.record().text(), QStringLiteral("Campo03"));
        QCOMPARE(stored(captioned.record()).mode, qint16(2));
        QVERIFY(captioned.record().shrinksToFit());
        TextDialog marked(captioned.record(), noTexts, TextDialog::Content::BookField);
        QVERIFY(control<QCheckBox>(&marked, "chkRiduci")->isChecked());
    }

    // A text of several lines takes the bound book's columns by their captions at the
    // cursor and shows what the first record makes of it; its lines are kept with CR LF.
    void textsNameTheBooksColumns() {
        BoundColumns book{true, {}, RecordFields{}};
        book.captions[3] = QStringLiteral("CAP");
        book.captions[4] = QStringLiteral("Città");
        (*book.firstRecord)[3] = QStringLiteral("60027");
        (*book.firstRecord)[4] = QStringLiteral("Osimo");
        TextDialog dialog(LabelElement{}, noTexts, TextDialog::Content::FixedText, book);
        dialog.show();
        auto* text = control<QPlainTextEdit>(&dialog, "txtTesto");
        auto* columns = control<QComboBox>(&dialog, "cmbColonne");
        QCOMPARE(columns->itemText(0), QStringLiteral("Campo01"));
        QCOMPARE(columns->itemText(4), QStringLiteral("Città"));
        QVERIFY(!control<QLabel>(&dialog, "lblRisultato")->isVisible());
        text->setPlainText(QStringLiteral("Spett.le\n${Presso}\n"));
        text->moveCursor(QTextCursor::End);
        columns->setCurrentIndex(3);
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdInserisci"), Qt::LeftButton);
        text->insertPlainText(QStringLiteral(" "));
        columns->setCurrentIndex(4);
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdInserisci"), Qt::LeftButton);
        // ${Presso} names no column here, so it shows as written.
        QCOMPARE(control<QLabel>(&dialog, "lblRisultato")->text(),
                 QStringLiteral("Spett.le\r\n${Presso}\r\n60027 Osimo"));
        QCOMPARE(confirm(dialog), QString());
        QCOMPARE(dialog.record().text(), QStringLiteral("Spett.le\r\n${Presso}\r\n${CAP} ${Città}"));

        // Without a book nothing is offered to insert.
        TextDialog unbound(dialog.record(), noTexts, TextDialog::Content::FixedText);
        QVERIFY(!unbound.findChild<QComboBox*>(QStringLiteral("cmbColonne")));
        QCOMPARE(control<QPlainTextEdit>(&unbound, "txtTesto")->toPlainText(),
                 QStringLiteral("Spett.le\n${Presso}\n${CAP} ${Città}"));
    }

    // A text and a code write the first record's values in their formats, and say
    // what a value that does not read as its format needs would leave unprinted.
    void formattedValuesShowAsTheyPrint() {
        BoundColumns book{true, {"Scadenza", "Peso"}, RecordFields{}};
        (*book.firstRecord)[0] = QStringLiteral("2027-01-31");
        (*book.firstRecord)[1] = QStringLiteral("12.5");
        TextDialog dialog(LabelElement{}, noTexts, TextDialog::Content::FixedText, book);
        dialog.show();
        auto* text = control<QPlainTextEdit>(&dialog, "txtTesto");
        auto* result = control<QLabel>(&dialog, "lblRisultato");
        text->setPlainText(QStringLiteral("${Scadenza:dd.MM.yyyy} ${Peso:0.000} kg"));
        QCOMPARE(result->text(), QStringLiteral("31.01.2027 12.500 kg"));
        text->setPlainText(QStringLiteral("${Peso:yyMMdd}"));
        QCOMPARE(result->text(), QStringLiteral("Peso '12.5': non è una data per yyMMdd"));

        BarcodeDialog code(LabelElement{}, noTexts, book);
        code.show();
        control<QComboBox>(&code, "cmbTipoCodice")->setCurrentText(QStringLiteral("GS1-128"));
        auto* entered = control<QLineEdit>(&code, "txtCodice");
        const auto says = [&code](const QString& words) {
            for (const QLabel* label : code.findChildren<QLabel*>()) {
                if (label->text() == words) return true;
            }
            return false;
        };
        typeInto(entered, QStringLiteral("(17)${Scadenza:yyMMdd}(3103)${Peso:000000/1000}"));
        auto* sample = code.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        sample->grab();
        QCOMPARE(sample->failure(), QString());
        typeInto(entered, QStringLiteral("(17)${Scadenza:yyMMdd}(3103)${Peso:yyMMdd}"));
        QVERIFY(says(QStringLiteral("Peso '12.5': non è una data per yyMMdd")));
    }

    // Sizes are shown and chosen as they print: the stored size times the label's paper
    // factor. A size left as it was is stored as it was; a new text starts at 8 pt on paper.
    void fontSizesAreSizesOnPaper() {
        TextDialog fresh(LabelElement{}, noTexts, TextDialog::Content::FixedText, {}, 0.5);
        QVERIFY(control<QLabel>(&fresh, "lblNomeCarattere")->text().endsWith(QStringLiteral(", 8 pt")));
        control<QPlainTextEdit>(&fresh, "txtTesto")->setPlainText(QStringLiteral("Spett.le"));
        QCOMPARE(confirm(fresh), QString());
        QCOMPARE(fresh.record().fontSize(), 16.0f);

        LabelElement counter;
        counter.setFontName(QStringLiteral("Arial"));
        counter.setFontSize(10.3f);
        counter.setStartValue(QStringLiteral("1"));
        counter.setEndValue(QStringLiteral("100"));
        counter.setStep(1);
        CounterDialog kept(counter, noTexts, 0.527);
        QVERIFY(control<QLabel>(&kept, "lblNomeCarattere")->text().endsWith(QStringLiteral(", 5.4 pt")));
        QCOMPARE(confirm(kept), QString());
        QCOMPARE(kept.record().fontSize(), 10.3f);

        CounterDialog changed(counter, noTexts, 0.5);
        auto* sample = control<QLabel>(&changed, "lblCarattere");
        QFont chosen = sample->font();
        chosen.setPointSizeF(12);
        sample->setFont(chosen);
        QCOMPARE(confirm(changed), QString());
        QCOMPARE(changed.record().fontSize(), 24.0f);
    }

    // A face this system lacks is shown by the one that stands in for it, named under the sample.
    void missingFontShowsItsSubstitute() {
        LabelElement text;
        text.setFontName(QStringLiteral("No Such Face Anywhere"));
        text.setFontSize(12);
        TextDialog dialog(text, noTexts, TextDialog::Content::FixedText);
        const QString shown = control<QLabel>(&dialog, "lblNomeCarattere")->text();
        QVERIFY2(shown.startsWith(QFontInfo(control<QLabel>(&dialog, "lblCarattere")->font()).family()),
                 qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("No Such Face")));
        QVERIFY(shown.endsWith(QStringLiteral("12 pt")));
    }

    // An element keeps its own angle, any in tenths of a degree, through a dialog
    // confirmed without a new rotation, and shows it among the quarter turns; one
    // chosen is stored. The kept angle is the one the label file then holds.
    void anAngleIsKeptUnlessAnotherIsChosen() {
        struct Case {
            const char* name;
            ElementKind kind;
            qint32 stored;
            QString shown;
            int chosen;  // the rotation list's entry chosen; -1 for none
            qint32 expected;
        };
        const QLocale locale;
        const Case cases[] = {
            {"a converted text at 330°", ElementKind::Text, 3300, QStringLiteral("330"), -1, 3300},
            {"half a degree", ElementKind::Text, 455, locale.toString(45.5), -1, 455},
            {"no turn, as texts store it", ElementKind::Text, 3600, QStringLiteral("0"), -1, 3600},
            {"a field", ElementKind::BookField, 300, QStringLiteral("30"), -1, 300},
            {"a counter", ElementKind::Counter, 300, QStringLiteral("30"), -1, 300},
            {"a quarter turn chosen", ElementKind::Text, 3300, QStringLiteral("330"), 1, 900},
        };
        for (const Case& c : cases) {
            LabelElement element(c.kind);
            element.setText(c.kind == ElementKind::BookField ? QStringLiteral("Campo01") : QStringLiteral("Testo"));
            element.setFontName(QStringLiteral("Arial"));
            element.setFontSize(10);
            element.setStartValue(QStringLiteral("1"));
            element.setEndValue(QStringLiteral("100"));
            element.setStep(1);
            element.setTurn(c.stored);
            std::unique_ptr<ElementDialog> dialog;
            if (c.kind == ElementKind::Counter) {
                dialog = std::make_unique<CounterDialog>(element, noTexts);
            } else {
                dialog = std::make_unique<TextDialog>(element, noTexts,
                                                      c.kind == ElementKind::Text ? TextDialog::Content::FixedText
                                                                                  : TextDialog::Content::BookField);
            }
            auto* rotation = control<QComboBox>(dialog.get(), "cmbRotazione");
            QVERIFY2(rotation->currentText() == c.shown, c.name);
            if (c.chosen >= 0) rotation->setCurrentIndex(c.chosen);
            QCOMPARE(confirm(*dialog), QString());
            QVERIFY2(stored(dialog->record()).rotation == c.expected, c.name);

            LabelDocument label = a4Sheet3x8();
            label.appendElement(dialog->record());
            LabelDocument read;
            QVERIFY(!readLabelBytes(labelFileBytes(label), read, LabelReaderMode::Designer));
            QVERIFY2(stored(read.elements[1]).rotation == c.expected, c.name);
        }
    }

    // Each symbology sets the code's length, the range and the check digit; a code too
    // long for the new one stays as typed.
    void barcodeTypeChanges() {
        struct Case {
            const char* type;
            int maxLength;
            bool range;
            bool checkDigit;
            const char* code;  // after typing ABCDEFGHIJ, or 1234567890 for EAN
        };
        const Case cases[] = {
            {"Code 128", 20, false, false, "ABCDEFGHIJ"},
            {"Code 3 of 9", 20, true, false, "ABCDEFGHIJ"},
            {"Ean 13", 12, false, true, "1234567890"},
            {"Ean 8", 10, false, true, "1234567890"},
        };
        for (const Case& c : cases) {
            BarcodeDialog dialog(LabelElement{}, noTexts);
            dialog.show();
            auto* type = control<QComboBox>(&dialog, "cmbTipoCodice");
            auto* code = control<QLineEdit>(&dialog, "txtCodice");
            auto* from = control<QLineEdit>(&dialog, "txtDaValore");
            // From the range-taking symbology, or to it from another.
            type->setCurrentText(QLatin1String(c.type) == QLatin1String("Code 3 of 9") ? QStringLiteral("Code 128")
                                                                                       : QStringLiteral("Code 3 of 9"));
            from->setText(QStringLiteral("A1"));
            code->setText(QString::fromLatin1(c.type).startsWith(QStringLiteral("Ean")) ? QStringLiteral("1234567890")
                                                                                        : QStringLiteral("ABCDEFGHIJ"));
            type->setCurrentText(QString::fromLatin1(c.type));
            QCOMPARE(code->maxLength(), c.maxLength);
            QCOMPARE(code->text(), QString::fromLatin1(c.code));
            QCOMPARE(from->isEnabled(), c.range);
            QCOMPARE(control<QLineEdit>(&dialog, "txtAValore")->isEnabled(), c.range);
            QCOMPARE(control<QRadioButton>(&dialog, "optProgressione2")->isEnabled(), c.range);
            QVERIFY(from->text().isEmpty());
            QCOMPARE(control<QCheckBox>(&dialog, "chkCheckDigit")->isChecked(), c.checkDigit);
            QVERIFY(!control<QCheckBox>(&dialog, "chkCheckDigit")->isEnabled());
            QVERIFY(control<QCheckBox>(&dialog, "chkDecodifica")->isChecked());
        }
    }

    // The arrow keys through the whole symbology list and back keep a typed code
    // as typed; each symbology says whether it takes it.
    void aTypedCodeOutlastsTheSymbologies() {
        BarcodeDialog dialog(LabelElement{}, noTexts);
        dialog.show();
        auto* type = control<QComboBox>(&dialog, "cmbTipoCodice");
        type->setCurrentText(QStringLiteral("Code 128"));
        auto* code = control<QLineEdit>(&dialog, "txtCodice");
        typeInto(code, QStringLiteral("VOR-2026"));
        const auto says = [&dialog](const QString& text) {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == text) return true;
            }
            return false;
        };
        const QString taken = QStringLiteral("Accetta questo codice");
        QMap<QString, bool> takes;
        type->setFocus();
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            for (int moved = 0; moved < 40; ++moved) {
                const int before = type->currentIndex();
                QTest::keyClick(type, key);
                if (type->currentIndex() == before) break;
                QCOMPARE(code->text(), QStringLiteral("VOR-2026"));
                takes[type->currentText()] = says(taken);
            }
        }
        QCOMPARE(takes.size(), int(listedSymbologies().size()));
        const QStringList taking{"Code 128", "Code 3 of 9", "Code 93", "QR Code", "Data Matrix", "PDF417", "Aztec"};
        for (auto it = takes.cbegin(); it != takes.cend(); ++it) {
            QCOMPARE(it.value(), taking.contains(it.key()));
        }
        // Back at EAN 8 it says what it lacks, and Code 128 draws the code whole.
        type->setCurrentText(QStringLiteral("Ean 8"));
        QVERIFY(says(QStringLiteral("Immettere un codice di 7 cifre")));
        type->setCurrentText(QStringLiteral("Code 128"));
        QCOMPARE(confirm(dialog), QString());
        QCOMPARE(dialog.record().text(), QStringLiteral("VOR-2026"));
    }

    // The box in millimetres: its length follows the code at its module width,
    // a shorter one typed is kept and the dialog says the bars it gives; the
    // book's columns go into the code by their captions.
    void theBoxAgainstWhatTheCodeNeeds() {
        BoundColumns columns{true, {"Codice", "Scaffale"}, RecordFields{}};
        (*columns.firstRecord)[0] = QStringLiteral("ART-0001");
        (*columns.firstRecord)[1] = QStringLiteral("B12");
        BarcodeDialog dialog(LabelElement{}, noTexts, columns);
        dialog.show();
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("GS1-128"));
        auto* code = control<QLineEdit>(&dialog, "txtCodice");
        typeInto(code, QStringLiteral("(00)095011015300000003(10)AB12"));
        auto* width = control<QDoubleSpinBox>(&dialog, "spnLarghezza");
        auto* height = control<QDoubleSpinBox>(&dialog, "spnAltezza");
        const double needed = width->value();
        QVERIFY(needed > 100);
        const auto says = [&dialog](const QString& begins) {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->isVisible() && label->text().startsWith(begins)) return label->text();
            }
            return QString();
        };
        QCOMPARE(says(QStringLiteral("Larghezza ")),
                 QStringLiteral("Larghezza %1 mm").arg(QLocale().toString(needed, 'f', 2)));
        width->setValue(90);
        height->setValue(20);
        QCOMPARE(says(QStringLiteral("Servono")),
                 QStringLiteral("Servono %1 mm a 0.495 mm; il riquadro è di 90.0 mm: moduli di %2 mm")
                     .arg(QLocale().toString(needed, 'f', 1), QLocale().toString(0.495 * 90 / needed, 'f', 3)));
        QCOMPARE(confirm(dialog), QString());
        QCOMPARE(dialog.record().width(), float(90 * kRealSizeCanvasUnitsPerMm));
        QCOMPARE(dialog.record().height(), float(20 * kRealSizeCanvasUnitsPerMm));

        // A quarter turn turns the box; the columns by their captions, with the first record's values.
        BarcodeDialog turned(LabelElement{}, noTexts, columns);
        turned.show();
        control<QComboBox>(&turned, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 128"));
        auto* picker = control<QComboBox>(&turned, "cmbColonne");
        QCOMPARE(picker->itemText(1), QStringLiteral("Scaffale \u2014 B12"));
        picker->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>(&turned, "cmdInserisci"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(&turned, "txtCodice")->text(), QStringLiteral("${Scaffale}"));
        const double length = control<QDoubleSpinBox>(&turned, "spnLarghezza")->value();
        control<QComboBox>(&turned, "cmbRotazione")->setCurrentIndex(1);
        QCOMPARE(control<QDoubleSpinBox>(&turned, "spnAltezza")->value(), length);
        QCOMPARE(confirm(turned), QString());
        QCOMPARE(turned.record().text(), QStringLiteral("${Scaffale}"));
        QCOMPARE(turned.record().height(), float(*fittedBarcodeLength(turned.record(), columns)));
    }

    // Told the resolution of the label's printer, the dialog says the module
    // as it prints there, on whole dots, and fits the box to that: 0.30 mm
    // and 0.375 mm both print as 3 dots at 203 dpi. The width set is kept.
    void theModuleAsTheLabelsPrinterPrintsIt() {
        BarcodeDialog dialog(LabelElement{}, noTexts);
        dialog.show();
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 128"));
        typeInto(control<QLineEdit>(&dialog, "txtCodice"), QStringLiteral("VOR-2026"));
        auto* module = control<QDoubleSpinBox>(&dialog, "spnModulo");
        auto* width = control<QDoubleSpinBox>(&dialog, "spnLarghezza");
        const auto says = [&dialog](const QString& part) {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->isVisible() && label->text().contains(part)) return label->text();
            }
            return QString();
        };
        QCOMPARE(says(QStringLiteral(" dpi")), QString());
        const double atSet = width->value();
        dialog.setPrinterResolution(203);
        QCOMPARE(says(QStringLiteral(" dpi")),
                 QStringLiteral("%1 mm: 3 punti a 203 dpi").arg(QLocale().toString(3 * 25.4 / 203, 'f', 3)));
        module->setValue(0.375);
        const double printed = width->value();
        QVERIFY(printed > atSet * 1.1);
        QCOMPARE(says(QStringLiteral("Larghezza ")),
                 QStringLiteral("Larghezza %1 mm").arg(QLocale().toString(printed, 'f', 2)));
        module->setValue(0.30);
        QCOMPARE(width->value(), printed);
        dialog.setPrinterResolution(300);
        QCOMPARE(says(QStringLiteral(" dpi")),
                 QStringLiteral("%1 mm: 4 punti a 300 dpi").arg(QLocale().toString(4 * 25.4 / 300, 'f', 3)));
        // A two-dimensional symbol's modules follow its box: nothing is said of them.
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("QR Code"));
        QCOMPARE(says(QStringLiteral(" dpi")), QString());
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 128"));
        module->setValue(0.30);
        QCOMPARE(confirm(dialog), QString());
        QCOMPARE(dialog.record().moduleWidth(), float(0.30 * kRealSizeCanvasUnitsPerMm));
    }

    // The blank record starts as EAN 8; codes are typed in capitals; the sample reports the
    // check digit it computed, or why it cannot draw the code.
    void barcodeEntryAndSample() {
        BarcodeDialog dialog(LabelElement{}, noTexts);
        dialog.show();
        auto* type = control<QComboBox>(&dialog, "cmbTipoCodice");
        QCOMPARE(type->currentText(), QStringLiteral("Ean 8"));
        type->setCurrentText(QStringLiteral("Code 128"));
        auto* code = control<QLineEdit>(&dialog, "txtCodice");
        typeInto(code, QStringLiteral("abc"));
        QCOMPARE(code->text(), QStringLiteral("ABC"));

        type->setCurrentText(QStringLiteral("Ean 13"));
        typeInto(code, QStringLiteral("590123412345"));
        auto* sample = dialog.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        sample->grab();
        QCOMPARE(sample->failure(), QString());
        QCOMPARE(control<QLineEdit>(&dialog, "txtCheckDigit")->text(), QStringLiteral("7"));

        typeInto(code, QStringLiteral("59012X"));
        sample->grab();
        QVERIFY(!sample->failure().isEmpty());
        QVERIFY(control<QLineEdit>(&dialog, "txtCheckDigit")->text().isEmpty());
    }

    // The sample says why it cannot draw a code in the program's language, GS1's rules included; the barcode
    // library's own reasons after the program's words.
    void barcodeSampleReasonsInTheProgramsLanguage() {
        struct Case {
            const char* language;  // empty: the built-in Italian
            const char* symbology;
            const char* code;
            QString reason;
        };
        const Case cases[] = {
            {"EN", "Ean 13", "59012", QStringLiteral("Enter a code of 12 digits")},
            {"EN", "Code 128", "", QStringLiteral("Enter the code")},
            {"", "GS1-128", "(17)270231", QStringLiteral("(17) 270231: non esiste il 31 febbraio")},
            {"EN", "GS1-128", "(17)270231", QStringLiteral("(17) 270231: there is no 31 February")},
            {"FR", "GS1-128", "(17)270231", QStringLiteral("(17) 270231 : le 31 février n'existe pas")},
            {"SP", "GS1 DataMatrix", "(01)09501101530004",
             QStringLiteral("(01) 09501101530004: el dígito de control es 4, debería ser 3")},
            {"EN", "GS1-128", "(999)12", QStringLiteral("(999): no such application identifier")},
        };
        for (const Case& c : cases) {
            LanguageTable table;
            if (*c.language) {
                QVERIFY(table.load(QStringLiteral(VORENDO_PROGRAM_DIR "/LANGUAGE"), QLatin1String(c.language), {}));
            }
            BarcodeDialog dialog(LabelElement{}, table);
            dialog.show();
            control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QString::fromLatin1(c.symbology));
            typeInto(control<QLineEdit>(&dialog, "txtCodice"), QString::fromLatin1(c.code));
            auto* sample = dialog.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
            sample->grab();
            QCOMPARE(sample->failure(), c.reason);
        }
        // A code the barcode library refuses: its own words after the program's.
        LanguageTable english;
        QVERIFY(english.load(QStringLiteral(VORENDO_PROGRAM_DIR "/LANGUAGE"), QStringLiteral("EN"), {}));
        BarcodeDialog dialog(LabelElement{}, english);
        dialog.show();
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Codabar"));
        typeInto(control<QLineEdit>(&dialog, "txtCodice"), QStringLiteral("A12X4B"));
        auto* sample = dialog.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        sample->grab();
        QVERIFY2(sample->failure().startsWith(QStringLiteral("the barcode library refuses the code: ")),
                 qPrintable(sample->failure()));
    }

    // A blank code and an EAN code of the wrong length are refused with the length asked for.
    void barcodeConfirmation() {
        BarcodeDialog dialog(LabelElement{}, noTexts);
        dialog.show();
        auto* type = control<QComboBox>(&dialog, "cmbTipoCodice");
        auto* code = control<QLineEdit>(&dialog, "txtCodice");
        QCOMPARE(confirm(dialog), QStringLiteral("Immettere il codice"));
        type->setCurrentText(QStringLiteral("Ean 13"));
        code->setText(QStringLiteral("12345678901"));
        QCOMPARE(confirm(dialog), QStringLiteral("Immettere un codice di 12 cifre"));
        type->setCurrentText(QStringLiteral("Ean 8"));
        code->setText(QStringLiteral("123456"));
        QCOMPARE(confirm(dialog), QStringLiteral("Immettere un codice di 7 cifre"));
        QVERIFY(!dialog.confirmed());

        type->setCurrentText(QStringLiteral("Code 3 of 9"));
        code->setText(QStringLiteral(" A100 "));
        control<QLineEdit>(&dialog, "txtDaValore")->setText(QStringLiteral(" 100 "));
        control<QLineEdit>(&dialog, "txtAValore")->setText(QStringLiteral("199"));
        control<QRadioButton>(&dialog, "optProgressione2")->setChecked(true);
        control<QComboBox>(&dialog, "cmbRotazione")->setCurrentIndex(2);
        QCOMPARE(confirm(dialog), QString());
        QVERIFY(dialog.confirmed());
        const LabelElement& barcode = dialog.record();
        QCOMPARE(barcode.symbology(), BarcodeSymbology::Code39);
        QCOMPARE(barcode.text(), QStringLiteral("A100"));
        QCOMPARE(barcode.startValue(), QStringLiteral("100"));
        QCOMPARE(barcode.endValue(), QStringLiteral("199"));
        QCOMPARE(stored(barcode).mode, qint16(1));
        QCOMPARE(stored(barcode).rotation, 1800);
        QVERIFY(isSet(stored(barcode).fontUnderline));
        QVERIFY(barcode.fontName().isEmpty());
        // A new linear barcode takes the usual module width, and its box the length its code needs.
        QCOMPARE(barcode.moduleWidth(), float(0.33 * kRealSizeCanvasUnitsPerMm));
        QCOMPARE(barcode.width(), float(*fittedBarcodeLength(barcode)));
    }

    // The symbologies come in groups whose captions cannot be chosen, each
    // saying what its code holds. GS1 data is typed as people read it and
    // judged as it is typed; the confirmation refuses it with the same words.
    void symbologiesForTradeAndLogistics() {
        BarcodeDialog dialog(LabelElement{}, noTexts);
        dialog.show();
        auto* type = control<QComboBox>(&dialog, "cmbTipoCodice");
        auto* list = qobject_cast<QStandardItemModel*>(type->model());
        QVERIFY(list);
        QStringList groups;
        for (int row = 0; row < list->rowCount(); ++row) {
            if (!(list->item(row)->flags() & Qt::ItemIsSelectable)) groups << list->item(row)->text();
        }
        QCOMPARE(groups, (QStringList{"Commercio", "Logistica", "2D", "Altri"}));
        const auto takes = [&dialog](const QString& begins) {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->isVisible() && label->text().startsWith(begins)) return label->text();
            }
            return QString();
        };
        type->setCurrentText(QStringLiteral("UPC-A"));
        QCOMPARE(takes(QStringLiteral("11 cifre")), QStringLiteral("11 cifre; la 12ª è calcolata"));

        type->setCurrentText(QStringLiteral("GS1-128"));
        QVERIFY(takes(QStringLiteral("Dati GS1")).contains(QStringLiteral("(01)09501101530003")));
        auto* code = control<QLineEdit>(&dialog, "txtCodice");
        typeInto(code, QStringLiteral("(01)09501101530003(17)270231(10)ab-1"));
        QCOMPARE(code->text(), QStringLiteral("(01)09501101530003(17)270231(10)ab-1"));
        auto* sample = dialog.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        sample->grab();
        QCOMPARE(sample->failure(), QStringLiteral("(17) 270231: non esiste il 31 febbraio"));
        QCOMPARE(confirm(dialog), QStringLiteral("(17) 270231: non esiste il 31 febbraio"));
        code->setText(QStringLiteral("(01)09501101530003(17)270131(10)ab-1"));
        sample->grab();
        QCOMPARE(sample->failure(), QString());
        QVERIFY(takes(QStringLiteral("Larghezza ")).endsWith(QStringLiteral(" mm")));
        QCOMPARE(confirm(dialog), QString());
        const LabelElement& carton = dialog.record();
        QCOMPARE(stored(carton).fontStrikethru, qint16(16));
        QCOMPARE(carton.moduleWidth(), float(0.495 * kRealSizeCanvasUnitsPerMm));
        QCOMPARE(carton.width(), float(*fittedBarcodeLength(carton)));
    }

    // A PDF417's level, automatic or 0 to 8, and the GS1 symbologies' stored numbers;
    // two-dimensional symbols take no module width.
    void levelsAndStoredNumbersOfTheNewSymbologies() {
        struct Case {
            const char* symbology;
            const char* code;
            const char* level;  // nullptr: no levels offered
            qint16 number;
            qint16 mode;
        };
        const Case cases[] = {
            {"PDF417", "Spedizione 42", "5", 55, 5},
            {"PDF417", "Spedizione 42", "Automatica", 55, -1},
            {"GS1 DataMatrix", "(01)09501101530003(10)AB", nullptr, 1071, 0},
            {"GS1 QR Code", "(01)09501101530003", "Q (25%)", 1058, 3},
            {"Aztec", "AZ-1", nullptr, 92, 0},
            {"Interleaved 2 of 5", "1234", nullptr, 1003, 0},
        };
        for (const Case& c : cases) {
            BarcodeDialog dialog(LabelElement{}, noTexts);
            dialog.show();
            control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QString::fromLatin1(c.symbology));
            auto* correction = control<QComboBox>(&dialog, "cboCorrezione");
            QCOMPARE(correction->isEnabled(), c.level != nullptr);
            if (QLatin1String(c.symbology) == QLatin1String("PDF417")) {
                QCOMPARE(correction->count(), 10);
                QCOMPARE(correction->currentText(), QStringLiteral("Automatica"));
            }
            if (c.level) correction->setCurrentText(QString::fromLatin1(c.level));
            const bool twoDimensional = QLatin1String(c.symbology) != QLatin1String("Interleaved 2 of 5");
            QCOMPARE(control<QDoubleSpinBox>(&dialog, "spnModulo")->isEnabled(), !twoDimensional);
            control<QLineEdit>(&dialog, "txtCodice")->setText(QString::fromLatin1(c.code));
            QCOMPARE(confirm(dialog), QString());
            QCOMPARE(stored(dialog.record()).fontStrikethru, c.number);
            QCOMPARE(stored(dialog.record()).mode, c.mode);
            if (twoDimensional) QCOMPARE(dialog.record().moduleWidth(), 0.0f);
        }
    }

    // A code may join columns by their captions: the names stay as written, the
    // code may outgrow the typed limit, and the sample shows the first record's code.
    void codesJoiningColumns() {
        BoundColumns columns{true, {"Codice", "Scaffale"}, RecordFields{}};
        (*columns.firstRecord)[0] = QStringLiteral("ART-0001");
        (*columns.firstRecord)[1] = QStringLiteral("B12");
        BarcodeDialog dialog(LabelElement{}, noTexts, columns);
        dialog.show();
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 128"));
        auto* code = control<QLineEdit>(&dialog, "txtCodice");
        typeInto(code, QStringLiteral("s-${Codice}|${Scaffale}|x"));
        QCOMPARE(code->text(), QStringLiteral("S-${Codice}|${Scaffale}|X"));
        auto* sample = dialog.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        sample->grab();
        QCOMPARE(sample->failure(), QString());
        QCOMPARE(confirm(dialog), QString());
        QCOMPARE(dialog.record().text(), QStringLiteral("S-${Codice}|${Scaffale}|X"));
        QVERIFY(dialog.record().readsBook());
        QCOMPARE(dialog.record().width(), float(*fittedBarcodeLength(dialog.record(), columns)));

        // An EAN from a column by its caption: the check digit as the first record shows it.
        BoundColumns eans{true, {"EAN"}, RecordFields{}};
        (*eans.firstRecord)[0] = QStringLiteral("8001234000172");
        BarcodeDialog ean(LabelElement{}, noTexts, eans);
        ean.show();
        control<QComboBox>(&ean, "cmbTipoCodice")->setCurrentText(QStringLiteral("Ean 13"));
        typeInto(control<QLineEdit>(&ean, "txtCodice"), QStringLiteral("${EAN}"));
        auto* eanSample = ean.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        eanSample->grab();
        QCOMPARE(eanSample->failure(), QString());
        // Longer than twelve digits, kept as the code's source changes back and forth, and taken.
        auto* eanCode = control<QLineEdit>(&ean, "txtCodice");
        typeInto(eanCode, QStringLiteral("${EAN}${Campo02}${Campo03}"));
        QTest::mouseClick(control<QRadioButton>(&ean, "optCodiceColonna"), Qt::LeftButton);
        QTest::mouseClick(control<QRadioButton>(&ean, "optCodiceFisso"), Qt::LeftButton);
        QCOMPARE(eanCode->text(), QStringLiteral("${EAN}${Campo02}${Campo03}"));
        eanCode->setText(QStringLiteral("${EAN}"));
        QCOMPARE(confirm(ean), QString());
        QCOMPARE(ean.record().text(), QStringLiteral("${EAN}"));
    }

    // A barcode from a column is sized for the longest code among the selection's first
    // records at its module width, not for the column's name, each time its column is
    // chosen; a column without codes leaves it the name's length.
    void aBarcodeFromAColumnIsSizedForItsCodes() {
        BoundColumns book{true, {"Spedizione"}, RecordFields{}};
        (*book.firstRecord)[0] = QStringLiteral("JD0002");
        const QString longest = QStringLiteral("JD014600006281234567X");
        book.laterRecords.resize(2);
        book.laterRecords[0][0] = longest;
        book.laterRecords[1][0] = QStringLiteral("JD0146");
        BarcodeDialog dialog(LabelElement{}, noTexts, book);
        dialog.show();
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 128"));
        auto* column = control<QComboBox>(&dialog, "cboCodiceColonna");
        auto* width = control<QDoubleSpinBox>(&dialog, "spnLarghezza");
        const auto choose = [column](int index) {
            column->setCurrentIndex(index);
            emit column->activated(index);
        };
        choose(0);
        // The same barcode as the dialog's, to measure by.
        LabelElement fromColumn(ElementKind::Barcode);
        fromColumn.setSymbology(BarcodeSymbology::Code128);
        fromColumn.setModuleWidth(
            static_cast<float>(control<QDoubleSpinBox>(&dialog, "spnModulo")->value() * kRealSizeCanvasUnitsPerMm));
        fromColumn.setCodeColumn(QStringLiteral("Campo01"));
        const double needed = *barcodeLength(fromColumn, longest) / kRealSizeCanvasUnitsPerMm;
        QVERIFY(needed > *fittedBarcodeLength(fromColumn) / kRealSizeCanvasUnitsPerMm + 5);
        QCOMPARE(width->value(), std::round(needed * 100) / 100);
        choose(1);
        fromColumn.setCodeColumn(QStringLiteral("Campo02"));
        QCOMPARE(width->value(), std::round(*fittedBarcodeLength(fromColumn) / kRealSizeCanvasUnitsPerMm * 100) / 100);
        choose(0);
        QCOMPARE(confirm(dialog), QString());
        QCOMPARE(dialog.record().codeColumn(), std::optional(QStringLiteral("Campo01")));
        QCOMPARE(dialog.record().width(), float(*barcodeLength(dialog.record(), longest)));
        // No narrowed bars: the box is what the longest code needs.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            QVERIFY(!label->text().startsWith(QStringLiteral("Servono")));
        }
    }

    // QR Code and Data Matrix take any text as typed (no capitals), a QR Code its error
    // correction; a code read from a column is each label's own, with the check digit
    // choice for EAN; a stored column opens chosen.
    void matrixCodesAndCodesFromAColumn() {
        BoundColumns columns{true, {"Codice", "Descrizione", "Prezzo", "Quantità", "EAN"}, RecordFields{}};
        (*columns.firstRecord)[0] = QStringLiteral("ART-0001");
        (*columns.firstRecord)[4] = QStringLiteral("8001234000172");
        BarcodeDialog qr(LabelElement{}, noTexts, columns);
        qr.show();
        control<QComboBox>(&qr, "cmbTipoCodice")->setCurrentText(QStringLiteral("QR Code"));
        auto* correction = control<QComboBox>(&qr, "cboCorrezione");
        QVERIFY(correction->isEnabled());
        QCOMPARE(correction->currentText(), QStringLiteral("M (15%)"));
        correction->setCurrentIndex(3);
        typeInto(control<QLineEdit>(&qr, "txtCodice"), QStringLiteral("vite 4x30"));
        QCOMPARE(control<QLineEdit>(&qr, "txtCodice")->text(), QStringLiteral("vite 4x30"));
        // Beyond the capacity at level H: refused with the reason.
        control<QLineEdit>(&qr, "txtCodice")->setText(QString(1900, u'x'));
        QVERIFY(confirm(qr).contains(QStringLiteral("too long"), Qt::CaseInsensitive));
        QVERIFY(!qr.confirmed());
        control<QLineEdit>(&qr, "txtCodice")->setText(QStringLiteral("Città: vite 4x30"));
        QCOMPARE(confirm(qr), QString());
        QCOMPARE(stored(qr.record()).fontStrikethru, qint16(58));
        QCOMPARE(qr.record().qrCorrection(), QrCorrection::High);
        QCOMPARE(qr.record().text(), QStringLiteral("Città: vite 4x30"));
        QVERIFY(!qr.record().codeColumn());

        BarcodeDialog matrix(LabelElement{}, noTexts, columns);
        matrix.show();
        control<QComboBox>(&matrix, "cmbTipoCodice")->setCurrentText(QStringLiteral("Data Matrix"));
        QVERIFY(!control<QComboBox>(&matrix, "cboCorrezione")->isEnabled());
        auto* column = control<QComboBox>(&matrix, "cboCodiceColonna");
        QCOMPARE(column->itemText(0), QStringLiteral("Codice — ART-0001"));
        QCOMPARE(column->itemText(9), QStringLiteral("Campo10"));
        QTest::mouseClick(control<QRadioButton>(&matrix, "optCodiceColonna"), Qt::LeftButton);
        QVERIFY(!control<QLineEdit>(&matrix, "txtCodice")->isEnabled());
        column->setCurrentIndex(0);
        QCOMPARE(confirm(matrix), QString());
        QCOMPARE(matrix.record().symbology(), BarcodeSymbology::DataMatrix);
        // The column's name in fontName; the insertion gives the record its kind.
        QCOMPARE(matrix.record().fontName(), QStringLiteral("Campo01"));
        QVERIFY(matrix.record().text().isEmpty());

        // An EAN-13 from a column holding whole codes: its check digit is read, not computed.
        LabelElement stored(ElementKind::Barcode);
        stored.setSymbology(BarcodeSymbology::Ean13);
        stored.setCodeColumn(QStringLiteral("Campo05"));
        BarcodeDialog ean(stored, noTexts, columns);
        ean.show();
        QVERIFY(control<QRadioButton>(&ean, "optCodiceColonna")->isChecked());
        QCOMPARE(control<QComboBox>(&ean, "cboCodiceColonna")->currentIndex(), 4);
        auto* checkDigit = control<QCheckBox>(&ean, "chkCheckDigit");
        QVERIFY(checkDigit->isEnabled());
        QVERIFY(!checkDigit->isChecked());
        auto* sample = ean.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        sample->grab();
        QCOMPARE(sample->failure(), QString());
        QCOMPARE(confirm(ean), QString());
        QCOMPARE(ean.record().codeColumn(), std::optional(QStringLiteral("Campo05")));
        QVERIFY(!ean.record().computesCheckDigit());
        // Back to a typed code: the check digit is computed again.
        QTest::mouseClick(control<QRadioButton>(&ean, "optCodiceFisso"), Qt::LeftButton);
        QVERIFY(!checkDigit->isEnabled());
        QVERIFY(checkDigit->isChecked());

        // A new EAN-13 whose column is chosen: the tick follows the first record's code,
        // which the sample draws, and the dialog says what printing does with it.
        BarcodeDialog chosen(LabelElement{}, noTexts, columns);
        chosen.show();
        control<QComboBox>(&chosen, "cmbTipoCodice")->setCurrentText(QStringLiteral("Ean 13"));
        QVERIFY(control<QCheckBox>(&chosen, "chkCheckDigit")->isChecked());
        auto* eanColumn = control<QComboBox>(&chosen, "cboCodiceColonna");
        eanColumn->setCurrentIndex(4);
        emit eanColumn->activated(4);
        QVERIFY(!control<QCheckBox>(&chosen, "chkCheckDigit")->isChecked());
        QCOMPARE(control<QLineEdit>(&chosen, "txtCheckDigit")->text(), QStringLiteral("2"));
        QCOMPARE(control<QLabel>(&chosen, "lblProgressione")->text(),
                 QStringLiteral("Primo record 8001234000172: codice intero, la cifra di controllo è verificata"));
        QCOMPARE(confirm(chosen), QString());
        QVERIFY(!chosen.record().computesCheckDigit());
    }

    // A Code 3 of 9 range shows, as it is typed, the codes it prints and how many labels it
    // gives; the code box is then only a prefix and may stay empty; the options say what
    // they do, and the sample turns with the rotation.
    void barcodeProgressionShowsWhatPrints() {
        BarcodeDialog dialog(LabelElement{}, noTexts);
        dialog.show();
        control<QComboBox>(&dialog, "cmbTipoCodice")->setCurrentText(QStringLiteral("Code 3 of 9"));
        auto* progression = control<QLabel>(&dialog, "lblProgressione");
        QVERIFY(progression->isHidden());
        QCOMPARE(control<QRadioButton>(&dialog, "optProgressione1")->text(),
                 QStringLiteral("Ca&ratteri (A8, A9, AA …)"));
        QCOMPARE(control<QRadioButton>(&dialog, "optProgressione2")->text(), QStringLiteral("Numero (&1, 2, 3 …)"));

        typeInto(control<QLineEdit>(&dialog, "txtDaValore"), QStringLiteral("ABA001"));
        typeInto(control<QLineEdit>(&dialog, "txtAValore"), QStringLiteral("ABA040"));
        QVERIFY(!progression->isHidden());
        // Characters count 0-9 then A-Z, and stop before the end value.
        QCOMPARE(progression->text(), QStringLiteral("ABA001, ABA002, … ABA03Z: 143 etichette"));
        control<QRadioButton>(&dialog, "optProgressione2")->setChecked(true);
        // A number read from "ABA001" is 0, and 0 to 0 is one label.
        QCOMPARE(progression->text(), QStringLiteral("ABA001: 1 etichette"));
        typeInto(control<QLineEdit>(&dialog, "txtCodice"), QStringLiteral("X"));
        typeInto(control<QLineEdit>(&dialog, "txtDaValore"), QStringLiteral("1"));
        typeInto(control<QLineEdit>(&dialog, "txtAValore"), QStringLiteral("3"));
        QCOMPARE(progression->text(), QStringLiteral("X1, X2, X3: 3 etichette"));
        control<QRadioButton>(&dialog, "optProgressione1")->setChecked(true);
        typeInto(control<QLineEdit>(&dialog, "txtAValore"), QStringLiteral("1"));
        QVERIFY(progression->isHidden());  // one value: no progression

        auto* sample = dialog.findChild<BarcodeSample*>(QStringLiteral("pctContainer"));
        const QImage upright = sample->grab().toImage();
        control<QComboBox>(&dialog, "cmbRotazione")->setCurrentIndex(1);
        QVERIFY(sample->grab().toImage() != upright);

        control<QLineEdit>(&dialog, "txtCodice")->clear();
        typeInto(control<QLineEdit>(&dialog, "txtDaValore"), QStringLiteral("ABA001"));
        typeInto(control<QLineEdit>(&dialog, "txtAValore"), QStringLiteral("ABA040"));
        QCOMPARE(confirm(dialog), QString());
        QVERIFY(dialog.confirmed());
        QCOMPARE(dialog.record().text(), QString());
        QCOMPARE(dialog.record().startValue(), QStringLiteral("ABA001"));
        QCOMPARE(dialog.record().stepping(), BarcodeStepping::Characters);
    }

    // Sizes in millimetres at the fit scale; a thickness of 0 is stored as 1 unit; a line
    // needs no height, an outlined rectangle does.
    void figureDialog() {
        const double unitsPerMm = 40;
        struct Case {
            int kind;
            const char* base;
            const char* height;
            const char* refused;
        };
        const Case cases[] = {
            {2, "20", "10", ""},
            {4, "20", "0", ""},
            {2, "20", "0", "Immettere l'altezza"},
            {0, "0", "10", "Immettere la larghezza della base"},
        };
        for (const Case& c : cases) {
            FigureDialog dialog(LabelElement{}, noTexts, unitsPerMm);
            dialog.show();
            QTest::mouseClick(control<QRadioButton>(&dialog, "optRappresentazione", c.kind), Qt::LeftButton, {},
                              QPoint(5, 5));
            typeInto(control<QLineEdit>(&dialog, "txtBase"), QString::fromLatin1(c.base));
            if (c.kind != 4) typeInto(control<QLineEdit>(&dialog, "txtAltezza"), QString::fromLatin1(c.height));
            typeInto(control<QLineEdit>(&dialog, "txtSpessore"), QStringLiteral("0"));
            QCOMPARE(confirm(dialog), QString::fromUtf8(c.refused));
            QCOMPARE(dialog.confirmed(), *c.refused == 0);
            if (!dialog.confirmed()) continue;
            QCOMPARE(stored(dialog.record()).mode, qint16(c.kind));
            QCOMPARE(stored(dialog.record()).base, 20 * unitsPerMm);
            QCOMPARE(stored(dialog.record()).extentHeight, float(QByteArray(c.height).toDouble() * unitsPerMm));
            QCOMPARE(stored(dialog.record()).extentWidth, 1.0f);
        }
    }

    // A point or a comma gives 2.5 mm, a second point is refused; a filled kind has no thickness.
    void figureNumberEntry() {
        FigureDialog dialog(LabelElement{}, noTexts, 10);
        dialog.show();
        auto* base = control<QLineEdit>(&dialog, "txtBase");
        for (const char* typed : {"2.5", "2,5", "2.5.", "2x.5"}) {
            typeInto(base, QString::fromLatin1(typed));
            QCOMPARE(base->text(), QStringLiteral("2.5"));
        }
        auto* thickness = control<QLineEdit>(&dialog, "txtSpessore");
        thickness->setText(QStringLiteral("3"));
        QTest::mouseClick(control<QRadioButton>(&dialog, "optRappresentazione", 3), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(thickness->text(), QStringLiteral("0"));
        QVERIFY(!thickness->isEnabled());
        QVERIFY(!control<QComboBox>(&dialog, "cmbDirezione")->isEnabled());
        QTest::mouseClick(control<QRadioButton>(&dialog, "optRappresentazione", 4), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(control<QComboBox>(&dialog, "cmbDirezione")->isEnabled());
        QVERIFY(!control<QLineEdit>(&dialog, "txtAltezza")->isEnabled());
    }

    // An edited figure shows its millimetres, the thickness to a tenth.
    void figureShowsItsSizes() {
        LabelElement line;
        stored(line).mode = 4;
        line.setTurn(900);
        stored(line).base = 250;
        stored(line).extentWidth = 7.3f;
        FigureDialog dialog(line, noTexts, 10);
        QCOMPARE(control<QLineEdit>(&dialog, "txtBase")->text(), QStringLiteral("25"));
        QCOMPARE(control<QLineEdit>(&dialog, "txtSpessore")->text(), QStringLiteral("0.7"));
        QCOMPARE(control<QComboBox>(&dialog, "cmbDirezione")->currentText(), QStringLiteral("90"));
    }

    // The checks come in their order; an accepted counter stores its values as numbers and "#123#".
    void counterChecks() {
        struct Case {
            const char* start;
            const char* end;
            const char* step;
            const char* refused;
        };
        const Case cases[] = {
            {"1", "100", "1", ""},
            {"100", "1", "1", "Il valore di fine deve essere maggiore di inizio"},
            {"100", "1", "-1", ""},
            {"10", "9", "-1", ""},
            {"1", "5", "-1", "Il valore di fine deve essere minore di inizio"},
            {"0", "0", "0", "Immettere il valore di inizio e di fine"},
            {"1", "5", "0", "Immettere il valore del passo"},
            {"1", "5", "0.4", "Immettere il valore del passo"},
            {"1.5", "5", "2.5", ""},
        };
        for (const Case& c : cases) {
            CounterDialog dialog(LabelElement{}, noTexts);
            dialog.show();
            typeInto(control<QLineEdit>(&dialog, "txtInizio"), QString::fromLatin1(c.start));
            typeInto(control<QLineEdit>(&dialog, "txtFine"), QString::fromLatin1(c.end));
            typeInto(control<QLineEdit>(&dialog, "txtPasso"), QString::fromLatin1(c.step));
            QCOMPARE(confirm(dialog), QString::fromUtf8(c.refused));
            QCOMPARE(dialog.confirmed(), *c.refused == 0);
            QCOMPARE(dialog.record().text(), QStringLiteral("#123#"));
        }
        CounterDialog fraction(LabelElement{}, noTexts);
        fraction.show();
        typeInto(control<QLineEdit>(&fraction, "txtInizio"), QStringLiteral("1.5"));
        QCOMPARE(control<QLineEdit>(&fraction, "txtInizio")->text(), QStringLiteral("1,5"));
        typeInto(control<QLineEdit>(&fraction, "txtFine"), QStringLiteral("5"));
        typeInto(control<QLineEdit>(&fraction, "txtPasso"), QStringLiteral("2.5"));
        QCOMPARE(confirm(fraction), QString());
        QCOMPARE(fraction.record().startValue(), QStringLiteral("1.5"));
        QCOMPARE(fraction.record().endValue(), QStringLiteral("5"));
        QCOMPARE(fraction.record().step(), 2);
    }

    // Each form option stores the style that prints as its caption shows.
    void counterForms() {
        const std::pair<const char*, CounterStyle> forms[] = {{"optRappresentazione1", CounterStyle::ZeroPadded},
                                                              {"optRappresentazione2", CounterStyle::Plain},
                                                              {"optRappresentazione3", CounterStyle::OfEnd}};
        for (const auto& [option, style] : forms) {
            LabelElement counter;
            counter.setStartValue(QStringLiteral("1"));
            counter.setEndValue(QStringLiteral("100"));
            counter.setStep(1);
            CounterDialog dialog(counter, noTexts);
            dialog.show();
            control<QRadioButton>(&dialog, QString::fromLatin1(option))->setChecked(true);
            QCOMPARE(confirm(dialog), QString());
            QCOMPARE(dialog.record().counterStyle(), style);
            CounterDialog again(dialog.record(), noTexts);
            QVERIFY(control<QRadioButton>(&again, QString::fromLatin1(option))->isChecked());
        }
    }

    // The counter's and the barcode's colour dialogs offer the defined colours,
    // none to mix; the one chosen becomes the swatch's.
    void colourMixingForbiddenWhereAsked() {
        const auto mixing = [](QDialog& dialog) {
            bool allowed = false;
            whenModal<QDialog>([&allowed](QDialog* colours) {
                allowed = qobject_cast<QColorDialog*>(colours) != nullptr;
                if (auto* palette = qobject_cast<PaletteDialog*>(colours)) {
                    // Black is chosen; the thirteenth basic colour is taken instead.
                    const QList<QToolButton*> swatches = palette->findChildren<QToolButton*>();
                    QCOMPARE(swatches.size(), 48);
                    QVERIFY(swatches.at(0)->isChecked() == (QColorDialog::standardColor(0) == Qt::black));
                    QTest::mouseClick(swatches.at(12), Qt::LeftButton);
                    QCOMPARE(palette->selectedColor(), QColorDialog::standardColor(12));
                    colours->accept();
                    return;
                }
                colours->reject();
            });
            QTest::mouseClick(control<QPushButton>(&dialog, "cmdColore"), Qt::LeftButton);
            return allowed;
        };
        CounterDialog counter(LabelElement{}, noTexts);
        BarcodeDialog barcode(LabelElement{}, noTexts);
        TextDialog text(LabelElement{}, noTexts, TextDialog::Content::FixedText);
        QVERIFY(!mixing(counter));
        QCOMPARE(control<QLabel>(&counter, "lblColore")->property("colour").value<QColor>(),
                 QColorDialog::standardColor(12));
        QVERIFY(!mixing(barcode));
        QVERIFY(mixing(text));
    }

    // The forms are the size their controls need, which the window manager then
    // offers no handle to change; the look frame holds the controls it shows.
    void dialogsAreSizedToTheirControls() {
        CounterDialog counter(LabelElement{}, noTexts);
        BarcodeDialog barcode(LabelElement{}, noTexts);
        TextDialog text(LabelElement{}, noTexts, TextDialog::Content::FixedText);
        FigureDialog figure(LabelElement{}, noTexts, 56.7);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&counter, &barcode, &text, &figure}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            QCOMPARE(dialog->size(), dialog->sizeHint());
        }
        // A barcode has no font: its look shows the colour and the rotation only.
        QVERIFY(!barcode.findChild<QPushButton*>(QStringLiteral("cmdCarattere")));
        QVERIFY(control<QComboBox>(&barcode, "cmbRotazione")->isVisible());
    }
};

QTEST_MAIN(TestElementDialogs)
#include "element_dialogs_test.moc"
