#include "builtin_language_file.h"

#include <QHash>

#include "language_application.h"
#include "settings/messages.h"

namespace vorendo {

BuiltInLanguageFile builtInLanguageFile(const LanguageTable& english,
                                        const std::vector<std::unique_ptr<QWidget>>& windows) {
    // The first text of a key wins, as in a language table.
    QHash<QString, QString> builtIn{{QStringLiteral("Application.CharSet"), QStringLiteral("0")}};
    // Backwards, so that the first message of a shared key is the one kept.
    for (auto it = allMessages().crbegin(); it != allMessages().crend(); ++it) {
        builtIn.insert(QString::fromLatin1(it->key), QString::fromUtf8(it->builtIn));
    }
    for (const auto& window : windows) {
        for (const auto& [key, text] : languageTextsOf(window.get())) {
            if (!builtIn.contains(key)) builtIn.insert(key, text);
        }
    }
    BuiltInLanguageFile file;
    for (const LanguageTable::Entry& entry : english.entries()) {
        const auto found = builtIn.constFind(entry.key);
        if (found == builtIn.constEnd()) {
            file.unknownKeys << entry.key;
            continue;
        }
        file.bytes += (entry.key + u'=' + *found + u'\n').toUtf8();
    }
    return file;
}

}  // namespace vorendo
