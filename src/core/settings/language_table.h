#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "settings/messages.h"

namespace vorendo {

// The texts of a language file (LANGUAGE/LNG_<code>.Lng) that replace the
// built-in Italian captions, tool tips and messages. With no file loaded every
// look-up gives its built-in text.
class LanguageTable {
public:
    struct Entry {
        QString key;
        QString text;
    };

    // Empties the table, then reads the current code's file, or the default
    // code's when that is missing; false when neither exists.
    bool load(const QString& languageDirectory, const QString& currentCode, const QString& defaultCode);

    // Each line is split at its first "="; neither side is trimmed, lines
    // without "=" or with a blank key are skipped. Bytes that are valid UTF-8
    // (with or without a byte-order mark) are read as UTF-8, others in the
    // code page that their "Application.CharSet" entry names.
    void loadFromBytes(QByteArrayView bytes);

    // The first entry with exactly this key, or builtIn.
    QString text(const QString& key, const QString& builtIn) const;
    QString message(const MessageText& message) const;
    // The message with %1 to %9 standing for the values, put in at once: a
    // value's own % signs stay as they are.
    QString message(const MessageText& message, const QStringList& values) const;

    // The whole-number value of "Application.CharSet"; 0 keeps the built-in fonts.
    int charSet() const;

    const QVector<Entry>& entries() const { return entries_; }

    // The code of the file load read; "IT", the built-in texts' language, when it read none.
    const QString& code() const { return code_; }

private:
    QVector<Entry> entries_;
    QHash<QString, qsizetype> firstIndex_;
    QString code_ = QStringLiteral("IT");
};

// LNG_<code>.Lng in the directory, found without regard to case; empty when there is none.
QString languageFilePath(const QString& languageDirectory, const QString& code);

// The codes of the languages both programs know, in the language dialog's
// order: IT, EN, SP, DE, FR, RU.
const QStringList& knownLanguageCodes();
// Those of them with a language file in the directory: the languages a person can choose.
QStringList availableLanguageCodes(const QString& languageDirectory);

}  // namespace vorendo
