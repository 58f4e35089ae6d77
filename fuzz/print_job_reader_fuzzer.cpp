// Any bytes given to the job reader end in a job or a failure; a job that reads
// completely writes back to the same bytes it was read from, up to its text.
#include <cstdint>
#include <cstdlib>

#include "document/print_job.h"

using namespace vorendo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    PrintJob job;
    if (readPrintJobBytes(bytes, job)) return 0;
    const QByteArray written = printJobBytes(job);
    if (!bytes.startsWith(written)) std::abort();
    return 0;
}
