#include "ui/Startgameunit.h"

#include "platform/Controls.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "ui/MainUnit.h"

TStartGameForm* StartGameForm = nullptr;

namespace {

constexpr const char* Section = "StartUp";

// The main window's settings file; absent when the program could not start.
platform::TIniFile* SettingsFile() { return RovuForm ? RovuForm->IniFile.get() : nullptr; }

}  // namespace

TStartGameForm::TStartGameForm() {
  SetCaption("Select Game Type");
  SetClientSize(347, 226);
  setFont(platform::MakeFont("Comic Sans MS", 8));
  FormCreate();
}

TStartGameForm::~TStartGameForm() { FormDestroy(); }

void TStartGameForm::FormCreate() {
  const platform::TIniFile* file = SettingsFile();
  if (!file) return;
  mode_ = file->ReadBool(Section, "Mode", false);
  singleState_ = file->ReadInteger(Section, "SingleState", 185);
  doubleState_ = file->ReadInteger(Section, "DoubleState", 8);
}

void TStartGameForm::FormDestroy() {
  platform::TIniFile* file = SettingsFile();
  if (!file) return;
  try {
    file->WriteBool(Section, "Mode", mode_);
    file->WriteInteger(Section, "SingleState", singleState_);
    file->WriteInteger(Section, "DoubleState", doubleState_);
  } catch (const platform::Error& error) {
    platform::ShowError(error.what());  // the program still ends
  }
}
