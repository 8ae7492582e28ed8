// The computer's playing strength, one per colour: shown as an intelligence
// score of 2000 minus the colour's tolerance, or the Expert beyond the score.
#pragma once

#include "platform/Controls.h"
#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

#include <array>
#include <cstdint>

class TSetBR : public platform::TDialog {
 public:
  TSetBR();

  platform::TTabControl* TabColors;
  platform::TLabel* Label3;
  platform::TTrackBar* BRTrack;
  platform::TPushButton* SetAll;
  platform::TCheckBox* ExpertBox;
  platform::TLabel* Label1;
  platform::TLabel* ValueLabel;
  platform::TLabel* Label2;
  platform::TPushButton* OkButton;
  platform::TButton* CancelButton;

  // The working copy of Settings.Skills, colour order; written back on Ok.
  std::array<int16_t, 4> EditedSkills{};
  // The working copy of Settings.Expert.
  std::array<bool, 4> EditedExpert{};

  void FormActivate() override;
  void TabColorsChange();
  void BRTrackChange();
  void SetAllClick();
  void ExpertBoxClick();
  void UpdateSetAll();
  void OkButtonClick();
};

extern TSetBR* SetBR;
