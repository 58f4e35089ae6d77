#pragma once

#include <QIcon>

#include "canvas/designer_commands.h"
#include "command_actions.h"

namespace vorendo {

// The icon of a command: from the desktop's icon theme where the theme has
// the command's, drawn here otherwise.
QIcon commandIcon(const CommandLook<Command>& entry);

}  // namespace vorendo
