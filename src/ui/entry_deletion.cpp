/*
 * Offers a question and a key handler that work independently. DeleteKey calls its function
 * without asking, so a function that should ask first has to call confirmEntryDeletion itself.
 */
#include "entry_deletion.h"

#include <QEvent>
#include <QKeyEvent>
#include <QString>

#include "message_box.h"

namespace vorendo {

namespace {

class DeleteKey : public QObject {
public:
    DeleteKey(QWidget* list, std::function<void()> deleteEntry) : QObject(list), deleteEntry_(std::move(deleteEntry)) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Modifiers are not looked at, so Delete counts with Shift or Ctrl held too.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) return false;
        deleteEntry_();
        return true;
    }

private:
    std::function<void()> deleteEntry_;
};

}  // namespace

bool confirmEntryDeletion(QWidget* parent, const QString& title, const QString& message, const QString& entry) {
    // The message "Delete file" with the entry "a.lab" gives "Delete file [a.lab] ?".
    const QString prompt = message + QStringLiteral(" [") + entry + QStringLiteral("] ?");
    return showMessage(parent, QMessageBox::Question, title, prompt, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

void deleteOnDeleteKey(QWidget* list, std::function<void()> deleteEntry) {
    new DeleteKey(list, std::move(deleteEntry));
}

}  // namespace vorendo
