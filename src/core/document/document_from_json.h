#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

#include "document/label_document.h"

namespace vorendo {

// A label from the JSON that labelDocumentJson writes, every field given:
// texts as strings, whole numbers within their field's range, singles as
// numbers or "NaN", "Infinity", "-Infinity". A picture is given by its stored
// bitmap ("bmp", Base64) or by a picture file ("path", relative to
// directory). The first field that is missing, of the wrong type or out of
// its range is named by its path: "elements[3].fontSize: not a number".
std::optional<QString> labelDocumentFromJson(const QJsonObject& json, const QString& directory,
                                             LabelDocument& document);

}  // namespace vorendo
