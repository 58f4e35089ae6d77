/*
 * Turns gLabels template XML into sheet formats, either a whole set of files grouped into
 * libraries or the single template a document embeds. Both routes first parse the XML into plain
 * Template records with lengths already in millimetres. They then find the record that holds the
 * geometry, resolve its page through paperOf() and build the format in formatOf(). A step that
 * cannot succeed returns its reason as text in place of a value; the import counts these reasons
 * and goes on, while the single sheet hands the reason back. Sources are pointers into vectors of
 * templates, so those vectors must be complete before a pointer is taken.
 */
#include "printing/glabels_templates.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "document/code_page.h"
#include "document/text_routines.h"
#include "printing/format_limits.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// A page in millimetres. The name ends up in the library's file name and description; a default
// one, with zero sides, stands for a paper that was not found.
struct PaperSize {
    QString name;
    double width = 0;
    double height = 0;
};

// A grid of equal labels: nx across and ny down, the first at x0, y0. dx and dy are pitches from
// one label's start to the next, not the gaps between them, so formatOf() subtracts the label's
// size.
struct Layout {
    int nx = 0;
    int ny = 0;
    double x0 = 0;
    double y0 = 0;
    double dx = 0;
    double dy = 0;
};

struct TemplateLabel {
    QString shape;  // the element name: Label-rectangle, Label-round, Label-ellipse, Label-cd, ...
    // Kept raw, since which attributes matter depends on the shape: a rectangle has width and
    // height, a round label a radius.
    QXmlStreamAttributes attributes;
    QVector<Layout> layouts;
};

struct Template {
    QString brand;
    QString part;
    // An id looked up in the paper sizes, or "Other" when the template gives its own width and
    // height.
    QString size;
    // The part, of the same brand, whose labels and paper this template shares; empty when it
    // stands on its own.
    QString equiv;
    QString description;
    double pageWidth = 0;  // size "Other"
    double pageHeight = 0;
    QVector<TemplateLabel> labels;
};

// A missing attribute and an unreadable one both come out as 0. Margins may be 0; label and paper
// sizes of 0 are refused later, in formatOf() and paperOf().
double length(const QXmlStreamAttributes& attributes, const char* name) {
    return glabelsLengthMm(attributes.value(QLatin1String(name)).toString()).value_or(0);
}

// "file:line: reason" when the file could not be opened or parsed to its end.
std::optional<QString> readFailure(const QString& path, const QFile& file, const QXmlStreamReader& xml) {
    // Callers do not test open() themselves. An unopened file is told apart here first, so its own
    // reason is given rather than the reader's.
    if (!file.isOpen()) return path + QStringLiteral(": ") + file.errorString();
    if (!xml.hasError()) return std::nullopt;
    return QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
}

// Papers by id. Those read before an XML error are kept although the failure is noted, and a
// repeated id takes the last entry.
QMap<QString, PaperSize> readPaperSizes(const QString& path, QStringList& failures) {
    QMap<QString, PaperSize> sizes;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Paper-size")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        QString name = a.value(QLatin1String("_name")).toString();
        if (name.isEmpty()) name = a.value(QLatin1String("name")).toString();
        sizes.insert(a.value(QLatin1String("id")).toString(), {name, length(a, "width"), length(a, "height")});
    }
    if (auto failure = readFailure(path, file, xml)) failures << *failure;
    return sizes;
}

// The templates of an XML text: a templates file, or one template alone.
QVector<Template> readTemplates(QXmlStreamReader& xml) {
    QVector<Template> templates;
    // Both pointers reach into vectors that may move when they grow, so each is set again right
    // after an append and cleared at its element's end. Label and Layout elements outside their
    // parent are thereby ignored.
    Template* current = nullptr;
    TemplateLabel* label = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("Template")) {
                Template t;
                t.brand = a.value(QLatin1String("brand")).toString();
                t.part = a.value(QLatin1String("part")).toString();
                t.size = a.value(QLatin1String("size")).toString();
                t.equiv = a.value(QLatin1String("equiv")).toString();
                t.description = a.value(QLatin1String("_description")).toString();
                if (t.description.isEmpty()) t.description = a.value(QLatin1String("description")).toString();
                t.pageWidth = length(a, "width");
                t.pageHeight = length(a, "height");
                templates.append(t);
                current = &templates.last();
            } else if (current && xml.name().startsWith(QLatin1String("Label-"))) {
                // Any Label- element is recorded, also a shape the format cannot hold, so that
                // formatOf() can name that shape in its reason.
                current->labels.append({xml.name().toString(), a, {}});
                label = &current->labels.last();
            } else if (label && xml.name() == QLatin1String("Layout")) {
                // A count that is missing or not a number becomes 0, which formatOf() refuses.
                label->layouts.append({a.value(QLatin1String("nx")).toInt(), a.value(QLatin1String("ny")).toInt(),
                                       length(a, "x0"), length(a, "y0"), length(a, "dx"), length(a, "dy")});
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("Template")) current = nullptr;
            if (xml.name().startsWith(QLatin1String("Label-"))) label = nullptr;
        }
    }
    return templates;
}

// Unlike the paper sizes, a file with an error gives nothing at all: the templates parsed before
// the error are dropped, as the last one may lack labels or layouts.
QVector<Template> readTemplates(const QString& path, QStringList& failures) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QVector<Template> templates = readTemplates(xml);
    if (auto failure = readFailure(path, file, xml)) {
        failures << *failure;
        return {};
    }
    return templates;
}

// Millimetres as the sheets are published: at most two decimals, no trailing zeros.
QString mmText(double mm) {
    // 101.6 is first written "101.60" and then loses its zero; 210 is written "210.00" and loses
    // the point as well. The zeros before the point stay, because the pattern must reach the end
    // of the text.
    return QString::number(std::round(mm * 100) / 100, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Rounds to a thousandth of a millimetre before narrowing, so that noise from unit conversion does
// not reach the stored float.
float single(double mm) {
    return static_cast<float>(std::round(mm * 1000) / 1000);
}

// The width counts bytes as the code page encodes them, not characters, so the text is encoded
// again after each character taken off its end.
QString fitting(const QString& text, int width) {
    QString cut = text;
    while (codepage::encode(cut).size() > width) cut.chop(1);
    return cut;
}

// Lengths closer than this are the same length.
constexpr double kSameLengthMm = 0.001;

// The format of a template's one label and layout, or the reason it has none.
std::variant<SheetFormat, QString> formatOf(const Template& t, const Template& source) {
    // t gives only the name, source the geometry. They differ for an equivalent, which keeps its
    // own part number on the other's labels.
    if (source.labels.size() != 1) return QStringLiteral("more than one label shape");
    const TemplateLabel& label = source.labels.first();
    if (label.layouts.isEmpty()) return QStringLiteral("no layout");
    if (label.layouts.size() > 1) return QStringLiteral("more than one layout");
    const Layout& layout = label.layouts.first();
    const QXmlStreamAttributes& a = label.attributes;

    SheetFormat f = blankSheetFormat();
    QString size;
    if (label.shape == QLatin1String("Label-rectangle") || label.shape == QLatin1String("Label-ellipse")) {
        // Sizes are rounded before the text is made from them, so the text describes the size that
        // is stored.
        f.labelWidth = single(length(a, "width"));
        f.labelHeight = single(length(a, "height"));
        const bool ellipse = label.shape == QLatin1String("Label-ellipse");
        f.shapeCode = ellipse ? QStringLiteral("1") : QStringLiteral("0");
        f.roundedCorners = !ellipse && length(a, "round") > 0 ? QStringLiteral("1") : QStringLiteral("0");
        size = mmText(f.labelWidth) + QStringLiteral(" x ") + mmText(f.labelHeight) + QStringLiteral(" mm");
    } else if (label.shape == QLatin1String("Label-round")) {
        f.labelWidth = f.labelHeight = single(2 * length(a, "radius"));
        f.shapeCode = QStringLiteral("1");
        size = QStringLiteral("Ø ") + mmText(f.labelWidth) + QStringLiteral(" mm");
    } else if (label.shape == QLatin1String("Label-cd")) {
        // A disc with its own width or height is cut down from the full circle, so these replace
        // the diameter where given; the size text still states the diameter. The hole takes the
        // nearer of the two known ones: 29 is halfway between 17 and 41, so a 20 mm hole gives
        // "3".
        const double diameter = 2 * length(a, "radius");
        const double width = length(a, "width");
        const double height = length(a, "height");
        f.labelWidth = single(width > 0 ? width : diameter);
        f.labelHeight = single(height > 0 ? height : diameter);
        // The two centre holes the format knows: 41 mm and 17 mm.
        f.shapeCode = 2 * length(a, "hole") >= 29 ? QStringLiteral("2") : QStringLiteral("3");
        size = QStringLiteral("CD Ø ") + mmText(diameter) + QStringLiteral(" mm");
    } else {
        return QStringLiteral("shape the format cannot hold (") + label.shape + u')';
    }
    // Sizes that were absent, unreadable or rounded down to nothing arrive here as 0.
    if (!(f.labelWidth > 0 && f.labelHeight > 0) || layout.nx < 1 || layout.ny < 1) {
        return QStringLiteral("no size or layout");
    }
    f.columns = static_cast<float>(layout.nx);
    f.rows = static_cast<float>(layout.ny);
    f.labelsPerSheet = f.rows * f.columns;
    f.leftMargin = single(layout.x0);
    f.topMargin = single(layout.y0);
    // A pitch written in other units than the size may differ from it by a rounding: that is no gap.
    const auto gap = [](double pitch, float size) {
        // With a pitch of 69.85 and a width of 66.675 the gap is 3.175. Labels that overlap give a
        // negative gap, which is passed on as it is.
        const double between = pitch - size;
        return single(std::abs(between) < kSameLengthMm ? 0 : between);
    };
    // A single column or row has no neighbour, so its pitch is not used: a dx left at 0 would
    // otherwise give a gap of minus the label's width.
    f.horizontalGap = layout.nx > 1 ? gap(layout.dx, f.labelWidth) : 0;
    f.verticalGap = layout.ny > 1 ? gap(layout.dy, f.labelHeight) : 0;
    f.formatName = fitting(t.brand + u' ' + t.part, room::kFormatName);
    f.sizeText = fitting(size, room::kSizeText);
    // Checked last, on the rounded and cut values that will be stored.
    if (const std::optional<FormatLimitProblem> problem = formatBeyondLimits(f)) {
        return problem->field + QStringLiteral(" ") + problem->why;
    }
    return f;
}

// The page of a template: its own size, or a paper named in paper-sizes.xml.
std::variant<PaperSize, QString> paperOf(const Template& source, const QMap<QString, PaperSize>& papers) {
    PaperSize paper;
    if (source.size == QLatin1String("Other")) {
        // The measurements serve as the paper's name, so in the import templates of one brand
        // whose sides give the same text share a library.
        paper = {mmText(source.pageWidth) + QStringLiteral(" x ") + mmText(source.pageHeight) + QStringLiteral(" mm"),
                 source.pageWidth, source.pageHeight};
    } else {
        // An id that is not listed gives a default PaperSize, whose zero sides are refused just
        // below.
        paper = papers.value(source.size);
    }
    if (!(paper.width > 0 && paper.height > 0)) return QStringLiteral("unknown paper size");
    if (!(paper.width <= kLongestFormatMm && paper.height <= kLongestFormatMm)) {
        return QStringLiteral("paper size beyond 10 m");
    }
    return paper;
}

// Replaces characters that file systems reserve: "A/B" becomes "A-B". Names that differ only in
// these characters end up as one file name, hence one library.
QString fileSafe(QString name) {
    return name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
}

}  // namespace

std::optional<double> glabelsLengthMm(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([-+]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+))\\s*(mm|cm|in|pt|pc)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit == QLatin1String("mm")) return value;
    if (unit == QLatin1String("cm")) return value * 10;
    if (unit == QLatin1String("in")) return value * 25.4;
    if (unit == QLatin1String("pc")) return value * 25.4 / 6;
    return value * 25.4 / 72;
}

// The order by name matters: it sets the order of the libraries, and where two files hold the same
// brand and part, the later one is used as the source. A directory that does not exist gives an
// empty list.
QStringList glabelsTemplateFiles(const QString& directory) {
    QStringList files;
    const QDir folder(directory);
    for (const QString& name : folder.entryList({QStringLiteral("*-templates.xml")}, QDir::Files, QDir::Name)) {
        files << folder.filePath(name);
    }
    return files;
}

std::variant<GlabelsSheet, QString> glabelsSheetOf(const QByteArray& templateXml, const QString& templatesDirectory,
                                                   const LanguageTable& table) {
    QXmlStreamReader xml(templateXml);
    const QVector<Template> own = readTemplates(xml);
    // The reader overload of readTemplates() does not report errors itself, so the check belongs
    // here, before the count of templates is trusted.
    if (xml.hasError()) return table.message(msg::glabelsTemplateUnreadable, {xml.errorString()});
    if (own.size() != 1) return table.message(msg::glabelsNoTemplate);
    const Template& t = own.first();
    const Template* source = &t;
    QStringList failures;
    // Declared outside the block below because source may point into it until the end of the
    // method.
    QVector<Template> installed;
    if (t.labels.isEmpty()) {
        if (templatesDirectory.isEmpty()) {
            return table.message(msg::glabelsOwnTemplateMissing, {t.brand + u' ' + t.part});
        }
        for (const QString& file : glabelsTemplateFiles(templatesDirectory)) installed += readTemplates(file, failures);
        // An equivalent is followed one step only, and the candidate must hold labels itself. The
        // loop runs to its end, so the last match is taken, as the import's table does with
        // repeated parts.
        const QString part = t.equiv.isEmpty() ? t.part : t.equiv;
        source = nullptr;
        for (const Template& candidate : installed) {
            if (candidate.brand == t.brand && candidate.part == part && !candidate.labels.isEmpty())
                source = &candidate;
        }
        if (!source) return table.message(msg::glabelsTemplateMissing, {t.brand + u' ' + t.part});
    }
    QMap<QString, PaperSize> papers;
    if (!templatesDirectory.isEmpty()) {
        papers = readPaperSizes(QDir(templatesDirectory).filePath(QStringLiteral("paper-sizes.xml")), failures);
    }
    // The papers gLabels' own templates mostly use, where its data is not installed.
    if (!papers.contains(QStringLiteral("A4"))) papers.insert(QStringLiteral("A4"), {QStringLiteral("A4"), 210, 297});
    if (!papers.contains(QStringLiteral("US-Letter"))) {
        papers.insert(QStringLiteral("US-Letter"), {QStringLiteral("US Letter"), 215.9, 279.4});
    }
    const auto paper = paperOf(*source, papers);
    if (const QString* reason = std::get_if<QString>(&paper)) return *reason;
    // formatOf() refuses a label with several layouts, so a copy is cut to the first one; three
    // layouts leave layoutsLeftOut at 2. Several label shapes are left as they are and still
    // refused there.
    Template firstLayout = *source;
    int layoutsLeftOut = 0;
    if (firstLayout.labels.size() == 1 && firstLayout.labels.first().layouts.size() > 1) {
        layoutsLeftOut = static_cast<int>(firstLayout.labels.first().layouts.size()) - 1;
        firstLayout.labels.first().layouts.resize(1);
    }
    const auto format = formatOf(t, firstLayout);
    if (const QString* reason = std::get_if<QString>(&format)) return *reason;
    GlabelsSheet sheet;
    sheet.format = std::get<SheetFormat>(format);
    sheet.pageWidth = single(std::get<PaperSize>(paper).width);
    sheet.pageHeight = single(std::get<PaperSize>(paper).height);
    sheet.layoutsLeftOut = layoutsLeftOut;
    return sheet;
}

GlabelsImport importGlabelsTemplates(const QStringList& templateFiles, const QString& paperSizesFile) {
    GlabelsImport result;
    const QMap<QString, PaperSize> papers = readPaperSizes(paperSizesFile, result.failedFiles);
    QVector<Template> templates;
    for (const QString& file : templateFiles) templates += readTemplates(file, result.failedFiles);
    // Filled only once all files are read, since it points into templates, which must not change
    // from here on. Only templates without an equiv are entered, so an equivalent of an equivalent
    // is not found.
    QHash<QString, const Template*> byPart;
    for (const Template& t : templates) {
        // The newline keeps brand and part apart: without it "AB" with "C" and "A" with "BC" would
        // share a key.
        if (t.equiv.isEmpty()) byPart.insert(t.brand + u'\n' + t.part, &t);
    }

    // Holds positions rather than pointers, because appending a library may move the others.
    QHash<QString, qsizetype> libraryIndex;
    // Each template ends in exactly one count, converted or one reason of skipped, so together
    // they add up to the templates read.
    for (const Template& t : templates) {
        const Template* source = &t;
        if (!t.equiv.isEmpty()) {
            source = byPart.value(t.brand + u'\n' + t.equiv);
            if (!source) {
                ++result.skipped[QStringLiteral("equivalent of a template not found")];
                continue;
            }
        }
        const auto paper = paperOf(*source, papers);
        if (const QString* reason = std::get_if<QString>(&paper)) {
            ++result.skipped[*reason];
            continue;
        }
        const auto format = formatOf(t, *source);
        if (const QString* reason = std::get_if<QString>(&format)) {
            ++result.skipped[*reason];
            continue;
        }
        const PaperSize& sheet = std::get<PaperSize>(paper);
        const QString fileName = fileSafe(t.brand + u' ' + sheet.name) + QStringLiteral(".lib");
        qsizetype index = libraryIndex.value(fileName, -1);
        // A library is made only when its first format has passed all checks, so none is empty.
        // That first template also sets the page size in the header for those that follow.
        if (index < 0) {
            index = result.libraries.size();
            libraryIndex.insert(fileName, index);
            SheetLibrary library = clearedSheetLibrary();
            library.header.description =
                fitting(t.brand + QStringLiteral(" labels on ") + sheet.name + QStringLiteral(" sheets, from gLabels"),
                        room::kDescription);
            library.header.pageWidth = single(sheet.width);
            library.header.pageHeight = single(sheet.height);
            result.libraries.append({fileName, library});
        }
        SheetLibrary& library = result.libraries[index].library;
        // The header counts formats in a qint16, so a library ends at 32767; further templates for
        // it are skipped instead of overflowing the count.
        if (library.formats.size() >= std::numeric_limits<qint16>::max()) {
            ++result.skipped[QStringLiteral("library full")];
            continue;
        }
        library.formats.append(std::get<SheetFormat>(format));
        // The header's count must match the formats, so it is set again after each append.
        library.header.formatCount = static_cast<qint16>(library.formats.size());
        ++result.converted;
    }
    return result;
}

}  // namespace vorendo
