/*
 * Gives an element's stored fields their meaning for its kind and keeps the label's element table
 * in order. Getters map a stored number they do not know to a fallback or to none, and several
 * setters compare with the getter first, so such a number is overwritten only when the meaning
 * changes. Elements are numbered from 1 but followed by identity, since compacting shifts the
 * numbers.
 */
#include "document/label_document.h"

#include <atomic>

#include "document/symbology_traits.h"
#include "document/text_fields.h"

namespace vorendo {

// Starts at 1; the atomic keeps identities distinct when several threads ask at once.
ElementIdentity newElementIdentity() {
    static std::atomic<ElementIdentity> last{0};
    return ++last;
}

bool LabelDocument::appendElement(const LabelElement& element) {
    if (elements.count() >= kMaxElements) return false;
    elements.append(element);
    // The appended copy still carries the original's identity; without a new one, indexOf would
    // find the original instead when both are in the table.
    elements[elements.count()].identity = newElementIdentity();
    return true;
}

int LabelDocument::indexOf(ElementIdentity identity) const {
    for (int i = 1; i <= elements.count(); ++i) {
        if (elements[i].identity == identity) return i;
    }
    return 0;
}

// Survivors keep their identities but not their numbers: with element 2 of 3 deleted, element 3
// becomes 2.
void LabelDocument::compactDeletedElements() {
    ElementTable kept;
    for (const LabelElement& element : elements) {
        if (!element.isDeleted()) kept.append(element);
    }
    elements = std::move(kept);
}

void LabelDocument::resetForNewLabel(const LabelHeader& newHeader, const SheetFormat& newFormat) {
    header = newHeader;
    format = newFormat;
    elements.clear();
    // The selection statement in bookLink stays.
    bookLink.bookName.clear();
    bookLink.filterActive = 0;
}

BarcodeSymbology LabelElement::symbology() const {
    // A number no symbology has reads as the table's stand-in, Code 2 of 5.
    return symbologyTraits(static_cast<BarcodeSymbology>(stored_.fontStrikethru)).symbology;
}

QrCorrection LabelElement::qrCorrection() const {
    return stored_.mode >= 1 && stored_.mode <= 4 ? static_cast<QrCorrection>(stored_.mode) : QrCorrection::Medium;
}

std::optional<int> LabelElement::pdf417Level() const {
    if (stored_.mode >= 0 && stored_.mode <= 8) return stored_.mode;
    return std::nullopt;
}

std::optional<QString> LabelElement::codeColumn() const {
    if (elementKind() != ElementKind::Barcode && elementKind() != ElementKind::Image) return std::nullopt;
    // Written as the dialog writes it: a font name that only resembles one stays a font name.
    const std::optional<int> column = fieldColumnNumber(stored_.fontName);
    // "campo03" names column 3 but is not spelled "Campo03", so it is refused; blanks around the
    // name are allowed.
    if (!column || fieldColumnName(*column) != stored_.fontName.trimmed()) return std::nullopt;
    return fieldColumnName(*column);
}

// A cleared flag, 0, also reads as Range, so whether the filter is ticked must be asked of enabled
// itself.
FilterKind FieldFilter::kind() const {
    switch (enabled) {
        case static_cast<qint16>(FilterKind::OneOf):
            return FilterKind::OneOf;
        case static_cast<qint16>(FilterKind::BeginsWith):
            return FilterKind::BeginsWith;
        default:
            return FilterKind::Range;
    }
}

bool LabelElement::readsBook() const {
    return elementKind() == ElementKind::BookField || codeColumn().has_value() ||
           (takesTextFields() && namesBookColumns(stored_.text));
}

bool LabelElement::takesTextFields() const {
    return elementKind() == ElementKind::Text || elementKind() == ElementKind::Barcode;
}

// Ends that differ only in case or outer blanks count as equal: "a1" to "A1 " does not advance.
bool LabelElement::progresses() const {
    return canProgress() && stored_.startValue.trimmed().compare(stored_.endValue.trimmed(), Qt::CaseInsensitive) != 0;
}

BarcodeStepping LabelElement::stepping() const {
    return stored_.mode == 0 || stored_.mode == 1 ? static_cast<BarcodeStepping>(stored_.mode) : BarcodeStepping::None;
}

bool LabelElement::computesCheckDigit() const {
    return isSet(stored_.fontItalic) && hasCheckDigit(symbology());
}

FigureKind LabelElement::figureKind() const {
    return stored_.mode >= 0 && stored_.mode <= 4 ? static_cast<FigureKind>(stored_.mode) : FigureKind::None;
}

CounterStyle LabelElement::counterStyle() const {
    return stored_.mode == 0 || stored_.mode == 2 ? static_cast<CounterStyle>(stored_.mode) : CounterStyle::Plain;
}

void LabelElement::setSymbology(BarcodeSymbology symbology) {
    if (this->symbology() != symbology) stored_.fontStrikethru = static_cast<qint16>(symbology);
}

void LabelElement::setStepping(BarcodeStepping stepping) {
    if (this->stepping() != stepping) stored_.mode = static_cast<qint16>(stepping);
}

void LabelElement::setFigureKind(FigureKind figure) {
    if (figureKind() != figure) stored_.mode = static_cast<qint16>(figure);
}

// A stored 5 reads as Plain: setting Plain leaves the 5, setting ZeroPadded writes 2.
void LabelElement::setCounterStyle(CounterStyle style) {
    if (counterStyle() != style) stored_.mode = static_cast<qint16>(style);
}

void LabelElement::setShrinksToFit(bool shrinks) {
    if (shrinks) {
        stored_.base = kShrinksToFit;
    } else if (shrinksToFit()) {
        // Only the -1 is cleared; another stored number, such as 120, stays.
        stored_.base = 0;
    }
}

void LabelElement::setTextExtent(QSizeF extent) {
    stored_.extentWidth = static_cast<float>(extent.width());
    stored_.extentHeight = static_cast<float>(extent.height());
}

void LabelElement::setFigureSize(QSizeF size) {
    stored_.base = static_cast<float>(size.width());
    stored_.extentHeight = static_cast<float>(size.height());
}

// 3600 and 4500 count as 0 and 900, since turn() drops whole turns; -900 stays negative and gives
// none.
std::optional<QuarterTurn> LabelElement::quarterTurn() const {
    switch (turn()) {
        case 0:
        case 900:
        case 1800:
        case 2700:
            return static_cast<QuarterTurn>(turn());
        default:
            return std::nullopt;
    }
}

// Counts from 0, unlike fieldColumnName: mode 2 is Campo03, so add 1 before asking for the name.
std::optional<int> LabelElement::bookColumn() const {
    if (stored_.mode >= 0 && stored_.mode < 10) return stored_.mode;
    return std::nullopt;
}

QString fieldColumnName(int column) {
    return QStringLiteral("Campo%1").arg(column, 2, 10, QChar(u'0'));
}

// The two digits matter: "campo03" is column 3, "Campo3" is none.
std::optional<int> fieldColumnNumber(const QString& name) {
    const QString trimmed = name.trimmed();
    for (int column = 1; column <= 10; ++column) {
        if (trimmed.compare(fieldColumnName(column), Qt::CaseInsensitive) == 0) return column;
    }
    return std::nullopt;
}

}  // namespace vorendo
