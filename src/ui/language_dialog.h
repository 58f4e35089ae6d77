#pragma once

#include <QDialog>
#include <QVector>

class FlagPicture;
class LanguageTable;

// The language dialog: six flags, the chosen one framed by a border.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    // Frames the first flag whose tag is the code.
    void markLanguage(const QString& code);
    // The tag of the first framed flag; the code given to markLanguage when none is framed.
    QString chosenCode() const;

    // Shows the dialog modally with language marked. On confirmation the chosen
    // code goes into language and into "Language"/"Current" of the settings
    // file, and the result is true.
    static bool choose(QString& language, const LanguageTable& table, const QString& settingsFile,
                       QWidget* parent = nullptr);

private:
    void frameFlag(FlagPicture* chosen);

    QVector<FlagPicture*> flags_;
    QString givenCode_;
};
