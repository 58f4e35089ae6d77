// Any label text merges without a hang or a blow-up: a text without names
// comes back as it was (its line breaks as CR LF), a text naming book columns
// names something, and what the names become is bounded by what they are.
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "document/text_fields.h"
#include "fuzz_input.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const bool named = hasTextFields(text);
    if (namesBookColumns(text) && !named) std::abort();

    static const QDateTime runTime(QDate(2026, 12, 14), QTime(9, 30));
    static const QLocale locale(QLocale::Italian, QLocale::Italy);
    const auto known = [](const QString& name) -> std::optional<QString> {
        if (name.startsWith(u'C', Qt::CaseInsensitive)) return QStringLiteral("0123456789");
        if (name.startsWith(u'E', Qt::CaseInsensitive)) return QString();
        return std::nullopt;
    };
    const QString merged = mergedText(text, known, runTime, locale);
    // A name is at least "${}"; it becomes at most a value of ten characters, a date, or
    // ("${C:0>99}") a padding to its width.
    if (merged.size() > 12 * text.size() + 2) std::abort();
    if (!named) {
        static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
        if (merged != QString(text).replace(lineBreak, QStringLiteral("\r\n"))) std::abort();
    }
    return 0;
}
