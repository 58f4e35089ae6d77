/*
 * Turns a data file, or standard input, into a temporary address book and points the label at it.
 * bind works in a fixed order: copy the input if needed, recognise the file's kind, create the
 * book, carry over the captions, import the rows, and last change the label's link. A returned
 * text is the reason for failure and an empty optional means success. Both file paths are kept as
 * members from the moment the files exist, so the destructor removes them after a failure too.
 */
#include "data_book.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include "books/address_book.h"
#include "books/address_book_selection.h"
#include "books/book_import.h"
#include "books/column_captions.h"
#include "books/delimited_text_source.h"
#include "settings/error_text.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// A file name no other in the folder has, left for the caller to fill and remove.
std::optional<QString> freshFile(const QString& pattern) {
    // Opening creates the file and fills in the XXXXXX. With automatic removal off it stays on
    // disk when this object goes, which keeps the name taken until the caller writes to it.
    QTemporaryFile file(pattern);
    file.setAutoRemove(false);
    if (!file.open()) return std::nullopt;
    return file.fileName();
}

}  // namespace

DataBook::~DataBook() {
    for (const QString& path : {bookPath_, inputCopy_}) {
        // A path is empty when bind did not get as far as making that file.
        if (path.isEmpty()) continue;
        QFile::remove(path);
        // SQLite can leave these beside a database. Removing one that does not exist merely
        // returns false.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QFile::remove(path + QStringLiteral("-journal"));
    }
}

std::optional<QString> DataBook::copyStandardInput(const ProgramDirectory& directory) {
    const std::optional<QString> path = freshFile(directory.temp() + QStringLiteral("/data-XXXXXX.csv"));
    if (!path) return directory.temp() + QStringLiteral(": cannot make a file for standard input");
    // Kept before any data is copied, so that a partial copy is removed as well.
    inputCopy_ = *path;
    QFile copy(inputCopy_);
    QFile input;
    if (!copy.open(QIODevice::WriteOnly) || !input.open(stdin, QIODevice::ReadOnly)) {
        return inputCopy_ + QStringLiteral(": ") + copy.errorString();
    }
    char buffer[65536];
    for (qint64 read; (read = input.read(buffer, sizeof buffer)) > 0;) {
        if (copy.write(buffer, read) != read) return inputCopy_ + QStringLiteral(": ") + copy.errorString();
    }
    // QFile buffers its writes, so a full disk may show only here, while it can still be reported.
    if (!copy.flush()) return inputCopy_ + QStringLiteral(": ") + copy.errorString();
    return std::nullopt;
}

std::optional<QString> DataBook::bind(const DataFileOptions& data, LabelDocument& label,
                                      const ProgramDirectory& directory, const LanguageTable& table) {
    QString source = data.path;
    if (source == QStringLiteral("-")) {
        if (const std::optional<QString> problem = copyStandardInput(directory)) return problem;
        source = inputCopy_;
    }
    // Checked before the book is made, so an unsupported file leaves nothing in the database
    // folder.
    const std::optional<ImportKind> kind = importKindOf(source);
    if (!kind) return table.message(msg::cannotReadFile, {source, table.message(msg::invalidFileType)});
    ImportChoices choices;
    choices.firstLine = data.firstLineNames ? FirstLine::ColumnNames : FirstLine::Record;
    choices.sheet = data.sheet;
    choices.sheetNamedWhenSeveral = true;
    // With no separator given, the choice keeps the value ImportChoices starts with.
    if (!data.separator.isEmpty()) choices.separator = separatorNamed(data.separator);

    const std::optional<QString> book = freshFile(directory.database() + QStringLiteral("/data-XXXXXX.mdb"));
    if (!book) return directory.database() + QStringLiteral(": cannot make a book for the data");
    bookPath_ = *book;
    if (const std::optional<ErrorInfo> error = createBookTemplate(bookPath_)) {
        return table.message(msg::cannotWriteFile, {bookPath_, errorText(table, *error)});
    }
    // The label's texts may name columns by the captions of the book it was made with.
    const AddressBookSelection own = addressBookSelectionOf(label.bookLink, directory);
    if (own.hasBook() && QFileInfo::exists(own.bookDirectory + u'/' + own.bookFile)) {
        // The connection lives only in this block, so it is gone before the import starts on the
        // same book.
        BookConnection connection;
        if (!connection.open(bookPath_)) {
            return table.message(msg::cannotOpenBook, {bookPath_, errorText(table, connection.openError())});
        }
        const ColumnNames names = readColumnNames(own.bookDirectory + u'/' + own.bookFile);
        std::optional<ErrorInfo> error = writeColumnCaptions(connection, names.captions);
        // Skipped when the captions failed, so the one check below reports the first error.
        if (!error) error = writeColumnOtherNames(connection, names.otherNames);
        if (error) return table.message(msg::cannotWriteFile, {bookPath_, errorText(table, *error)});
    }
    BookImport import(table);
    if (const std::optional<ImportRefusal> refusal = import.start(*kind, source, bookPath_, choices)) {
        return refusalText(*refusal, choices, bookPath_, table);
    }
    // The import works in steps; here they run one after another until none is left, and error()
    // is read after finish().
    while (import.step()) {
    }
    import.finish();
    if (const std::optional<ErrorInfo>& error = import.error()) {
        return table.message(msg::cannotReadFile, {source, errorText(table, *error)});
    }
    // Changed last, so a failed bind leaves the label tied to its own book. The link takes the
    // bare file name, without the folder.
    label.bookLink.bookName = QFileInfo(bookPath_).fileName();
    return std::nullopt;
}

}  // namespace vorendo
