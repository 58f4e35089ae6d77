// Address-book workloads for the benchmark script: generating a semicolon
// file, importing it into a book as the import does, the filter dialog's
// two statements and a book ordered by name in a language's order. Timings
// are taken from outside, by scripts/bench.sh.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include "books/address_book.h"
#include "books/book_appender.h"
#include "books/delimited_text_source.h"
#include "settings/language_locale.h"

using namespace vorendo;

namespace {

int generate(const QString& path, qint64 lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    const char* towns[] = {"Milano", "Roma", "Napoli", "Torino", "Bologna", "Firenze", "Genova", "Bari"};
    for (qint64 i = 0; i < lines; ++i) {
        const QByteArray line = "Rossi" + QByteArray::number(i % 99991) + ";Mario" + QByteArray::number(i % 97) +
                                ";Via Roma " + QByteArray::number(i % 500 + 1) + ";" +
                                QByteArray::number(10000 + i % 90000) + ";" + towns[i % 8] + ";MI;Italia;02 " +
                                QByteArray::number(1000000 + i) + ";cliente" + QByteArray::number(i) +
                                "@example.com;nota\n";
        file.write(line);
    }
    return 0;
}

int import(const QString& path, const QString& bookPath) {
    const Separator separator = recognisedSeparator(path);
    const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, separator);
    DelimitedTextSource source;
    if (!survey || source.open(path, survey->encoding, separator)) return 1;
    BookConnection book;
    if (!book.open(bookPath)) return 1;
    BookAppender appender(book);
    QList<QByteArray> fields;
    while (source.next(fields)) {
        if (appender.append(fields)) return 1;
    }
    return appender.finish() ? 1 : 0;
}

// One of the filter dialog's statements, read whole as the dialog lists it:
// prints its row count and the seconds it took.
int query(const QString& bookPath, const QString& statement) {
    QElapsedTimer timer;
    timer.start();
    BookConnection book;
    if (!book.open(bookPath, BookAccess::ReadOnly)) return 1;
    QueryResult result;
    if (book.query(statement, result)) return 1;
    QTextStream(stdout) << result.rowCount() << " " << timer.nsecsElapsed() / 1e9 << "\n";
    return 0;
}

// Every record ordered by name as a program in that language orders it, read whole: prints the
// row count and the seconds it took.
int order(const QString& bookPath, const QString& language) {
    useLanguageFormats(language);
    return query(bookPath, QStringLiteral("SELECT * FROM rubrica ORDER BY Campo01"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("generate")) return generate(args[2], args[3].toLongLong());
    if (args.size() == 4 && args[1] == QStringLiteral("import")) return import(args[2], args[3]);
    if (args.size() == 4 && args[1] == QStringLiteral("query")) return query(args[2], args[3]);
    if (args.size() == 4 && args[1] == QStringLiteral("order")) return order(args[2], args[3]);
    QTextStream(stderr)
        << "Usage: book_bench generate FILE LINES | import FILE BOOK | query BOOK STATEMENT | order BOOK LANGUAGE\n";
    return 2;
}
