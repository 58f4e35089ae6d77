/*
 * Imports records from text, spreadsheet, contact, dBase or Access files into an address book, one
 * row per step. Starting an import checks the source first and opens the book only once it has
 * passed, then leaves behind a function that passes the next source row to the appender. The
 * caller steps until false and then finishes, which commits the open rows, stores any column names
 * and returns how many records were kept. Everything one import needs lives in a single Run, and
 * dropping it undoes what was not committed. A refusal from the start is turned into text by
 * separate functions, in fixed English or in the program's language.
 */
#include "books/book_import.h"

#include <QFileInfo>

#include "books/access_source.h"
#include "books/address_book.h"
#include "books/book_appender.h"
#include "books/column_captions.h"
#include "books/dbase_source.h"
#include "books/delimited_text_source.h"
#include "books/print_selection.h"
#include "books/spreadsheet_source.h"
#include "books/vcard_source.h"
#include "settings/error_text.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

constexpr int kBookColumns = 10;

// Whether rows holds the heading row chosen; a first line of names is taken from an empty source as ever.
bool holdsHeadingRow(const ImportChoices& choices, qint64 rows) {
    return choices.firstLine == FirstLine::Record || choices.headingRow == 1 ||
           (choices.headingRow >= 1 && choices.headingRow <= rows);
}

// The sheets of the workbook, each in quotes.
// A workbook's sheets by name, quoted; only those that hold data when so asked.
QString sheetsOf(const QString& path, bool holdingData = false) {
    SpreadsheetSource spreadsheet;
    spreadsheet.open(path);
    QStringList sheets;
    for (int i = 0; i < spreadsheet.sheets().size(); ++i) {
        if (!holdingData || spreadsheet.rowCount(i) > 0) sheets << u'"' + spreadsheet.sheets()[i] + u'"';
    }
    return sheets.join(QStringLiteral(", "));
}

// The name of the sheet chosen, the first when none.
QString sheetName(const QString& path, const ImportChoices& choices) {
    SpreadsheetSource spreadsheet;
    spreadsheet.open(path);
    const std::optional<int> sheet = choices.sheet.isEmpty() ? 0 : spreadsheet.sheetNamed(choices.sheet);
    return spreadsheet.sheets().value(sheet.value_or(0), choices.sheet);
}

// The first ten cells, and an ellipsis for the others: a message box has no room for a column's thousand.
QString namedCells(const QStringList& cells) {
    constexpr int kNamed = 10;
    const QString named = cells.mid(0, kNamed).join(QStringLiteral(", "));
    return cells.size() > kNamed ? named + QStringLiteral(", …") : named;
}

}  // namespace

QString uncalculatedText(const QString& path, const QStringList& cells) {
    return QStringLiteral(
               "%1: the formulas of cells %2 were saved without a result and were imported empty; "
               "recalculate the sheet and save it again")
        .arg(path, namedCells(cells));
}

QString uncalculatedText(const QString& path, const QStringList& cells, const LanguageTable& table) {
    return table.message(msg::formulasWithoutResult, {path, namedCells(cells)});
}

// Only the last ending counts, in any case: "friends.old.csv" is text. Spreadsheets and contacts
// are recognised by their own sources, so the endings they take are kept there.
std::optional<ImportKind> importKindOf(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toUpper();
    if (ending == QStringLiteral("CSV") || ending == QStringLiteral("TXT")) return ImportKind::Text;
    if (SpreadsheetSource::isSpreadsheet(path)) return ImportKind::Spreadsheet;
    if (VcardSource::isVcard(path)) return ImportKind::Contacts;
    if (ending == QStringLiteral("DBF")) return ImportKind::Dbase;
    if (ending == QStringLiteral("MDB") || ending == QStringLiteral("ACCDB")) return ImportKind::Access;
    return std::nullopt;
}

// What refusal.line holds depends on the reason: the offending line for a bad value or quote, but
// the number of the last row for a missing heading row.
QString refusalText(const ImportRefusal& refusal, const ImportChoices& choices) {
    using Reason = ImportRefusal::Reason;
    const QString& path = refusal.path;
    switch (refusal.reason) {
        case Reason::Unreachable:
            return path + QStringLiteral(": cannot be opened: ") + refusal.error.message();
        case Reason::WrongStructure:
            return path + QStringLiteral(": not the structure of an address book");
        case Reason::TooWide:
            return path + QStringLiteral(": more columns than a book holds");
        case Reason::NoRecords:
            return path + QStringLiteral(": no records to import");
        case Reason::ValueTooLong:
            return QStringLiteral(
                       "%1, line %2: a value longer than 64 KB, which no print run could read; "
                       "nothing imported")
                .arg(path)
                .arg(refusal.line);
        case Reason::NulByte:
            return QStringLiteral("%1, line %2: a value with a NUL byte; nothing imported").arg(path).arg(refusal.line);
        case Reason::UnclosedQuote:
            return QStringLiteral("%1, line %2: a quote that never closes; nothing imported")
                .arg(path)
                .arg(refusal.line);
        case Reason::NoSuchSheet:
            return QStringLiteral("%1: no sheet \"%2\"; its sheets are %3").arg(path, choices.sheet, sheetsOf(path));
        case Reason::WrongColumns:
            return path + QStringLiteral(": --columns names more than ten columns, or one the sheet does not have");
        case Reason::SheetNotNamed:
            return QStringLiteral("%1: the sheets %2 hold data; name one with --sheet").arg(path, sheetsOf(path, true));
        case Reason::NoHeadingRow:
            return QStringLiteral("%1: no row %2 to take the heading from, its last row is %3; nothing imported")
                .arg(path)
                .arg(choices.headingRow)
                .arg(refusal.line);
        case Reason::NothingToStore:
            return QStringLiteral(
                       "%1: the sheet \"%2\" has rows with values, but none in the columns chosen; "
                       "nothing imported")
                .arg(path, sheetName(path, choices));
    }
    return path;
}

// One reason covers both files, so the path tells them apart: a refusal that names the book gets
// the message for a book, any other path the one for an unreadable source.
QString refusalText(const ImportRefusal& refusal, const ImportChoices& choices, const QString& bookPath,
                    const LanguageTable& table) {
    using Reason = ImportRefusal::Reason;
    const QString& path = refusal.path;
    const QString line = QString::number(refusal.line);
    switch (refusal.reason) {
        case Reason::Unreachable:
            return table.message(path == bookPath ? msg::cannotOpenBook : msg::cannotReadFile,
                                 {path, errorText(table, refusal.error)});
        case Reason::NoRecords:
            return table.message(msg::noRecordsToImport);
        case Reason::ValueTooLong:
            return table.message(msg::valueTooLongToImport, {path, line});
        case Reason::NulByte:
            return table.message(msg::nulByteToImport, {path, line});
        case Reason::UnclosedQuote:
            return table.message(msg::unclosedQuoteToImport, {path, line});
        case Reason::NoSuchSheet:
            return table.message(msg::noSuchSheet, {path, choices.sheet, sheetsOf(path)});
        case Reason::SheetNotNamed:
            return table.message(msg::sheetNotNamed, {path, sheetsOf(path, true)});
        case Reason::NoHeadingRow:
            return table.message(msg::noHeadingRow, {path, QString::number(choices.headingRow), line});
        case Reason::NothingToStore:
            return table.message(msg::nothingToImport, {path, sheetName(path, choices)});
        // These three share the general message about the structure, so the wide table or the
        // wrong column is not named here.
        case Reason::WrongStructure:
        case Reason::TooWide:
        case Reason::WrongColumns:
            break;
    }
    return table.message(msg::wrongBookStructure);
}

// The order of members matters. The appender is declared after the book and is therefore destroyed
// before it, because its destructor still rolls back and resets the journal on the book's handle.
// The functions put in next refer to this object by reference, so it must stay where it was
// allocated.
struct BookImport::Run {
    DelimitedTextSource text;
    SpreadsheetSource spreadsheet;
    VcardSource contacts;
    DbaseSource dbase;
    AccessSource access;
    BookConnection book;
    std::unique_ptr<BookAppender> appender;
    // A text's first line of column names, kept as the book's captions when the import ends.
    std::optional<QList<QByteArray>> columnNames;
    // The other names of the columns it names.
    ColumnOtherNames otherNames;
    // Reads the next source row into the appender; false at the end.
    std::function<bool(std::optional<ErrorInfo>&)> next;
};

// Contact captions are kept twice, in the language given and in that of a default table, so that
// start() can tell where the two differ.
BookImport::BookImport(const LanguageTable& table)
    : contactCaptions_(vcard::columnCaptions(table)), builtInContactCaptions_(vcard::columnCaptions(LanguageTable())) {}
// Defined here, where Run is complete, since the unique_ptr needs its definition to delete it.
BookImport::~BookImport() = default;

// Each case checks its source, sets total_ and fills run.next; the appender that next uses is
// created only after the switch. A refused source therefore leaves the book unopened. After such a
// refusal run_ still exists but has no appender, which step(), done() and finish() take as no
// import.
std::optional<ImportRefusal> BookImport::start(ImportKind kind, const QString& sourcePath, const QString& bookPath,
                                               const ImportChoices& choices) {
    // A Run left from an earlier start is destroyed here, and its appender rolls back any open
    // block.
    run_ = std::make_unique<Run>();
    error_.reset();
    replacing_ = choices.records == ImportedRecords::Replacing;
    exhausted_ = false;
    fieldsLeftOut_ = linesWithFieldsLeftOut_ = 0;
    // The spreadsheet case counts this up from its present value, so a second import must not
    // inherit the first one's count.
    columnsLeftOut_ = 0;
    uncalculated_.clear();
    Run& run = *run_;
    using Reason = ImportRefusal::Reason;
    switch (kind) {
        case ImportKind::Text: {
            const Separator used = choices.separator.value_or(recognisedSeparator(sourcePath));
            // The survey comes before the open because it finds the encoding to read with. When it
            // fails, the file is opened with a stand-by encoding to learn the system's reason; if
            // that open succeeds after all, the refusal reports a general read error.
            const std::optional<TextSurvey> survey = DelimitedTextSource::survey(sourcePath, used);
            const std::optional<ErrorInfo> unreadable =
                run.text.open(sourcePath, survey ? survey->encoding : TextEncoding::Windows1252, used);
            if (unreadable || !survey) {
                return ImportRefusal{Reason::Unreachable, sourcePath, 0, unreadable.value_or(systemError(EIO))};
            }
            // Refused before anything is written: the book would take them, and no run could print them.
            if (survey->firstTooLongLine)
                return ImportRefusal{Reason::ValueTooLong, sourcePath, survey->firstTooLongLine};
            if (survey->firstNulLine) return ImportRefusal{Reason::NulByte, sourcePath, survey->firstNulLine};
            if (survey->unclosedQuoteLine) {
                return ImportRefusal{Reason::UnclosedQuote, sourcePath, survey->unclosedQuoteLine};
            }
            if (!holdsHeadingRow(choices, survey->lines))
                return ImportRefusal{Reason::NoHeadingRow, sourcePath, survey->lines};
            total_ = survey->lines;
            fieldsLeftOut_ = survey->fieldsBeyondTheTenth;
            linesWithFieldsLeftOut_ = survey->linesBeyondTenFields;
            if (choices.firstLine == FirstLine::ColumnNames) {
                QList<QByteArray> names;
                for (qint64 above = 1; above < choices.headingRow && run.text.next(names); ++above) --total_;
                if (run.text.next(names)) {
                    --total_;
                    run.columnNames = names;
                }
            }
            // As in the other cases, true means that a row was read, even if storing it failed;
            // the failure travels in error, and step() looks at both.
            run.next = [&run](std::optional<ErrorInfo>& error) {
                QList<QByteArray> fields;
                if (!run.text.next(fields)) return false;
                error = run.appender->append(fields);
                return true;
            };
            break;
        }
        case ImportKind::Spreadsheet: {
            if (const std::optional<ErrorInfo> error = run.spreadsheet.open(sourcePath)) {
                return ImportRefusal{Reason::Unreachable, sourcePath, 0, *error};
            }
            // Taking the first sheet silently could import the wrong one, so a caller can ask for
            // a name when several hold data. Empty sheets do not count.
            if (choices.sheet.isEmpty() && choices.sheetNamedWhenSeveral) {
                int holdingData = 0;
                for (int i = 0; i < run.spreadsheet.sheets().size(); ++i) {
                    if (run.spreadsheet.rowCount(i) > 0) ++holdingData;
                }
                if (holdingData > 1) return ImportRefusal{Reason::SheetNotNamed, sourcePath};
            }
            const std::optional<int> sheet =
                choices.sheet.isEmpty() ? std::optional<int>(0) : run.spreadsheet.sheetNamed(choices.sheet);
            // Without a name the index is 0, which is still out of range in a workbook that has no
            // sheets.
            if (!sheet || *sheet >= run.spreadsheet.sheets().size())
                return ImportRefusal{Reason::NoSuchSheet, sourcePath};
            const int columnCount = run.spreadsheet.columnCount(*sheet);
            QList<int> columns = choices.columns;
            if (columns.isEmpty()) {
                // Column numbers start at 0 here. A sheet of 6 columns gives 0 to 5, and one of 14
                // gives 0 to 9, with the last 4 counted below as left out.
                for (int c = 0; c < qMin(columnCount, kBookColumns); ++c) columns << c;
            }
            for (const int column : columns) {
                if (column < 0 || column >= columnCount) {
                    return ImportRefusal{Reason::WrongColumns, sourcePath};
                }
            }
            if (columns.size() > kBookColumns) return ImportRefusal{Reason::WrongColumns, sourcePath};
            for (int c = 0; c < columnCount; ++c) columnsLeftOut_ += columns.contains(c) ? 0 : 1;
            // The chosen columns of a row, in the order chosen.
            auto chosen = [&run, sheet = *sheet, columns](qint64 r) {
                const QStringList values = run.spreadsheet.row(sheet, r);
                QStringList kept;
                kept.reserve(columns.size());
                for (const int column : columns) kept << values.value(column);
                return kept;
            };
            const qint64 rows = run.spreadsheet.rowCount(*sheet);
            if (rows == 0) return ImportRefusal{Reason::NoRecords, sourcePath};
            if (!holdsHeadingRow(choices, rows)) return ImportRefusal{Reason::NoHeadingRow, sourcePath, rows};
            const bool named = choices.firstLine == FirstLine::ColumnNames && rows > 0;
            // The choice counts rows from 1, the sheet from 0. With 10 rows and the heading in row
            // 3, heading is 2, first is 3 and total_ becomes 7.
            const qint64 heading = named ? choices.headingRow - 1 : 0;
            // The check begins at the heading, since its cells are stored as captions. Rows above
            // it are never stored and may hold values of any length.
            for (qint64 r = heading; r < rows; ++r) {
                for (const QString& value : chosen(r)) {
                    // A UTF-16 unit takes at most three bytes in UTF-8, so most values need no conversion here.
                    if (value.size() * 3 > kMostSelectedValueBytes && value.toUtf8().size() > kMostSelectedValueBytes) {
                        return ImportRefusal{Reason::ValueTooLong, sourcePath, r + 1};
                    }
                }
            }
            const qint64 first = named ? heading + 1 : 0;
            // A heading in the last row leaves nothing below it to import.
            if (first >= rows) return ImportRefusal{Reason::NoRecords, sourcePath};
            // A sheet whose values are all elsewhere would go in as empty records.
            bool storing = false;
            for (qint64 r = first; r < rows && !storing; ++r) {
                for (const QString& value : chosen(r)) storing = storing || !value.isEmpty();
            }
            if (!storing) return ImportRefusal{Reason::NothingToStore, sourcePath};
            total_ = rows - first;
            if (named) {
                QList<QByteArray> names;
                for (const QString& name : chosen(heading)) names << name.toUtf8();
                run.columnNames = names;
            }
            uncalculated_ = run.spreadsheet.uncalculated(*sheet);
            // The row counter lives inside the function and advances with each call, which is why
            // the lambda is mutable.
            run.next = [&run, chosen, row = first, rows](std::optional<ErrorInfo>& error) mutable {
                if (row >= rows) return false;
                QList<QByteArray> texts;
                for (const QString& value : chosen(row++)) texts << value.toUtf8();
                error = run.appender->append(texts);
                return true;
            };
            break;
        }
        case ImportKind::Contacts: {
            if (const std::optional<ErrorInfo> error = run.contacts.open(sourcePath)) {
                return ImportRefusal{Reason::Unreachable, sourcePath, 0, *error};
            }
            const QList<QStringList>& contacts = run.contacts.contacts();
            if (contacts.isEmpty()) return ImportRefusal{Reason::NoRecords, sourcePath};
            for (qsizetype c = 0; c < contacts.size(); ++c) {
                for (const QString& value : contacts[c]) {
                    if (value.toUtf8().size() > kMostSelectedValueBytes) {
                        // For contacts the number reported is the position of the contact, counted
                        // from 1, not a line of the file.
                        return ImportRefusal{Reason::ValueTooLong, sourcePath, c + 1};
                    }
                }
            }
            total_ = contacts.size();
            QList<QByteArray> captions;
            for (qsizetype c = 0; c < contactCaptions_.size(); ++c) {
                captions << contactCaptions_[c].toUtf8();
                // Labels made with the built-in names find these columns by them as well.
                if (builtInContactCaptions_[c].compare(contactCaptions_[c], Qt::CaseInsensitive) != 0) {
                    run.otherNames[c] = {builtInContactCaptions_[c]};
                }
            }
            run.columnNames = captions;
            run.next = [&run, contact = qsizetype(0)](std::optional<ErrorInfo>& error) mutable {
                const QList<QStringList>& contacts = run.contacts.contacts();
                if (contact >= contacts.size()) return false;
                const QStringList& values = contacts[contact++];
                // Each value becomes a valid QVariant, so the appender stores an empty one as
                // empty text and not as NULL.
                error = run.appender->append(QVector<QVariant>(values.begin(), values.end()));
                return true;
            };
            break;
        }
        case ImportKind::Dbase: {
            if (const std::optional<ErrorInfo> error = run.dbase.open(sourcePath)) {
                return ImportRefusal{Reason::Unreachable, sourcePath, 0, *error};
            }
            const QStringList columns = run.dbase.columnNames();
            // Either name is enough: the first column or the tenth. A table of 4 columns passes by
            // its first name, while one of 11 is recognised by either and then refused as too
            // wide.
            const bool named = (!columns.isEmpty() && columns.first().toUpper() == QStringLiteral("TOLVEX01")) ||
                               (columns.size() >= 10 && columns[9].toUpper() == QStringLiteral("TOLVEX10"));
            if (!named) return ImportRefusal{Reason::WrongStructure, sourcePath};
            if (columns.size() > kBookColumns) return ImportRefusal{Reason::TooWide, sourcePath};
            if (run.dbase.rowCount() == 0) return ImportRefusal{Reason::NoRecords, sourcePath};
            total_ = run.dbase.rowCount();
            // Values go on as QVariants, so one the source leaves invalid is stored as NULL.
            run.next = [&run](std::optional<ErrorInfo>& error) {
                QVector<QVariant> values;
                if (!run.dbase.next(values)) return false;
                error = run.appender->append(values);
                return true;
            };
            break;
        }
        case ImportKind::Access: {
            if (const std::optional<ErrorInfo> error = run.access.open(sourcePath)) {
                return ImportRefusal{Reason::Unreachable, sourcePath, 0, *error};
            }
            QString table;
            for (const QString& name : run.access.tables()) {
                // The name is compared without regard to case, and if several tables match, the
                // last one is used.
                if (!name.isEmpty() && name.toUpper() == QStringLiteral("RUBRICA")) table = name;
            }
            if (table.isEmpty() || run.access.openTable(table))
                return ImportRefusal{Reason::WrongStructure, sourcePath};
            // Its last column, normally the source's own ID, is not copied.
            if (run.access.columnCount() - 1 > kBookColumns) return ImportRefusal{Reason::TooWide, sourcePath};
            if (run.access.rowCount() == 0) return ImportRefusal{Reason::NoRecords, sourcePath};
            total_ = run.access.rowCount();
            run.next = [&run](std::optional<ErrorInfo>& error) {
                QStringList values;
                if (!run.access.next(values)) return false;
                values.removeLast();
                error = run.appender->append(QVector<QVariant>(values.begin(), values.end()));
                return true;
            };
            break;
        }
    }
    if (!run.book.open(bookPath)) return ImportRefusal{Reason::Unreachable, bookPath, 0, run.book.openError()};
    run.appender = std::make_unique<BookAppender>(run.book);
    // The old records are deleted before the first row arrives, so that the deletion and the new
    // rows share one transaction. On failure the Run is dropped at once, which closes the book
    // again.
    if (replacing_) {
        if (const std::optional<ErrorInfo> error = run.appender->replaceAll()) {
            run_.reset();
            return ImportRefusal{Reason::Unreachable, bookPath, 0, *error};
        }
    }
    return std::nullopt;
}

// Moves one row, so the caller can show progress or stop between calls. False means no import, a
// failure or the end, and only the end sets exhausted_. An error stays set and stops further
// steps.
bool BookImport::step() {
    if (!run_ || !run_->appender || error_) return false;
    std::optional<ErrorInfo> error;
    if (!run_->next(error)) {
        exhausted_ = true;
        return false;
    }
    error_ = error;
    return !error_;
}

// Counts rows appended, committed or not: after 2,500 rows added to a book this is 2,500 while
// 2,000 are committed. Once finish() has dropped the Run it is 0.
qint64 BookImport::done() const {
    return run_ && run_->appender ? run_->appender->appended() : 0;
}

// The present captions are read first, since all ten are written back together. With the names
// "Name", "" and "City", columns 1 and 3 change and column 2 keeps its caption. Names beyond the
// tenth are ignored. Text and spreadsheet imports bring no other names, so each column they name
// loses those it had.
std::optional<ErrorInfo> BookImport::keepColumnNames(const QList<QByteArray>& names) {
    ColumnCaptions captions = readColumnCaptions(run_->book);
    ColumnOtherNames otherNames = readColumnOtherNames(run_->book);
    // A column the line leaves unnamed keeps the caption it had; a named one
    // answers no more to the other names of its earlier caption.
    for (int i = 0; i < qMin<qsizetype>(names.size(), kBookColumns); ++i) {
        const QString name = QString::fromUtf8(names[i]).trimmed();
        if (name.isEmpty()) continue;
        captions[i] = name;
        otherNames[i] = run_->otherNames[i];
    }
    if (const std::optional<ErrorInfo> error = writeColumnCaptions(run_->book, captions)) return error;
    return writeColumnOtherNames(run_->book, otherNames);
}

// When adding, a caller may stop early and keep the rows so far: stopping after 2,500 commits the
// last 500 as well. If row 2,301 fails instead, the commit is skipped, 2,000 is returned and
// dropping the Run rolls back the other 300. A replacing import keeps nothing unless the source
// was read to its end.
qint64 BookImport::finish() {
    if (!run_ || !run_->appender) return 0;
    // Dropped uncommitted, the appender takes its rows back and the book keeps its records.
    if (replacing_ && !exhausted_) {
        run_.reset();
        return 0;
    }
    if (!error_) error_ = run_->appender->finish();
    // Captions are written only after the records are committed, so a failure here sets error_ but
    // does not take the records back, and they are still counted in the result.
    if (!error_ && run_->columnNames) error_ = keepColumnNames(*run_->columnNames);
    // The count is read before the reset, which destroys the appender holding it.
    const qint64 kept = run_->appender->committed();
    run_.reset();
    return kept;
}

}  // namespace vorendo
