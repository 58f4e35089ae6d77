/*
 * Shows the user guide in the desktop's viewer or, when the file is missing or no viewer takes it,
 * in a text browser window.
 */
#include "help_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vorendo {

HelpWindow::HelpWindow(const QString& guide, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Vorendo"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(guide));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 680);
}

void showUserGuide(const QString& guide, QWidget* parent) {
    if (QFileInfo::exists(guide) && QDesktopServices::openUrl(QUrl::fromLocalFile(guide))) return;
    // Closing the window merely hides it, so a later call finds and shows it again. The parent
    // must not be null.
    auto* window = parent->findChild<HelpWindow*>();
    if (!window) window = new HelpWindow(guide, parent);
    window->show();
    window->raise();
}

}  // namespace vorendo
