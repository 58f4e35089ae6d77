#pragma once

#include <QDialog>

class QProgressBar;

namespace vorendo {

// The small window a print run shows while it works: a progress bar, and no
// way to close it until the run allows it.
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* parent = nullptr);

    void setProgress(double done, double total);
    void allowClose() { closable_ = true; }
    // "Annulla" or Esc asked the run to stop.
    bool cancelled() const { return cancelled_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QProgressBar* progress_;
    bool closable_ = false;
    bool cancelled_ = false;
};

}  // namespace vorendo
