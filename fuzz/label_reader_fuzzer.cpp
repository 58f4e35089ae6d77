// Any bytes given to the label reader end in a document or a failure; a label
// that reads completely writes back to bytes that read and write the same again.
#include <cstdint>
#include <cstdlib>

#include "document/label_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    LabelDocument preview;
    readLabelBytes(bytes, preview, LabelReaderMode::Preview);

    LabelDocument document;
    if (readLabelBytes(bytes, document, LabelReaderMode::Designer)) return 0;
    const QByteArray written = labelFileBytes(document);
    LabelDocument reread;
    if (readLabelBytes(written, reread, LabelReaderMode::Designer)) std::abort();
    if (labelFileBytes(reread) != written) std::abort();
    return 0;
}
