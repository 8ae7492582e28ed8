// The colour-split dialog: in double mode, when the framed square holds
// counters of both colours of the side, the player says how many of each move.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

#include <cstdint>

class TWhichColors : public platform::TDialog {
 public:
  TWhichColors();

  // 1 for a single move, 2 for a double move; set by the caller before showing.
  int CountToMove = 1;

  platform::TLabel* Label1;
  platform::TImage* Image1;
  platform::TLabel* Label2;
  platform::TEdit* Edit1;
  platform::TUpDown* UpDown1;
  platform::TLabel* Label3;
  platform::TImage* Image2;
  platform::TLabel* Label4;
  platform::TEdit* Edit2;
  platform::TUpDown* UpDown2;
  platform::TButton* OkButton;
  platform::TButton* CancelButton;

  void FormActivate() override;
  void UpDownClick(platform::TUpDown* clicked);
};

extern TWhichColors* WhichColors;
