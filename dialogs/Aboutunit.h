// The About box: a picture, a greeting and the author's links.
#pragma once

#include "platform/Dialogs.h"

class TAboutForm : public platform::TDialog {
 public:
  TAboutForm();
};

extern TAboutForm* AboutForm;
