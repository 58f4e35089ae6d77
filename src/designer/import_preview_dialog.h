#pragma once

#include <QDialog>

#include "books/book_import.h"
#include "books/delimited_text_source.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace vorendo {

class LanguageTable;

// Before a text import writes anything: the first lines as they will be
// stored, the encoding they are read in, the separator they are split at (the
// recognised one, which the person may change), and whether the first line
// holds the names of the columns rather than a record.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // How many lines the window shows.
    static constexpr int kLines = 8;

    // preview: of the text at path, as previewDelimitedText gives it.
    ImportPreviewDialog(const QString& path, const TextPreview& preview, const LanguageTable& table,
                        QWidget* parent = nullptr);

    FirstLine firstLine() const;
    Separator separator() const { return preview_.separator; }

private:
    void showLines();
    // The lines again, split at the separator chosen.
    void splitAgain();

    QString path_;
    const LanguageTable& table_;
    TextPreview preview_;
    QComboBox* separators_;
    QCheckBox* firstLineNames_;
    QLabel* leftOut_;
    QTableWidget* lines_;
};

// The name a person knows an encoding by.
QString encodingName(TextEncoding encoding);

}  // namespace vorendo
