// Any file read as an Access database ends in its tables' rows or a refusal.
#include <cstdint>
#include <cstdlib>

#include "books/access_source.h"
#include "fuzz_input.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AccessSource source;
    if (source.open(fuzzFile(fuzzBytes(data, size), QStringLiteral("import.mdb")))) return 0;
    for (const QString& table : source.tables()) {
        if (source.openTable(table)) continue;
        source.columnNames();
        QStringList values;
        while (source.next(values)) {
            if (values.size() != source.columnCount()) std::abort();
        }
    }
    return 0;
}
