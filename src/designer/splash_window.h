#pragma once

#include <QWidget>

class LanguageTable;

// The window shown while the designer starts: the product name, its release
// and a notice, centred, without a frame or a task bar entry.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(const LanguageTable& table, QWidget* parent = nullptr);
};
