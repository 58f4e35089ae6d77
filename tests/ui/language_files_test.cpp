#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "about_dialog.h"
#include "barcode_dialog.h"
#include "book_chooser.h"
#include "counter_dialog.h"
#include "figure_dialog.h"
#include "filter_dialog.h"
#include "import_preview_dialog.h"
#include "label_chooser.h"
#include "language_application.h"
#include "language_dialog.h"
#include "main_window.h"
#include "margins_dialog.h"
#include "new_label_dialog.h"
#include "preview_window.h"
#include "print_start_dialog.h"
#include "printer_dialog.h"
#include "record_editor.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "splash_window.h"
#include "text_dialog.h"
#include "wait_window.h"

namespace {

// Every window of both programs whose texts a language file may replace.
std::vector<std::unique_ptr<QWidget>> allWindows() {
    static PrintOffsets offsets;
    static const LanguageTable noTexts;
    static const QTemporaryDir programDirectory;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<LanguageDialog>());
    windows.push_back(std::make_unique<NewLabelDialog>(ProgramDirectory(programDirectory.path()), noTexts));
    windows.push_back(std::make_unique<MarginsDialog>(offsets, QString(), MarginsDialog::Host::Preview, noTexts,
                                                      std::function<void()>()));
    windows.push_back(std::make_unique<PrinterDialog>(PrinterDialog::pdfTarget(), 1, 1, noTexts));
    static LabelDocument document;
    windows.push_back(
        std::make_unique<PreviewWindow>(document, PrintJob{}, ProgramDirectory(programDirectory.path()), noTexts));
    static LanguageSession language;
    windows.push_back(std::make_unique<MainWindow>(ProgramDirectory(programDirectory.path()), language));
    windows.push_back(std::make_unique<AboutDialog>(noTexts));
    windows.push_back(std::make_unique<SplashWindow>(noTexts));
    windows.push_back(std::make_unique<TextDialog>(LabelElement{}, noTexts, TextDialog::Content::FixedText));
    windows.push_back(std::make_unique<TextDialog>(LabelElement{}, noTexts, TextDialog::Content::BookField));
    windows.push_back(std::make_unique<BarcodeDialog>(LabelElement{}, noTexts));
    windows.push_back(std::make_unique<FigureDialog>(LabelElement{}, noTexts, 10.0));
    windows.push_back(std::make_unique<CounterDialog>(LabelElement{}, noTexts));
    windows.push_back(std::make_unique<LabelChooser>(ProgramDirectory(programDirectory.path()), noTexts));
    static QString bookFile;
    windows.push_back(std::make_unique<BookChooser>(ProgramDirectory(programDirectory.path()), bookFile, noTexts,
                                                    std::function<void()>()));
    static qint64 record = 0;
    windows.push_back(
        std::make_unique<RecordEditor>(ProgramDirectory(programDirectory.path()), QString(), record, noTexts));
    windows.push_back(std::make_unique<FilterDialog>(QString(), document, noTexts));
    windows.push_back(std::make_unique<ImportPreviewDialog>(TextPreview{}, noTexts));
    windows.push_back(std::make_unique<WaitWindow>());
    static PrintStart start;
    windows.push_back(std::make_unique<PrintStartDialog>(document, start, noTexts));
    return windows;
}

QSet<QString> validKeys() {
    QSet<QString> keys{QStringLiteral("Application.CharSet"), QStringLiteral("cmbCampo")};
    for (const auto& window : allWindows()) {
        for (const QString& key : languageKeysOf(window.get())) keys.insert(key);
    }
    for (const MessageText& message : allMessages()) keys.insert(QString::fromLatin1(message.key));
    return keys;
}

QByteArray shippedFile(const char* name) {
    QFile file(QStringLiteral(VORENDO_DATA_DIR "/LANGUAGE/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

}  // namespace

class TestLanguageFiles : public QObject {
    Q_OBJECT

private slots:
    void englishNamesOnlyRealKeysAndTranslatesEveryMessage() {
        const QByteArray bytes = shippedFile("LNG_EN.Lng");
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        LanguageTable table;
        table.loadFromBytes(bytes);

        const QSet<QString> valid = validKeys();
        QSet<QString> seen;
        for (const LanguageTable::Entry& entry : table.entries()) {
            QVERIFY2(valid.contains(entry.key), qPrintable(QStringLiteral("unknown key ") + entry.key));
            QVERIFY2(!seen.contains(entry.key), qPrintable(QStringLiteral("repeated key ") + entry.key));
            QVERIFY2(!entry.text.contains(QChar::ReplacementCharacter), qPrintable(entry.key));
            seen.insert(entry.key);
        }
        for (const MessageText& message : allMessages()) {
            QVERIFY2(!table.text(QString::fromLatin1(message.key), QString()).isEmpty(), message.key);
        }
        // The field dialog stores its entry as the column name printing reads, so "Campo" stays.
        QVERIFY(!seen.contains(QStringLiteral("cmbCampo")));
    }

    // Every caption and tool tip of a window has its English text, but for
    // names and numbers that read the same in every language.
    void englishCoversEveryCaption() {
        QSet<QString> sameEverywhere{"frmLingua.lblLingua", "frmAbout.lblTitle", "frmAbout.lblVersion",
                                     "frmSplash.lblProductName", "frmSplash.lblVersion", "frmCodiceBarre.lblCD",
                                     // the record editor's captions are the book's column names
                                     "frmRubrica.lblLabel", "frmFiltro.chkField",
                                     // the name of an encoding
                                     "frmAnteprimaImporta.lblNomeCodifica"};
        // The font sample and the name of the face that shows it.
        for (const char* dialog : {"frmTesto", "frmCampo", "frmContatore"}) {
            sameEverywhere << QString::fromLatin1(dialog) + QStringLiteral(".lblCarattere")
                           << QString::fromLatin1(dialog) + QStringLiteral(".lblNomeCarattere");
        }
        LanguageTable english;
        english.loadFromBytes(shippedFile("LNG_EN.Lng"));
        QStringList missing;
        for (const auto& window : allWindows()) {
            for (const QString& key : captionedKeysOf(window.get())) {
                if (!sameEverywhere.contains(key) && english.text(key, QString()).isEmpty()) missing << key;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }
};

QTEST_MAIN(TestLanguageFiles)
#include "language_files_test.moc"
