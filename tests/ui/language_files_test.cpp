#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "accessible_names.h"
#include "builtin_language_file.h"
#include "language_application.h"
#include "language_command.h"
#include "main_window.h"
#include "preview_window.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/profile_file.h"
#include "translatable_windows.h"
#include "wait_window.h"

using namespace vorendo;

namespace {

// Italian is written from the built-in texts into the program directory at build time; the others are data.
QString shippedFilePath(const QString& code) {
    const QString name = QStringLiteral("/LANGUAGE/LNG_") + code + QStringLiteral(".Lng");
    return code == QStringLiteral("IT") ? QStringLiteral(VORENDO_PROGRAM_DIR) + name
                                        : QStringLiteral(VORENDO_DATA_DIR) + name;
}

QByteArray shippedFile(const QString& code) {
    QFile file(shippedFilePath(code));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LanguageTable shippedTable(const QString& code) {
    LanguageTable table;
    table.loadFromBytes(shippedFile(code));
    return table;
}

QSet<QString> validKeys(const TranslatableWindows& windows) {
    QSet<QString> keys{QStringLiteral("Application.CharSet"), QStringLiteral("cmbCampo")};
    for (const auto& window : windows.windows()) {
        for (const QString& key : languageKeysOf(window.get())) keys.insert(key);
    }
    for (const MessageText& message : allMessages()) keys.insert(QString::fromLatin1(message.key));
    return keys;
}

// Captions that read the same in every language, so no file needs them: names and numbers.
QSet<QString> sameEverywhere() {
    QSet<QString> keys{"frmLingua.lblLingua", "frmAbout.lblTitle", "frmAbout.lblVersion", "frmSplash.lblProductName",
                       "frmSplash.lblVersion", "frmCodiceBarre.lblCD",
                       // the record editor's captions are the book's column names
                       "frmRubrica.lblLabel", "frmFiltro.chkField", "frmNomiColonne.lblColonna",
                       // the name of an encoding
                       "frmAnteprimaImporta.lblNomeCodifica"};
    // The font sample and the name of the face that shows it.
    for (const char* dialog : {"frmTesto", "frmCampo", "frmContatore"}) {
        keys << QString::fromLatin1(dialog) + QStringLiteral(".lblCarattere")
             << QString::fromLatin1(dialog) + QStringLiteral(".lblNomeCarattere");
    }
    return keys;
}

// What a translation must keep of a text: its arguments, "**" and the patterns of a file filter.
QStringList placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d|\\*\\*(?!\\.)|\\(\\*\\.[^)]*\\)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) found << match.next().captured();
    found.sort();
    return found;
}

QString builtInMessage(const QString& key) {
    for (const MessageText& message : allMessages()) {
        if (QString::fromLatin1(message.key) == key) return QString::fromUtf8(message.builtIn);
    }
    return QString();
}

// The access key of a caption: the letter after a single "&", lower case; none without one.
std::optional<QChar> mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return std::nullopt;
}

// A caption that takes an access key, by the objectName of its control.
struct KeyedCaption {
    QString control;
    QString caption;
};

// The captions whose access keys must differ: each menu bar's menus, each
// menu's items, and the buttons, check boxes, labels with a partner and
// checkable frames of each dialog.
QList<QList<KeyedCaption>> mnemonicGroups(QWidget* window) {
    QList<QList<KeyedCaption>> groups;
    const auto texts = [](const QList<QAction*>& actions) {
        QList<KeyedCaption> captions;
        for (const QAction* action : actions) captions.append({action->objectName(), action->text()});
        return captions;
    };
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) groups << texts(bar->actions());
    for (const QMenu* menu : window->findChildren<QMenu*>()) groups << texts(menu->actions());
    if (qobject_cast<QMainWindow*>(window)) return groups;
    QList<KeyedCaption> captions;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        captions.append({button->objectName(), button->text()});
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy()) captions.append({label->objectName(), label->text()});
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->isCheckable()) captions.append({frame->objectName(), frame->title()});
    }
    groups << captions;
    return groups;
}

// Controls captioned by the columns of a book: their words, and so their letters, are the person's.
bool captionedByColumns(const QString& control) {
    return control == QStringLiteral("lblLabel") || control == QStringLiteral("chkField") ||
           control == QStringLiteral("lblColonna");
}

// The settings file and languages of a program directory whose current language is code.
void prepareProgramDirectory(const ProgramDirectory& directory, const QString& code) {
    QDir().mkpath(directory.language());
    for (const QString& shipped : knownLanguageCodes()) {
        QFile::copy(shippedFilePath(shipped),
                    directory.language() + QStringLiteral("/LNG_") + shipped + QStringLiteral(".Lng"));
    }
    writeSetting(QStringLiteral("Language"), QStringLiteral("Default"), QStringLiteral("EN"), directory.settingsFile());
    writeSetting(QStringLiteral("Language"), QStringLiteral("Current"), code, directory.settingsFile());
}

void everyLanguage() {
    QTest::addColumn<QString>("code");
    for (const QString& code : knownLanguageCodes()) QTest::newRow(qPrintable(code)) << code;
}

}  // namespace

class TestLanguageFiles : public QObject {
    Q_OBJECT

private:
    // Made once the application runs, and gone before it ends.
    std::unique_ptr<TranslatableWindows> windows_;

private slots:
    void initTestCase() { windows_ = std::make_unique<TranslatableWindows>(); }
    void cleanupTestCase() { windows_.reset(); }

    void everyOfferedLanguageIsShipped() {
        for (const QString& code : knownLanguageCodes()) {
            QVERIFY2(!shippedFile(code).isEmpty(), qPrintable(shippedFilePath(code)));
        }
    }

    // Every key of the English file, no other, once each, in UTF-8, keeping
    // what the programs fill in; every caption a window shows has its text.
    void eachFileIsCompleteAndKeepsItsPlaceholders_data() { everyLanguage(); }
    void eachFileIsCompleteAndKeepsItsPlaceholders() {
        QFETCH(QString, code);
        const QByteArray bytes = shippedFile(code);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "not UTF-8");
        const LanguageTable table = shippedTable(code);

        const QSet<QString> valid = validKeys(*windows_);
        QSet<QString> seen;
        QStringList problems;
        for (const LanguageTable::Entry& entry : table.entries()) {
            if (!valid.contains(entry.key)) problems << QStringLiteral("unknown ") + entry.key;
            if (seen.contains(entry.key)) problems << QStringLiteral("repeated ") + entry.key;
            seen.insert(entry.key);
            if (entry.key.startsWith(QStringLiteral("MSG")) &&
                placeholdersOf(entry.text) != placeholdersOf(builtInMessage(entry.key))) {
                problems << QStringLiteral("placeholders of ") + entry.key;
            }
        }
        const LanguageTable englishTable = shippedTable(QStringLiteral("EN"));
        for (const LanguageTable::Entry& english : englishTable.entries()) {
            if (!seen.contains(english.key)) problems << QStringLiteral("missing ") + english.key;
        }
        for (const MessageText& message : allMessages()) {
            const QString key = QString::fromLatin1(message.key);
            if (*message.builtIn && table.text(key, QString()).isEmpty()) problems << QStringLiteral("empty ") + key;
        }
        const QSet<QString> same = sameEverywhere();
        for (const auto& window : windows_->windows()) {
            for (const QString& key : captionedKeysOf(window.get())) {
                if (!same.contains(key) && table.text(key, QString()).isEmpty()) {
                    problems << QStringLiteral("no caption ") + key;
                }
            }
        }
        // The field dialog stores its entry as the column name printing reads, so "Campo" stays.
        if (seen.contains(QStringLiteral("cmbCampo"))) problems << QStringLiteral("cmbCampo");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(", "))));
    }

    // The Italian file is exactly what the built-in texts give, so neither can drift.
    void italianIsTheBuiltInTexts() {
        const BuiltInLanguageFile builtIn =
            builtInLanguageFile(shippedTable(QStringLiteral("EN")), windows_->windows());
        QVERIFY(builtIn.unknownKeys.isEmpty());
        QCOMPARE(shippedFile(QStringLiteral("IT")), builtIn.bytes);
    }

    void noTwoCaptionsShareAnAccessKey_data() { everyLanguage(); }
    void noTwoCaptionsShareAnAccessKey() {
        QFETCH(QString, code);
        const LanguageTable table = shippedTable(code);
        const TranslatableWindows translated;
        QStringList collisions;
        for (const auto& window : translated.windows()) {
            applyLanguage(window.get(), table);
            for (const QList<KeyedCaption>& group : mnemonicGroups(window.get())) {
                QHash<QChar, QString> taken;
                for (const auto& [control, caption] : group) {
                    const std::optional<QChar> key = mnemonicOf(caption);
                    if (!key) continue;
                    if (taken.contains(*key)) {
                        collisions << window->objectName() + QStringLiteral(": ") + taken[*key] +
                                          QStringLiteral(" / ") + caption;
                    }
                    taken.insert(*key, caption);
                }
            }
        }
        QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join(QStringLiteral(", "))));
    }

    // A screen reader can name every control of every window, in every language.
    void everyControlHasAName_data() { everyLanguage(); }
    void everyControlHasAName() {
        QFETCH(QString, code);
        const LanguageTable table = shippedTable(code);
        const TranslatableWindows translated;
        QStringList unnamed;
        for (const auto& window : translated.windows()) {
            applyLanguage(window.get(), table);
            window->show();
            unnamed << unnamedControls(window.get());
            window->hide();
        }
        for (const QString& control : unnamed) qWarning("unnamed %s", qPrintable(control));
        QVERIFY(unnamed.isEmpty());
    }

    // Every menu item, and every button, check box and labelled field of every
    // dialog, can be reached with Alt and a letter, in every language.
    void everyCaptionHasAnAccessKey_data() { everyLanguage(); }
    void everyCaptionHasAnAccessKey() {
        QFETCH(QString, code);
        const LanguageTable table = shippedTable(code);
        const TranslatableWindows translated;
        QStringList missing;
        for (const auto& window : translated.windows()) {
            applyLanguage(window.get(), table);
            for (const QList<KeyedCaption>& group : mnemonicGroups(window.get())) {
                for (const auto& [control, caption] : group) {
                    if (!caption.trimmed().isEmpty() && !mnemonicOf(caption) && !captionedByColumns(control)) {
                        missing << window->objectName() + u'.' + control + QStringLiteral(": ") + caption;
                    }
                }
            }
        }
        for (const QString& caption : missing) qWarning("no access key: %s", qPrintable(caption));
        QVERIFY(missing.isEmpty());
    }

    // Enter presses a dialog's default button and Esc closes it, in every
    // dialog; a print run's wait window stays until the run stops, which Esc asks.
    void everyDialogAnswersEnterAndEsc() {
        const TranslatableWindows windows;
        QStringList lacking;
        for (const auto& window : windows.windows()) {
            auto* dialog = qobject_cast<QDialog*>(window.get());
            if (!dialog) continue;
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
            if (std::none_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDefault(); })) {
                lacking << dialog->objectName() + QStringLiteral(": no default button");
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
            auto* wait = qobject_cast<WaitWindow*>(dialog);
            if (wait ? !wait->cancelled() : dialog->isVisible()) {
                lacking << dialog->objectName() + QStringLiteral(": Esc does nothing");
            }
            dialog->hide();
        }
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QStringLiteral(", "))));
    }

    // A program started with a language chosen shows it: the designer's menus
    // and the preview's tool bar.
    void eachLanguageStartsInItsOwnTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("editMenu");
        QTest::addColumn<QString>("newLabel");
        QTest::addColumn<QString>("print");
        QTest::newRow("IT") << "IT"
                            << "&Modifica"
                            << "&Nuova etichetta"
                            << "Stampa";
        QTest::newRow("EN") << "EN"
                            << "&Edit"
                            << "&New label"
                            << "Print";
        QTest::newRow("SP") << "SP"
                            << "&Editar"
                            << "&Nueva etiqueta"
                            << "Imprimir";
        QTest::newRow("DE") << "DE"
                            << "&Bearbeiten"
                            << "&Neues Etikett"
                            << "Drucken";
        QTest::newRow("FR") << "FR"
                            << "É&dition"
                            << "&Nouvelle étiquette"
                            << "Imprimer";
        QTest::newRow("RU") << "RU"
                            << "&Правка"
                            << "&Создать этикетку"
                            << "Печать";
    }
    void eachLanguageStartsInItsOwnTexts() {
        QFETCH(QString, code);
        QFETCH(QString, editMenu);
        QFETCH(QString, newLabel);
        QFETCH(QString, print);
        QTemporaryDir root;
        const ProgramDirectory directory(root.path());
        prepareProgramDirectory(directory, code);

        LanguageSession designerLanguage = startDesignerLanguage(directory);
        QCOMPARE(designerLanguage.table.code(), code);
        MainWindow designer(directory, designerLanguage);
        QCOMPARE(designer.findChild<QMenu*>(QStringLiteral("Menu_Modifica"))->title(), editMenu);
        QCOMPARE(designer.findChild<QAction*>(QStringLiteral("Menu_File_Nuovo"))->text(), newLabel);

        const LanguageCodes codes = startLanguageCodes(directory.settingsFile(), directory.language(), {});
        LanguageTable previewTable;
        QVERIFY(previewTable.load(directory.language(), codes.currentCode, codes.defaultCode));
        LabelDocument document;
        PreviewWindow preview(document, PrintJob{}, directory, previewTable);
        // A screen reader names the buttons by the same words.
        QStringList tips;
        QStringList names;
        auto* toolBar = preview.findChild<QToolBar*>();
        for (QAction* button : toolBar->actions()) {
            tips << button->toolTip();
            if (QWidget* widget = toolBar->widgetForAction(button)) {
                names << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            }
        }
        QVERIFY2(tips.contains(print), qPrintable(tips.join(u',')));
        QVERIFY2(names.contains(print), qPrintable(names.join(u',')));
    }
};

QTEST_MAIN(TestLanguageFiles)
#include "language_files_test.moc"
