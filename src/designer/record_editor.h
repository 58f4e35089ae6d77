#pragma once

#include <QDialog>
#include <QList>

#include <array>
#include <memory>

#include "document/error_info.h"
#include "settings/program_directory.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace vorendo {

class BookImport;
class BookRowsModel;
class LanguageTable;

// "Rubrica": the records of one address book, listed in identity order, added,
// changed and deleted on a data page of ten fields, its columns shown by the
// book's captions. Every change is written to the book at once.
class RecordEditor : public QDialog {
    Q_OBJECT
public:
    // currentId is the record the list selects: a record's identity, 0 for
    // the last record, -1 for the first; it is kept between openings.
    RecordEditor(const ProgramDirectory& directory, const QString& bookFile, qint64& currentId,
                 const LanguageTable& table, QWidget* parent = nullptr);
    ~RecordEditor() override;

    // Reads the list; false when the book could not be opened (reported).
    bool load();
    // Loads, then shows the window; a book that cannot be read is reported and the window does not stay.
    int exec() override;
    void done(int result) override;
    // An import is going on; it runs in slices between the window's events.
    bool importing() const { return import_ != nullptr; }

private:
    enum class Mode { None, New, Change };

    QString bookPath() const;
    void reload();
    void selectRow(qint64 row);
    void showDataPage(Mode mode);
    void confirmRecord();
    void cancelRecord();
    void deleteRecord();
    // "Nomi colonne": the captions the book's columns are shown by, written at once.
    void nameColumns();
    // "Importa": appends the records of a text, dBase or Access file, with a
    // progress bar that can stop it.
    void importRecords();
    void importSlice();
    void reportImportError(const QString& message);
    void enableRecordButtons(bool enabled);
    void reportUnreachable(const ErrorInfo& error);

    ProgramDirectory directory_;
    QString bookFile_;
    qint64& currentId_;
    const LanguageTable& table_;
    Mode mode_ = Mode::None;
    qint64 changedId_ = 0;
    bool loaded_ = false;

    QStackedWidget* pages_;
    QTableView* list_;
    BookRowsModel* records_;
    QPushButton* change_;
    QPushButton* delete_;
    std::array<QLineEdit*, 10> fields_{};
    std::array<QLabel*, 10> fieldCaptions_{};
    // The list and its buttons, which an import keeps from input.
    QList<QWidget*> listControls_;
    QWidget* importPanel_;
    QProgressBar* importProgress_;
    bool stopImport_ = false;
    std::unique_ptr<BookImport> import_;
};

}  // namespace vorendo
