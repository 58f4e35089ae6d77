#pragma once

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "settings/language_table.h"

namespace vorendo {

// The language file of the built-in Italian texts, so that Italian can be
// chosen like any other language and never drifts from the programs: for
// each key of the English file, in its order, the text the windows and
// messages show without a language file. UTF-8.
struct BuiltInLanguageFile {
    QByteArray bytes;
    // Keys of the English file that no window or message has.
    QStringList unknownKeys;
};
BuiltInLanguageFile builtInLanguageFile(const LanguageTable& english,
                                        const std::vector<std::unique_ptr<QWidget>>& windows);

}  // namespace vorendo
