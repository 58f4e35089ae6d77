// Any bytes read as a language file give a table whose texts can be looked up.
#include <cstdint>

#include "fuzz_input.h"
#include "settings/language_table.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LanguageTable table;
    table.loadFromBytes(fuzzBytes(data, size));
    table.charSet();
    for (const LanguageTable::Entry& entry : table.entries()) table.text(entry.key, QString());
    static_cast<void>(table.message(msg::cannotReadFile).arg(QStringLiteral("a"), QStringLiteral("b")));
    return 0;
}
