#include "language_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "confirm_buttons.h"
#include "flag_picture.h"
#include "language_application.h"
#include "settings/language_table.h"
#include "settings/profile_file.h"

namespace {

struct Language {
    const char* tag;
    const char* country;
};

constexpr Language kLanguages[] = {
    {"IT", "Italy"}, {"EN", "United Kingdom"}, {"SP", "Spain"}, {"DE", "Germany"}, {"FR", "France"}, {"RU", "Russia"},
};

}  // namespace

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLingua"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame = new QGroupBox(QStringLiteral("Select language"), this);
    frame->setObjectName(QStringLiteral("fmeLingua"));
    auto* grid = new QGridLayout(frame);
    int index = 1;
    for (const Language& language : kLanguages) {
        auto* flag = new FlagPicture(QString::fromLatin1(language.tag), frame);
        flag->setObjectName(QStringLiteral("imgL"));
        flag->setProperty("index", index);
        auto* label = new QLabel(QString::fromLatin1(language.country), frame);
        label->setObjectName(QStringLiteral("lblLingua"));
        label->setProperty("index", index);
        label->setAlignment(Qt::AlignCenter);
        const int column = (index - 1) % 3;
        const int row = (index - 1) / 3 * 2;
        grid->addWidget(flag, row, column);
        grid->addWidget(label, row + 1, column);
        connect(flag, &FlagPicture::clicked, this, [this, flag] { frameFlag(flag); });
        flags_.append(flag);
        ++index;
    }

    const ConfirmButtons buttons = confirmButtons(this);
    connect(buttons.confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons.row);
}

void LanguageDialog::markLanguage(const QString& code) {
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

bool LanguageDialog::choose(QString& language, const LanguageTable& table, const QString& settingsFile,
                            QWidget* parent) {
    LanguageDialog dialog(parent);
    applyLanguage(&dialog, table);
    dialog.markLanguage(language);
    if (dialog.exec() != QDialog::Accepted) return false;
    language = dialog.chosenCode();
    writeSetting(QStringLiteral("Language"), QStringLiteral("Current"), language, settingsFile);
    return true;
}
