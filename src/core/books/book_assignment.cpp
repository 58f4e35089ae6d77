/*
 * Turns typed names into book files, tells names that stay inside DATABASE from others, lists the
 * books there, and binds a book to a label by changing the document in memory.
 */
#include "books/book_assignment.h"

#include <QDir>

#include <algorithm>

namespace vorendo {

namespace {

constexpr qsizetype kBookNameLength = 50;

}  // namespace

// " My book " gives "My_book.mdb"; blanks alone give ".mdb", which isPlainBookFileName() refuses.
QString newBookFile(const QString& typedName) {
    return typedName.trimmed().replace(u' ', u'_') + QStringLiteral(".mdb");
}

bool isPlainBookFileName(const QString& name) {
    // A name of dots alone ("..", "...mdb") names a folder or hides among them.
    const QString stem = name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? name.chopped(4) : name;
    // all_of is true for an empty stem, so an empty name and a bare ".mdb" are refused as well.
    const bool onlyDots = std::all_of(stem.cbegin(), stem.cend(), [](QChar c) { return c == u'.'; });
    return !onlyDots && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

QStringList bookNamesIn(const QString& databaseDirectory) {
    QStringList names;
    for (const QString& file :
         QDir(databaseDirectory).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // The pattern has matched, so the name has the four characters of its ending to lose.
        names << file.chopped(4);
    }
    return names;
}

void assignBook(LabelDocument& document, const QString& bookFile, bool filterActive) {
    AddressBookLink& link = document.bookLink;
    const QString book = bookFile.trimmed();
    if (book.isEmpty()) {
        link.bookName.clear();
        link.filterActive = 0;
    } else {
        // The old name must be compared before bookName is overwritten below.
        if (book.compare(link.bookName.trimmed(), Qt::CaseInsensitive) != 0) {
            for (FieldFilter& filter : document.filters) {
                filter.enabled = 0;
                filter.fromValue.clear();
                filter.toValue.clear();
            }
            for (FieldOrder& order : document.orders) order.fieldName.clear();
        }
        link.bookName = book.left(kBookNameLength);
        link.filterActive = storedFlag(filterActive);
    }
    link.lineEnd = kLineEnd;
}

}  // namespace vorendo
