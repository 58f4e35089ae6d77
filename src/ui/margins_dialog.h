#pragma once

#include <QDialog>
#include <QLineEdit>

#include <array>
#include <functional>

#include "document/label_document.h"

namespace vorendo {

class LanguageTable;

// An offset as a box shows it: always with "." as decimal point.
QString offsetText(double value);

// The margins dialog of both programs: the four printer offsets, their saved
// defaults, and the registration sheet.
class MarginsDialog : public QDialog {
    Q_OBJECT
public:
    enum class Host {
        Designer,  // the registration sheet takes the offsets typed in the boxes
        Preview,   // it uses the current offsets, as confirmed, saved or loaded
    };

    // offsets are the program's current ones; printRegistrationSheet runs the
    // host's registration sheet.
    MarginsDialog(PrintOffsets& offsets, const QString& settingsFile, Host host, const LanguageTable& table,
                  std::function<void()> printRegistrationSheet, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOffsets(const PrintOffsets& offsets);
    PrintOffsets boxes() const;

    PrintOffsets& offsets_;
    QString settingsFile_;
    Host host_;
    std::function<void()> printRegistrationSheet_;
    std::array<QLineEdit*, 4> boxes_{};  // top, left, horizontal, vertical
};

}  // namespace vorendo
