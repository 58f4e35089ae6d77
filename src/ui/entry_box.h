#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace vorendo {

enum class Highlight { None, LightYellow };

// A text box that selects its whole text when it gets the focus; boxes that
// take numbers also turn light yellow until they lose it.
void selectOnFocus(QLineEdit* box, Highlight highlight);

// What a typed character becomes in the box, given its text; none drops it.
using KeyFilter = std::function<std::optional<QChar>(const QString& boxText, QChar typed)>;

// Typed characters go through the filter; moving and deleting keys keep working.
void filterTypedKeys(QLineEdit* box, KeyFilter filter);

}  // namespace vorendo
