/*
 * Looks up what an element kind means in one constant table, either from the enum value or from
 * the code a label file stores. A value or code without a row of its own ends at Unknown, so
 * callers get a row to work with whatever a file holds. Each row also carries the function that
 * fills in a first insertion's record.
 */
#include "document/element_kinds.h"

#include <array>

#include "document/symbology_traits.h"

namespace vorendo {

namespace {

void noDefaults(LabelElement&, double) {}

void counterDefaults(LabelElement& record, double) {
    record.setStartValue(QStringLiteral("1"));
    record.setEndValue(QStringLiteral("9999"));
    record.setStep(1);
}

// A new barcode draws its bars at its symbology's usual width, as choosing a symbology does.
void barcodeDefaults(LabelElement& record, double unitsPerMm) {
    // Reads the symbology from the record, so it must be set before this runs.
    record.setModuleWidth(static_cast<float>(symbologyTraits(record.symbology()).nominalModuleMm * unitsPerMm));
}

void figureDefaults(LabelElement& record, double unitsPerMm) {
    record.setFigureSize(QSizeF(20 * unitsPerMm, 10 * unitsPerMm));
}

// Unknown stays last: kindTraits returns the last row for a kind it cannot find.
constexpr std::array<ElementKindTraits, 7> kKinds{{
    {ElementKind::Text, u"TXT", BoxRule::MeasuredText, false, true, noDefaults},
    {ElementKind::Image, u"IMG", BoxRule::StoredSize, true, false, noDefaults},
    {ElementKind::Barcode, u"BRC", BoxRule::StoredSize, true, false, barcodeDefaults},
    {ElementKind::Figure, u"FGR", BoxRule::Figure, true, false, figureDefaults},
    {ElementKind::Counter, u"CNT", BoxRule::MeasuredText, false, true, counterDefaults},
    {ElementKind::BookField, u"RUB", BoxRule::MeasuredText, false, true, noDefaults},
    {ElementKind::Unknown, u"", BoxRule::StoredSize, false, false, noDefaults},
}};

}  // namespace

const ElementKindTraits& kindTraits(ElementKind kind) {
    for (const ElementKindTraits& traits : kKinds) {
        if (traits.kind == kind) return traits;
    }
    return kKinds.back();
}

ElementKind elementKindOf(const QString& code) {
    for (const ElementKindTraits& traits : kKinds) {
        // Exact match: "txt" and "TXT " are both Unknown.
        if (!traits.code.isEmpty() && code == traits.code) return traits.kind;
    }
    return ElementKind::Unknown;
}

QString kindCode(ElementKind kind) {
    return kindTraits(kind).code.toString();
}

}  // namespace vorendo
