/*
 * Runs the file dialog with the shared filter and remembers the chosen file's folder in Settings
 * at once, so a later cancel elsewhere does not take it back.
 */
#include "dialogs/GameFileDialog.h"

#include "platform/Text.h"
#include "settings/Settings.h"

#include <string>

namespace GameFileDialog {

namespace {

std::string Filter() { return platform::Tr("MainWindow", "Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul"); }

// A folder name with a line break would break the settings file's line.
bool Keepable(const std::string& folder) { return !folder.empty() && folder.find_first_of("\r\n") == std::string::npos; }

}  // namespace

std::optional<platform::FileDialogAnswer> Choose(bool save, int filterIndex) {
  std::optional<platform::FileDialogAnswer> chosen =
      platform::RunFileDialog({save, Filter(), filterIndex, "rov", Settings.LastFolder});
  if (chosen) {
    const size_t slash = chosen->FileName.rfind('/');
    // "/games/a.rov" gives "/games" and "/a.rov" gives "/"; a name without a slash gives an empty
    // folder, which Keepable turns down.
    const std::string folder = slash == std::string::npos ? std::string() : chosen->FileName.substr(0, slash == 0 ? 1 : slash);
    if (Keepable(folder)) Settings.LastFolder = folder;
  }
  return chosen;
}

}  // namespace GameFileDialog
