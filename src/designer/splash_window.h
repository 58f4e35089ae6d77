#pragma once

#include <QWidget>

namespace vorendo {

class LanguageTable;

// The window shown while the designer starts: the product name, its release
// and a notice, centred, without a frame or a task bar entry.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(const LanguageTable& table, QWidget* parent = nullptr);

    // Shows the window and closes it after its time, or at the first click or
    // key anywhere in the program; then emits closedForGood.
    void showForItsTime();
    static constexpr int kShownMilliseconds = 2500;

signals:
    void closedForGood();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();
};

}  // namespace vorendo
