#pragma once

#include <QDialog>
#include <QString>

namespace vorendo {

class LanguageTable;

// "Release " with the program's major and minor version, two digits each: 0.1 is "Release 00.01".
QString releaseText();

// "Informazioni su": the program's title and release.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const LanguageTable& table, QWidget* parent = nullptr);
};

}  // namespace vorendo
