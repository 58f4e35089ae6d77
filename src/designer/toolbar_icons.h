#pragma once

#include <QIcon>
#include <QString>

// The icon of a tool bar key: from the desktop's icon theme where the theme
// has one for the command, drawn here otherwise.
QIcon toolBarIcon(const QString& key);
