// Any file read as semicolon-separated text gives lines of at most ten fields,
// as many as the survey counts.
#include <cstdint>
#include <cstdlib>

#include "books/semicolon_text_source.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzFile(fuzzBytes(data, size), QStringLiteral("import.txt"));
    const std::optional<TextSurvey> survey = SemicolonTextSource::survey(path);
    if (!survey) std::abort();
    SemicolonTextSource source;
    if (source.open(path, survey->encoding)) std::abort();
    QList<QByteArray> fields;
    qint64 read = 0;
    while (source.next(fields)) {
        if (fields.size() > SemicolonTextSource::kFields) std::abort();
        ++read;
    }
    if (read > survey->lines) std::abort();
    return 0;
}
