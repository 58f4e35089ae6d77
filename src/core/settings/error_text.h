#pragma once

#include <QString>

#include "document/error_info.h"
#include "settings/language_table.h"

namespace vorendo {

// What kind of file a failure is about: a damaged label is named as one.
enum class FileKind { Label, PrintJob, Other };

// A failure in words a person can act on, in the table's language: "it is not
// a label file, or it is damaged", "there is no such file". A reason without
// words of ours keeps the system's or the library's, with its number.
QString errorText(const LanguageTable& table, const ErrorInfo& error, FileKind kind = FileKind::Other);

}  // namespace vorendo
