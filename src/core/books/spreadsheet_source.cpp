/*
 * Turns an .xlsx or .ods workbook into rows of displayed strings, parsing it in a child process
 * bounded in memory and time. For .xlsx, liborcus calls back into Workbook, whose Sheet, Strings,
 * Styles and Settings objects gather raw cells and formats; shownCell makes text of them after the
 * whole file is read, when formats and origin date are settled. An .ods file goes to readOdsCells
 * instead and skips that model. The child packs its sheets with handedBack, the parent rebuilds
 * them with takenBack, and open stores them for the accessors, which work on that stored copy
 * alone.
 */
#include "books/spreadsheet_source.h"

#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>

#include <orcus/exception.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/string_pool.hpp>

#include <cerrno>
#include <future>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "books/child_read.h"
#include "books/ods_cells.h"
#include "books/spreadsheet_number.h"
#include "books/xlsx_cells.h"

namespace vorendo {

namespace ss = orcus::spreadsheet;

namespace {

// What reading a workbook may take beyond what the program has already, and how long.
constexpr qint64 kMostWorkbookMemory = qint64(1) << 30;
// Two minutes, handed to childRead as the time the child may take.
constexpr qint64 kMostReadMilliseconds = 120'000;

// A value as the file stores it, before its format is applied. The kind says which field counts:
// number for Number and Bool (0 or 1), text for Text, when for DateTime. The order of the fields
// matters, because the Sheet setters fill them by position.
struct Cell {
    enum class Kind : quint8 { Empty, Text, Number, Bool, DateTime };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
    QDateTime when;
    std::optional<size_t> format;  // the cell format (xf) it names
};

// Both ends are inclusive. The fields go rows first, then columns, while set_format gets its
// arguments corner by corner, so the two orders must not be mixed up.
struct FormatRange {
    ss::row_t firstRow, lastRow;
    ss::col_t firstColumn, lastColumn;
    size_t format;
};

// Cells name a shared string by its place in values, so strings are appended in the order they
// come and duplicates are kept. Merging equal strings in append would shift the places of those
// after them.
class Strings : public ss::iface::import_shared_strings {
public:
    std::vector<QString> values;

    size_t append(std::string_view s) override {
        values.push_back(QString::fromUtf8(s.data(), qsizetype(s.size())));
        return values.size() - 1;
    }
    size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    // Rich text comes in pieces. Their bytes are gathered and decoded together in commit_segments,
    // which then clears them so that the next string starts empty.
    void append_segment(std::string_view s) override { segments_.append(s.data(), qsizetype(s.size())); }
    size_t commit_segments() override {
        const size_t index = append(std::string_view(segments_.constData(), size_t(segments_.size())));
        segments_.clear();
        return index;
    }

private:
    QByteArray segments_;
};

// Only the number formats matter here: which cell format (xf) shows numbers how.
class Styles : public ss::import_styles {
public:
    Styles(ss::styles& store, orcus::string_pool& pool) : ss::import_styles(store, pool) {}

    // Looks up in two steps: the cell format's index gives a number format id, and the id gives a
    // code. A code from the file wins; without one, an id below 164 is passed on as a built-in
    // number, and a higher id gives an empty format. So id 14 without a code becomes builtin 14,
    // and id 170 without a code shows the number plainly, as does an index past the end.
    NumberFormat numberFormatOf(size_t cellFormat) const {
        if (cellFormat >= cellFormats_.size()) return {};
        const size_t id = cellFormats_[cellFormat];
        const auto coded = codes_.find(id);
        if (coded != codes_.end()) return {std::nullopt, coded->second};
        return {id < kFirstFileFormat ? std::optional<int>(int(id)) : std::nullopt, {}};
    }

    void set_number_format_identifier(size_t id) override { identifier_ = id; }
    void set_number_format_code(std::string_view code) override {
        code_ = QString::fromUtf8(code.data(), qsizetype(code.size()));
    }
    // Stores the pending code under its id and clears both, so the next format cannot inherit
    // them. With two codes stored already, a third without an id gets 2^30 + 2, a base far above
    // the ids files normally use.
    size_t commit_number_format() override {
        // A format without a number of its own in the file is known by its place.
        const size_t id = identifier_.value_or(kUnnumbered + codes_.size());
        codes_[id] = code_;
        identifier_.reset();
        code_.clear();
        return id;
    }
    // The id is noted here for commit_cell_xf and passed on as well, so that the base class's own
    // record stays complete.
    void set_xf_number_format(size_t id) override {
        xfNumberFormat_ = id;
        ss::import_styles::set_xf_number_format(id);
    }
    // The base class decides the index, and the table here follows it, so both agree on which cell
    // format is meant. Places skipped on the way hold number format 0. The pending id goes back to
    // 0 so that the next cell format does not take over this one's.
    size_t commit_cell_xf() override {
        const size_t index = ss::import_styles::commit_cell_xf();
        if (cellFormats_.size() <= index) cellFormats_.resize(index + 1, 0);
        cellFormats_[index] = xfNumberFormat_;
        xfNumberFormat_ = 0;
        return index;
    }

private:
    static constexpr size_t kFirstFileFormat = 164;
    static constexpr size_t kUnnumbered = size_t(1) << 30;

    std::map<size_t, QString> codes_;
    std::vector<size_t> cellFormats_;
    std::optional<size_t> identifier_;
    QString code_;
    size_t xfNumberFormat_ = 0;
};

class Settings : public ss::iface::import_global_settings {
public:
    // The day that stored value 0 stands for, unless the file sets another. Counted from here, 61
    // is 1 March 1900 and 45000 is 15 March 2023.
    QDate origin{1899, 12, 30};

    void set_origin_date(int year, int month, int day) override { origin = QDate(year, month, day); }
    // The grammar is kept just to be handed back when asked for; formula texts are not used here.
    void set_default_formula_grammar(ss::formula_grammar_t grammar) override { grammar_ = grammar; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
    void set_character_set(orcus::character_set_t) override {}

private:
    ss::formula_grammar_t grammar_ = ss::formula_grammar_t::unknown;
};

// Excel's "A1" and "A1:B2" addresses, which the xlsx reader asks to have resolved.
class References : public ss::iface::import_reference_resolver {
public:
    // Reads the letters as a number in base 26 with A as 1, then the digits as the row, and
    // returns both counted from 0. "AB12" gives 1 * 26 + 2 = 28 and 12, so column 27, row 11. The
    // limits are checked after every character, so a long run of letters or digits stops before
    // the number can overflow. "A", "12", "A0" and "A1x" are all refused by the last check.
    ss::src_address_t resolve_address(std::string_view address) override {
        ss::src_address_t at{};
        size_t i = 0;
        long column = 0;
        for (; i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])); ++i) {
            column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
            if (column > kColumns) throw orcus::general_error("cell address out of range");
        }
        long row = 0;
        for (; i < address.size() && std::isdigit(static_cast<unsigned char>(address[i])); ++i) {
            row = row * 10 + (address[i] - '0');
            if (row > kRows) throw orcus::general_error("cell address out of range");
        }
        if (column == 0 || row == 0 || i != address.size()) throw orcus::general_error("invalid cell address");
        at.column = ss::col_t(column - 1);
        at.row = ss::row_t(row - 1);
        return at;
    }
    // An address without a colon is a range of one cell, its first and last the same. Both ends
    // need a column and a row, so "A:A" throws.
    ss::src_range_t resolve_range(std::string_view range) override {
        const size_t colon = range.find(':');
        ss::src_range_t resolved{};
        resolved.first = resolve_address(range.substr(0, colon));
        resolved.last = colon == std::string_view::npos ? resolved.first : resolve_address(range.substr(colon + 1));
        return resolved;
    }

    // The size of an Excel sheet, with XFD as column 16384. Sheet::at and get_sheet_size use the
    // same two numbers, so addresses and cells share their limits.
    static constexpr long kRows = 1048576;
    static constexpr long kColumns = 16384;
};

// Formula refers to a Sheet, and Sheet holds a Formula by value. This declaration breaks the
// circle, and Formula::commit is defined after Sheet because it needs the whole class.
class Sheet;

// Gathers one formula's position and stored result, then writes them to the sheet in commit. The
// formula's own text is ignored, because nothing is calculated here. A sheet has a single object
// of this type for all its formulas, so set_position has to come before the result.
class Formula : public ss::iface::import_formula {
public:
    explicit Formula(Sheet& sheet) : sheet_(sheet) {}
    void set_position(ss::row_t row, ss::col_t column) override {
        row_ = row;
        column_ = column;
        // Without this, a formula saved with no result would show the result of the one before it.
        result_ = Cell{};
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override {
        result_.kind = Cell::Kind::Text;
        result_.text = QString::fromUtf8(value.data(), qsizetype(value.size()));
    }
    void set_result_value(double value) override {
        result_.kind = Cell::Kind::Number;
        result_.number = value;
    }
    void set_result_bool(bool value) override {
        result_.kind = Cell::Kind::Bool;
        result_.number = value;
    }
    void set_result_empty() override { result_.kind = Cell::Kind::Empty; }
    void commit() override;

private:
    Sheet& sheet_;
    ss::row_t row_ = 0;
    ss::col_t column_ = 0;
    Cell result_;
};

// Holds its cells as rows of differing length, each as long as its furthest cell so far. The
// strings and the cell counter are references into the Workbook, so the counter covers all sheets
// together and the Workbook must outlive the sheet. A Sheet must not be copied or moved either,
// since its formula_ refers back to it.
class Sheet : public ss::iface::import_sheet {
public:
    Sheet(QString name, const Strings& strings, qint64& cells)
        : name(std::move(name)), strings_(strings), cells_(cells), formula_(*this) {}

    QString name;
    std::vector<std::vector<Cell>> rows;
    std::vector<FormatRange> formatRanges;

    // The cell at row and column, made when it is not there yet.
    Cell& at(ss::row_t row, ss::col_t column) {
        if (row < 0 || column < 0 || row >= References::kRows || column >= References::kColumns) {
            throw orcus::general_error("cell out of range");
        }
        // Growing rows or a single row can move the cells, so a reference returned from here holds
        // only until the next call that may add cells.
        if (rows.size() <= size_t(row)) rows.resize(size_t(row) + 1);
        std::vector<Cell>& cells = rows[size_t(row)];
        if (cells.size() <= size_t(column)) {
            // Counts what the row grows by, blank cells in between included: a row of 3 cells
            // asked for column 9 adds 10 - 3 = 7. The limit is checked before the resize, so the
            // memory is not taken first.
            cells_ += qint64(column) + 1 - qint64(cells.size());
            if (cells_ > SpreadsheetSource::kMostCells) throw TooManyCells{};
            cells.resize(size_t(column) + 1);
        }
        return cells[size_t(column)];
    }
    // A value in the cell, keeping the format it may have been given first.
    void put(ss::row_t row, ss::col_t column, Cell value) {
        Cell& cell = at(row, column);
        value.format = cell.format;
        cell = std::move(value);
    }

    ss::iface::import_formula* get_formula() override { return &formula_; }
    void set_auto(ss::row_t row, ss::col_t column, std::string_view s) override {
        put(row, column, Cell{Cell::Kind::Text, 0, QString::fromUtf8(s.data(), qsizetype(s.size())), {}, {}});
    }
    // The text is copied at once, so the shared strings must have been read before the cells that
    // name them. An index past the end ends the reading with an exception.
    void set_string(ss::row_t row, ss::col_t column, ss::string_id_t index) override {
        if (index >= strings_.values.size()) throw orcus::general_error("shared string out of range");
        put(row, column, Cell{Cell::Kind::Text, 0, strings_.values[index], {}, {}});
    }
    void set_value(ss::row_t row, ss::col_t column, double value) override {
        put(row, column, Cell{Cell::Kind::Number, value, {}, {}, {}});
    }
    void set_bool(ss::row_t row, ss::col_t column, bool value) override {
        put(row, column, Cell{Cell::Kind::Bool, double(value), {}, {}, {}});
    }
    void set_date_time(ss::row_t row, ss::col_t column, int year, int month, int day, int hour, int minute,
                       double second) override {
        // The seconds are added as milliseconds to keep their fraction: 12.5 becomes 12500.
        // Anything finer than a millisecond is dropped.
        const QDateTime when(QDate(year, month, day), QTime(hour, minute).addMSecs(qint64(second * 1000)));
        put(row, column, Cell{Cell::Kind::DateTime, 0, {}, when, {}});
    }
    // A format for a single cell makes the cell when it is missing, so formatted blanks count
    // towards the cell limit too.
    void set_format(ss::row_t row, ss::col_t column, size_t format) override { at(row, column).format = format; }
    // The range is just noted here, for spreadFormats to apply later. A format on a whole column
    // therefore makes no cells.
    void set_format(ss::row_t firstRow, ss::col_t firstColumn, ss::row_t lastRow, ss::col_t lastColumn,
                    size_t format) override {
        formatRanges.push_back({firstRow, lastRow, firstColumn, lastColumn, format});
    }
    void fill_down_cells(ss::row_t row, ss::col_t column, ss::row_t count) override {
        // This has to be a copy, not a reference, because at() in the loop may move the cells.
        // Value and format both go down: row 4 with a count of 3 fills rows 5, 6 and 7.
        const Cell copied = at(row, column);
        for (ss::row_t r = 1; r <= count; ++r) at(row + r, column) = copied;
    }
    ss::range_size_t get_sheet_size() const override {
        return {ss::row_t(References::kRows), ss::col_t(References::kColumns)};
    }

private:
    const Strings& strings_;
    qint64& cells_;
    Formula formula_;
};

void Formula::commit() {
    sheet_.put(row_, column_, result_);
}

// The factory liborcus asks for the objects it fills. It owns them all, and its sheets refer to
// its strings and counter, so they can be used only while it lives. store_ and pool_ must stay
// declared before styles_, whose constructor takes them.
class Workbook : public ss::iface::import_factory {
public:
    Workbook() : styles_(store_, pool_) {}

    std::vector<std::unique_ptr<Sheet>> sheets;
    Settings settings;

    const Styles& styles() const { return styles_; }

    ss::iface::import_global_settings* get_global_settings() override { return &settings; }
    ss::iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    ss::iface::import_styles* get_styles() override { return &styles_; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override {
        return &references_;
    }
    // Sheets are kept in the order they are appended; the index passed in is not used. Each is
    // allocated on its own, so the pointer given out stays good when the vector grows.
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override {
        sheets.push_back(
            std::make_unique<Sheet>(QString::fromUtf8(name.data(), qsizetype(name.size())), strings_, cells_));
        return sheets.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override {
        const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
        for (const std::unique_ptr<Sheet>& sheet : sheets) {
            if (sheet->name == wanted) return sheet.get();
        }
        return nullptr;
    }
    // The index counts appended sheets from 0. An unknown one gives null, as does an unknown name
    // in the overload above.
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override {
        return index >= 0 && size_t(index) < sheets.size() ? sheets[size_t(index)].get() : nullptr;
    }
    void finalize() override {}

private:
    ss::styles store_;
    orcus::string_pool pool_;
    Styles styles_;
    Strings strings_;
    References references_;
    qint64 cells_ = 0;
};

// Call this after the reading has ended, as it looks up the workbook's formats and origin date. A
// number goes through its format, and a text does if it has one. Booleans appear as TRUE or FALSE
// in every locale, and a DateTime cell is written in the locale's short form whatever format it
// names.
QString shownCell(const Cell& cell, const Workbook& book, const QLocale& locale) {
    switch (cell.kind) {
        case Cell::Kind::Empty:
            return {};
        case Cell::Kind::Text:
            return cell.format ? shownText(cell.text, book.styles().numberFormatOf(*cell.format)) : cell.text;
        case Cell::Kind::Bool:
            return cell.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case Cell::Kind::DateTime:
            return shownDateTime(cell.when, locale);
        case Cell::Kind::Number: {
            const NumberFormat format = cell.format ? book.styles().numberFormatOf(*cell.format) : NumberFormat{};
            return shownNumber(cell.number, format, book.settings.origin, locale);
        }
    }
    return {};
}

// The library's words, where it gave some, after ours.
ErrorInfo unreadable(const char* why) {
    ErrorInfo error = contentError(ContentError::InvalidValue);
    if (why && *why) error.description += QStringLiteral(" (") + QString::fromUtf8(why) + u')';
    return error;
}

// A format given to a range reaches the cells there that have none of their own.
void spreadFormats(Sheet& sheet) {
    for (const FormatRange& range : sheet.formatRanges) {
        // The loops stop at the cells that exist, so a range over a million rows costs no more
        // than the rows in use. Cells added after this has run would miss the format.
        for (ss::row_t r = range.firstRow; r <= range.lastRow && size_t(r) < sheet.rows.size(); ++r) {
            std::vector<Cell>& cells = sheet.rows[size_t(r)];
            for (ss::col_t c = range.firstColumn; c <= range.lastColumn && size_t(c) < cells.size(); ++c) {
                // Once filled in, the format counts as the cell's own, so where ranges overlap the
                // one given first stays.
                if (!cells[size_t(c)].format) cells[size_t(c)].format = range.format;
            }
        }
    }
}

// Reads an Excel workbook through liborcus, with the cells its model leaves out.
QList<ShownSheet> readXlsx(const std::string& path, const QLocale& locale) {
    // The second reading of the sheets runs beside liborcus's, which it does not depend on.
    std::future<QList<QList<XlsxLeftOutCell>>> leftOutCells =
        std::async(std::launch::async, [&path] { return readXlsxLeftOutCells(path); });
    Workbook book;
    orcus::orcus_xlsx reader(&book);
    // If this throws, the future's destructor waits for the second reading to end, so the path
    // that reading refers to is still there for it.
    reader.read_file(path);
    // Waits for the second reading, and throws here whatever it threw there.
    const QList<QList<XlsxLeftOutCell>> leftOut = leftOutCells.get();
    QList<ShownSheet> shown;
    for (size_t s = 0; s < book.sheets.size(); ++s) {
        Sheet& sheet = *book.sheets[s];
        ShownSheet kept{sheet.name, {}, 0, {}};
        // The two readings are matched by the sheet's position, so both must give the sheets in
        // the same order. A position the second one does not have yields an empty list.
        for (const XlsxLeftOutCell& cell : leftOut.value(qsizetype(s))) {
            if (cell.uncalculated) {
                // Never a number the formula did not give.
                if (kept.uncalculated.size() < ShownSheet::kMostUncalculated) kept.uncalculated << cellAddress(cell.row, cell.column);
                // The cell is emptied even when the list of addresses is already full; the bound
                // limits what is listed, not what is cleared. put keeps the cell's format.
                sheet.put(ss::row_t(cell.row), ss::col_t(cell.column), Cell{});
            } else if (sheet.at(ss::row_t(cell.row), ss::col_t(cell.column)).kind == Cell::Kind::Empty) {
                // A value that liborcus did give stays; the second reading's text goes only where
                // the cell is still empty.
                sheet.put(ss::row_t(cell.row), ss::col_t(cell.column), Cell{Cell::Kind::Text, 0, cell.text, {}, {}});
            }
        }
        // Comes after the cells above are filled in, because formats reach only cells that exist
        // by now.
        spreadFormats(sheet);
        kept.rows.reserve(qsizetype(sheet.rows.size()));
        for (const std::vector<Cell>& cells : sheet.rows) {
            QStringList values;
            for (const Cell& cell : cells) values << shownCell(cell, book, locale);
            while (!values.isEmpty() && values.last().isEmpty()) values.removeLast();
            // The widest row counts, measured after its trailing blanks are cut: "a", "", "b", ""
            // counts as 3.
            kept.columns = qMax(kept.columns, int(values.size()));
            kept.rows << values;
        }
        shown << kept;
    }
    return shown;
}

// Reads the workbook at path; throws what liborcus throws, and TooManyCells.
QList<ShownSheet> readWorkbook(const std::string& path, bool ods, const QLocale& locale) {
    QList<ShownSheet> sheets = ods ? readOdsCells(path, locale, SpreadsheetSource::kMostCells) : readXlsx(path, locale);
    // Rows after the last with a value are none of the sheet's.
    for (ShownSheet& sheet : sheets) {
        while (!sheet.rows.isEmpty() && sheet.rows.last().isEmpty()) sheet.rows.removeLast();
    }
    return sheets;
}

// How a trial read ends.
enum TrialRead { kRead = 0, kDamaged = 1, kTooLarge = 2 };

// Writes the number of sheets, then for each its name, rows, column count and uncalculated
// addresses. takenBack reads them in this same order, so a field added to one must be added to the
// other in the same place.
QByteArray handedBack(const QList<ShownSheet>& sheets) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(sheets.size());
    for (const ShownSheet& sheet : sheets) {
        out << sheet.name << sheet.rows << qint32(sheet.columns) << sheet.uncalculated;
    }
    return bytes;
}

// Gives nothing unless the bytes hold exactly the sheets they announce. Too few bytes set the
// stream's status, and bytes left over fail the atEnd check. An empty answer therefore counts as a
// failure, not as a workbook without sheets.
std::optional<QList<ShownSheet>> takenBack(const QByteArray& bytes) {
    QDataStream in(bytes);
    qint32 count = 0;
    in >> count;
    QList<ShownSheet> sheets;
    // Checking the status on each turn ends the loop at the first failed read, however large the
    // count is.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ShownSheet sheet;
        qint32 columns = 0;
        in >> sheet.name >> sheet.rows >> columns >> sheet.uncalculated;
        sheet.columns = columns;
        sheets << std::move(sheet);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
    return sheets;
}

// A workbook's entries are expanded whole into memory at the sizes they
// claim, so a small file may claim gigabytes: a child process whose memory
// is bounded reads it and hands its sheets back. A workbook whose damage it
// found is read here again only for the library's words on it.
std::variant<QList<ShownSheet>, ErrorInfo> readInChild(const std::string& path, bool ods, const QLocale& locale) {
    const ChildReadEnd end = childRead(
        [&](QByteArray& answer) {
            // Set before anything is read, so that the whole reading runs under the limit.
            limitChildMemory(kMostWorkbookMemory);
            try {
                answer = handedBack(readWorkbook(path, ods, locale));
            } catch (const TooManyCells&) {
                return int(kTooLarge);
            } catch (const std::bad_alloc&) {
                // bad_alloc is a std::exception too, so its handler has to stand before the
                // general one, or running out of memory would be reported as damage.
                return int(kTooLarge);
            } catch (const std::exception&) {
                return int(kDamaged);
            }
            return int(kRead);
        },
        kMostReadMilliseconds);
    if (end.startError) return systemError(end.startError);
    if (end.status == kTooLarge) return systemError(EFBIG);
    if (end.status == kRead) {
        // An answer that cannot be unpacked falls through to the next check, which refuses it as
        // not read to its end.
        if (std::optional<QList<ShownSheet>> sheets = takenBack(end.answer)) return *std::move(sheets);
    }
    // Covers any status other than the three of TrialRead as well. Past this line the child is
    // known to have caught an exception while reading.
    if (end.status != kDamaged) return unreadable("it could not be read to its end");
    try {
        // The sheets are thrown away; what matters is the exception and its text.
        readWorkbook(path, ods, locale);
    } catch (const TooManyCells&) {
        return systemError(EFBIG);
    } catch (const std::exception& error) {
        return unreadable(error.what());
    }
    // Reached when this second attempt succeeds although the child's failed. The workbook is still
    // refused, without further words.
    return unreadable(nullptr);
}

}  // namespace

// Goes by the last ending of the name in any case, so "Report.2024.XLSX" counts. The file itself
// is not looked at.
bool SpreadsheetSource::isSpreadsheet(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    return ending == QStringLiteral("ods") || ending == QStringLiteral("xlsx");
}

// Returns nothing on success and the error otherwise. The old sheets are dropped first, so after a
// failed open the source is empty rather than showing the workbook before.
std::optional<ErrorInfo> SpreadsheetSource::open(const QString& path, const QLocale& locale) {
    sheets_.clear();
    const QFileInfo file(path);
    if (!file.exists()) return systemError(ENOENT);
    if (!file.isFile()) return contentError(ContentError::NotAFile);
    if (!file.isReadable()) return systemError(EACCES);
    // A file of exactly 32 MiB still passes.
    if (file.size() > kLargestFile) return systemError(EFBIG);
    const std::string name = QFile::encodeName(path).toStdString();
    // Any ending other than "ods" is read as .xlsx, so callers should ask isSpreadsheet first.
    const bool ods = file.suffix().toLower() == QStringLiteral("ods");
    std::variant<QList<ShownSheet>, ErrorInfo> read = readInChild(name, ods, locale);
    if (ErrorInfo* refused = std::get_if<ErrorInfo>(&read)) return *refused;
    sheets_ = std::get<QList<ShownSheet>>(std::move(read));
    return std::nullopt;
}

QStringList SpreadsheetSource::sheets() const {
    QStringList names;
    for (const ShownSheet& sheet : sheets_) names << sheet.name;
    return names;
}

// Names are tried before numbers, so a sheet called "2" is found by its name even if it stands
// elsewhere. With the sheets "Costs" and "Sales", "2" gives index 1 and "3" gives nothing. Of two
// equal names the first is taken.
std::optional<int> SpreadsheetSource::sheetNamed(const QString& name) const {
    for (int i = 0; i < sheets_.size(); ++i) {
        if (sheets_[i].name == name) return i;
    }
    bool number = false;
    const int counted = name.toInt(&number);
    if (number && counted >= 1 && counted <= sheets_.size()) return counted - 1;
    return std::nullopt;
}

// value() gives a default sheet for an index out of range, so this returns 0 then. The accessors
// below do the same and return an empty list or the default column count instead of failing.
qint64 SpreadsheetSource::rowCount(int sheet) const {
    return sheets_.value(sheet).rows.size();
}

QStringList SpreadsheetSource::uncalculated(int sheet) const {
    return sheets_.value(sheet).uncalculated;
}

int SpreadsheetSource::columnCount(int sheet) const {
    return sheets_.value(sheet).columns;
}

// A row past the end gives an empty list. A row may hold fewer values than columnCount, so check
// its size before indexing.
QStringList SpreadsheetSource::row(int sheet, qint64 row) const {
    return sheets_.value(sheet).rows.value(row);
}

}  // namespace vorendo
