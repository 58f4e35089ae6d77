#pragma once

#include <QDialog>

#include <optional>

#include "document/label_document.h"

class LanguageTable;
class QComboBox;
class QLabel;
class QLineEdit;

// "Testo": a fixed text with its font, ink colour and rotation. The dialog
// works on a copy of the element; the confirmed copy is the caller's to put
// into the document.
class TextDialog : public QDialog {
    Q_OBJECT
public:
    TextDialog(const LabelElement& element, const LanguageTable& table, QWidget* parent = nullptr);

    // The element as confirmed; none when cancelled.
    const std::optional<LabelElement>& result() const { return result_; }

    static std::optional<LabelElement> ask(const LabelElement& element, const LanguageTable& table, QWidget* parent);

private:
    void chooseFont();
    void chooseColour();
    void confirm();

    const LanguageTable& table_;
    LabelElement record_;
    std::optional<LabelElement> result_;
    QLineEdit* text_;
    QLabel* fontSample_;
    QLabel* colourSwatch_;
    QComboBox* rotation_;
};
