#pragma once

#include <QDialog>

#include <functional>

#include "settings/program_directory.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vorendo {

class LanguageTable;

// "Gestione Rubriche": the address books of DATABASE; a new one from the
// template, one opened in the record editor, one deleted, or the chosen one
// assigned to the label.
class BookChooser : public QDialog {
    Q_OBJECT
public:
    // bookFile is the designer's current book ("NAME.mdb"), changed here;
    // editBook opens the record editor on it. The book bound to the label
    // (boundBook, "NAME.mdb"; empty for none) stands out in the list.
    BookChooser(const ProgramDirectory& directory, QString& bookFile, const QString& boundBook,
                const LanguageTable& table, std::function<void()> editBook, QWidget* parent = nullptr);

private:
    void fill();
    void chooseOpening(bool open);
    void confirm();
    void deleteSelected();

    ProgramDirectory directory_;
    QString& bookFile_;
    QString boundBook_;
    const LanguageTable& table_;
    std::function<void()> editBook_;
    QRadioButton* openOption_;
    QRadioButton* newOption_;
    QGroupBox* listFrame_;
    QListWidget* list_;
    QGroupBox* nameFrame_;
    QLineEdit* name_;
    QPushButton* select_;
    QPushButton* delete_;
    QPushButton* confirm_;
};

}  // namespace vorendo
