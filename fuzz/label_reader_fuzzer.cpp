// Any bytes given to the label reader end in a document or a failure; a label
// that reads completely writes back to bytes that read and write the same again.
// Tables at the largest count are out of reach of byte mutations (2.3 MB), so
// an input that counts that many is also read with its first element repeated
// as often as its count asks, and written back: each such run takes seconds
// under the sanitizers, so only the counts next to the largest are tiled.
#include <cstdint>
#include <cstdlib>

#include "document/label_file.h"
#include "fuzz_input.h"

using namespace vorendo;

namespace {

// Counts from here on are tiled; smaller tables go through the same loops.
constexpr int kTiledCounts = kMaxElements - 15;

void check(QByteArrayView bytes) {
    LabelDocument preview;
    readLabelBytes(bytes, preview, LabelReaderMode::Preview);

    LabelDocument document;
    if (readLabelBytes(bytes, document, LabelReaderMode::Designer)) return;
    const QByteArray written = labelFileBytes(document);
    LabelDocument reread;
    if (readLabelBytes(written, reread, LabelReaderMode::Designer)) std::abort();
    if (labelFileBytes(reread) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes = fuzzBytes(data, size);
    check(bytes);

    const qsizetype at = kElementCountOffset;
    if (bytes.size() < at + 2 + kMinimumElementBytes) return 0;
    const auto count = static_cast<quint16>(static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8);
    if (count < kTiledCounts) return 0;
    QByteArray tiled = bytes.first(at + 2).toByteArray();
    const QByteArrayView element = bytes.sliced(at + 2, kMinimumElementBytes);
    tiled.reserve(tiled.size() + count * kMinimumElementBytes + bytes.size());
    for (int i = 0; i < count; ++i) tiled.append(element);
    tiled.append(bytes.sliced(at + 2 + kMinimumElementBytes));
    LabelDocument large;
    if (!readLabelBytes(tiled, large, LabelReaderMode::Designer)) {
        LabelDocument reread;
        if (readLabelBytes(labelFileBytes(large), reread, LabelReaderMode::Designer)) std::abort();
    }
    return 0;
}
