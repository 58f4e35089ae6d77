// Any file read as a gLabels label is refused with a reason or converted into
// a label the label writer can store; nothing outside the input is read.
#include <QSizeF>

#include <cstdint>
#include <cstdlib>

#include "document/label_file.h"
#include "fuzz_input.h"
#include "glabels/glabels_conversion.h"
#include "glabels/glabels_document.h"
#include "settings/language_table.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = readGlabelsDocument(fuzzBytes(data, size).toByteArray(), LanguageTable());
    if (const QString* reason = std::get_if<QString>(&read)) {
        if (reason->isEmpty()) std::abort();
        return 0;
    }
    GlabelsContext context;
    // Texts measured by their length alone: the reader and the conversion are what is fuzzed.
    context.measure = [](const LabelElement& e) { return QSizeF(e.text().size() * 100.0, 200.0); };
    auto converted = convertGlabelsDocument(std::get<GlabelsDocument>(read), context);
    if (GlabelsConversion* conversion = std::get_if<GlabelsConversion>(&converted)) {
        labelFileBytes(conversion->document);
    }
    return 0;
}
