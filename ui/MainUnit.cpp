// The main window's life: what it builds and loads when it is created, and
// what it writes back and releases when the program ends.
#include "ui/MainUnit.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "dialogs/Tipsunit.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/FileWrite.h"
#include "play/Interface.h"
#include "platform/ProgramFolder.h"

TRovuForm* RovuForm = nullptr;

namespace {

// The client area a 640 x 480 window leaves inside its frame and menu bar.
constexpr int ClientWidth = 632;
constexpr int ClientHeight = 434;

void ReportUnsavedSettings(const std::string& reason) {
  platform::ShowError(reason + "\nThe settings of this run could not be saved.");
}

}  // namespace

TRovuForm::TRovuForm() {
  SetCaption("Rovu");
  CreateControls();
  CreateMenus();
  SetClientSize(ClientWidth, ClientHeight);  // with the menu bar in place
  SetMaxTrackSize(640, 480);
  ConnectInput();
  platform::SetMainWindow(this, Client());
  Interface::Timer = Timer;
  Interface::AutomationButton = Automation;
  Interface::SetAutoInterval(500);
  Interface::GameInProgressChanged = [this] { ShowGameCommands(); };
  ShowGameCommands();
  FormCreate();
}

TRovuForm::~TRovuForm() { FormDestroy(); }

void TRovuForm::FormCreate() {
  platform::SetHintHidePause(5000);
  ProgramFolder = platform::ExeFolder();
  LoadDecorations();
  if (!LoadPictures()) return;

  Dice::ThrowsInHand = new Dice::MovesList(MovesListImage->Canvas());
  Interface::WinnerLabels = {First, Second, Third, Fourth};
  Interface::WinnerImages = {Winner1, Winner2, Winner3, Winner4};
  Interface::GroupWinners = GroupWinners;
  Interface::CurPlayerImage = CurPlayerImage;
  Interface::PlayerTypeLabel = PlayerType;
  PlayerType->SetCaption("");

  IniFile = std::make_unique<platform::TIniFile>(SettingsFileName());
  if (const auto notice = ReadSettings(*IniFile, SettingHooks())) {
    platform::MessageBox(*notice, "Warning", platform::MsgIcon::Warning);
  }
  Dice::SetDieEnabled(false);
  Dice::SeedRandom(platform::GetTickCount());
}

// The board, its centre, the counters and the die. Without them the game
// cannot run: the player is told which file is missing and the program ends.
bool TRovuForm::LoadPictures() {
  try {
    HomeImage->LoadPicture(PictureFolder() + "Home.bmp");
    Pegs::BoardPicture = RovuBoard;
    Pegs::LoadBoard(false);
    Pegs::Hilight = Hilight;
    Pegs::CreatePegs(Client());
    Dice::LoadDieImages(DiceImage);
  } catch (const platform::Error& error) {
    platform::ShowError(error.what());
    platform::Terminate();
    return false;
  }
  // The counters lie above every control but the winners panel.
  GroupWinners->raise();
  return true;
}

WindowSettingHooks TRovuForm::SettingHooks() {
  WindowSettingHooks hooks;
  hooks.ShowNumbers = [this] { ShowNumbersClick(); };
  hooks.SetInterval = Interface::SetAutoInterval;
  hooks.ToggleDumbWinners = [this] { DumbWListClick(); };
  hooks.NumbersShown = [this] { return ShowNumbers->isChecked(); };
  hooks.Interval = Interface::AutoInterval;
  return hooks;
}

void TRovuForm::StoreSettings() { WriteSettings(*IniFile, SettingHooks()); }

void TRovuForm::FormActivate() {
  // Every closing dialog hands the activation back; the tips come only once.
  if (tipsOffered_ || HoldTips) return;
  tipsOffered_ = true;
  if (Settings.TipsAtStartup && TipsForm) TodaysTipsClick();
}

void TRovuForm::FormDestroy() {
  Timer->SetEnabled(false);
  if (IniFile) {
    StoreSettings();
    PrepareToWrite(IniFile->FileName());
    const platform::WriteResult written = IniFile->Commit();
    // Said once, and the program still ends.
    if (!written.Ok()) ReportUnsavedSettings("Unable to write to " + IniFile->FileName() + ": " + written.Cause() + ".");
    IniFile.reset();
  }
  delete Dice::ThrowsInHand;
  Dice::ThrowsInHand = nullptr;
  // The controls go with the window; nobody may draw on them afterwards.
  Pegs::ReleasePegs();
  Pegs::BoardPicture = nullptr;
  Pegs::Hilight = nullptr;
  Interface::WinnerLabels = {};
  Interface::WinnerImages = {};
  Interface::GroupWinners = nullptr;
  Interface::CurPlayerImage = nullptr;
  Interface::PlayerTypeLabel = nullptr;
  Interface::Timer = nullptr;
  Interface::AutomationButton = nullptr;
  Interface::GameInProgressChanged = nullptr;
  platform::SetMainWindow(nullptr, nullptr);
}

void TRovuForm::ShowGameCommands() {
  for (QAction* item : {Save, ChangeType, AutoDiceOptions}) item->setEnabled(Interface::GameInProgress);
}
