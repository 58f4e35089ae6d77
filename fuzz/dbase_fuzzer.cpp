// Any file read as a dBase table ends in its rows or a refusal.
#include <cstdint>
#include <cstdlib>

#include "books/dbase_source.h"
#include "fuzz_input.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DbaseSource source;
    if (source.open(fuzzFile(fuzzBytes(data, size), QStringLiteral("import.dbf")))) return 0;
    QVector<QVariant> values;
    int rows = 0;
    while (source.next(values)) {
        if (values.size() != source.columnNames().size()) std::abort();
        ++rows;
    }
    if (rows != source.rowCount()) std::abort();
    return 0;
}
