#pragma once

#include <QDialog>

class QProgressBar;

// The small window a print run shows while it works: a progress bar, and no
// way to close it until the run allows it.
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* parent = nullptr);

    void setProgress(double done, double total);
    void allowClose() { closable_ = true; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QProgressBar* progress_;
    bool closable_ = false;
};
