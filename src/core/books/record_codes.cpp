/*
 * Works out the code each record gives a barcode and, from the records held in the bound book, the
 * length the barcode's box needs. fittedBarcodeLength asks longestRecordCode for the code to size
 * for, which builds each candidate with recordCode, so sizing goes by the same text recordCode
 * gives.
 */
#include "books/record_codes.h"

#include <QDateTime>
#include <QLocale>

#include "document/text_fields.h"
#include "rendering/element_renderer.h"

namespace vorendo {

QString recordCode(const LabelElement& barcode, const RecordFields& record, const BoundColumns& book,
                   std::optional<FieldRefusal>* refused) {
    if (const std::optional<QString> column = barcode.codeColumn()) {
        const std::optional<int> number = fieldColumnNumber(*column);
        // Column numbers count from 1, the record's fields from 0. A column name without a number
        // gives an empty code.
        return number ? record[*number - 1].trimmed() : QString();
    }
    const ColumnLookup value = [&](const QString& name) -> std::optional<QString> {
        const std::optional<int> number = namedColumn(name, book.captions, book.otherNames);
        if (!number) return std::nullopt;
        return record[*number - 1];
    };
    return mergedText(barcode.text(), value, QDateTime::currentDateTime(), QLocale(), refused).trimmed();
}

std::optional<QString> longestRecordCode(const LabelElement& barcode, const BoundColumns& book) {
    if (!barcode.readsBook() || !book.firstRecord) return std::nullopt;
    std::optional<QString> longest;
    double longestLength = 0;
    const auto weigh = [&](const RecordFields& record) {
        std::optional<FieldRefusal> refused;
        const QString code = recordCode(barcode, record, book, &refused);
        // A record whose code is not printed is not the one to size for.
        if (code.isEmpty() || refused) return;
        // A code without a length is passed over. Of equally long codes the first stays, as only a
        // greater length replaces it.
        const std::optional<double> length = barcodeLength(barcode, code);
        if (length && (!longest || *length > longestLength)) {
            longest = code;
            longestLength = *length;
        }
    };
    weigh(*book.firstRecord);
    for (const RecordFields& record : book.laterRecords) weigh(record);
    return longest;
}

std::optional<double> fittedBarcodeLength(const LabelElement& barcode, const BoundColumns& book) {
    const std::optional<QString> longest = longestRecordCode(barcode, book);
    return longest ? barcodeLength(barcode, *longest) : fittedBarcodeLength(barcode);
}

}  // namespace vorendo
