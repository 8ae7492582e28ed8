// A rules file of arbitrary bytes, applied to the settings without a game:
// only a rules file the game could have written changes anything, and what it
// leaves is a set of rules the game can play by.
#include "FuzzSupport.h"

#include "files/Fileio.h"
#include "platform/Dialogs.h"
#include "play/Interface.h"
#include "settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::script::SetMessageResponder([](const platform::ShownMessage&) { return platform::TModalResult::Ok; });
  platform::script::ClearShownMessages();
  const std::string& name = fuzz::ScratchFile(".rul");
  fuzz::WriteScratch(name, data, size);
  const SettingsRecord before = DefaultSettings();
  Settings = before;
  Interface::GameInProgress = size % 2 == 1;  // a game in progress keeps its aim
  const bool loaded = Fileio::LoadGameFile(name, true);
  fuzz::Require(loaded == Fileio::CheckGameFile({data, size}, true));
  if (!loaded) {
    fuzz::Require(Settings == before);
    return 0;
  }
  fuzz::Require(Settings.GameType == (Interface::GameInProgress ? before.GameType : data[7]));
  fuzz::Require(Settings.ExtraThrows >= 0 && Settings.ExtraThrows <= 15 && Settings.IgnoreStars >= 0 && Settings.IgnoreStars <= 3);
  fuzz::Require(Settings.ProbOfSix >= 0 && Settings.ProbOfSix <= 60);
  fuzz::Require(Settings.TotalPegs >= 1 && Settings.TotalPegs <= 4 && Settings.PegsOnStart <= Settings.TotalPegs);
  Interface::GameInProgress = false;
  return 0;
}
