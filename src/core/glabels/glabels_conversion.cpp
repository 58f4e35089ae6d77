/*
 * Rebuilds a parsed gLabels document as a label document, or gives one message saying why it
 * cannot. The sheet is worked out from the template first, because the first label's corner and
 * width enter the placement of the objects. Then the objects are taken in file order, each by the
 * method for its kind, which maps it to page millimetres and stores it in canvas units. A loss is
 * noted and the work goes on. A failure is remembered, keeps further elements out and ends the run
 * once that object's method returns.
 */
#include "glabels/glabels_conversion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTransform>

#include <cmath>
#include <optional>

#include "document/raster_picture.h"
#include "document/symbology_traits.h"
#include "document/text_fields.h"
#include "document/units.h"
#include "printing/format_limits.h"
#include "printing/glabels_templates.h"
#include "printing/sheet_geometry.h"
#include "rendering/element_renderer.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// A point is 25.4 / 72, about 0.353 mm, which makes the text margin below about 1.058 mm. Matrix
// offsets are counted in points too, and a line without a width is one point thick.
constexpr double kPointMm = kMmPerInch / 72.0;
// gLabels starts a text this far right of its object's left edge.
constexpr double kTextMarginMm = 3 * kPointMm;
constexpr double kUnitsPerMm = kRealSizeCanvasUnitsPerMm;
// Lengths and angles closer than these are the same.
constexpr double kSameMm = 0.01;
constexpr double kSameDegrees = 0.01;

// A gLabels colour, 0xRRGGBBAA, as our RGB value (red in the low byte) and its opacity.
struct Colour {
    // The defaults are opaque black, the colour used when one is given but cannot be read or comes
    // from a field.
    qint32 rgb = 0;
    int alpha = 255;
};

// Base 0 lets the prefix decide how the number is read, so 0x means hexadecimal. 0xFF800040 gives
// red 255, green 128, blue 0 and opacity 64, with rgb = 255 + 128 * 256 = 33023. Text that is no
// 32-bit number gives none.
std::optional<Colour> colourOf(const QStringView text) {
    bool ok = false;
    const quint32 rgba = text.toString().toUInt(&ok, 0);
    if (!ok) return std::nullopt;
    const qint32 r = (rgba >> 24) & 0xff;
    const qint32 g = (rgba >> 16) & 0xff;
    const qint32 b = (rgba >> 8) & 0xff;
    return Colour{r | g << 8 | b << 16, static_cast<int>(rgba & 0xff)};
}

bool isTrue(const QStringView text) {
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}

// The turn a matrix gives, counter-clockwise in degrees from 0 to 360, and
// whether it is a turn alone (no scaling, no slant).
struct Turn {
    double degrees = 0;
    bool pure = true;

    // Quarter turns counter-clockwise, 0 to 3, or none when the angle is more than a hundredth of
    // a degree off. 90.005 still counts as 1; 90.5 gives none. The remainder turns a count that
    // rounds up to 4 into 0.
    std::optional<int> quarters() const {
        const double q = degrees / 90.0;
        if (std::abs(q - std::round(q)) * 90.0 > kSameDegrees) return std::nullopt;
        return static_cast<int>(std::lround(q)) % 4;
    }
};

// "turned 30° clockwise", as a person sees it on the label, or "scaled or slanted", and what was done instead.
QString turnLoss(const LanguageTable& table, const Turn& turn) {
    if (!turn.pure) return table.message(msg::glabelsScaledOrSlanted);
    // Angles run counter-clockwise, so beyond 180 the clockwise way is shorter: 330 is said as 30
    // clockwise. Exactly 180 is said as counter-clockwise.
    const bool clockwise = turn.degrees > 180;
    return table.message(clockwise ? msg::glabelsTurnedClockwise : msg::glabelsTurnedCounterClockwise,
                         {QString::number(clockwise ? 360 - turn.degrees : turn.degrees, 'g', 4)});
}

// Reads the angle from the first row alone, which is exact only for a pure turn. A quarter
// counter-clockwise has m11 = 0 and m12 = -1: atan2 gives -90 and the sign change makes it 90.
Turn turnOf(const QTransform& m) {
    // y runs down the page: a matrix that turns clockwise on paper has a positive angle.
    double degrees = -std::atan2(m.m12(), m.m11()) * 180.0 / M_PI;
    // Brings negative angles into range: a quarter clockwise comes out as -90 and becomes 270.
    degrees = std::fmod(degrees + 360.0, 360.0);
    // Rounding can leave an unturned matrix at 359.999 instead of 0, which turnLoss and the
    // quarter count should see as no turn.
    if (360.0 - degrees < kSameDegrees) degrees = 0;
    // A turn alone has equal diagonal values, opposite values off the diagonal and a first row of
    // length 1. Scaling by 2 breaks the last test, and a mirror image breaks one of the first two.
    const bool pure = std::abs(m.m11() - m.m22()) < 1e-6 && std::abs(m.m12() + m.m21()) < 1e-6 &&
                      std::abs(m.m11() * m.m11() + m.m12() * m.m12() - 1) < 1e-6;
    return {degrees, pure};
}

// Serves a single conversion. It keeps references to the source and the context, so both must
// outlive it, and run() moves the result out, so it is called once.
class Converter {
public:
    Converter(const GlabelsDocument& source, const GlabelsContext& context) : source_(source), context_(context) {}

    std::variant<GlabelsConversion, QString> run();

private:
    QString objectName(const GlabelsObject& o) const;
    // A length attribute in millimetres; 0 when missing; a failure for anything but a length within a page.
    double length(const GlabelsObject& o, const char* name);
    double number(const GlabelsObject& o, const QXmlStreamAttributes& attributes, const char* name, double missing);
    std::optional<Colour> colour(const GlabelsObject& o, const QXmlStreamAttributes& attributes, const char* name,
                                 const MessageText& what);
    // From the object's own millimetres to the page's.
    QTransform placement(const GlabelsObject& o);
    void lose(const GlabelsObject& o, const MessageText& what, const QStringList& values = {}) {
        result_.losses << said(o, table().message(what, values));
    }
    void fail(const GlabelsObject& o, const MessageText& why, const QStringList& values = {}) {
        // The first failure wins, since later ones can follow from the substitute values that
        // length() and number() return after it.
        if (!failure_) failure_ = said(o, table().message(why, values));
    }
    // "Object 3 (text “Dear”): what".
    QString said(const GlabelsObject& o, const QString& what) const {
        return table().message(msg::glabelsObjectLoss, {objectName(o), what});
    }
    const LanguageTable& table() const { return context_.table; }
    void append(const GlabelsObject& o, const LabelElement& element);
    // The page box an object's w × h takes, in millimetres, upright; another
    // turn than a quarter is said and the box keeps its centre.
    std::pair<QRectF, int> uprightBox(const GlabelsObject& o, double w, double h);
    // A merge field as a label names it: ${caption} in texts, its column for pictures and barcodes.
    std::optional<int> columnOf(const QString& field) const;
    QString withFields(const GlabelsObject& o, const QString& text);

    void text(const GlabelsObject& o);
    void shape(const GlabelsObject& o, FigureKind outline, FigureKind filled);
    void line(const GlabelsObject& o);
    void picture(const GlabelsObject& o);
    void barcode(const GlabelsObject& o);

    const GlabelsDocument& source_;
    const GlabelsContext& context_;
    GlabelsConversion result_;
    QPointF labelCorner_;  // the first label's top-left corner on the page, mm
    // Needed to turn a design made lying; set in run() before an object is placed.
    double labelWidth_ = 0;
    std::optional<QString> failure_;
};

QString Converter::objectName(const GlabelsObject& o) const {
    // A text is recognised by its words, an image by its path and other kinds by their data.
    // Blanks are collapsed, and anything over 30 characters is cut to 29 and an ellipsis, so that
    // a message stays short.
    QString shown = o.kind == QLatin1String("text") ? o.text : o.attributes.value(QLatin1String("data")).toString();
    if (o.kind == QLatin1String("image")) shown = o.attributes.value(QLatin1String("src")).toString();
    shown = shown.simplified();
    if (shown.size() > 30) shown = shown.left(29) + QChar(0x2026);
    const QStringList values{QString::number(o.number), o.kind, shown};
    return table().message(shown.isEmpty() ? msg::glabelsObject : msg::glabelsObjectShowing, values);
}

double Converter::length(const GlabelsObject& o, const char* name) {
    const QStringView text = o.attributes.value(QLatin1String(name));
    if (text.isEmpty()) return 0;
    const std::optional<double> mm = glabelsLengthMm(text.toString());
    // The comparison is negated so that a value that is not a number fails as well. Negative
    // lengths pass, as a line's dx and dy or an object's position may need them. After a failure 0
    // is returned and the caller runs on; append() then adds nothing.
    if (!mm || !(std::abs(*mm) <= kLongestFormatMm)) {
        fail(o, msg::glabelsNoLength, {QLatin1String(name), text.toString()});
        return 0;
    }
    return *mm;
}

double Converter::number(const GlabelsObject& o, const QXmlStreamAttributes& attributes, const char* name,
                         double missing) {
    const QStringView text = attributes.value(QLatin1String(name));
    if (text.isEmpty()) return missing;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(std::abs(value) <= 1e6)) {
        fail(o, msg::glabelsNoNumber, {QLatin1String(name), text.toString()});
        return missing;
    }
    return value;
}

// A missing colour comes back with opacity 0, an unusable one as opaque black with a loss. Callers
// tell the two apart by the opacity: a box without fill_color gets no fill, while one whose fill
// colour cannot be read is filled black.
std::optional<Colour> Converter::colour(const GlabelsObject& o, const QXmlStreamAttributes& attributes,
                                        const char* name, const MessageText& what) {
    const QString colourName = table().message(what);
    // A field name beats a fixed colour on the same object, as it is looked up first.
    const QString field = attributes.value(QLatin1String(name) + QLatin1String("_field")).toString();
    if (!field.isEmpty()) {
        lose(o, msg::glabelsColourFromField, {colourName, field});
        return Colour{};
    }
    const QStringView text = attributes.value(QLatin1String(name));
    if (text.isEmpty()) return Colour{0, 0};
    const std::optional<Colour> c = colourOf(text);
    if (!c) {
        lose(o, msg::glabelsNoColour, {colourName, text.toString()});
        return Colour{};
    }
    // Elements take the RGB value alone, so anything between clear and opaque is drawn solid and
    // said as a loss.
    if (c->alpha > 0 && c->alpha < 255) lose(o, msg::glabelsPartlyTransparent, {colourName});
    return c;
}

// Builds the map from the object's own corner to the page, step by step: its matrix, its position
// in the design, the turn of a lying design, the label's place on the sheet. Multiplying on the
// right applies a step after the earlier ones, so the order of the statements matters.
QTransform Converter::placement(const GlabelsObject& o) {
    const QXmlStreamAttributes& a = o.attributes;
    // With no a0 and no a3 the diagonal is 1, which means no turn. As soon as one of them is
    // given, the other counts as 0 when missing, so a half-written matrix is not filled up with
    // the identity.
    const bool hasMatrix = !a.value(QLatin1String("a0")).isEmpty() || !a.value(QLatin1String("a3")).isEmpty();
    const double m11 = number(o, a, "a0", hasMatrix ? 0 : 1);
    const double m12 = number(o, a, "a1", 0);
    const double m21 = number(o, a, "a2", 0);
    const double m22 = number(o, a, "a3", hasMatrix ? 0 : 1);
    const double dx = number(o, a, "a4", 0) * kPointMm;
    const double dy = number(o, a, "a5", 0) * kPointMm;
    // Qt maps (u, v) to (m11 u + m21 v + dx, m12 u + m22 v + dy), as the stored matrix means.
    QTransform m(m11, m12, m21, m22, dx, dy);
    m *= QTransform::fromTranslate(length(o, "x"), length(o, "y"));
    // On a label 50 mm wide the design point (10, 5) lands at (50 - 5, 10) = (45, 10).
    if (source_.designedTurned) {
        // Designed lying: gLabels prints the design turned a quarter clockwise, its top along the label's right edge.
        m *= QTransform(0, 1, -1, 0, labelWidth_, 0);
    }
    return m * QTransform::fromTranslate(labelCorner_.x(), labelCorner_.y());
}

// Every element reaches the label through here. One that cannot be drawn or no longer fits in
// refuses the whole document rather than counting as a loss.
void Converter::append(const GlabelsObject& o, const LabelElement& element) {
    if (failure_) return;
    if (!hasDrawableGeometry(element)) {
        fail(o, msg::glabelsBeyondPage);
    } else if (!result_.document.appendElement(element)) {
        fail(o, msg::glabelsTooManyElements);
    }
}

// The second value is the number of counter-clockwise quarter turns, 0 when the object is kept
// upright after a loss. The box already has its sides swapped for one or three quarters: 30 × 10
// turned once comes back 10 wide and 30 high.
std::pair<QRectF, int> Converter::uprightBox(const GlabelsObject& o, double w, double h) {
    const QTransform m = placement(o);
    const Turn turn = turnOf(m);
    const QRectF local(0, 0, w, h);
    if (turn.pure) {
        if (const std::optional<int> quarters = turn.quarters())
            return std::pair(m.mapRect(local).normalized(), *quarters);
    }
    result_.losses << said(o, turnLoss(table(), turn));
    // Turning about the centre moves the object least: the w × h box is laid unturned around the
    // point where the middle of the original lands.
    const QPointF centre = m.map(local.center());
    return std::pair(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), 0);
}

// With numbered fields "3" is column 3, and only 1 to 10 are columns, matching the ten field names
// run() sets. Otherwise the name is looked up among the captions.
std::optional<int> Converter::columnOf(const QString& field) const {
    if (context_.numberedFields) {
        bool ok = false;
        const int column = field.toInt(&ok);
        if (ok && column >= 1 && column <= 10) return column;
        return std::nullopt;
    }
    return namedColumn(field, context_.captions, {});
}

// Rewrites each ${name} to the label's own name for that column and copies the text between
// matches unchanged. With numbered fields, ${2} becomes ${...} around the label of column 2. A
// field without a column stays as written and is said as a loss.
QString Converter::withFields(const GlabelsObject& o, const QString& text) {
    static const QRegularExpression field(QStringLiteral("\\$\\{([^}]*)\\}"));
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : field.globalMatch(text)) {
        out += text.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const QString name = m.captured(1);
        const std::optional<int> column = columnOf(name);
        if (!column) {
            lose(o, msg::glabelsFieldNoColumn, {name});
            out += m.captured(0);
            continue;
        }
        out += QStringLiteral("${") + columnLabel(context_.captions, *column) + u'}';
    }
    return out + text.mid(at);
}

void Converter::text(const GlabelsObject& o) {
    const QXmlStreamAttributes& span = o.span;
    LabelElement e(ElementKind::Text);
    const QString written = withFields(o, o.text);
    // Works on a copy because written is compared with the original text again below.
    e.setText(QString(written).replace(u'\n', QStringLiteral("\r\n")));
    QString family = span.value(QLatin1String("font_family")).toString();
    e.setFontName(family.isEmpty() ? QStringLiteral("Sans") : family);
    const double size = number(o, span, "font_size", 10);
    if (!(size > 0 && size <= 1000)) {
        fail(o, msg::glabelsNoFontSize, {QString::number(size)});
        return;
    }
    e.setFontSize(static_cast<float>(size));
    const QString weight = span.value(QLatin1String("font_weight")).toString().toLower();
    // The substring test also takes in weights such as "semibold" and "ultrabold"; there is only
    // bold or not bold to choose from.
    e.setBold(weight.contains(QLatin1String("bold")) || weight == QLatin1String("heavy") ||
              weight == QLatin1String("black"));
    e.setItalic(isTrue(span.value(QLatin1String("font_italic"))));
    const std::optional<Colour> ink = colour(o, span, "color", msg::glabelsTextColour);
    // A missing colour also has opacity 0, so the attribute itself is checked: a text without one
    // is written in black, and only one explicitly given as clear is left out.
    if (ink && ink->alpha == 0 && !span.value(QLatin1String("color")).isEmpty()) {
        lose(o, msg::glabelsInvisibleText);
        return;
    }
    e.setColor(ink ? ink->rgb : 0);
    if (o.severalSpans) lose(o, msg::glabelsSeveralFonts);
    const double spacing = number(o, span, "line_spacing", 1);
    // A different spacing shows only between lines, so a text of one line loses nothing.
    if (std::abs(spacing - 1) > 0.01 && o.text.contains(u'\n')) {
        lose(o, msg::glabelsLineSpacing, {QString::number(spacing)});
    }
    if (isTrue(o.attributes.value(QLatin1String("auto_shrink")))) {
        e.setShrinksToFit(true);
        lose(o, msg::glabelsShrinksInBox);
    }

    // Measured once the text, font, size, weight and slant are set, since the extent depends on
    // them. The canvas units are turned into millimetres, the unit of everything up to the setters
    // at the end.
    const QSizeF measured = context_.measure(e) / kUnitsPerMm;
    const double w = length(o, "w");
    const double h = length(o, "h");
    const QString justify = o.attributes.value(QLatin1String("justify")).toString();
    double across = kTextMarginMm;
    if (w > 0 && justify != QLatin1String("Left") && !justify.isEmpty()) {
        // A text with fields changes its width from record to record, and several lines would each
        // need their own offset. Both start at the left margin instead, with a loss. Only a fixed
        // single line is shifted by its measured width.
        if (written != o.text || o.text.contains(u'\n') || hasTextFields(written)) {
            lose(o, justify == QLatin1String("Right") ? msg::glabelsRightInBox : msg::glabelsCentredInBox);
        } else {
            // gLabels aligns within the box less its margin on both sides.
            const double room = w - 2 * kTextMarginMm;
            // In a box 50 mm wide the room is about 47.88 mm. A text 20 mm wide then starts at
            // 28.94 mm when right-aligned and at 15 mm when centred.
            across += justify == QLatin1String("Right") ? room - measured.width() : (room - measured.width()) / 2;
        }
    }
    if (w > 0 && measured.width() > w && !hasTextFields(written)) {
        lose(o, msg::glabelsWiderThanBox);
    }
    const QString valign = o.attributes.value(QLatin1String("valign")).toString();
    double down = 0;
    // In a box 20 mm high a text of 8 mm moves down 6 mm when centred and 12 mm at the bottom.
    if (valign == QLatin1String("Center")) down = (h - measured.height()) / 2;
    if (valign == QLatin1String("Bottom")) down = h - measured.height();

    const QTransform m = placement(o);
    const Turn turn = turnOf(m);
    if (!turn.pure) lose(o, msg::glabelsScaledText);
    const QPointF start = m.map(QPointF(across, down));
    // Texts take any angle to a tenth of a degree, unlike the boxes, which take quarter turns. The
    // remainder brings an angle that rounds up to the full turn back to 0.
    qint32 tenths = static_cast<qint32>(std::lround(turn.degrees * 10)) % kFullTurn;
    QSizeF extent = measured;
    QPointF corner = start;
    // start is where the text's own top-left corner lands; a quarter turn moves that to another
    // corner of the page box, whose top-left is what gets stored. A text of 20 × 5 mm starting at
    // (40, 60) and turned by 900 runs up the page: its box is 5 × 20 with its corner at (40, 40).
    switch (tenths) {
        case 900:
            extent = measured.transposed();
            corner = start - QPointF(0, measured.width());
            break;
        case 1800:
            corner = start - QPointF(measured.width(), measured.height());
            break;
        case 2700:
            extent = measured.transposed();
            corner = start - QPointF(measured.height(), 0);
            break;
        default:
            break;
    }
    e.setTurn(tenths);
    e.storeTextTurn();
    e.setLeft(static_cast<float>(corner.x() * kUnitsPerMm));
    e.setTop(static_cast<float>(corner.y() * kUnitsPerMm));
    e.setWidth(static_cast<float>(extent.width() * kUnitsPerMm));
    e.setHeight(static_cast<float>(extent.height() * kUnitsPerMm));
    e.setTextExtent(extent * kUnitsPerMm);
    append(o, e);
}

// One gLabels shape becomes up to two figures of the same box, one filled and one outlined. With
// neither a visible fill nor a visible line nothing is added.
void Converter::shape(const GlabelsObject& o, FigureKind outline, FigureKind filled) {
    const double w = length(o, "w");
    const double h = length(o, "h");
    const QXmlStreamAttributes& a = o.attributes;
    // A missing width means one point; a written 0 stays 0 and leaves out the outline below.
    const double lineWidth = a.value(QLatin1String("line_width")).isEmpty() ? kPointMm : length(o, "line_width");
    const std::optional<Colour> fill = colour(o, a, "fill_color", msg::glabelsFillColour);
    const std::optional<Colour> line = colour(o, a, "line_color", msg::glabelsLineColour);
    // The quarter count is dropped: a rectangle or ellipse turned by a quarter is the same figure
    // with its sides swapped, which the box already has.
    const QRectF page = uprightBox(o, w, h).first;
    LabelElement e(ElementKind::Figure);
    e.setLeft(static_cast<float>(page.left() * kUnitsPerMm));
    e.setTop(static_cast<float>(page.top() * kUnitsPerMm));
    e.setFigureSize(page.size() * kUnitsPerMm);
    if (fill && fill->alpha > 0) {
        // The fill is added before the outline, and as a copy, so that e keeps only the box and
        // can still become the outline.
        LabelElement inside = e;
        inside.setFigureKind(filled);
        inside.setColor(fill->rgb);
        append(o, inside);
    }
    if (line && line->alpha > 0 && lineWidth > 0) {
        e.setFigureKind(outline);
        e.setColor(line->rgb);
        e.setLineThickness(static_cast<float>(lineWidth * kUnitsPerMm));
        append(o, e);
    }
}

// Both ends are mapped to the page first, so a turn is already in the points, and a line turned by
// a quarter needs no case of its own. Only lines that end up level or upright can be kept.
void Converter::line(const GlabelsObject& o) {
    const QTransform m = placement(o);
    const QPointF from = m.map(QPointF(0, 0));
    const QPointF to = m.map(QPointF(length(o, "dx"), length(o, "dy")));
    const std::optional<Colour> ink = colour(o, o.attributes, "line_color", msg::glabelsLineColour);
    const double lineWidth =
        o.attributes.value(QLatin1String("line_width")).isEmpty() ? kPointMm : length(o, "line_width");
    LabelElement e(ElementKind::Figure);
    e.setFigureKind(FigureKind::Line);
    e.setColor(ink ? ink->rgb : 0);
    e.setLineThickness(static_cast<float>(lineWidth * kUnitsPerMm));
    // Ends less than 0.01 mm apart in height count as level. The smaller x is the left end,
    // whichever way the line was drawn. A line of no length also ends up here.
    if (std::abs(from.y() - to.y()) < kSameMm) {
        e.setLeft(static_cast<float>(std::min(from.x(), to.x()) * kUnitsPerMm));
        e.setTop(static_cast<float>(from.y() * kUnitsPerMm));
        e.setFigureSize(QSizeF(std::abs(to.x() - from.x()) * kUnitsPerMm, 0));
    } else if (std::abs(from.x() - to.x()) < kSameMm) {
        // An upright line is a level one with a quarter turn, so its length goes into the figure's
        // width. From (5, 10) to (5, 30) it is stored at left 5, top 10, with a length of 20 mm.
        e.setTurn(static_cast<qint32>(QuarterTurn::Quarter));
        e.setLeft(static_cast<float>(from.x() * kUnitsPerMm));
        e.setTop(static_cast<float>(std::min(from.y(), to.y()) * kUnitsPerMm));
        e.setFigureSize(QSizeF(std::abs(to.y() - from.y()) * kUnitsPerMm, 0));
    } else {
        lose(o, msg::glabelsSlantedLine);
        return;
    }
    // Nothing is visible of a clear line or of one without a colour, so it is left out without a
    // loss.
    if (ink && ink->alpha == 0) return;
    append(o, e);
}

// A picture from a field is bound to a book column and gets its content later; a fixed one is
// decoded here and stored in the element.
void Converter::picture(const GlabelsObject& o) {
    const auto box = uprightBox(o, length(o, "w"), length(o, "h"));
    LabelElement e(ElementKind::Image);
    e.setLeft(static_cast<float>(box.first.left() * kUnitsPerMm));
    e.setTop(static_cast<float>(box.first.top() * kUnitsPerMm));
    e.setWidth(static_cast<float>(box.first.width() * kUnitsPerMm));
    e.setHeight(static_cast<float>(box.first.height() * kUnitsPerMm));
    const QString field = o.attributes.value(QLatin1String("field")).toString();
    if (!field.isEmpty()) {
        const std::optional<int> column = columnOf(field);
        if (!column) {
            lose(o, msg::glabelsPictureFieldNoColumn, {field});
            return;
        }
        // The picture is not known yet, so its pixels cannot be turned in advance as is done below
        // for a fixed one.
        if (box.second != 0) lose(o, msg::glabelsTurnedBookPicture);
        e.setCodeColumn(fieldColumnName(*column));
        append(o, e);
        return;
    }
    const QString src = o.attributes.value(QLatin1String("src")).toString();
    QImage image;
    // Embedded pictures come before files. A name that is embedded but could not be decoded holds
    // a null image and ends in the loss below; no file of that name is tried.
    if (source_.pictures.contains(src)) {
        image = source_.pictures.value(src);
    } else if (!src.isEmpty()) {
        // A relative path starts at the context's file directory; an absolute one is used as it
        // is.
        image = readRasterPicture(QDir(context_.fileDirectory).filePath(src));
    }
    if (image.isNull()) {
        lose(o, msg::glabelsPictureUnreadable);
        return;
    }
    // Qt turns clockwise for positive angles when y runs down, hence the minus sign for a
    // counter-clockwise count. The box already has its sides swapped, so the turned pixels fit its
    // proportions.
    if (box.second != 0) image = image.transformed(QTransform().rotate(-90.0 * box.second));
    e.setPicture(image);
    append(o, e);
}

// Styles are compared exactly, upper and lower case included, which is why some kinds have a row
// for each spelling.
struct StyleMatch {
    const char* style;
    BarcodeSymbology symbology;
};

// gLabels' barcode styles of its built-in, GNU Barcode, zint, QR and IEC 16022 backends.
constexpr StyleMatch kStyles[] = {
    {"EAN-13", BarcodeSymbology::Ean13},      {"EAN-8", BarcodeSymbology::Ean8},
    {"UPC-A", BarcodeSymbology::UpcA},        {"UPC", BarcodeSymbology::UpcA},
    {"UPC-E", BarcodeSymbology::UpcE},        {"Code39", BarcodeSymbology::Code39},
    {"CODE39", BarcodeSymbology::Code39},     {"Code128", BarcodeSymbology::Code128},
    {"Code128B", BarcodeSymbology::Code128},  {"Code128C", BarcodeSymbology::Code128},
    {"CODE128", BarcodeSymbology::Code128},   {"CODE128B", BarcodeSymbology::Code128},
    {"I25", BarcodeSymbology::Interleaved25}, {"C25I", BarcodeSymbology::Interleaved25},
    {"CBR", BarcodeSymbology::Codabar},       {"Code93", BarcodeSymbology::Code93},
    {"CODE93", BarcodeSymbology::Code93},     {"IEC18004", BarcodeSymbology::QrCode},
    {"QR", BarcodeSymbology::QrCode},         {"IEC16022", BarcodeSymbology::DataMatrix},
    {"DM", BarcodeSymbology::DataMatrix},     {"DMTX", BarcodeSymbology::DataMatrix},
    {"PDF", BarcodeSymbology::Pdf417},        {"AZTEC", BarcodeSymbology::Aztec},
    {"ITF14", BarcodeSymbology::Itf14},       {"EAN128", BarcodeSymbology::Gs1_128},
    {"GS1-128", BarcodeSymbology::Gs1_128},   {"EAN", BarcodeSymbology::Ean13},
};

// The code comes from a book column when a field is named, otherwise from the data attribute,
// whose own ${...} fields are renamed as in texts.
void Converter::barcode(const GlabelsObject& o) {
    const QString style = o.attributes.value(QLatin1String("style")).toString();
    QString data = o.attributes.value(QLatin1String("data")).toString();
    const QString field = o.attributes.value(QLatin1String("field")).toString();
    const auto box = uprightBox(o, length(o, "w"), length(o, "h"));
    LabelElement e(ElementKind::Barcode);
    std::optional<BarcodeSymbology> symbology;
    for (const StyleMatch& match : kStyles) {
        if (style == QLatin1String(match.style)) {
            symbology = match.symbology;
            break;
        }
    }
    // GNU Barcode's "EAN" takes its kind from the code's length.
    if (style == QLatin1String("EAN") && field.isEmpty() && data.size() <= 8) symbology = BarcodeSymbology::Ean8;
    if (!symbology) {
        // An unknown style does not cost the barcode: it becomes Code 128, and the loss names the
        // style.
        lose(o, msg::glabelsUnknownBarcodeStyle, {style});
        symbology = BarcodeSymbology::Code128;
    }
    e.setSymbology(*symbology);
    if (!field.isEmpty()) {
        const std::optional<int> column = columnOf(field);
        if (!column) {
            lose(o, msg::glabelsCodeFieldNoColumn, {field});
            return;
        }
        e.setCodeColumn(fieldColumnName(*column));
    } else {
        e.setText(withFields(o, data));
    }
    e.setComputesCheckDigit(symbologyTraits(*symbology).digits > 0);
    e.setShowsDigits(isTrue(o.attributes.value(QLatin1String("text"))));
    const std::optional<Colour> ink = colour(o, o.attributes, "color", msg::glabelsBarColour);
    e.setColor(ink ? ink->rgb : 0);
    // Turns are kept in tenths of a degree, so one quarter is 900. The sides stored below are
    // those of the box on the page, already swapped for the turn.
    e.setTurn(box.second * 900);
    e.setLeft(static_cast<float>(box.first.left() * kUnitsPerMm));
    e.setTop(static_cast<float>(box.first.top() * kUnitsPerMm));
    e.setWidth(static_cast<float>(box.first.width() * kUnitsPerMm));
    e.setHeight(static_cast<float>(box.first.height() * kUnitsPerMm));
    append(o, e);
}

// The header and the format must be filled before labelSlot() is asked, and the slot before an
// object is placed: placement() uses both its corner and its width.
std::variant<GlabelsConversion, QString> Converter::run() {
    if (source_.templateXml.isEmpty()) return table().message(msg::glabelsNoTemplate);
    const auto sheet = glabelsSheetOf(source_.templateXml, context_.templatesDirectory, table());
    if (const QString* reason = std::get_if<QString>(&sheet))
        return table().message(msg::glabelsTemplateUnusable, {*reason});
    const GlabelsSheet& s = std::get<GlabelsSheet>(sheet);
    LabelDocument& d = result_.document;
    d.header.signature = QString(QChar(26)) + u'B';
    d.header.pageWidth = s.pageWidth;
    d.header.pageHeight = s.pageHeight;
    d.format = s.format;
    // Names all ten columns, the same range that columnOf() accepts for numbered fields.
    for (int i = 0; i < 10; ++i) d.filters[i].fieldName = fieldColumnName(i + 1);
    d.referenceWidth = static_cast<qint32>(std::lround(s.pageWidth * kUnitsPerMm));
    d.referenceHeight = static_cast<qint32>(std::lround(s.pageHeight * kUnitsPerMm));
    if (s.layoutsLeftOut > 0) {
        result_.losses << table().message(msg::glabelsMoreLayouts, {QString::number(s.layoutsLeftOut)});
    }
    const QRectF slot = labelSlot(d.header, d.format, 0, 0);
    labelCorner_ = slot.topLeft();
    labelWidth_ = slot.width();

    // Only the first label of the sheet is filled. An unknown kind is said as a loss and skipped.
    for (const GlabelsObject& o : source_.objects) {
        if (isTrue(o.attributes.value(QLatin1String("shadow")))) lose(o, msg::glabelsShadow);
        if (o.kind == QLatin1String("text")) {
            text(o);
        } else if (o.kind == QLatin1String("box")) {
            shape(o, FigureKind::Rectangle, FigureKind::FilledRectangle);
        } else if (o.kind == QLatin1String("ellipse")) {
            shape(o, FigureKind::Ellipse, FigureKind::FilledEllipse);
        } else if (o.kind == QLatin1String("line")) {
            line(o);
        } else if (o.kind == QLatin1String("image")) {
            picture(o);
        } else if (o.kind == QLatin1String("barcode")) {
            barcode(o);
        } else {
            lose(o, msg::glabelsUnknownObject);
        }
        // Checked after each object, because the methods do not stop at a failed number
        // themselves.
        if (failure_) return *failure_;
    }
    return std::move(result_);
}

}  // namespace

std::variant<GlabelsConversion, QString> convertGlabelsDocument(const GlabelsDocument& source,
                                                                const GlabelsContext& context) {
    return Converter(source, context).run();
}

}  // namespace vorendo
