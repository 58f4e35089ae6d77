#pragma once

#include <QDialog>
#include <QVector>

#include "settings/language_table.h"

namespace vorendo {

class FlagPicture;

// The language dialog: a flag for each language offered (of IT, EN, SP, DE,
// FR, RU), the chosen one framed by a border. A flag keeps its place among
// the six as its index, whichever are offered.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(const QStringList& offeredCodes = knownLanguageCodes(), QWidget* parent = nullptr);

    // Frames the first flag whose tag is the code.
    void markLanguage(const QString& code);
    // The tag of the first framed flag; the code given to markLanguage when none is framed.
    QString chosenCode() const;

    // Shows the dialog modally with language marked, offering the languages
    // with a file in languageDirectory. On confirmation the chosen code goes
    // into language and into "Language"/"Current" of the settings file, and
    // the result is true.
    static bool choose(QString& language, const LanguageTable& table, const QString& languageDirectory,
                       const QString& settingsFile, QWidget* parent = nullptr);

private:
    void frameFlag(FlagPicture* chosen);

    QVector<FlagPicture*> flags_;
    QString givenCode_;
};

}  // namespace vorendo
