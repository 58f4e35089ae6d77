#pragma once

#include <QWidget>

class QTextBrowser;

namespace vorendo {

// The user guide in a window of its own, for a desktop that has no viewer for it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& guide, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// Opens the guide with the desktop's viewer, or else in a help window owned by parent.
void showUserGuide(const QString& guide, QWidget* parent);

}  // namespace vorendo
