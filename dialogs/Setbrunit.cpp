#include "dialogs/Setbrunit.h"

#include "platform/Controls.h"

TSetBR* SetBR = nullptr;

TSetBR::TSetBR() {
  SetCaption("Computer's Playing Strength");
  SetClientSize(371, 149);
  setFont(platform::MakeFont("Comic Sans MS", 8));
}
