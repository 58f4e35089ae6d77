#include "wait_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

#include "window_placement.h"

WaitWindow::WaitWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAttesa"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setProperty("index", 0);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    (new QVBoxLayout(this))->addWidget(progress_);
    setFixedWidth(300);
}

void WaitWindow::setProgress(double done, double total) {
    progress_->setValue(total > 0 ? static_cast<int>(std::lround(100.0 * done / total)) : 0);
}

void WaitWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    // A registration sheet prints from the margins dialog, which stays in view.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && modal->isVisible() && modal->frameGeometry().intersects(frame)) {
        frame.moveTopLeft(placeClearOf(frame, modal->frameGeometry(), screen()->availableGeometry()));
    }
    move(frame.topLeft());
}

void WaitWindow::closeEvent(QCloseEvent* event) {
    if (closable_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void WaitWindow::reject() {
    if (closable_) QDialog::reject();
}
