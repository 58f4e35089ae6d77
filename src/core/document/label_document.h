// document/: the label document, its binary files and records (.lbl, .lib, .PRM), units and shared texts.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <array>
#include <limits>
#include <optional>

namespace vorendo {

// The one label a running program holds. Lengths in LabelHeader, SheetFormat
// and PrintOffsets are millimetres; element positions and sizes are canvas
// units (twips of the designer's page picture at zoom 1); font sizes are points
// at canvas scale; colours are RGB values, red in the low byte.
//
// Fixed-width texts keep their blank padding as read, so that a label is
// written back byte for byte; readers trim where a blank-padded value is used.
// Flags are int16 as stored: 0 false, -1 true, any non-zero value true.

inline constexpr qint32 kWhite = 0xFFFFFF;
inline const QString kLineEnd = QStringLiteral("\r\n");

inline bool isSet(qint16 flag) {
    return flag != 0;
}

inline qint16 storedFlag(bool set) {
    return set ? -1 : 0;
}

struct LabelHeader {
    QString signature;  // character 26, then the version letter
    QString description;
    QString backgroundText;
    qint16 continuousForm = 0;
    float pageWidth = 0;
    float pageHeight = 0;
    qint16 formatCount = 0;
    QString reserved1;
    QString reserved2;
    QString lineEnd = kLineEnd;

    // "B" from the designer's writer, "A" for the registration sheet; a
    // signature without a second character has no version.
    QChar versionLetter() const { return signature.size() > 1 ? signature[1] : QChar(); }
};

struct SheetFormat {
    QString formatName;
    QString sizeText;
    float labelWidth = 0;
    float labelHeight = 0;
    float labelsPerSheet = 0;
    float rows = 0;
    float columns = 0;
    float leftMargin = 0;
    float topMargin = 0;
    float horizontalGap = 0;
    float verticalGap = 0;
    QString shapeCode;
    QString roundedCorners;
    QString lineEnd = kLineEnd;
};

// The bytes each stored text has in label and library files: a fixed text is
// padded to its room, a variable one counts its bytes in 16 bits.
namespace room {
inline constexpr qsizetype kVariableText = std::numeric_limits<qint16>::max();
inline constexpr qsizetype kLineEnd = 2;
inline constexpr qsizetype kSignature = 2;
inline constexpr qsizetype kDescription = 60;
inline constexpr qsizetype kBackgroundText = 10;
inline constexpr qsizetype kReserved1 = 9;
inline constexpr qsizetype kReserved2 = 5;
inline constexpr qsizetype kFormatName = 30;
inline constexpr qsizetype kSizeText = 30;
inline constexpr qsizetype kShapeCode = 1;
inline constexpr qsizetype kRoundedCorners = 1;
inline constexpr qsizetype kBookName = 50;
inline constexpr qsizetype kFieldName = 10;
inline constexpr qsizetype kFilterValue = 100;
}  // namespace room

// The stored length of a label's selection statement.
inline constexpr qsizetype kSelectionLength = 2560;

struct AddressBookLink {
    QString bookName;  // file name with ".mdb"; blank: no address book
    qint16 filterActive = 0;
    QString selectionSql;
    QString lineEnd = kLineEnd;
};

// How a ticked filter row selects, kept in its enabled flag: between its two
// values, one of the values its from value lists (separated by ";"), or the
// values that begin with its from value. Any other ticked value is a range.
enum class FilterKind : qint16 { Range = 1, OneOf = 2, BeginsWith = 3 };

struct FieldFilter {
    QString fieldName;
    qint16 enabled = 0;
    QString fromValue;
    QString toValue;
    QString lineEnd = kLineEnd;

    FilterKind kind() const;
    void setKind(FilterKind kind) { enabled = static_cast<qint16>(kind); }
};

struct FieldOrder {
    QString fieldName;
    QString lineEnd = kLineEnd;
};

struct PrintOffsets {
    double topOffset = 0;
    double leftOffset = 0;
    double horizontalOffset = 0;
    double verticalOffset = 0;

    bool operator==(const PrintOffsets&) const = default;
};

enum class ElementKind { Text, Image, Barcode, Figure, Counter, BookField, Unknown };

// The stored three-letter code, compared exactly; anything else is Unknown.
ElementKind elementKindOf(const QString& code);
// The stored code of a kind; empty for Unknown.
QString kindCode(ElementKind kind);

// The stored codes of some kinds, with their stored numbers; elements are read
// through the accessors below, and the numbers stay as stored.
// The later symbologies take the barcode library's numbers, which no earlier
// label holds; 1000 more where that number is already an earlier code's
// (Interleaved 2 of 5's 3) or where the library draws GS1 data with the plain
// symbology (GS1 QR Code, GS1 Data Matrix).
enum class BarcodeSymbology : qint16 {
    Ean8 = 0,
    Ean13 = 1,
    Code39 = 2,
    Code128 = 3,
    Code25 = 4,  // and any other
    Gs1_128 = 16,
    Codabar = 18,
    Code93 = 25,
    UpcA = 34,
    UpcE = 37,
    Pdf417 = 55,
    QrCode = 58,
    DataMatrix = 71,
    Itf14 = 89,
    Aztec = 92,
    Interleaved25 = 1003,
    Gs1QrCode = 1058,
    Gs1DataMatrix = 1071,
};
// A QR Code's error correction: the share of the symbol that may be lost.
enum class QrCorrection : qint16 { Low = 1, Medium = 2 /* and any other */, Quartile = 3, High = 4 };
// How a progressive barcode's value advances: by characters 0-9, A-Z, or as a number.
enum class BarcodeStepping : qint16 { Characters = 0, Numbers = 1, None /* any other */ };
enum class FigureKind : qint16 {
    Ellipse = 0,
    FilledEllipse = 1,
    Rectangle = 2,
    FilledRectangle = 3,
    Line = 4,
    None,  // any other: nothing is drawn
};
// Counters: "v di e", v alone, or v padded with zeros.
enum class CounterStyle : qint16 { OfEnd = 0, Plain = 1, ZeroPadded = 2 };

// Who an element is while the program runs, never stored: every copy keeps it
// and reordering or compacting the table moves it with its element, so a
// selection can name an element across undo and redo.
using ElementIdentity = quint64;
ElementIdentity newElementIdentity();

// Tenths of a degree in a whole turn; as a stored rotation, no turn.
inline constexpr qint32 kFullTurn = 3600;

// The turns barcodes, counters and the printer's corners know; a text may lie at any angle.
enum class QuarterTurn : qint32 { None = 0, Quarter = 900, Half = 1800, ThreeQuarters = 2700 };

// An element as a label file stores it: 23 fields, several of which serve
// other purposes for some kinds (a barcode keeps its symbology in
// fontStrikethru, its stepping or a QR Code's error correction in mode and
// the book column its code comes from in fontName, a figure its kind in mode,
// its size in base and extentHeight and its line thickness in extentWidth, a
// counter its style in mode). Read and written only by the file codecs,
// through ElementRecordAccess; everything else reads an element's meanings.
struct ElementRecord {
    QString kind;
    qint32 rotation = 0;
    float extentWidth = 0;
    float extentHeight = 0;
    qint16 deleted = 0;
    QString fontName;
    float fontSize = 0;
    qint16 fontBold = 0;
    qint32 color = 0;
    float top = 0;
    float left = 0;
    float width = 0;
    float height = 0;
    float base = 0;
    QString text;
    QString startValue;
    QString endValue;
    qint32 step = 0;
    qint16 mode = 0;
    qint16 fontItalic = 0;
    qint16 fontUnderline = 0;
    qint16 fontStrikethru = 0;
    float imageSize = 0;  // meaningful in a label file only; in memory the picture is authoritative

    bool operator==(const ElementRecord&) const = default;
};

class LabelElement {
public:
    LabelElement() = default;
    explicit LabelElement(ElementKind kind) { setKind(kind); }

    // Every field alike, the identity and the picture's pixels included.
    bool operator==(const LabelElement&) const = default;

    ElementKind elementKind() const { return elementKindOf(stored_.kind); }
    void setKind(ElementKind kind) { stored_.kind = kindCode(kind); }

    // Place and box in canvas units.
    float left() const { return stored_.left; }
    float top() const { return stored_.top; }
    float width() const { return stored_.width; }
    float height() const { return stored_.height; }
    void setLeft(float left) { stored_.left = left; }
    void setTop(float top) { stored_.top = top; }
    void setWidth(float width) { stored_.width = width; }
    void setHeight(float height) { stored_.height = height; }

    // A text, book field or counter's text, a barcode's fixed code.
    const QString& text() const { return stored_.text; }
    void setText(const QString& text) { stored_.text = text; }
    qint32 color() const { return stored_.color; }
    void setColor(qint32 color) { stored_.color = color; }

    // The font of the text kinds.
    const QString& fontName() const { return stored_.fontName; }
    void setFontName(const QString& name) { stored_.fontName = name; }
    float fontSize() const { return stored_.fontSize; }
    void setFontSize(float size) { stored_.fontSize = size; }
    bool bold() const { return isSet(stored_.fontBold); }
    bool italic() const { return isSet(stored_.fontItalic); }
    bool underlined() const { return isSet(stored_.fontUnderline); }
    bool struckOut() const { return isSet(stored_.fontStrikethru); }
    void setBold(bool bold) { stored_.fontBold = storedFlag(bold); }
    void setItalic(bool italic) { stored_.fontItalic = storedFlag(italic); }
    void setUnderlined(bool underlined) { stored_.fontUnderline = storedFlag(underlined); }
    void setStruckOut(bool struckOut) { stored_.fontStrikethru = storedFlag(struckOut); }
    // The box a text kind's text was last measured at, turned as it is drawn.
    QSizeF textExtent() const { return QSizeF(stored_.extentWidth, stored_.extentHeight); }
    void setTextExtent(QSizeF extent);

    // A counter's or a progressive barcode's range and a counter's step.
    const QString& startValue() const { return stored_.startValue; }
    const QString& endValue() const { return stored_.endValue; }
    qint32 step() const { return stored_.step; }
    void setStartValue(const QString& value) { stored_.startValue = value; }
    void setEndValue(const QString& value) { stored_.endValue = value; }
    void setStep(qint32 step) { stored_.step = step; }

    // Marked for deletion: dropped when the label is compacted.
    bool isDeleted() const { return isSet(stored_.deleted); }
    void setDeleted(bool deleted) { stored_.deleted = storedFlag(deleted); }

    // The turn drawn, in tenths of a degree: whole turns dropped, so a text
    // kind's stored 3600 is no turn.
    qint32 turn() const { return stored_.rotation % kFullTurn; }
    // The turn as quarters; none for any other angle.
    std::optional<QuarterTurn> quarterTurn() const;
    // The turn as chosen, stored as given.
    void setTurn(qint32 tenths) { stored_.rotation = tenths; }
    // A text kind keeps no turn as 3600, as texts have always been stored.
    void storeTextTurn() {
        if (stored_.rotation == 0) stored_.rotation = kFullTurn;
    }
    // Lines given a quarter turn run downwards.
    bool isVertical() const { return stored_.rotation == 900; }

    // Each kind's meanings of the shared fields, read and written. A writer
    // leaves a stored number that already means the value as it is, so an
    // older file's other numbers survive an edit that keeps them.
    BarcodeSymbology symbology() const;
    void setSymbology(BarcodeSymbology symbology);
    // Only Code 3 of 9 barcodes with a code of their own, naming no column, can advance from label to label.
    bool canProgress() const { return symbology() == BarcodeSymbology::Code39 && !readsBook(); }
    // A Code 3 of 9 whose range has two different ends advances from label to label.
    bool progresses() const;
    BarcodeStepping stepping() const;
    void setStepping(BarcodeStepping stepping);
    QrCorrection qrCorrection() const;
    void setQrCorrection(QrCorrection correction) { stored_.mode = static_cast<qint16>(correction); }
    // A PDF417's error-correction level, 0 to 8, kept in mode as a QR Code's;
    // none (any other number) lets the library choose by the code's length.
    std::optional<int> pdf417Level() const;
    void setPdf417Level(std::optional<int> level) { stored_.mode = static_cast<qint16>(level.value_or(-1)); }
    // The width of a linear barcode's narrowest bar in canvas units, kept in
    // fontSize, which earlier labels leave 0 for barcodes; 0: the symbol fills
    // its element. Scaled with the label's other lengths.
    float moduleWidth() const { return stored_.fontSize > 0 ? stored_.fontSize : 0; }
    void setModuleWidth(float width) { stored_.fontSize = width; }
    // The book column (Campo01 to Campo10) a barcode's code, or a picture's
    // file name, is read from on each label; none for a fixed code or the
    // embedded picture. Kept in fontName, which barcodes and pictures leave
    // empty, so an earlier label's elements keep their codes and pictures.
    std::optional<QString> codeColumn() const;
    void setCodeColumn(const std::optional<QString>& column) { stored_.fontName = column.value_or(QString()); }
    // A book field, or a barcode or picture that comes from a book column.
    bool readsBook() const;
    // Texts and barcodes: their text may name columns, the date and the time, written ${name}.
    bool takesTextFields() const;
    // The given EAN code leaves its check digit to be computed.
    bool computesCheckDigit() const;
    void setComputesCheckDigit(bool computed) { stored_.fontItalic = storedFlag(computed); }
    // The barcode's digits are printed under its bars.
    bool showsDigits() const { return isSet(stored_.fontUnderline); }
    void setShowsDigits(bool shown) { stored_.fontUnderline = storedFlag(shown); }

    FigureKind figureKind() const;
    void setFigureKind(FigureKind figure);
    // A figure's width and height (a line's length and 0), unturned.
    QSizeF figureSize() const { return QSizeF(stored_.base, stored_.extentHeight); }
    void setFigureSize(QSizeF size);
    float lineThickness() const { return stored_.extentWidth; }
    void setLineThickness(float thickness) { stored_.extentWidth = thickness; }

    CounterStyle counterStyle() const;
    void setCounterStyle(CounterStyle style);
    // A text, book field or counter too wide for the room to its label's right
    // edge is drawn smaller, down to half its size. Kept in base, which those
    // kinds leave unused, as -1; an older file's other value reads as not set.
    bool shrinksToFit() const { return stored_.base == kShrinksToFit; }
    void setShrinksToFit(bool shrinks);
    static constexpr float kShrinksToFit = -1.0f;
    // A book field's column, 0 for Campo01 to 9 for Campo10; none for any other stored number.
    std::optional<int> bookColumn() const;
    void setBookColumn(int column) { stored_.mode = static_cast<qint16>(column); }

    // Held in the element so that moving, copying, reordering or compacting
    // elements moves the picture with its element. Empty for every kind but IMG.
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture) { picture_ = picture; }

    ElementIdentity identity = newElementIdentity();

private:
    friend struct ElementRecordAccess;
    ElementRecord stored_;
    QImage picture_;
};

// A label file counts its elements in 16 bits.
inline constexpr qint16 kMaxElements = 32767;

// A label's elements in drawing order, numbered from 1 as the label file and
// the designer count them; number 0 names no element.
class ElementTable {
public:
    using Elements = QVector<LabelElement>;

    qint16 count() const { return static_cast<qint16>(elements_.size()); }
    bool isEmpty() const { return elements_.isEmpty(); }
    LabelElement& operator[](int number) { return elements_[number - 1]; }
    const LabelElement& operator[](int number) const { return elements_[number - 1]; }
    Elements::iterator begin() { return elements_.begin(); }
    Elements::iterator end() { return elements_.end(); }
    Elements::const_iterator begin() const { return elements_.begin(); }
    Elements::const_iterator end() const { return elements_.end(); }

    // Grows with blank elements or drops the last ones.
    void resize(qint16 count) { elements_.resize(qBound<qint16>(0, count, kMaxElements)); }
    void append(const LabelElement& element) { elements_.append(element); }
    void clear() { elements_.clear(); }

    bool operator==(const ElementTable&) const = default;

private:
    Elements elements_;
};

struct LabelDocument {
    LabelHeader header;
    SheetFormat format;
    AddressBookLink bookLink;
    std::array<FieldFilter, 10> filters;  // filter n at index n - 1
    std::array<FieldOrder, 10> orders;    // order key n at index n - 1
    ElementTable elements;
    PrintOffsets printOffsets;
    qint32 labelBackColor = kWhite;
    qint32 referenceWidth = 1024;
    qint32 referenceHeight = 768;

    // Appends a copy of element, with an identity of its own, as the last
    // element; false when the label already holds the most elements a label
    // file can count.
    bool appendElement(const LabelElement& element);
    // The number of the element with the identity; 0 for none.
    int indexOf(ElementIdentity identity) const;
    // Drops the elements marked deleted, keeping the order of the others: as
    // the designer opens a label, and as it deletes one.
    void compactDeletedElements();
    // A new label from a library entry: header and format replaced, no elements,
    // no address book; filters, orders, offsets and background colour stay.
    void resetForNewLabel(const LabelHeader& newHeader, const SheetFormat& newFormat);
};

// The ten text columns of an address book, as book fields and barcodes name
// them: "Campo01" to "Campo10".
QString fieldColumnName(int column);
// The column (1 to 10) a stored name is, as a run looks it up: trimmed,
// without regard to case; none for any other name.
std::optional<int> fieldColumnNumber(const QString& name);

}  // namespace vorendo
