/*
 * Lets a person pick a language by clicking a flag, and records the choice. The constructor builds
 * a flag and caption for each known code that is offered, markLanguage frames the starting one,
 * and a click moves the frame. The frame is itself the selection: chosenCode reads it back from
 * the flags, and choose stores the result only after confirmation.
 */
#include "language_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "flag_picture.h"
#include "language_application.h"
#include "settings/language_table.h"
#include "settings/profile_file.h"

namespace vorendo {

namespace {

// The country of each of knownLanguageCodes(), in its order.
constexpr const char* kCountries[] = {"Italy", "United Kingdom", "Spain", "Germany", "France", "Russia"};

}  // namespace

LanguageDialog::LanguageDialog(const QStringList& offeredCodes, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLingua"));

    auto* frame = new QGroupBox(QStringLiteral("Select language"), this);
    frame->setObjectName(QStringLiteral("fmeLingua"));
    auto* grid = new QGridLayout(frame);
    int place = 0;
    for (qsizetype known = 0; known < knownLanguageCodes().size(); ++known) {
        const QString& code = knownLanguageCodes()[known];
        if (!offeredCodes.contains(code)) continue;
        // The index is the place among the known codes plus one, not the place in the grid: if
        // only the first and third are offered they get 1 and 3, yet sit side by side.
        const int index = static_cast<int>(known) + 1;
        auto* flag = new FlagPicture(code, frame);
        flag->setObjectName(QStringLiteral("imgL"));
        flag->setProperty("index", index);
        auto* label = new QLabel(QString::fromLatin1(kCountries[known]), frame);
        label->setObjectName(QStringLiteral("lblLingua"));
        label->setProperty("index", index);
        label->setAlignment(Qt::AlignCenter);
        // Three flags to a row, each caption in the grid row below its flag: place 4 puts the flag
        // in row 2 and the caption in row 3, both in column 1.
        grid->addWidget(flag, place / 3 * 2, place % 3);
        grid->addWidget(label, place / 3 * 2 + 1, place % 3);
        connect(flag, &FlagPicture::clicked, this, [this, flag] { frameFlag(flag); });
        flags_.append(flag);
        ++place;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(confirmButtons(this));
}

void LanguageDialog::markLanguage(const QString& code) {
    // Kept even when no flag matches, so confirming without a click leaves a language that is not
    // offered as it was.
    givenCode_ = code;
    for (FlagPicture* flag : flags_) {
        if (flag->tag() == code) {
            flag->setBorder(true);
            return;
        }
    }
}

void LanguageDialog::frameFlag(FlagPicture* chosen) {
    for (FlagPicture* flag : flags_) flag->setBorder(flag == chosen);
}

QString LanguageDialog::chosenCode() const {
    for (const FlagPicture* flag : flags_) {
        if (flag->hasBorder()) return flag->tag();
    }
    return givenCode_;
}

bool LanguageDialog::choose(QString& language, const LanguageTable& table, const QString& languageDirectory,
                            const QString& settingsFile, QWidget* parent) {
    LanguageDialog dialog(availableLanguageCodes(languageDirectory), parent);
    applyLanguage(&dialog, table);
    dialog.markLanguage(language);
    if (dialog.exec() != QDialog::Accepted) return false;
    language = dialog.chosenCode();
    writeSetting(QStringLiteral("Language"), QStringLiteral("Current"), language, settingsFile);
    return true;
}

}  // namespace vorendo
