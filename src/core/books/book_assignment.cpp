/*
 * Binds an address book to a label and decides which file names count as books. When the label
 * changes to another book, its filter rows and sort keys are matched by column name and moved to
 * the new positions. The selection statement is then rebuilt from the moved rows and keys, so the
 * three always change together. Columns without a match are collected by name and returned to the
 * caller.
 */
#include "books/book_assignment.h"

#include <QDir>

#include <algorithm>

#include "books/book_statements.h"

namespace vorendo {

namespace {

constexpr qsizetype kBookNameLength = 50;

// Every name a column goes by: its caption, or its column's name without one, then its other names.
QStringList namesOf(const ColumnNames& names, int column) {
    return QStringList{columnLabel(names.captions, column)} + names.otherNames[column - 1];
}

// The chosen book's column of a name the bound book's column goes by, its caption first.
std::optional<int> sameColumn(int column, const ColumnNames& bound, const ColumnNames& chosen) {
    for (const QString& name : namesOf(bound, column)) {
        for (int other = 1; other <= 10; ++other) {
            for (const QString& otherName : namesOf(chosen, other)) {
                if (name.trimmed().compare(otherName.trimmed(), Qt::CaseInsensitive) == 0) return other;
            }
        }
    }
    return std::nullopt;
}

// Moves the ticked rows and the keys to the chosen book's columns; the names of those it cannot move.
QStringList followColumns(LabelDocument& document, const ColumnNames& bound, const ColumnNames& chosen) {
    QStringList leftOut;
    const auto leaveOut = [&leftOut](const QString& name) {
        if (!leftOut.contains(name)) leftOut << name;
    };
    std::array<FieldFilter, 10> filters = document.filters;
    for (FieldFilter& filter : filters) {
        filter.enabled = 0;
        filter.fromValue.clear();
        filter.toValue.clear();
    }
    for (int i = 0; i < 10; ++i) {
        const FieldFilter& filter = document.filters[i];
        if (filter.enabled == 0) continue;
        const std::optional<int> column = sameColumn(i + 1, bound, chosen);
        // Two bound columns can lead to the same chosen column, which has room for one filter; the
        // earlier row keeps it. With "City" as column 3 before and column 5 now, row index 2 moves
        // to index 4 and gets the field name of column 5.
        if (!column || filters[*column - 1].enabled != 0) {
            leaveOut(columnLabel(bound.captions, i + 1));
            continue;
        }
        FieldFilter& moved = filters[*column - 1];
        moved = filter;
        moved.fieldName = fieldColumnName(*column);
    }
    std::array<FieldOrder, 10> orders = document.orders;
    for (FieldOrder& order : orders) order.fieldName.clear();
    int kept = 0;
    for (const FieldOrder& order : document.orders) {
        const QString key = order.fieldName.trimmed();
        if (key.isEmpty()) continue;
        const std::optional<int> number = fieldColumnNumber(key);
        const std::optional<int> column = number ? sameColumn(*number, bound, chosen) : std::nullopt;
        const bool taken = column && std::any_of(orders.cbegin(), orders.cend(), [&column](const FieldOrder& o) {
                               return o.fieldName == fieldColumnName(*column);
                           });
        // A key that is no column name is reported by its own text. One whose target already sorts
        // is left out too, so no column appears twice.
        if (!column || taken) {
            leaveOut(number ? columnLabel(bound.captions, *number) : key);
            continue;
        }
        // Surviving keys close up: if the second of three is dropped, the third moves into slot 1
        // and keeps its rank.
        orders[kept++].fieldName = fieldColumnName(*column);
    }
    document.filters = filters;
    document.orders = orders;
    document.bookLink.selectionSql = sql::selection(filters, orders).left(kSelectionLength);
    return leftOut;
}

}  // namespace

// " My friends " gives "My_friends.mdb". A blank name gives ".mdb", which isPlainBookFileName
// refuses because its empty stem counts as dots alone.
QString newBookFile(const QString& typedName) {
    return typedName.trimmed().replace(u' ', u'_') + QStringLiteral(".mdb");
}

bool isPlainBookFileName(const QString& name) {
    // A name of dots alone ("..", "...mdb") names a folder or hides among them.
    const QString stem = name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? name.chopped(4) : name;
    const bool onlyDots = std::all_of(stem.cbegin(), stem.cend(), [](QChar c) { return c == u'.'; });
    return !onlyDots && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

QStringList bookNamesIn(const QString& databaseDirectory) {
    QStringList names;
    for (const QString& file :
         QDir(databaseDirectory).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        names << file.chopped(4);
    }
    return names;
}

QStringList assignBook(LabelDocument& document, const QString& bookFile, bool filterActive, const ColumnNames& bound,
                       const ColumnNames& chosen) {
    AddressBookLink& link = document.bookLink;
    const QString book = bookFile.trimmed();
    QStringList leftOut;
    if (book.isEmpty()) {
        link.bookName.clear();
        link.filterActive = 0;
    } else {
        // This must compare before bookName is overwritten below. A label without a book also
        // differs here, so its rows and keys are matched as well.
        if (book.compare(link.bookName.trimmed(), Qt::CaseInsensitive) != 0) {
            leftOut = followColumns(document, bound, chosen);
        }
        link.bookName = book.left(kBookNameLength);
        link.filterActive = storedFlag(filterActive);
    }
    link.lineEnd = kLineEnd;
    return leftOut;
}

}  // namespace vorendo
