#include "dialogs/Tipsunit.h"

#include "platform/Controls.h"
#include "settings/Settings.h"

TTipsForm* TipsForm = nullptr;

TTipsForm::TTipsForm() : showTips_(Settings.TipsAtStartup != 0) {
  SetCaption("Today's Tip");
  SetClientSize(315, 179);
  setFont(platform::MakeFont("Comic Sans MS", 8));
}

TTipsForm::~TTipsForm() { Settings.TipsAtStartup = showTips_ ? 1 : 0; }
