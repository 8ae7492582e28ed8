// The computer's playing strength, one per colour.
#pragma once

#include "platform/Dialogs.h"

class TSetBR : public platform::TDialog {
 public:
  TSetBR();
};

extern TSetBR* SetBR;
