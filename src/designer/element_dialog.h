#pragma once

#include <QDialog>

#include "document/label_document.h"
#include "settings/messages.h"

class LanguageTable;

// The dialogs that make and change one element. Each works on its own copy
// of the element, the working record; the caller decides what becomes of it:
// an insertion keeps it as the start of the next one, an edit puts it into the
// document only when it was confirmed.
class ElementDialog : public QDialog {
    Q_OBJECT
public:
    const LabelElement& record() const { return record_; }
    bool confirmed() const { return confirmed_; }

protected:
    ElementDialog(const LabelElement& element, const LanguageTable& table, QWidget* parent);

    // An input the dialog cannot take: a beep, the message under the
    // "wrong data" title, and the focus back to the control to correct.
    void refuse(const MessageText& message, QWidget* focus, const QString& digits = QString());
    void confirm();

    const LanguageTable& table_;
    LabelElement record_;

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
