/*
 * Shows a frameless start window and ends it after a set time or at the first key or click. The
 * constructor builds the window and centres it; showForItsTime starts both a timer and an event
 * filter on the whole application. Both lead to end(), which takes the filter off, closes the
 * window and emits closedForGood.
 */
#include "splash_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "about_dialog.h"
#include "language_application.h"
#include "named_control.h"

namespace vorendo {

SplashWindow::SplashWindow(const LanguageTable& table, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(30, 90, 160));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(96, 96));
    auto* product = named(new QLabel(QStringLiteral("Vorendo"), this), "lblProductName");
    QFont large = product->font();
    large.setPointSizeF(large.pointSizeF() * 2.4);
    large.setBold(true);
    product->setFont(large);
    auto* version = named(new QLabel(releaseText(), this), "lblVersion");
    auto* notice = named(new QLabel(QStringLiteral("Etichette, codici a barre e rubriche"), this), "lblNotice");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 32, 48, 32);
    for (QWidget* part : std::initializer_list<QWidget*>{icon, product, version, notice}) {
        layout->addWidget(part, 0, Qt::AlignHCenter);
    }
    applyLanguage(this, table);
    adjustSize();
    // Needs the size adjustSize has just set. An available area of 1920 by 1040 has its centre at
    // 959, 519; a window of 400 by 300 has its own at 199, 149, so it moves to 760, 370.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void SplashWindow::showForItsTime() {
    show();
    // Active, so that a key reaches it; the program's first key or click ends it.
    activateWindow();
    qApp->installEventFilter(this);
    QTimer::singleShot(kShownMilliseconds, this, &SplashWindow::end);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        end();
        // The key or click is used up here, so it does not also act on the widget it was meant
        // for.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::end() {
    // The timer is not stopped when a key or click ends the window. Its later call finds the
    // window hidden and returns, so closedForGood is not emitted twice.
    if (!isVisible()) return;
    qApp->removeEventFilter(this);
    close();
    emit closedForGood();
}

}  // namespace vorendo
