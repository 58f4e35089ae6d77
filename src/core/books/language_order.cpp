/*
 * Gives one SQLite connection a NOCASE collation that compares by a language's alphabet.
 * orderTextsByLanguage first asks hasIndexes, then registers a QCollator together with
 * compareTexts, which SQLite calls to compare two texts, and releaseCollator, which frees the
 * collator when SQLite drops the collation.
 */
#include "books/language_order.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace vorendo {

namespace {

int compareTexts(void* collator, int leftBytes, const void* left, int rightBytes, const void* right) {
    const auto* leftText = static_cast<const char*>(left);
    const auto* rightText = static_cast<const char*>(right);
    // A column sorted by a few values (a town, a province) compares mostly equal texts.
    if (leftBytes == rightBytes && (leftBytes == 0 || std::memcmp(leftText, rightText, leftBytes) == 0)) return 0;
    const int byLanguage = static_cast<const QCollator*>(collator)->compare(QString::fromUtf8(leftText, leftBytes),
                                                                            QString::fromUtf8(rightText, rightBytes));
    if (byLanguage != 0) return byLanguage;
    // SQLite's own NOCASE.
    const int byCase = sqlite3_strnicmp(leftText, rightText, std::min(leftBytes, rightBytes));
    // "É" and "é" are equal to the collator but differ here, since NOCASE folds ASCII letters
    // alone; "ABC" and "abc" give 0 in both steps and stay equal.
    return byCase != 0 ? byCase : leftBytes - rightBytes;
}

void releaseCollator(void* collator) {
    delete static_cast<QCollator*>(collator);
}

bool hasIndexes(sqlite3* database) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_master WHERE type = 'index'", -1, &statement, nullptr) !=
        SQLITE_OK) {
        // When the schema cannot be read, indexes are assumed and the built-in order stays; a step
        // ending in an error instead of SQLITE_DONE counts the same way.
        return true;
    }
    const bool none = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return !none;
}

}  // namespace

void orderTextsByLanguage(sqlite3* database) {
    if (!database || hasIndexes(database)) return;
    auto* collator = new QCollator(QLocale());
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    // SQLite takes the collator only when the collation is made.
    if (sqlite3_create_collation_v2(database, "NOCASE", SQLITE_UTF8, collator, compareTexts, releaseCollator) !=
        SQLITE_OK) {
        delete collator;
    }
}

}  // namespace vorendo
