#include "dialogs/Gameoptions.h"

#include "platform/Controls.h"

TOptionsForm* OptionsForm = nullptr;

TOptionsForm::TOptionsForm() {
  SetCaption("Game Options");
  SetClientSize(381, 312);
  setFont(platform::MakeFont("Comic Sans MS", 8));
}
