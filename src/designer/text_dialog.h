#pragma once

#include "books/book_summary.h"
#include "element_dialog.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace vorendo {

// "Testo" (a fixed text, of one line or several, that may name the bound
// book's columns, the date and the time as ${...}) and "Campo" (one of the ten
// columns of the bound address book, printed in its place), each with font,
// ink colour and rotation.
class TextDialog : public ElementDialog {
    Q_OBJECT
public:
    enum class Content { FixedText, BookField };

    // A text's longest content, with its names and line ends.
    static constexpr int kMostTextLength = 500;

    // book: the bound book's columns. A field offers them by their captions
    // with the first record's values (by their names without a book); a text
    // offers them to insert and shows what the first record makes of it.
    // paperFactor: the label's paper points per stored font point.
    TextDialog(const LabelElement& element, const LanguageTable& table, Content content, const BoundColumns& book = {},
               double paperFactor = 1, QWidget* parent = nullptr);

private:
    void accept() override;
    // The text with the first record's values, its date and its time.
    void showResult();

    Content content_;
    BoundColumns book_;
    QPlainTextEdit* text_ = nullptr;
    QComboBox* columns_ = nullptr;
    QLabel* result_ = nullptr;
    QComboBox* field_ = nullptr;
};

}  // namespace vorendo
