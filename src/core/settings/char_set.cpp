/*
 * Maps character-set numbers to a code page and a writing system, and picks a font that can show
 * that script. Both look-ups go through find on one constant table and have their own fallback for
 * an unlisted number. fontForCharSet builds on the writing system and changes nothing but the
 * font's family.
 */
#include "settings/char_set.h"

#include <QFontInfo>
#include <QList>
#include <QStringList>

namespace vorendo {

namespace {

struct CharSetInfo {
    int charSet;
    int codePage;
    QFontDatabase::WritingSystem writingSystem;
};

constexpr CharSetInfo kCharSets[] = {
    {0, 1252, QFontDatabase::Latin},
    {128, 932, QFontDatabase::Japanese},
    {129, 949, QFontDatabase::Korean},
    {134, 936, QFontDatabase::SimplifiedChinese},
    {136, 950, QFontDatabase::TraditionalChinese},
    {161, 1253, QFontDatabase::Greek},
    {162, 1254, QFontDatabase::Latin},
    {163, 1258, QFontDatabase::Vietnamese},
    {177, 1255, QFontDatabase::Hebrew},
    {178, 1256, QFontDatabase::Arabic},
    {186, 1257, QFontDatabase::Latin},
    {204, 1251, QFontDatabase::Cyrillic},
    {222, 874, QFontDatabase::Thai},
    {238, 1250, QFontDatabase::Latin},
};

// Points into the constant table, so the result stays valid; null for a number without a row.
const CharSetInfo* find(int charSet) {
    for (const CharSetInfo& info : kCharSets) {
        if (info.charSet == charSet) return &info;
    }
    return nullptr;
}

}  // namespace

int codePageOfCharSet(int charSet) {
    const CharSetInfo* info = find(charSet);
    return info ? info->codePage : 1252;
}

QFontDatabase::WritingSystem writingSystemOfCharSet(int charSet) {
    const CharSetInfo* info = find(charSet);
    // No row holds Any, so fontForCharSet can take it to mean an unlisted number.
    return info ? info->writingSystem : QFontDatabase::Any;
}

QFont fontForCharSet(QFont base, int charSet) {
    const QFontDatabase::WritingSystem script = writingSystemOfCharSet(charSet);
    if (script == QFontDatabase::Any) return base;
    // The face the font resolves to ("Sans Serif" is an alias) keeps the window's look when it has the script.
    if (QFontDatabase::writingSystems(QFontInfo(base).family()).contains(script)) return base;
    // Preferred to the families below, whose first entry is merely the first in the list.
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (QFontDatabase::writingSystems(general).contains(script)) {
        base.setFamily(general);
        return base;
    }
    const QStringList families = QFontDatabase::families(script);
    // With no family for the script, base is returned as it was.
    if (!families.isEmpty()) base.setFamily(families.first());
    return base;
}

}  // namespace vorendo
