#pragma once

#include <QJsonObject>

#include "document/label_document.h"
#include "document/print_job.h"

namespace vorendo {

// JSON views of the stored records for tools and scripts; keys are the field
// names used throughout the code.
QJsonObject labelHeaderJson(const LabelHeader& header);
QJsonObject sheetFormatJson(const SheetFormat& format);
QJsonObject labelDocumentJson(const LabelDocument& document);
QJsonObject printJobJson(const PrintJob& job);

}  // namespace vorendo
