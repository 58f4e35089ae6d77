#pragma once

#include <QIcon>

#include <optional>
#include <vector>

#include "command_actions.h"
#include "printing/preview_commands.h"

class QStyle;

namespace vorendo {

// How the preview window shows its commands: every command once.
const std::vector<CommandLook<PreviewCommand>>& previewCommandLooks();
// The tool bar in order.
const std::vector<std::optional<PreviewCommand>>& previewToolBar();
// The desktop theme's icon where the command has one, else the style's.
QIcon previewCommandIcon(const CommandLook<PreviewCommand>& look, const QStyle& style);

}  // namespace vorendo
