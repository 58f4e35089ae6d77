#pragma once

#include <QDialog>

#include "books/book_import.h"
#include "books/semicolon_text_source.h"

class LanguageTable;
class QCheckBox;
class QTableWidget;

// Before a text import writes anything: the first lines as they will be
// stored, the encoding they are read in, and whether the first line holds the
// names of the columns rather than a record.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // How many lines the window shows.
    static constexpr int kLines = 8;

    ImportPreviewDialog(const TextPreview& preview, const LanguageTable& table, QWidget* parent = nullptr);

    FirstLine firstLine() const;

private:
    void showLines();

    TextPreview preview_;
    QCheckBox* firstLineNames_;
    QTableWidget* lines_;
};

// The name a person knows an encoding by.
QString encodingName(TextEncoding encoding);
