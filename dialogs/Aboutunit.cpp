#include "dialogs/Aboutunit.h"

#include "platform/Controls.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm() {
  SetCaption("About Rovu");
  SetClientSize(174, 156);
  setFont(platform::MakeFont("Comic Sans MS", 8));
}
