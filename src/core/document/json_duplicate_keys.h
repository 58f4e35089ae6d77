#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vorendo {

// A JSON reader keeps the last of keys given twice in one object. A tool that
// builds files from what a person wrote names such a key instead, by its path
// ("elements[3].text"), so that neither value is lost unseen. The text must
// already have parsed as JSON.
std::optional<QString> firstDuplicateKey(QByteArrayView json);

}  // namespace vorendo
