// Any statement a label can carry, run as the print selection against a small
// book: records or a refusal, and the book unchanged.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cstdint>
#include <cstdlib>

#include "books/address_book.h"
#include "books/print_selection.h"
#include "fuzz_input.h"

using namespace vorendo;

namespace {

// A statement can join or recurse into a practically endless result, so each input reads at most
// this many rows.
constexpr int kMostRows = 1000;

// Aborts when the book cannot be read, so an unreadable file never passes for an unchanged one.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

struct Book {
    QString path;
    QByteArray hash;
};

// Built on the first call and shared by every later input. The application comes first because
// Qt's SQL drivers rely on it, and argc and argv are static because QCoreApplication keeps
// referring to them.
const Book& smallBook() {
    static int argc = 1;
    static char name[] = "print_selection_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const Book book = [] {
        const QString path = fuzzFile({}, QStringLiteral("Clienti.mdb"));
        // fuzzFile is used here for its path; the empty file it leaves makes way for the template.
        QFile::remove(path);
        if (createBookTemplate(path)) std::abort();
        BookConnection connection;
        if (!connection.open(path)) std::abort();
        const char* rows[] = {
            "INSERT INTO rubrica (Campo01, Campo02, Campo03) VALUES ('Rossi', 'Mario', 'Via Roma 1')",
            "INSERT INTO rubrica (Campo01, Campo02, Campo03) VALUES ('Bianchi', 'Anna', NULL)",
            "INSERT INTO rubrica (Campo01, Campo04) VALUES ('Verdi', '20121')",
        };
        for (const char* row : rows) {
            if (connection.execute(QString::fromLatin1(row))) std::abort();
        }
        // The inserts are finished and the connection closed before the hash is taken, so it
        // covers the book's final bytes.
        connection.close();
        QFile::setPermissions(path, QFile::ReadOwner);
        return Book{path, fileHash(path)};
    }();
    return book;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Book& book = smallBook();
    PrintSelection selection;
    const QFileInfo file(book.path);
    if (!selection.open(file.absolutePath(), file.fileName(), QString::fromUtf8(fuzzBytes(data, size)))) {
        for (int row = 0; row < kMostRows && selection.next(); ++row) {
            selection.value(0);
            selection.columnOf(QStringLiteral("Campo01"));
        }
    }
    // Closed before the book is hashed again.
    selection.close();
    if (fileHash(book.path) != book.hash) std::abort();
    return 0;
}
