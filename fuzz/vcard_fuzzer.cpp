// Any text read as contacts gives records of the book's nine columns, each
// value on one line.
#include <cstdint>
#include <cstdlib>

#include "books/vcard_source.h"
#include "fuzz_input.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QStringList& contact : vcard::contacts(fuzzBytes(data, size))) {
        if (contact.size() != vcard::kColumns) std::abort();
        for (const QString& value : contact) {
            if (value.contains(u'\n') || value.contains(u'\r')) std::abort();
        }
    }
    return 0;
}
