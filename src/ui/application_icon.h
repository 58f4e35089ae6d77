#pragma once

#include <QIcon>
#include <QString>

namespace vorendo {

// A program's icon by its desktop name ("org.vorendo.Vorendo"): the icon
// theme's when the program is installed, else the one built into the program.
QIcon applicationIcon(const QString& name);

}  // namespace vorendo
