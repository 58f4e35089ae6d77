// Any bytes read as a sheet library: its text form (what vorendo-lib dump
// writes) builds a library whose text form is the same again. A header may
// count up to 32,767 formats, those beyond the file's records being one blank
// record repeated; a round trip through all of them would take a second per
// input under the sanitizers, so only the records the file holds make it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "library_source.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes = fuzzBytes(data, size);
    static_cast<void>(sheetLibraryProblem(bytes));
    SheetLibrary library = sheetLibraryFromBytes(bytes);
    library.formats.resize(std::min<qsizetype>(library.formats.size(), bytes.size() / 100 + 1));
    library.header.formatCount = static_cast<qint16>(library.formats.size());
    for (const SheetFormat& format : library.formats) formatListText(format);
    const QString source = libraryToSource(library);
    SheetLibrary built = clearedSheetLibrary();
    if (parseLibrarySource(source, built)) std::abort();
    if (libraryToSource(built) != source) std::abort();
    return 0;
}
