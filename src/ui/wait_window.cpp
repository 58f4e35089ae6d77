/*
 * Shows how far a run has got and collects the user's request to stop, while the caller decides
 * when the window may go. The button and Esc both end in reject(), which raises a flag the caller
 * reads through cancelled(). closeEvent() and reject() both test closable_, so neither closes the
 * window before allowClose() has been called.
 */
#include "wait_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

#include "window_placement.h"

namespace vorendo {

WaitWindow::WaitWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAttesa"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Only its "Annulla" takes input while a run prints.
    setWindowModality(Qt::ApplicationModal);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setAccessibleName(QStringLiteral("Avanzamento"));
    progress_->setProperty("index", 0);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    auto* cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdAnnulla"));
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(cancel, &QPushButton::clicked, this, &WaitWindow::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progress_);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    setFixedWidth(300);
}

void WaitWindow::setProgress(double done, double total) {
    // A total of zero or less shows 0 rather than dividing by it. Otherwise the share is rounded,
    // not cut: 2 of 3 gives 67.
    progress_->setValue(total > 0 ? static_cast<int>(std::lround(100.0 * done / total)) : 0);
}

void WaitWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    // A registration sheet prints from the margins dialog, which stays in view.
    const QWidget* modal = QApplication::activeModalWidget();
    // This window is application-modal too, so the active modal widget may be this very window,
    // which it must not try to avoid. Without an overlap the centred position stands.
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

// Esc and "Annulla" ask the run to stop; the window goes when the run has stopped.
void WaitWindow::reject() {
    cancelled_ = true;
    if (closable_) QDialog::reject();
}

}  // namespace vorendo
