/*
 * Swaps the translator for Qt's own texts whenever the program's language changes, keeping at most
 * one installed.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace vorendo {

namespace {

// The ISO 639 letters of the system's translation files, but for Spanish's "SP".
QString localeLetters(const QString& languageCode) {
    return languageCode == QStringLiteral("SP") ? QStringLiteral("es") : languageCode.toLower();
}

}  // namespace

void speakQtIn(const QString& languageCode) {
    // Installing doesn't pass ownership to the application, so the translator has to live on here
    // between calls.
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (languageCode == QStringLiteral("EN")) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + localeLetters(languageCode),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The former translator is already gone, so a language without a file falls back to
        // English.
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

}  // namespace vorendo
