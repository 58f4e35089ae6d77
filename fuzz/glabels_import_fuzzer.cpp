// Any file read as gLabels templates ends in libraries, skipped templates or a
// named failure; what it imports holds formats the library writer can store.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "printing/glabels_templates.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString paperSizes = fuzzFile(
        "<Glabels-paper-sizes><Paper-size id=\"A4\" _name=\"A4\" width=\"210mm\" height=\"297mm\"/>"
        "<Paper-size id=\"US-Letter\" _name=\"US Letter\" width=\"8.5in\" height=\"11in\"/></Glabels-paper-sizes>",
        QStringLiteral("paper-sizes.xml"));
    const QString templates = fuzzFile(fuzzBytes(data, size), QStringLiteral("fuzz-templates.xml"));
    const GlabelsImport imported = importGlabelsTemplates({templates}, paperSizes);
    if (!imported.failedFiles.isEmpty() && !imported.libraries.isEmpty()) std::abort();
    for (const ImportedLibrary& library : imported.libraries) sheetLibraryBytes(library.library);
    return 0;
}
