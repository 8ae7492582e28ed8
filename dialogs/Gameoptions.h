// The rule variants, the die's bias and time-outs, the automation options and
// the number of counters.
#pragma once

#include "platform/Dialogs.h"

class TOptionsForm : public platform::TDialog {
 public:
  TOptionsForm();
};

extern TOptionsForm* OptionsForm;
