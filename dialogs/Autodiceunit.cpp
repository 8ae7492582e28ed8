#include "dialogs/Autodiceunit.h"

#include "platform/Controls.h"

TAutoDice* AutoDice = nullptr;

TAutoDice::TAutoDice() {
  SetCaption("Automatic Dice");
  SetClientSize(185, 149);
  setFont(platform::MakeFont("Comic Sans MS", 8));
}
