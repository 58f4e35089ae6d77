/*
 * Turns the XML of an OpenDocument spreadsheet into rows of displayed texts in one streaming pass
 * over each part. readOdsCells sends the parser's events to NumberStyles and CellStyles, which
 * gather format codes and style links by name, and to Content, which builds the sheets. At a
 * cell's end, Content follows the cell's style to a format code and formats the stored value with
 * it. Empty cells and rows are held back as counts until something filled follows them, so repeat
 * counts cost nothing for blank space. Styles have to arrive before the cells that use them.
 */
#include "books/ods_cells.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <optional>
#include <stdexcept>

#include "books/spreadsheet_number.h"
#include "books/workbook_xml.h"

namespace vorendo {

namespace {

constexpr std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kStyle = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr std::string_view kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kNumber = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0";
constexpr std::string_view kCalc = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

// Repeat counts are cut to these bounds, which also keeps the int arithmetic on columns from
// overflowing.
constexpr qint64 kMostRows = 1048576;
constexpr int kMostColumns = 16384;

// Every character of an ODS style's text, as a literal of a format code.
QString literalCode(const QString& text, bool percent) {
    QString code;
    for (const QChar c : text) {
        if (!(percent && c == u'%')) code += u'\\';
        code += c;
    }
    return code;
}

QString repeated(QChar c, int times) {
    return QString(qMax(0, times), c);
}

// ODS number styles, turned into the format codes the formatter reads.
class NumberStyles {
public:
    // An element whose name ends in "-style" opens a style, and the elements up to its end append
    // their piece to that style's code in document order. A later style of the same name starts
    // its code afresh, so one in content.xml replaces one read from styles.xml.
    void start(std::string_view ns, std::string_view name, const XmlAttributes& a) {
        if (ns == kNumber && name.size() > 6 && name.substr(name.size() - 6) == "-style") {
            current_ = attributeOf(a, kStyle, "name");
            percent_ = name == "percentage-style";
            // A style that does not truncate on overflow lets hours run past a day; its hours are
            // written in brackets, as "[hh]".
            elapsed_ = attributeOf(a, kNumber, "truncate-on-overflow") == QStringLiteral("false");
            codes_[current_].clear();
            return;
        }
        if (current_.isEmpty()) return;
        const bool long_ = attributeOf(a, kNumber, "style") == QStringLiteral("long");
        QString& code = codes_[current_];
        if (ns == kStyle && name == "map") {
            // The condition is only noted here and resolved in codeOf, so the style it applies may
            // be defined before or after this one.
            maps_[current_].append({attributeOf(a, kStyle, "condition"), attributeOf(a, kStyle, "apply-style-name")});
        } else if (ns != kNumber) {
            return;
        } else if (name == "number" || name == "scientific-number") {
            const QString leading = attributeOf(a, kNumber, "min-integer-digits");
            const int integers = leading.isEmpty() ? 1 : leading.toInt();
            const bool grouped = attributeOf(a, kNumber, "grouping") == QStringLiteral("true");
            // Without decimal places the number has as many as it needs, as "General" does.
            if (!hasAttribute(a, kNumber, "decimal-places") && !grouped && integers <= 1 && name == "number") {
                code += QStringLiteral("General");
                return;
            }
            const int decimals = attributeOf(a, kNumber, "decimal-places").toInt();
            const QString least = attributeOf(a, kNumber, "min-decimal-places");
            // Places up to the minimum are fixed zeros and the rest optional: 4 decimal places
            // with a minimum of 2 give ".00##". Without a minimum, all places are fixed.
            const int fixed = least.isEmpty() ? decimals : qMin(decimals, least.toInt());
            if (grouped) {
                // The code needs a full group of three after the comma: 1 integer digit gives
                // "#,##0", 3 give "#,000", and from 4 on the zeros alone fill the group, as in
                // "#,0000".
                code += integers >= 4 ? QStringLiteral("#,") + repeated(u'0', integers)
                                      : QStringLiteral("#,") + repeated(u'#', 3 - integers) + repeated(u'0', integers);
            } else {
                code += integers > 0 ? repeated(u'0', integers) : QStringLiteral("#");
            }
            if (decimals > 0) code += u'.' + repeated(u'0', fixed) + repeated(u'#', decimals - fixed);
            if (name == "scientific-number") {
                // A missing digit count reads as 0 and is raised to 1, since the exponent needs at
                // least one digit.
                code += QStringLiteral("E+") +
                        repeated(u'0', qMax(1, attributeOf(a, kNumber, "min-exponent-digits").toInt()));
            }
        } else if (name == "text" || name == "currency-symbol") {
            // The literal itself comes through characters(), which takes text only while this flag
            // is set; white space between the style's other elements is thereby left out of the
            // code.
            inText_ = true;
        } else if (name == "text-content") {
            code += u'@';
        } else if (name == "day") {
            code += long_ ? QStringLiteral("dd") : QStringLiteral("d");
        } else if (name == "month") {
            const bool textual = attributeOf(a, kNumber, "textual") == QStringLiteral("true");
            code += textual ? (long_ ? QStringLiteral("mmmm") : QStringLiteral("mmm"))
                            : (long_ ? QStringLiteral("mm") : QStringLiteral("m"));
        } else if (name == "year") {
            code += long_ ? QStringLiteral("yyyy") : QStringLiteral("yy");
        } else if (name == "day-of-week") {
            code += long_ ? QStringLiteral("dddd") : QStringLiteral("ddd");
        } else if (name == "hours") {
            const QString hours = long_ ? QStringLiteral("hh") : QStringLiteral("h");
            code += elapsed_ ? u'[' + hours + u']' : hours;
        } else if (name == "minutes") {
            // Minutes and months share the letters "m" and "mm", so only their place among the
            // other codes tells them apart.
            code += long_ ? QStringLiteral("mm") : QStringLiteral("m");
        } else if (name == "seconds") {
            code += long_ ? QStringLiteral("ss") : QStringLiteral("s");
            const int decimals = attributeOf(a, kNumber, "decimal-places").toInt();
            if (decimals > 0) code += u'.' + repeated(u'0', decimals);
        } else if (name == "am-pm") {
            code += QStringLiteral("AM/PM");
        }
    }
    void end(std::string_view ns, std::string_view name) {
        if (ns != kNumber) return;
        if (name == "text" || name == "currency-symbol") {
            inText_ = false;
        } else if (name.size() > 6 && name.substr(name.size() - 6) == "-style") {
            // With no current style, start() and characters() ignore what follows until the next
            // style opens.
            current_.clear();
        }
    }
    void characters(std::string_view text) {
        if (inText_ && !current_.isEmpty()) {
            codes_[current_] += literalCode(QString::fromUtf8(text.data(), qsizetype(text.size())), percent_);
        }
    }

    // A style's code with the sections its conditions give to positive, negative and zero values.
    QString codeOf(const QString& style) const {
        const QString own = codes_.value(style);
        QString positive, zero;
        for (const Map& map : maps_.value(style)) {
            // Blanks are dropped so that "value() >= 0" and "value()>=0" match alike.
            const QString condition = QString(map.condition).remove(u' ');
            const QString applied = codes_.value(map.style);
            if (condition == QStringLiteral("value()>=0") || condition == QStringLiteral("value()>0")) {
                positive = applied;
            } else if (condition == QStringLiteral("value()=0")) {
                zero = applied;
            }
        }
        // The sections go in the order positive, negative, zero. A style with the code "-0.00"
        // that maps "value()>=0" to a style with "0.00" gives "0.00;-0.00": its own code serves
        // the values the condition leaves over. Without a positive section the own code stands
        // alone.
        if (positive.isEmpty()) return own;
        return positive + u';' + own + (zero.isEmpty() ? QString() : u';' + zero);
    }

private:
    struct Map {
        QString condition;
        QString style;
    };
    QHash<QString, QString> codes_;
    QHash<QString, QList<Map>> maps_;
    // Name of the style being read; empty between styles.
    QString current_;
    bool percent_ = false;
    bool elapsed_ = false;
    bool inText_ = false;
};

// Cell styles and the number styles they name, through their parents.
class CellStyles {
public:
    void start(std::string_view ns, std::string_view name, const XmlAttributes& a) {
        // Styles of other families, such as columns and rows, are skipped, as their names may
        // coincide with those of cell styles.
        if (ns != kStyle || name != "style" || attributeOf(a, kStyle, "family") != QStringLiteral("table-cell")) return;
        const QString style = attributeOf(a, kStyle, "name");
        dataStyles_[style] = attributeOf(a, kStyle, "data-style-name");
        parents_[style] = attributeOf(a, kStyle, "parent-style-name");
    }
    QString dataStyleOf(QString style) const {
        // The nearest style that names a number style wins, so a cell style overrides its parents.
        // The bound on the depth ends the walk even when parents refer to each other in a circle.
        for (int depth = 0; depth < 16 && !style.isEmpty(); ++depth) {
            const QString data = dataStyles_.value(style);
            if (!data.isEmpty()) return data;
            style = parents_.value(style);
        }
        return {};
    }

private:
    QHash<QString, QString> dataStyles_;
    QHash<QString, QString> parents_;
};

// "2019-03-07" or "2019-03-07T18:00:00.5", in days from the origin.
std::optional<double> daysOf(const QString& value, const QDate& origin) {
    const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    double days = double(origin.daysTo(date));
    // Past eleven characters there is a time after the "T". With the origin 1899-12-30,
    // "2019-03-07T18:00:00" gives 43531 days plus 0.75; a time that cannot be read leaves the
    // whole days.
    if (value.size() > 11) {
        const QTime time = QTime::fromString(value.mid(11), Qt::ISODateWithMs);
        if (time.isValid()) days += time.msecsSinceStartOfDay() / 86400000.0;
    }
    return days;
}

// "PT12H30M15S", as a fraction of a day.
std::optional<double> durationOf(const QString& value) {
    static const QRegularExpression duration(
        QStringLiteral("^(-)?P(?:(\\d+)D)?T?(?:(\\d+)H)?(?:(\\d+)M)?(?:([\\d.]+)S)?$"));
    const QRegularExpressionMatch match = duration.match(value);
    if (!match.hasMatch()) return std::nullopt;
    // Parts left out are captured as empty and count as 0. "PT12H30M15S" is 45015 seconds, about
    // 0.521 of a day, and "PT36H" gives 1.5, as hours may exceed a day. Durations in years or
    // months do not match the pattern.
    const double seconds = match.captured(2).toDouble() * 86400 + match.captured(3).toDouble() * 3600 +
                           match.captured(4).toDouble() * 60 + match.captured(5).toDouble();
    return (match.captured(1).isEmpty() ? 1 : -1) * seconds / 86400.0;
}

int countOf(const XmlAttributes& a, std::string_view name, int most) {
    const QString given = attributeOf(a, kTable, name);
    if (given.isEmpty()) return 1;
    // A missing count means 1, and zero, negative or unreadable counts are raised to 1, so a cell
    // or row present in the file occurs at least once.
    return qBound(1, given.toInt(), most);
}

// Builds the sheets from the same event stream that feeds the styles. A row collects its cells in
// row_, and endRow appends it to the last sheet as often as it repeats. It keeps references to the
// style collectors and the locale, which must outlive it; styles added to them while it runs are
// visible to it.
class Content {
public:
    Content(const NumberStyles& numbers, const CellStyles& cells, const QLocale& locale, qint64 mostCells)
        : numbers_(numbers), cellStyles_(cells), locale_(locale), mostCells_(mostCells) {}

    QList<ShownSheet> sheets;

    void start(std::string_view ns, std::string_view name, const XmlAttributes& a) {
        // A note sits inside its cell and has paragraphs of its own; while one is open, its
        // elements and text are skipped, or they would join the cell's text.
        if (ns == kOffice && name == "annotation") ++annotations_;
        if (annotations_ > 0) return;
        if (ns == kTable && name == "null-date") {
            const QDate date = QDate::fromString(attributeOf(a, kTable, "date-value").left(10), Qt::ISODate);
            // Counts for the date cells read after it; without a valid date the default origin
            // stays.
            if (date.isValid()) origin_ = date;
        } else if (ns == kTable && name == "table") {
            sheets.append({attributeOf(a, kTable, "name"), {}, 0, {}});
            columnStyles_.clear();
            // Drops the previous sheet's trailing empty rows, which would otherwise be put before
            // the first filled row of this one.
            emptyRows_ = 0;
        } else if (ns == kTable && name == "table-column") {
            const int count = countOf(a, "number-columns-repeated", kMostColumns);
            const QString style = attributeOf(a, kTable, "default-cell-style-name");
            // The styles are laid out one per column, so that a cell can look up its default by
            // its column number.
            for (int i = 0; i < count && columnStyles_.size() < kMostColumns; ++i) columnStyles_ << style;
        } else if (ns == kTable && name == "table-row") {
            rowRepeats_ = countOf(a, "number-rows-repeated", int(kMostRows));
            row_.clear();
            emptyCells_ = 0;
        } else if (ns == kTable && (name == "table-cell" || name == "covered-table-cell")) {
            // The attributes are kept until the end tag, because the value shown may depend on the
            // text that comes between.
            cell_ = a;
            text_.clear();
            paragraphs_ = 0;
            inCell_ = true;
        } else if (inCell_ && ns == kText && name == "p") {
            // The line break goes before the second and later paragraphs, so the text does not end
            // in one.
            if (paragraphs_++ > 0) text_ += u'\n';
        } else if (inCell_ && ns == kText && name == "s") {
            // One element stands for a run of blanks. A missing count reads as 0 and becomes 1,
            // and the upper bound keeps a huge count from filling memory.
            text_ += QString(qBound(1, attributeOf(a, kText, "c").toInt(), 1000), u' ');
        } else if (inCell_ && ns == kText && name == "tab") {
            text_ += u'\t';
        } else if (inCell_ && ns == kText && name == "line-break") {
            text_ += u'\n';
        }
    }

    void end(std::string_view ns, std::string_view name) {
        if (ns == kOffice && name == "annotation") {
            // This comes before the check below, which returns while a note is open and would
            // leave the count raised for good.
            --annotations_;
            return;
        }
        if (annotations_ > 0 || ns != kTable || sheets.isEmpty()) return;
        if (name == "table-cell" || name == "covered-table-cell") {
            inCell_ = false;
            endCell();
        } else if (name == "table-row") {
            endRow();
        } else if (name == "table") {
            ShownSheet& sheet = sheets.last();
            // Rows end at their last filled cell and so differ in length; the sheet is as wide as
            // its longest.
            for (const QStringList& row : sheet.rows) sheet.columns = qMax(sheet.columns, int(row.size()));
        }
    }

    void characters(std::string_view text) {
        if (inCell_ && annotations_ == 0) text_ += QString::fromUtf8(text.data(), qsizetype(text.size()));
    }

private:
    // Called before the cells are appended, so the limit takes effect before the memory is used.
    // The count runs on across all sheets and is not reset for a new one.
    void take(qint64 cells) {
        cells_ += cells;
        if (cells_ > mostCells_) throw TooManyCells{};
    }

    QString shown(int column) {
        const QString type = attributeOf(cell_, kOffice, "value-type");
        QString style = attributeOf(cell_, kTable, "style-name");
        // A cell without a style of its own takes its column's default; a column beyond the
        // declared ones gives an empty name and thus no format code.
        if (style.isEmpty()) style = columnStyles_.value(column);
        const QString code = numbers_.codeOf(cellStyles_.dataStyleOf(style));
        // A formula's error ("#DIV/0!") is stored as a number, the error only in the text shown.
        if (attributeOf(cell_, kCalc, "value-type") == QStringLiteral("error")) return text_;
        auto number = [&](double value) { return shownNumber(value, {std::nullopt, code}, origin_, locale_); };
        if (type == QStringLiteral("float") || type == QStringLiteral("percentage") ||
            type == QStringLiteral("currency")) {
            return number(attributeOf(cell_, kOffice, "value").toDouble());
        }
        if (type == QStringLiteral("date")) {
            const QString value = attributeOf(cell_, kOffice, "date-value");
            const std::optional<double> days = daysOf(value, origin_);
            if (!days) return text_;
            // With a format code the date goes through the formatter as a day number; without one
            // it is written in the locale's own form.
            if (!code.isEmpty()) return number(*days);
            QDateTime when = QDateTime::fromString(value, Qt::ISODate);
            // daysOf has already found a valid date in the first ten characters, so this falls
            // back to that date at midnight.
            if (!when.isValid()) when = QDateTime(QDate::fromString(value.left(10), Qt::ISODate), QTime(0, 0));
            return shownDateTime(when, locale_);
        }
        if (type == QStringLiteral("time")) {
            const std::optional<double> day = durationOf(attributeOf(cell_, kOffice, "time-value"));
            if (!day) return text_;
            return shownNumber(*day, {std::nullopt, code.isEmpty() ? QStringLiteral("hh:mm:ss") : code}, origin_,
                               locale_);
        }
        if (type == QStringLiteral("boolean")) {
            return attributeOf(cell_, kOffice, "boolean-value") == QStringLiteral("true") ? QStringLiteral("TRUE")
                                                                                          : QStringLiteral("FALSE");
        }
        if (type == QStringLiteral("string") && hasAttribute(cell_, kOffice, "string-value")) {
            return attributeOf(cell_, kOffice, "string-value");
        }
        return text_;
    }

    void endCell() {
        const int count = countOf(cell_, "number-columns-repeated", kMostColumns);
        // Held-back empty cells are not in row_ yet but do take up columns. After "a" and three
        // empty cells, row_ has 1 entry and emptyCells_ is 3, so the next cell is in column 4,
        // counted from 0.
        const int column = int(row_.size()) + emptyCells_;
        const QString value = shown(column);
        // A formula with neither a value type nor a text has no stored result. Its address is
        // noted for each repeat of the row, up to the sheet's limit, as the empty value alone
        // would look like a blank cell.
        const bool uncalculated = attributeOf(cell_, kOffice, "value-type").isEmpty() &&
                                  hasAttribute(cell_, kTable, "formula") && text_.isEmpty();
        if (uncalculated) {
            ShownSheet& sheet = sheets.last();
            const qint64 row = sheet.rows.size() + emptyRows_;
            for (int r = 0; r < rowRepeats_ && sheet.uncalculated.size() < ShownSheet::kMostUncalculated; ++r) {
                sheet.uncalculated << cellAddress(row + r, column);
            }
        }
        if (value.isEmpty()) {
            // Nothing is appended yet: if no filled cell follows in this row, these cells vanish
            // with the next row's start.
            emptyCells_ = qMin(emptyCells_ + count, kMostColumns);
            return;
        }
        if (column + count > kMostColumns) return;
        // The row will be appended rowRepeats_ times, so its cells are counted that often now. The
        // product needs 64 bits: 16384 columns times 1048576 rows is beyond an int.
        take(qint64(emptyCells_ + count) * rowRepeats_);
        for (int i = 0; i < emptyCells_; ++i) row_ << QString();
        emptyCells_ = 0;
        for (int i = 0; i < count; ++i) row_ << value;
    }

    // Empty rows count only when a row with a value follows them, so that the
    // sheet's empty rest, stored as one row repeated a million times, takes nothing.
    void endRow() {
        ShownSheet& sheet = sheets.last();
        if (row_.isEmpty()) {
            emptyRows_ = qMin(emptyRows_ + rowRepeats_, kMostRows);
            return;
        }
        if (sheet.rows.size() + emptyRows_ + rowRepeats_ > kMostRows) return;
        // An empty row between filled ones counts as one cell, so large gaps also use up the
        // limit.
        take(emptyRows_);
        for (qint64 i = 0; i < emptyRows_; ++i) sheet.rows.append(QStringList());
        emptyRows_ = 0;
        for (int i = 0; i < rowRepeats_; ++i) sheet.rows.append(row_);
    }

    const NumberStyles& numbers_;
    const CellStyles& cellStyles_;
    const QLocale& locale_;
    const qint64 mostCells_;
    qint64 cells_ = 0;
    // The day that number 0 stands for, unless the document names another; 1900-01-01 is then day
    // 2.
    QDate origin_{1899, 12, 30};
    QStringList columnStyles_;
    QStringList row_;
    int rowRepeats_ = 1;
    int emptyCells_ = 0;
    qint64 emptyRows_ = 0;
    XmlAttributes cell_;
    QString text_;
    int paragraphs_ = 0;
    bool inCell_ = false;
    int annotations_ = 0;
};

}  // namespace

QList<ShownSheet> readOdsCells(const std::string& path, const QLocale& locale, qint64 mostCells) {
    const WorkbookArchive archive(path);
    NumberStyles numbers;
    CellStyles cells;
    const std::string styles = archive.part("styles.xml");
    const std::string content = archive.part("content.xml");
    // styles.xml may be empty, but without content.xml there are no sheets to read.
    if (content.empty()) throw std::runtime_error("no content.xml");
    const XmlEvents styleEvents{[&](std::string_view ns, std::string_view name, const XmlAttributes& a) {
                                    numbers.start(ns, name, a);
                                    cells.start(ns, name, a);
                                },
                                [&](std::string_view ns, std::string_view name) { numbers.end(ns, name); },
                                [&](std::string_view text) { numbers.characters(text); }};
    // Read first, as cell styles in content.xml may name parents and number styles defined here.
    if (!styles.empty()) readXml(styles, styleEvents);
    // The automatic styles come before the body, so every style is known by the first cell.
    Content sheets(numbers, cells, locale, mostCells);
    // Each event reaches the style collectors before the sheets, and both work from the one pass,
    // so content.xml is not parsed twice.
    readXml(content, {[&](std::string_view ns, std::string_view name, const XmlAttributes& a) {
                          styleEvents.start(ns, name, a);
                          sheets.start(ns, name, a);
                      },
                      [&](std::string_view ns, std::string_view name) {
                          numbers.end(ns, name);
                          sheets.end(ns, name);
                      },
                      [&](std::string_view text) {
                          numbers.characters(text);
                          sheets.characters(text);
                      }});
    return sheets.sheets;
}

}  // namespace vorendo
