#pragma once

#include <functional>

class QString;
class QWidget;

namespace vorendo {

// Deleting the file behind a chooser's list entry: the question asked first
// (the message, then " [entry] ?", OK and Cancel), and the Delete key on the
// list as the delete button.
bool confirmEntryDeletion(QWidget* parent, const QString& title, const QString& message, const QString& entry);
void deleteOnDeleteKey(QWidget* list, std::function<void()> deleteEntry);

}  // namespace vorendo
