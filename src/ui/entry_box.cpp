/*
 * Adds behaviour to a line edit through event filters instead of a subclass. FocusHighlight only
 * watches and lets events through, while TypedKeys takes printable keys away from the box and
 * inserts the filter's answer itself. Each filter is a child of its box and is deleted with it.
 */
#include "entry_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace vorendo {

namespace {

class FocusHighlight : public QObject {
public:
    FocusHighlight(QLineEdit* box, Highlight highlight) : QObject(box), highlight_(highlight) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // After the press that gave the focus, which places the caret.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
            if (highlight_ == Highlight::LightYellow) paint(box, QColor(255, 255, 128));
        } else if (event->type() == QEvent::FocusOut && highlight_ == Highlight::LightYellow) {
            paint(box, Qt::white);
        }
        // False lets the box handle the focus change itself, caret included.
        return false;
    }

private:
    static void paint(QLineEdit* box, QColor colour) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    }

    Highlight highlight_;
};

class TypedKeys : public QObject {
public:
    TypedKeys(QLineEdit* box, KeyFilter filter) : QObject(box), filter_(std::move(filter)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys without text, such as the arrows, and control characters, such as that of Return,
        // go on to the box.
        if (key->key() == Qt::Key_Backspace || key->text().isEmpty() || !key->text().front().isPrint()) return false;
        auto* box = static_cast<QLineEdit*>(watched);
        // With a filter that turns '.' into ',', typing '.' inserts ','. insert replaces selected
        // text, but the filter is given the text from before that, selection included.
        if (const std::optional<QChar> typed = filter_(box->text(), key->text().front())) box->insert(QString(*typed));
        // Also for a dropped character; otherwise the box would insert it after all.
        return true;
    }

private:
    KeyFilter filter_;
};

}  // namespace

void selectOnFocus(QLineEdit* box, Highlight highlight) {
    new FocusHighlight(box, highlight);
}

void filterTypedKeys(QLineEdit* box, KeyFilter filter) {
    new TypedKeys(box, std::move(filter));
}

}  // namespace vorendo
