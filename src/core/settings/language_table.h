#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include "settings/messages.h"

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
    // without "=" or with a blank key are skipped. The bytes are in the code
    // page that their "Application.CharSet" entry names, or UTF-8 after a
    // byte-order mark.
    void loadFromBytes(QByteArrayView bytes);

    // The first entry with exactly this key, or builtIn.
    QString text(const QString& key, const QString& builtIn) const;
    QString message(const MessageText& message) const;

    // The whole-number value of "Application.CharSet"; 0 keeps the built-in fonts.
    int charSet() const;

    const QVector<Entry>& entries() const { return entries_; }

private:
    QVector<Entry> entries_;
    QHash<QString, qsizetype> firstIndex_;
};

// LNG_<code>.Lng in the directory, found without regard to case; empty when there is none.
QString languageFilePath(const QString& languageDirectory, const QString& code);
