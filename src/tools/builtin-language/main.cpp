// Writes the Italian language file from the programs' built-in texts, with
// the keys of the English one: vorendo-builtin-language LNG_EN.Lng LNG_IT.Lng
#include <QApplication>
#include <QTextStream>

#include "builtin_language_file.h"
#include "document/file_bytes.h"
#include "translatable_windows.h"

using namespace vorendo;

int main(int argc, char* argv[]) {
    // QApplication has to exist before the first widget is made, and TranslatableWindows makes
    // many.
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 3) {
        errors << "usage: vorendo-builtin-language ENGLISH.Lng OUT.Lng\n";
        // Status 2 marks a wrong command line, 1 a file or key problem.
        return 2;
    }
    QByteArray englishBytes;
    if (const auto error = readFileBytes(arguments[1], englishBytes)) {
        errors << arguments[1] << ": " << error->message() << "\n";
        return 1;
    }
    LanguageTable english;
    english.loadFromBytes(englishBytes);
    // Has to live through the next call, which walks the widgets for their texts.
    const TranslatableWindows windows;
    const BuiltInLanguageFile file = builtInLanguageFile(english, windows.windows());
    // An unknown key stops the run before the output is touched, so an earlier file there stays as
    // it was.
    if (!file.unknownKeys.isEmpty()) {
        errors << arguments[1] << ": keys that neither program has: " << file.unknownKeys.join(u' ') << "\n";
        return 1;
    }
    if (const auto error = replaceFileBytes(arguments[2], file.bytes)) {
        errors << arguments[2] << ": " << error->message() << "\n";
        return 1;
    }
    return 0;
}
