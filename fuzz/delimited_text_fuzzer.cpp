// Any file read as delimited text gives records of at most ten fields, as
// many as the survey counts, whichever separator it is read with.
#include <cstdint>
#include <cstdlib>

#include "books/delimited_text_source.h"
#include "fuzz_input.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzFile(fuzzBytes(data, size), QStringLiteral("import.txt"));
    for (const Separator separator : {recognisedSeparator(path), Separator::Comma}) {
        const std::optional<TextSurvey> survey = DelimitedTextSource::survey(path, separator);
        if (!survey) std::abort();
        DelimitedTextSource source;
        if (source.open(path, survey->encoding, separator)) std::abort();
        QList<QByteArray> fields;
        qint64 read = 0;
        while (source.next(fields)) {
            if (fields.size() > DelimitedTextSource::kFields) std::abort();
            ++read;
        }
        if (read != survey->lines) std::abort();
    }
    return 0;
}
