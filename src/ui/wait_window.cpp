#include "wait_window.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

frmAttesa::frmAttesa(QWidget* parent) : QDialog(parent) {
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

void frmAttesa::setProgress(double done, double total) {
    progress_->setValue(total > 0 ? static_cast<int>(std::lround(100.0 * done / total)) : 0);
}

void frmAttesa::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void frmAttesa::closeEvent(QCloseEvent* event) {
    if (closable_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void frmAttesa::reject() {
    if (closable_) QDialog::reject();
}
