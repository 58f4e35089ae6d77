#include "settings/language_locale.h"

namespace vorendo {

QLocale languageLocale(const QString& code) {
    struct Known {
        const char* code;
        QLocale::Language language;
        QLocale::Territory territory;
    };
    // The shipped languages, by the country of their file; "SP" is no ISO code.
    static const Known known[] = {
        {"IT", QLocale::Italian, QLocale::Italy}, {"EN", QLocale::English, QLocale::UnitedKingdom},
        {"SP", QLocale::Spanish, QLocale::Spain}, {"DE", QLocale::German, QLocale::Germany},
        {"FR", QLocale::French, QLocale::France}, {"RU", QLocale::Russian, QLocale::Russia},
    };
    const QString wanted = code.trimmed().toUpper();
    for (const Known& k : known) {
        if (wanted == QLatin1String(k.code)) return QLocale(k.language, k.territory);
    }
    // A language file of one's own, named by its ISO code.
    const QLocale named(wanted.toLower());
    if (named.language() != QLocale::C) return named;
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void useLanguageFormats(const QString& code) {
    QLocale::setDefault(languageLocale(code));
}

}  // namespace vorendo
