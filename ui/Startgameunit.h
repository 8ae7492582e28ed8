// The new-game dialog: who plays which colour, teams and double mode. It keeps
// its choices between runs in the "StartUp" section of the settings file.
#pragma once

#include "platform/Dialogs.h"

#include <cstdint>

class TStartGameForm : public platform::TDialog {
 public:
  TStartGameForm();
  ~TStartGameForm() override;

  // Set before each showing: true for "Player Types" (the running game's
  // types only), false for a new game.
  bool TypesOnly = false;

  void FormCreate();
  void FormDestroy();

 private:
  bool mode_ = false;
  int32_t singleState_ = 185;
  int32_t doubleState_ = 8;
};

extern TStartGameForm* StartGameForm;
