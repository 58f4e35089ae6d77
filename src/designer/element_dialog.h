#pragma once

#include <QDialog>

#include "document/label_document.h"
#include "element_look.h"
#include "settings/messages.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;

namespace vorendo {

class LanguageTable;

// The dialogs that make and change one element. Each works on its own copy
// of the element, the working record; the caller decides what becomes of it:
// an insertion keeps it as the start of the next one, an edit puts it into the
// document only when it was confirmed.
//
// The frame every such dialog shares is here: the look of the element (font,
// colour, rotation), the confirm and cancel buttons, the refusal of a wrong
// input and the language; a dialog holds only its kind's own fields.
class ElementDialog : public QDialog {
    Q_OBJECT
public:
    const LabelElement& record() const { return record_; }
    bool confirmed() const { return confirmed_; }

protected:
    ElementDialog(const LabelElement& element, const LanguageTable& table, QWidget* parent);

    // What the kind's look offers besides its colour.
    enum class Look { FontAndRotation, Rotation };
    // The frame "Visualizzazione" on the working record's look; its font sizes
    // are on paper, paperFactor (paper points per stored point) apart.
    QGroupBox* lookFrame(Look look, ColourChoice::Mixing mixing, double paperFactor = 1);
    // The colour alone, for a kind that places it among its own fields.
    ColourChoice* colourChoice(ColourChoice::Mixing mixing, QWidget* parent);
    // "Riduci per stare nell'etichetta", for the kinds whose text may shrink to fit.
    QCheckBox* shrinkChoice();
    // Whatever of font, colour, rotation and shrinking the dialog shows, into the working record.
    void storeLook();
    // The last step of a dialog's constructor: the language on every control,
    // and the window the size its controls need.
    void finish();

    // An input the dialog cannot take: a beep, the message under the
    // "wrong data" title, and the focus back to the control to correct.
    void refuse(const MessageText& message, QWidget* focus, const QString& digits = QString());
    // The same with a reason already worded, such as the barcode component's.
    void refuse(const QString& prompt, QWidget* focus);
    void confirm();

    const LanguageTable& table_;
    LabelElement record_;
    FontChoice* font_ = nullptr;
    ColourChoice* colour_ = nullptr;
    QComboBox* rotation_ = nullptr;
    QCheckBox* shrink_ = nullptr;

private:
    bool confirmed_ = false;
};

// Shows the dialog modally on record, then copies its working record back
// into record, confirmed or not; true when it was confirmed.
template <typename Dialog, typename... Extra>
bool runElementDialog(LabelElement& record, const LanguageTable& table, QWidget* parent, Extra&&... extra) {
    Dialog dialog(record, table, std::forward<Extra>(extra)..., parent);
    dialog.exec();
    record = dialog.record();
    return dialog.confirmed();
}

}  // namespace vorendo
