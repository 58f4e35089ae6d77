#pragma once

#include <QDialog>
#include <QVector>

#include <optional>

#include "printing/sheet_library.h"
#include "settings/program_directory.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace vorendo {

class LanguageTable;
class SheetPreviewView;

// The format chooser of a new label: a library, one of its formats, and the
// scaled drawing of the sheet. The shipped libraries come first, then those
// converted from gLabels' templates where they are installed. A search finds
// formats by name (a product's code), size or library across every library,
// grouped under their libraries' names.
class NewLabelDialog : public QDialog {
    Q_OBJECT
public:
    NewLabelDialog(const ProgramDirectory& directory, const LanguageTable& table, QWidget* parent = nullptr);
    // The dialog keeps the table for its messages: a temporary would not outlive it.
    NewLabelDialog(const ProgramDirectory&, LanguageTable&&, QWidget* = nullptr) = delete;

    bool confirmed() const { return confirmed_; }
    // The library in view; once confirmed, its only format is the chosen one.
    const SheetLibrary& library() const { return library_; }

    // The chosen format is to be designed turned (a label taller than wide, lying).
    bool turned() const;

    // Shows the chooser modally. On confirmation the document's header becomes
    // the library's header, all 100 bytes as read but a format's own page, and its
    // format the chosen format, both turned when so chosen; otherwise the
    // document is left as it was.
    static bool choose(LabelDocument& document, const ProgramDirectory& directory, const LanguageTable& table,
                       QWidget* parent = nullptr);

private:
    void libraryChanged(int index);
    // The library's formats, or the search's across every library.
    void showFormats();
    void addFormat(int library, int format);
    void formatSelected(int row);
    void confirm();
    // A format of the person's own, saved into their library and chosen at once.
    void newFormat();
    void showSheet();
    // The header a label of the format gets: the library's, with the format's own page where the library has none.
    LabelHeader headerFor(const SheetFormat& format) const;
    // Read when first shown or searched.
    const SheetLibrary& libraryAt(int index);

    const LanguageTable& table_;
    QString settingsFile_;
    QString libraryDirectory_;
    QVector<LibraryFile> libraries_;
    QVector<std::optional<SheetLibrary>> loaded_;
    int libraryIndex_ = -1;
    SheetLibrary library_ = clearedSheetLibrary();
    bool confirmed_ = false;

    QComboBox* libraryBox_;
    QLineEdit* search_;
    QListWidget* labelList_;
    SheetPreviewView* sheetView_;
    QLabel* sizeLabel_;
    QLabel* countLabel_;
    QCheckBox* turnedBox_;
    QPushButton* confirmButton_;
    QTimer* labelTimer_;
};

}  // namespace vorendo
