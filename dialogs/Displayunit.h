// How the board shows play: counters travelling, the squares a framed
// counter can reach, a board that grows with the window, the sounds of play
// with their volume, and the board's look with marks on the counters. The rules are not touched here.
#pragma once

#include "platform/DialogControls.h"
#include "platform/Dialogs.h"
#include "platform/StdControls.h"

class TDisplayForm : public platform::TDialog {
 public:
  TDisplayForm();

  platform::TGroupBox* GroupBoard;
  platform::TCheckBox* AnimateMoves;
  platform::TCheckBox* ShowMoves;
  platform::TCheckBox* ScaleBoard;
  platform::TGroupBox* GroupSound;
  platform::TCheckBox* Sounds;
  platform::TLabel* VolumeLabel;
  platform::TTrackBar* Volume;
  platform::TGroupBox* GroupLook;
  platform::TLabel* LookLabel;
  platform::TComboBox* Look;
  platform::TLabel* MarksLabel;
  platform::TComboBox* Marks;
  platform::TPushButton* OkButton;
  platform::TButton* CancelButton;

  void FormActivate() override;
  void OkButtonClick();
};

extern TDisplayForm* DisplayForm;
