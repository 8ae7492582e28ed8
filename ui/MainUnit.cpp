// The main window's life: what it builds and loads when it is created, and
// what it writes back and releases when the program ends.
#include "ui/MainUnit.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "files/FileMessages.h"
#include "dialogs/Tipsunit.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/FileWrite.h"
#include "platform/ProgramFolder.h"
#include "platform/Text.h"
#include "play/Spoken.h"
#include "play/Interface.h"
#include "ui/Automation.h"

using platform::Tr;

TRovuForm* RovuForm = nullptr;

namespace {

// The client area as designed: what a 640 x 480 window leaves inside its
// frame and menu bar, and the smallest the window shows it.
constexpr int ClientWidth = 632;
constexpr int ClientHeight = 434;

void ReportUnsavedSettings(const std::string& reason) {
  platform::ShowError(platform::Fill(Tr("MainWindow", "%1\nThe settings of this run could not be saved."), {reason}));
}

}  // namespace

TRovuForm::TRovuForm() {
  SetCaption("Rovu");
  CreateControls();
  CreateMenus();
  SetClientSize(ClientWidth, ClientHeight);  // with the menu bar in place
  MoveList = new MoveListDock(this);
  addDockWidget(Qt::RightDockWidgetArea, MoveList);
  MoveList->hide();
  MoveList->OnReplay = [this](size_t entry) { ReplayAt(entry); };
  MoveList->OnLeave = [this] { LeaveReplay(); };
  ConnectInput();
  platform::SetMainWindow(this, Client());
  Interface::Timer = Timer;
  // The classic toggle shows whether the automation runs, not the switch.
  Interface::OnTimerEnabled = [this](bool armed) {
    if (ClassicAutomation()) Automation->SetDown(armed);
  };
  Interface::SetAutoInterval(500);
  ShowGameCommands();
  FormCreate();
}

TRovuForm::~TRovuForm() { FormDestroy(); }

void TRovuForm::FormCreate() {
  platform::SetHintHidePause(5000);
  ProgramFolder = platform::ExeFolder();
  LoadDecorations();
  if (!LoadPictures()) return;

  Dice::Clear(Game);  // an empty hand makes one throw due
  ThrowsView = std::make_unique<Dice::ThrowsView>(MovesListImage, DieView->Images());
  PanelView = std::make_unique<Interface::PanelView>(
      Interface::PanelView::Controls{CurPlayerImage, PlayerType, GroupWinners, {First, Second, Third, Fourth},
                                     {Winner1, Winner2, Winner3, Winner4}},
      [this](int16_t colour) { return BoardView->CounterPicture(colour); });
  PlayerType->SetCaption("");
  Keyboard = std::make_unique<KeyboardPlay>(*this);

  IniFile = std::make_unique<platform::TIniFile>(SettingsFileName());
  if (const auto notice = ReadSettings(*IniFile, SettingHooks())) {
    platform::MessageBox(*notice, Tr("Message", "Warning"), platform::MsgIcon::Warning);
  }
  ReadRecentFiles();
  TakeRulesFromSettings();
  ApplyDisplaySettings();
  ApplyPlayerAids();
  ShowMoveList->setChecked(Settings.ShowMoveList != 0);  // shown beside the window once it is up
  Dice::SeedRandom(Game, platform::GetTickCount());
  Automation->SetDown(Settings.Playing != 0 && !ClassicAutomation());
  ShowStatus();
}

// The board, its centre, the counters and the die. Without them the game
// cannot run: the player is told which file is missing and the program ends.
bool TRovuForm::LoadPictures() {
  try {
    HomeImage->LoadPicture(PictureFolder() + "Home.bmp");
    BoardView = std::make_unique<Pegs::BoardView>(Client(), RovuBoard);
    BoardView->LoadBoard(false);
    DieView = std::make_unique<Dice::DieView>(DiceImage);
  } catch (const platform::Error& error) {
    platform::ShowError(error.what());
    platform::Terminate();
    return false;
  }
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

void TRovuForm::StoreSettings() {
  WriteSettings(*IniFile, SettingHooks());
  StoreRecentFiles();
}

void TRovuForm::FormActivate() {
  if (!moveListPlaced_) {
    moveListPlaced_ = true;
    if (ShowMoveList->isChecked()) SetMoveListShown(true);
  }
  // Every closing dialog hands the activation back; the tips come only once.
  if (tipsOffered_ || HoldTips) return;
  tipsOffered_ = true;
  if (Settings.TipsAtStartup && TipsForm) TodaysTipsClick();
}

void TRovuForm::FormDestroy() {
  Timer->SetEnabled(false);
  if (IniFile) {
    KeepDisplaySettings();
    StoreSettings();
    PrepareToWrite(IniFile->FileName());
    const platform::WriteResult written = IniFile->Commit();
    // Said once, and the program still ends; a file too long to keep was already named at start-up.
    if (!written.Ok() && !IniFile->Truncated()) ReportUnsavedSettings(Fileio::UnableToWrite(IniFile->FileName(), written));
    IniFile.reset();
  }
  // The controls go with the window; nobody may draw on them afterwards.
  Keyboard.reset();
  PanelView.reset();
  ThrowsView.reset();
  DieView.reset();
  BoardView.reset();
  Interface::Timer = nullptr;
  Interface::OnTimerEnabled = nullptr;
  platform::SetHoldHook(nullptr);
  platform::SetMainWindow(nullptr, nullptr);
}

void TRovuForm::ShowGameCommands() {
  for (QAction* item : {Save, ChangeType, AutoDiceOptions}) item->setEnabled(Game.GameInProgress);
  ContinueGame->setEnabled(CanContinue());
  TakeBack->setEnabled(GameRecord.CanTakeBack(Game));
  Redo->setEnabled(GameRecord.CanRedo(Game));
}

void TRovuForm::ShowGame() {
  EndReplay();  // the game moved on: it is what the window shows
  if (MoveList && MoveList->isVisible()) MoveList->Show(GameRecord);
  if (BoardView) {
    BoardView->Show(Game);
    DieView->Show(Game);
    ThrowsView->Show(Game.ThrowsInHand);
    PanelView->Show(Game, Settings.SmartWinnersInfo != 0);
    CurPlayerImage->setAccessibleDescription(QString::fromStdString(Pegs::TurnSaid(Game)));
    if (Keyboard) Keyboard->Show(Game);
  }
  ShowGameCommands();
  ShowStatus();
}

void TRovuForm::ShowNewGame(std::optional<History::GameHistory> record) {
  GameRecord = record ? std::move(*record) : History::GameHistory(Game);
  Replaying.reset();
  if (PanelView) PanelView->ShowStart(Game, Settings.SmartWinnersInfo != 0);
  ShowGame();
}
