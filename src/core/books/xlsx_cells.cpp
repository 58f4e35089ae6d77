/*
 * Collects cells straight from a workbook's XML parts, sheet by sheet. The package's relationships
 * lead to the workbook part, whose own relationships turn the ids of its sheet elements into
 * archive entries. Each sheet's XML then drives a fresh SheetCells, which follows rows, cells and
 * their children as a small state machine and decides at a cell's end whether to keep it.
 */
#include "books/xlsx_cells.h"

#include <QHash>

#include "books/workbook_xml.h"

namespace vorendo {

namespace {

// Attributes by their local name: the parts here use each name once per element.
QString named(const XmlAttributes& attributes, std::string_view name) {
    for (const XmlAttribute& attribute : attributes) {
        if (attribute.name == name) return attribute.value;
    }
    return {};
}

QString folderOf(const QString& part) {
    // The slash stays on, so that a name can be appended directly: "xl/workbook.xml" gives "xl/",
    // and a part at the top gives an empty folder.
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship's target as an entry of the archive.
QString entryOf(const QString& target, const QString& folder) {
    return target.startsWith(u'/') ? target.mid(1) : folder + target;
}

struct Relationship {
    QString id, type, entry;
};

QList<Relationship> relationships(const WorkbookArchive& archive, const QString& part) {
    QList<Relationship> targets;
    // The relationships of "xl/workbook.xml" lie in "xl/_rels/workbook.xml.rels"; an empty part
    // gives "_rels/.rels", those of the package itself.
    const std::string rels = archive.part(
        (folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) + QStringLiteral(".rels"))
            .toStdString());
    if (rels.empty()) return targets;
    readXml(rels,
            {[&](std::string_view, std::string_view name, const XmlAttributes& a) {
                 if (name == "Relationship") {
                     targets.append({named(a, "Id"), named(a, "Type"), entryOf(named(a, "Target"), folderOf(part))});
                 }
             },
             {},
             {}});
    return targets;
}

// "I2" as row 1, column 8; false for anything else.
bool addressOf(const QString& address, qint64& row, int& column) {
    qsizetype i = 0;
    int letters = 0;
    for (; i < address.size() && address[i].isUpper() && address[i].unicode() < 128; ++i) {
        // Letters count in base 26 without a zero: "AA" is 1 × 26 + 1 = 27, so column 26 from
        // zero. Checking the limit at each letter also keeps a long run of letters from
        // overflowing the int.
        letters = letters * 26 + (address[i].unicode() - 'A' + 1);
        if (letters > 16384) return false;
    }
    bool number = false;
    const qint64 digits = address.mid(i).toLongLong(&number);
    if (letters == 0 || !number || digits < 1 || digits > 1048576) return false;
    row = digits - 1;
    column = letters - 1;
    return true;
}

// The state of one sheet while its XML is read; it must start fresh for each sheet, as the
// positions carry on from the last row and cell.
class SheetCells {
public:
    QList<XlsxLeftOutCell> cells;

    void start(std::string_view name, const XmlAttributes& a) {
        if (name == "row") {
            bool number = false;
            const qint64 given = named(a, "r").toLongLong(&number);
            // A row without a usable number follows the one before; row_ starts at -1, so a first
            // such row is row 0.
            row_ = number && given >= 1 ? given - 1 : row_ + 1;
            column_ = -1;
        } else if (name == "c") {
            qint64 row = row_;
            int column = column_ + 1;
            // addressOf leaves both values alone when it fails, so a cell without an address takes
            // the column after its neighbour: after "I2" comes column 9.
            if (addressOf(named(a, "r"), row, column)) row_ = row;
            column_ = column;
            type_ = named(a, "t");
            formula_ = valued_ = false;
            value_.clear();
            inValue_ = inText_ = false;
            phonetic_ = 0;
        } else if (name == "f") {
            formula_ = true;
        } else if (name == "v") {
            valued_ = inValue_ = true;
        } else if (name == "rPh") {
            ++phonetic_;
        } else if (name == "t" && type_ == QStringLiteral("inlineStr") && phonetic_ == 0) {
            // Text inside rPh is a reading aid printed beside the string, not part of the cell's
            // value, so it is kept out.
            inText_ = true;
        }
    }
    void end(std::string_view name) {
        if (name == "v") {
            inValue_ = false;
        } else if (name == "t") {
            inText_ = false;
        } else if (name == "rPh") {
            --phonetic_;
        } else if (name == "c") {
            if (type_ == QStringLiteral("inlineStr")) {
                // The order of these tests matters: a formula of type "str" without a v element
                // has to count as uncalculated, not as an empty text.
                cells.append({row_, column_, false, value_});
            } else if (formula_ && !valued_) {
                cells.append({row_, column_, true, {}});
            } else if (type_ == QStringLiteral("str") || type_ == QStringLiteral("e")) {
                cells.append({row_, column_, false, value_});
            }
        }
    }
    void characters(std::string_view text) {
        // The parser may deliver one text in several pieces, so they are appended.
        if (inValue_ || inText_) value_ += QString::fromUtf8(text.data(), qsizetype(text.size()));
    }

private:
    qint64 row_ = -1;
    int column_ = -1;
    QString type_;
    QString value_;
    bool formula_ = false;
    bool valued_ = false;
    bool inValue_ = false;
    bool inText_ = false;
    int phonetic_ = 0;
};

}  // namespace

QList<QList<XlsxLeftOutCell>> readXlsxLeftOutCells(const std::string& path) {
    const WorkbookArchive archive(path);
    QString workbook = QStringLiteral("xl/workbook.xml");
    for (const Relationship& relationship : relationships(archive, QString())) {
        if (relationship.type.endsWith(QStringLiteral("/officeDocument"))) workbook = relationship.entry;
    }
    QHash<QString, QString> targets;
    for (const Relationship& relationship : relationships(archive, workbook)) {
        targets[relationship.id] = relationship.entry;
    }
    QStringList sheets;
    readXml(archive.part(workbook.toStdString()),
            {[&](std::string_view, std::string_view name, const XmlAttributes& a) {
                 // An id without a relationship adds an empty name, which keeps the sheet's place
                 // in the list.
                 if (name == "sheet") sheets << targets.value(named(a, "id"));
             },
             {},
             {}});
    QList<QList<XlsxLeftOutCell>> leftOut;
    for (const QString& sheet : sheets) {
        SheetCells cells;
        const std::string xml = sheet.isEmpty() ? std::string() : archive.part(sheet.toStdString());
        if (!xml.empty()) {
            readXml(xml,
                    {[&](std::string_view, std::string_view name, const XmlAttributes& a) { cells.start(name, a); },
                     [&](std::string_view, std::string_view name) { cells.end(name); },
                     [&](std::string_view text) { cells.characters(text); }});
        }
        // A sheet whose part is absent still adds an empty list, so that an index here matches the
        // workbook's order of sheets.
        leftOut << cells.cells;
    }
    return leftOut;
}

}  // namespace vorendo
