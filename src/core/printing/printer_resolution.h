#pragma once

#include <QString>

#include <optional>

namespace vorendo {

// The resolution a queue's driver prints at unless told otherwise, from its
// options as CUPS's `lpoptions -l` lists them ("Resolution/Resolution:
// *203dpi 300dpi", the default starred); none without one, or for dots that
// are not square.
std::optional<int> listedResolution(const QString& options);

// The printer's resolution as its queue's options give it; none when the
// queue or CUPS's client cannot tell.
std::optional<int> queueResolution(const QString& queue);

}  // namespace vorendo
