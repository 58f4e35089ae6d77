// The address-book windows on a large book, timed from inside, each printing
// seconds: the filter dialog opening (the bounds of every column, the first
// rows and the count), opening a column's list of values, a refresh after a
// keystroke, the record editor opening on its last record, and an import of a
// text file through the record editor's window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

#include "filter_dialog.h"
#include "record_editor.h"
#include "settings/language_table.h"

using namespace vorendo;

namespace {

const LanguageTable noTexts;

void print(double seconds) {
    QTextStream(stdout) << seconds << "\n";
}

// The list painted with its first rows, as a person sees them.
void showFirstRows(QWidget& window) {
    window.show();
    window.findChild<QTableView*>()->viewport()->repaint();
}

int filterOpen(const QString& bookPath) {
    QElapsedTimer timer;
    timer.start();
    FilterDialog dialog(bookPath, LabelDocument{}, noTexts);
    if (!dialog.load()) return 1;
    showFirstRows(dialog);
    print(timer.nsecsElapsed() / 1e9);
    return 0;
}

// The largest list of bounds opened: a column of 100,000 distinct values.
int filterList(const QString& bookPath, int column) {
    FilterDialog dialog(bookPath, LabelDocument{}, noTexts);
    if (!dialog.load()) return 1;
    dialog.show();
    QComboBox* from = nullptr;
    for (QComboBox* box : dialog.findChildren<QComboBox*>(QStringLiteral("cmbValueDA"))) {
        if (box->property("index").toInt() == column) from = box;
    }
    QElapsedTimer timer;
    timer.start();
    from->showPopup();
    print(timer.nsecsElapsed() / 1e9);
    return 0;
}

// A keystroke in a ticked row: the statement of the bench script's selection.
int filterRefresh(const QString& bookPath) {
    LabelDocument document;
    document.filters[0] = {QStringLiteral("Campo01"), 1, QStringLiteral("Rossi2"), QStringLiteral("Rossi")};
    document.filters[4] = {QStringLiteral("Campo05"), 1, QStringLiteral("B"), QStringLiteral("N")};
    document.orders[0].fieldName = QStringLiteral("Campo02");
    document.orders[1].fieldName = QStringLiteral("Campo03");
    FilterDialog dialog(bookPath, document, noTexts);
    if (!dialog.load()) return 1;
    showFirstRows(dialog);
    QComboBox* to = nullptr;
    for (QComboBox* box : dialog.findChildren<QComboBox*>(QStringLiteral("cmbValueA"))) {
        if (box->property("index").toInt() == 1) to = box;
    }
    QElapsedTimer timer;
    timer.start();
    to->setEditText(QStringLiteral("Rossi5"));
    dialog.findChild<QTableView*>()->viewport()->repaint();
    print(timer.nsecsElapsed() / 1e9);
    return 0;
}

int editorOpen(const QString& databaseDirectory, const QString& bookFile) {
    QElapsedTimer timer;
    timer.start();
    qint64 current = 0;
    RecordEditor editor(ProgramDirectory(QFileInfo(databaseDirectory).path()), bookFile, current, noTexts);
    if (!editor.load()) return 1;
    showFirstRows(editor);
    print(timer.nsecsElapsed() / 1e9);
    return 0;
}

int windowImport(const QString& databaseDirectory, const QString& bookFile, const QString& source) {
    qint64 current = 0;
    RecordEditor editor(ProgramDirectory(QFileInfo(databaseDirectory).path()), bookFile, current, noTexts);
    if (!editor.load()) return 1;
    editor.show();
    // Timed from the file chosen to the list shown again.
    QElapsedTimer timer;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&chooser, &timer, source] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            chooser.stop();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(source);
            timer.start();
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    chooser.start(1);
    editor.findChild<QPushButton*>(QStringLiteral("cmdImporta"))->click();
    while (editor.importing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    print(timer.nsecsElapsed() / 1e9);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("filter-open")) return filterOpen(args[2]);
    if (args.size() == 3 && args[1] == QStringLiteral("filter-refresh")) return filterRefresh(args[2]);
    if (args.size() == 4 && args[1] == QStringLiteral("filter-list")) return filterList(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QStringLiteral("editor-open")) return editorOpen(args[2], args[3]);
    if (args.size() == 5 && args[1] == QStringLiteral("window-import")) return windowImport(args[2], args[3], args[4]);
    QTextStream(stderr)
        << "Usage: book_windows_bench filter-open BOOK | filter-refresh BOOK | filter-list BOOK COLUMN |\n"
           "       editor-open DATABASE_DIR BOOK_FILE | window-import DATABASE_DIR BOOK_FILE TEXT\n";
    return 2;
}
