// The colours whose die is thrown automatically, and what the next game
// starts with.
#pragma once

#include "board/GameState.h"
#include "platform/Controls.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

#include <QPushButton>

#include <array>
#include <cstdint>

class TAutoDice : public platform::TDialog {
 public:
  // The flags shown and set are those of `game`.
  explicit TAutoDice(GameState& game);

  GameState& Game;

  platform::TBevel* Bevel1;
  platform::TBevel* Bevel2;
  platform::TWrapLabel* Label1;
  platform::TCheckBox* AutoDiceR;
  platform::TCheckBox* AutoDiceG;
  platform::TCheckBox* AutoDiceB;
  platform::TCheckBox* AutoDiceY;
  platform::TSpeedButton* Extend;  // down: the "At Game Start" part is shown
  platform::TGroupBox* Options;
  platform::TCheckBox* Always;
  platform::TCheckBox* Computer;
  platform::TCheckBox* Human;
  platform::TControl<QPushButton>* Ok;
  platform::TButton* Cancel;

  // The colour boxes by colour index.
  std::array<platform::TCheckBox*, 4> ColorBoxes{};

  void FormCreate();
  void FormActivate() override;
  void CheckBoxClick(platform::TCheckBox* clicked);
  void ExtendClick();
  void OkClick();
};

extern TAutoDice* AutoDice;
