#pragma once

#include <QDialog>

#include <array>

#include "books/column_captions.h"

class QLineEdit;

namespace vorendo {

class LanguageTable;

// "Nomi delle colonne": the caption a person knows each of the book's columns by.
class ColumnCaptionsDialog : public QDialog {
    Q_OBJECT
public:
    ColumnCaptionsDialog(const ColumnCaptions& captions, const LanguageTable& table, QWidget* parent = nullptr);

    // As confirmed, trimmed.
    ColumnCaptions captions() const;

private:
    std::array<QLineEdit*, 10> names_{};
};

}  // namespace vorendo
