#include "ui/Program.h"

#include "dialogs/Aboutunit.h"
#include "dialogs/Askwhichcolors.h"
#include "dialogs/Autodiceunit.h"
#include "dialogs/Displayunit.h"
#include "dialogs/Gameoptions.h"
#include "dialogs/Handbook.h"
#include "dialogs/Setbrunit.h"
#include "dialogs/Tipsunit.h"
#include "files/Fileio.h"
#include "platform/Application.h"
#include "ui/Automation.h"
#include "ui/MainUnit.h"
#include "ui/Startgameunit.h"

#include <QApplication>
#include <QTimer>

#include <exception>

namespace {

template <class Window>
void Destroy(Window*& window) {
  delete window;
  window = nullptr;
}

}  // namespace

bool CreateWindows() {
  RovuForm = new TRovuForm();
  if (!RovuForm->IniFile) return false;
  StartGameForm = new TStartGameForm(RovuForm->Game);
  WhichColors = new TWhichColors();
  SetBR = new TSetBR();
  AboutForm = new TAboutForm();
  OptionsForm = new TOptionsForm(RovuForm->Game, {Interface::AutoInterval, Interface::SetAutoInterval});
  AutoDice = new TAutoDice(RovuForm->Game);
  TipsForm = new TTipsForm();
  DisplayForm = new TDisplayForm();
  HandbookForm = new THandbookForm();
  // The settings as this run starts with them, written as the end writes
  // them: the end keeps what another copy of the game changed meanwhile in
  // any key this run leaves as it was.
  StartGameForm->StoreStartUp();
  RovuForm->StoreSettings();
  RovuForm->IniFile->MarkBaseline();
  return true;
}

void DestroyWindows() {
  Destroy(HandbookForm);
  Destroy(DisplayForm);
  Destroy(TipsForm);
  Destroy(AutoDice);
  Destroy(OptionsForm);
  Destroy(AboutForm);
  Destroy(SetBR);
  Destroy(WhichColors);
  Destroy(StartGameForm);
  Destroy(RovuForm);
}

void OpenFromCommandLine(const std::string& fileName) {
  // The full name, as a file dialog gives it: Save writes back to the same
  // file. By its bytes, which need not be UTF-8.
  const std::string fullName = platform::AbsoluteFileName(fileName);
  RovuForm->LoadFile(fullName, Fileio::NamesRulesFile(fullName, false));
}

int RunProgram(const std::optional<std::string>& fileToOpen) {
  try {
    if (CreateWindows()) {
      // A file to open comes first, so the game is behind the tips.
      RovuForm->HoldTips = fileToOpen.has_value();
      RovuForm->show();
      // Without a window manager the window is never activated; its first
      // showing counts as the first activation (it comes once either way).
      QTimer::singleShot(0, RovuForm, [fileToOpen] {
        if (fileToOpen) OpenFromCommandLine(*fileToOpen);
        if (!RovuForm) return;
        RovuForm->HoldTips = false;
        RovuForm->FormActivate();
      });
      QApplication::exec();
    }
  } catch (const std::exception& error) {
    platform::ShowException(error);
  }
  DestroyWindows();
  return 0;
}
