#pragma once

#include <QStringList>

#include "element_dialog.h"

class QComboBox;
class QLineEdit;

// "Testo" (a fixed text) and "Campo" (one of the ten columns of the bound
// address book, printed in its place), each with font, ink colour and rotation.
class TextDialog : public ElementDialog {
    Q_OBJECT
public:
    enum class Content { FixedText, BookField };

    // A field's columns are offered as columnChoices words them (the book's
    // captions with a sample value), by their names without them. paperFactor:
    // the label's paper points per stored font point.
    TextDialog(const LabelElement& element, const LanguageTable& table, Content content,
               const QStringList& columnChoices = {}, double paperFactor = 1, QWidget* parent = nullptr);

private:
    void accept() override;

    Content content_;
    QLineEdit* text_ = nullptr;
    QComboBox* field_ = nullptr;
};
