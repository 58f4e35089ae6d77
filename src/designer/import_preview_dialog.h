#pragma once

#include <QDialog>

#include "books/book_import.h"
#include "books/delimited_text_source.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableWidget;

namespace vorendo {

class LanguageTable;
class SpreadsheetSource;

// Before an import writes anything: the first records as they will be stored,
// and what the person chooses of the source. A text shows the encoding it is
// read in and the separator it is split at (the recognised one, which the
// person may change); a spreadsheet its sheets and, when it is wider than the
// book, which ten columns to take. Either way: whether a heading row holds
// the names of the columns rather than a record (the first row that looks
// like one, or the row the person clicks; the rows above it, a title, are not
// imported), and whether the records replace the book's.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // How many lines the window shows.
    static constexpr int kLines = 8;

    // preview: of the text at path, as previewDelimitedText gives it.
    ImportPreviewDialog(const QString& path, const TextPreview& preview, const LanguageTable& table,
                        QWidget* parent = nullptr);
    // spreadsheet: opened, with at least one sheet.
    ImportPreviewDialog(const SpreadsheetSource& spreadsheet, const LanguageTable& table, QWidget* parent = nullptr);

    ImportChoices choices() const;

private:
    ImportPreviewDialog(const LanguageTable& table, QWidget* parent);
    void showLines();
    // The heading the source's first lines suggest, taken or not.
    void suggestHeading();
    // The row clicked becomes the heading.
    void takeClickedHeading();
    // The heading row marked in the lines, its names over the columns.
    void showHeading();
    // The lines again, split at the separator chosen.
    void splitAgain();
    // The chosen sheet's first lines and its columns, the first ten chosen.
    void showSheet();
    // At most ten columns stay chosen.
    void keepTenColumns(QListWidgetItem* changed);
    QList<int> chosenColumns() const;

    QString path_;
    const LanguageTable& table_;
    TextPreview preview_;
    const SpreadsheetSource* spreadsheet_ = nullptr;
    QLabel* encodingCaption_;
    QLabel* encoding_;
    QLabel* separatorCaption_;
    QComboBox* separators_;
    QLabel* sheetCaption_;
    QComboBox* sheets_;
    QLabel* columnsCaption_;
    QListWidget* columns_;
    QCheckBox* firstLineNames_;
    QLabel* headingSaid_;
    qsizetype headingRow_ = 0;  // among the lines shown
    QCheckBox* replace_;
    QLabel* leftOut_;
    QTableWidget* lines_;
};

// The name a person knows an encoding by.
QString encodingName(TextEncoding encoding);

}  // namespace vorendo
