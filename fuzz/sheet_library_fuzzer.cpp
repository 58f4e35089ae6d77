// Any bytes read as a sheet library: its text form (what vorendo-lib dump
// writes) builds a library whose text form is the same again.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "library_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes = fuzzBytes(data, size);
    sheetLibraryProblem(bytes);
    const SheetLibrary library = sheetLibraryFromBytes(bytes);
    const QString source = libraryToSource(library);
    SheetLibrary built = clearedSheetLibrary();
    if (parseLibrarySource(source, built)) std::abort();
    if (libraryToSource(built) != source) std::abort();
    for (const SheetFormat& format : library.formats) formatListText(format);
    return 0;
}
