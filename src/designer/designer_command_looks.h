#pragma once

#include <optional>
#include <vector>

#include "canvas/designer_commands.h"
#include "command_actions.h"

namespace vorendo {

// How the designer shows its commands: every command once.
const std::vector<CommandLook<Command>>& designerCommandLooks();

// The menu bar in order; a menu that needs a label is usable only with one.
struct DesignerMenu {
    MenuLook<Command> look;
    bool needsLabel;
};
const std::vector<DesignerMenu>& designerMenus();

// The tool bar in order; none: a separator between groups.
const std::vector<std::optional<Command>>& designerToolBar();

}  // namespace vorendo
