// The open and save dialogs of game and rules files: one filter list, and
// the folder last used, kept in the settings from run to run.
#pragma once

#include "platform/Dialogs.h"

#include <optional>

namespace GameFileDialog {

constexpr int GamesFilter = 1;
constexpr int RulesFilter = 2;

// Runs the dialog in the folder last used, with this filter chosen; the
// chosen file's folder becomes the one last used. Nothing when cancelled.
std::optional<platform::FileDialogAnswer> Choose(bool save, int filterIndex);

}  // namespace GameFileDialog
