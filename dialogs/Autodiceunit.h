// The colours whose die is thrown automatically, and what the next game
// starts with.
#pragma once

#include "platform/Dialogs.h"

class TAutoDice : public platform::TDialog {
 public:
  TAutoDice();
};

extern TAutoDice* AutoDice;
