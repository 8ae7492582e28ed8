// One tip at a time from the tips file, and whether to show them at start-up.
#pragma once

#include "platform/Dialogs.h"

class TTipsForm : public platform::TDialog {
 public:
  TTipsForm();
  // Stores the "show tips at startup" choice for the settings written next.
  ~TTipsForm() override;

 private:
  bool showTips_;
};

extern TTipsForm* TipsForm;
