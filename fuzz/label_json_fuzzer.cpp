// Any text given to vorendo-lbl build ends in a label or a refusal; a label it
// builds writes bytes that read back, and dumps to JSON that builds the same bytes.
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

#include "document/document_from_json.h"
#include "document/document_json.h"
#include "document/label_file.h"
#include "fuzz_input.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QJsonDocument json = QJsonDocument::fromJson(fuzzBytes(data, size).toByteArray());
    if (!json.isObject()) return 0;
    LabelDocument document;
    // Pictures named by a path are read from the working directory; the corpus names none.
    if (labelDocumentFromJson(json.object(), QStringLiteral("/nonexistent"), document)) return 0;
    const QByteArray written = labelFileBytes(document);
    LabelDocument reread;
    if (readLabelBytes(written, reread, LabelReaderMode::Designer)) std::abort();
    LabelDocument rebuilt;
    if (labelDocumentFromJson(labelDocumentJson(reread), QString(), rebuilt)) std::abort();
    if (labelFileBytes(rebuilt) != labelFileBytes(reread)) std::abort();
    return 0;
}
