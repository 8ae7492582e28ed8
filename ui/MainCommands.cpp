// What the menus, clicks and keys of the main window do. Play input goes to
// the turn controller's one entry; the commands start, change and end games.
#include "ui/MainUnit.h"

#include "board/Pegs.h"
#include "dialogs/Aboutunit.h"
#include "dialogs/Askwhichcolors.h"
#include "dialogs/Autodiceunit.h"
#include "dialogs/Displayunit.h"
#include "dialogs/GameFileDialog.h"
#include "dialogs/Gameoptions.h"
#include "dialogs/Handbook.h"
#include "dialogs/Resultunit.h"
#include "dialogs/Setbrunit.h"
#include "dialogs/Tipsunit.h"
#include "dice/Dice.h"
#include "expert/Expert.h"
#include "files/FileMessages.h"
#include "files/Fileio.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/InputWatch.h"
#include "platform/Text.h"
#include "platform/Sound.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "play/Status.h"
#include "play/Spoken.h"
#include "ui/Automation.h"
#include "ui/GameFiles.h"
#include "ui/MoveMarks.h"
#include "ui/Startgameunit.h"

#include <Qt>

#include <filesystem>
#include <optional>
#include <string>

using platform::Tr;

void TRovuForm::ConnectInput() {
  // The board maps a press to its square once; the die lies on none.
  RovuBoard->OnMouseUp = [this](platform::TMouseButton button, int x, int y) {
    if (button == platform::TMouseButton::Left) ClickAt(x + RovuBoard->Left(), y + RovuBoard->Top());
  };
  DiceImage->OnMouseUp = [this](platform::TMouseButton button, int, int) {
    if (button == platform::TMouseButton::Left) ProcessClick(Pegs::NoPosition);
  };
  MovesListImage->OnMouseUp = [this](platform::TMouseButton button, int x, int y) { ThrowsPictureClick(button, x, y); };
  PlayerType->OnMouseDown = [this](platform::TMouseButton button, int, int) {
    if (button == platform::TMouseButton::Right && Game.GameInProgress) ChangeTypeClick();
  };
  Automation->OnMouseDown = [this](platform::TMouseButton button, int, int) {
    if (button == platform::TMouseButton::Right && Game.GameInProgress) AutoDiceOptionsClick();
  };
  Automation->OnClick = [this] { AutomationClick(); };
  Note->OnClick = [this] { AboutClick(); };
  // LogoMouseDown: the options at any time, with or without a game.
  Logo->OnMouseDown = [this](platform::TMouseButton button, int, int) {
    if (button == platform::TMouseButton::Right) GameOptionsClick();
  };
  // Every box, dialog and open menu holds the automation still; when the
  // last one closes it goes on as it was.
  platform::SetHoldHook([this](bool holding) {
    if (holding) {
      timerHeld_ = Timer->Enabled();
      Timer->SetEnabled(false);
    } else if (timerHeld_) {
      Timer->SetEnabled(true);  // a command that changed the game arms it afresh itself
    }
  });
  Timer->OnTimer = [this] {
    if (platform::HoldOpen()) {  // armed while held: it goes on once the hold ends
      timerHeld_ = true;
      Timer->SetEnabled(false);
      return;
    }
    // An automatic step waits until the last move has been shown travelling.
    if (BoardView && BoardView->Animating()) {
      Timer->SetEnabled(false);
      BoardView->WhenShown([this] { ArmAutomation(); });
      return;
    }
    TimerTimer();
  };
  OnKeyDown = [this](int key) { KeyDown(key); };
  OnCloseQuery = [this] {
    if (!MaySetGameAside()) return false;
    KeepGameForLater();
    return true;
  };
  OnActivate = [this] { FormActivate(); };
}

// --- Opening a menu holds the automation until it closes -------------------

// The classic automation stops when a menu opens, until the player's next step.
void TRovuForm::GameMenuClick() {
  ShowGameCommands();
  if (ClassicAutomation()) StopForMenu();
}

void TRovuForm::OptionsMenuClick() {
  ShowGameCommands();
  MenuAuto->setChecked(Settings.Playing != 0);
  if (ClassicAutomation()) StopForMenu();
}

void TRovuForm::HelpMenuClick() {
  if (ClassicAutomation()) StopForMenu();
}

void TRovuForm::StopForMenu() {
  Interface::EnableTimer(false);
  timerHeld_ = false;  // the menu's hold must not start it again
  ShowStatus();
}

// --- Game menu ---------------------------------------------------------------

void TRovuForm::NewGameClick() {
  if (!MaySetGameAside()) return;
  StartGameForm->TypesOnly = false;
  if (StartGameForm->ShowModal() != platform::TModalResult::Ok) return;
  Interface::SetupGame(Game, false, Settings.AutoCheckHuman != 0, Settings.AutoCheckComputer != 0);
  ShowNewGame();
  if (Settings.AutoShowAutoDice) AutoDice->ShowModal();
  GameFileName.clear();
  SetCaption(Tr("MainWindow", "Rovu - [New Game]"));
  SavedGame = Game;  // untouched, a new game needs no question
  escaped_ = false;
  AutomationAfterCommand();  // a computer to begin begins at once
}

void TRovuForm::AutomationAfterCommand() {
  if (ClassicAutomation())
    ShowStatus();  // the player's first step starts it
  else
    ArmAutomation();
}

// --- Game files --------------------------------------------------------------

namespace {

using GameFileDialog::GamesFilter;
using GameFileDialog::RulesFilter;

// A button release left over from the file dialog must never reach the board.
void DropLeftoverReleases() {
  platform::SetScreenCursor(platform::TCursor::HourGlass);
  platform::Sleep(500);
  platform::InputWatch watch;
  watch.RemoveAll(platform::InputMessage::Kind::LeftUp);
  platform::SetScreenCursor(platform::TCursor::Default);
}

// The window's caption names the saved game it shows.
void ShowGameFileName(TRovuForm& form, const std::string& fileName) {
  form.GameFileName = fileName;
  form.RememberRecentFile(fileName);
  form.SetCaption(platform::Fill(Tr("MainWindow", "Rovu - %1"),
                                 {Fileio::ShownName(std::filesystem::path(fileName).filename().string())}));
}

}  // namespace

void TRovuForm::LoadClick() {
  if (!MaySetGameAside()) return;
  const std::optional<platform::FileDialogAnswer> chosen = GameFileDialog::Choose(false, GamesFilter);
  if (!chosen) return;
  LoadFile(chosen->FileName, Fileio::NamesRulesFile(chosen->FileName, chosen->FilterIndex == RulesFilter));
}

bool TRovuForm::LoadFile(const std::string& fileName, bool rulesOnly) {
  if (!LoadGameFile(*this, fileName, rulesOnly)) return false;
  DropLeftoverReleases();
  if (!rulesOnly) ShowGameFileName(*this, fileName);
  if (!rulesOnly) escaped_ = false;
  AutomationAfterCommand();
  return true;
}

bool TRovuForm::SaveClick() {
  if (GameFileName.empty()) return SaveAsClick();
  return SaveGameFile(*this, GameFileName, false);
}

bool TRovuForm::SaveAsClick() {
  const std::optional<platform::FileDialogAnswer> chosen =
      GameFileDialog::Choose(true, Game.GameInProgress ? GamesFilter : RulesFilter);
  if (!chosen) return false;
  // The name says what is written; the filter only what a bare name becomes.
  if (Fileio::NamesRulesFile(chosen->FileName, chosen->FilterIndex == RulesFilter)) {
    SaveGameFile(*this, chosen->FileName, true);
    return false;
  }
  // The caption names the new file once it holds the game, not while a failure is reported.
  if (!SaveGameFile(*this, chosen->FileName, false)) return false;
  ShowGameFileName(*this, chosen->FileName);
  return true;
}

void TRovuForm::TakeBackClick() {
  TakeRulesFromSettings();
  if (!GameRecord.TakeBack(Game)) return;
  ShowTakenBack();
}

void TRovuForm::RedoClick() {
  TakeRulesFromSettings();
  if (!GameRecord.Redo(Game)) return;
  ShowTakenBack();
}

void TRovuForm::ShowTakenBack() {
  ShowGame();
  // The player to move may be another again, and a computer's timer must not run on.
  Interface::EnableTimer(
      Interface::NextStepIsAutomatic(Game, Settings.AutoComputer != 0, Settings.AutoHuman != 0));
}

void TRovuForm::ResetGameClick() {
  if (platform::MessageBox(Tr("MainWindow", "Are you sure you want to reset?"), Tr("MainWindow", "Reset Game"),
                           platform::MsgIcon::Question, platform::MsgButtons::YesNo) != platform::TModalResult::Yes) {
    return;
  }
  // Asked once the player means to reset: a slip of Ctrl+R ends at the first question.
  if (!MaySetGameAside()) return;
  SetCaption("Rovu");
  Interface::ResetGame(Game);
  GameRecord = History::GameHistory(Game);
  if (PanelView) PanelView->Clear();
  ShowGame();
  GameFileName.clear();
  // The timer is left alone: its next tick finds no game and disarms it.
}

void TRovuForm::ExitProgClick() { close(); }

void TRovuForm::FullScreenClick() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

// --- Options menu ------------------------------------------------------------

void TRovuForm::ChangeTypeClick() {
  // After game over every colour has left play: there are no types to change.
  if (!Game.GameInProgress) return;
  StartGameForm->TypesOnly = true;
  const std::array<uint8_t, 4> before = Game.PlayerTypes;
  StartGameForm->ShowModal();
  // A colour that changed hands throws as a new game would have it throw
  // (the classic automation keeps its die as it was).
  for (int16_t c = 0; c < 4 && !ClassicAutomation(); ++c) {
    if (Game.PlayerTypes[static_cast<size_t>(c)] == before[static_cast<size_t>(c)]) continue;
    Interface::SetAutoThrow(Game, c, Settings.AutoCheckHuman != 0, Settings.AutoCheckComputer != 0);
  }
  // Whichever button closed it: the label follows a changed type of the player to move.
  Game.HighlightPos = Pegs::NoPosition;
  ShowGame();
  if (PanelView) PanelView->ShowPlayerType(Game);
  AutomationAfterCommand();
}

void TRovuForm::AutoDiceOptionsClick() {
  AutoDice->ShowModal();
  AutomationAfterCommand();
}

void TRovuForm::ComputersLevelClick() { SetBR->ShowModal(); }

void TRovuForm::GameOptionsClick() {
  OptionsForm->ShowModal();
  TakeRulesFromSettings();
  ShowGame();
}

void TRovuForm::DisplayOptionsClick() {
  if (DisplayForm->ShowModal() != platform::TModalResult::Ok) return;
  SetBoardScaling(Settings.ScaleBoard != 0);  // the board's size, the marks and the travels change at once
  ApplyPlayerAids();
  ShowGame();
}

void TRovuForm::ApplyPlayerAids() {
  platform::SetSounds(Settings.Sounds != 0, Settings.SoundVolume);
  if (BoardView) BoardView->SetLook(Pegs::ChosenLook(Settings.Look, Settings.CounterMarks));
}

void TRovuForm::PlaySounds(const std::vector<Pegs::GameSound>& sounds) {
  for (const Pegs::GameSound sound : sounds) platform::PlaySound(Pegs::SoundName(sound));
}

void TRovuForm::MenuAutoClick() {
  Settings.Playing = !Settings.Playing;
  escaped_ = false;
  if (ClassicAutomation()) {
    // One step, which arms the timer when automation is due.
    if (Settings.Playing) TimerTimer();
    return;
  }
  Automation->SetDown(Settings.Playing != 0);
  ArmAutomation();
}

void TRovuForm::ShowNumbersClick() {
  ShowNumbers->setChecked(!ShowNumbers->isChecked());
  if (BoardView) BoardView->LoadBoard(ShowNumbers->isChecked());
}

void TRovuForm::DumbWListClick() {
  // Checked exactly when the panel waits for the last player to finish.
  DumbWList->setChecked(Settings.SmartWinnersInfo != 0);
  Settings.SmartWinnersInfo = !Settings.SmartWinnersInfo;
  ShowGame();
}

// --- Help menu ---------------------------------------------------------------

void TRovuForm::SuggestClick() {
  const bool expert = Settings.Expert[static_cast<size_t>(Game.CurrentColor)] != 0;
  const Interface::Suggestion suggestion =
      Interface::GiveSuggestion(Game, !ShowNumbers->isChecked(), expert ? Expert::Chooser() : Interface::ExpertChooser{});
  if (const auto move = Pegs::SuggestedMove(Game, suggestion); move && BoardView) BoardView->MarkSuggestion(Game, *move);
  platform::MessageBox(suggestion.Text, Tr("MainWindow", "Suggestion"), platform::MsgIcon::Information);
}

void TRovuForm::TodaysTipsClick() { TipsForm->ShowModal(); }

void TRovuForm::HandbookClick() { HandbookForm->ShowPage("index.html", Settings); }

void TRovuForm::AboutClick() { AboutForm->ShowModal(); }

// --- Input -------------------------------------------------------------------

void TRovuForm::TimerTimer() { ProcessClick(Pegs::NoPosition); }

// The toggle is the switch itself: on, the automation makes every step that
// is due; off, nothing runs by itself.
void TRovuForm::AutomationClick() {
  Settings.Playing = Automation->Down();
  escaped_ = false;
  if (ClassicAutomation()) {
    ClassicAutomationClick();
    return;
  }
  if (Game.GameInProgress || !Automation->Down()) {
    ArmAutomation();
    return;
  }
  NewGameClick();
  if (!Game.GameInProgress) {
    // The new game was cancelled: the switch is off again, as shown.
    Settings.Playing = 0;
    Automation->SetDown(false);
  }
}

// The classic toggle: on during a game it takes a step at once; on with no
// game it asks for one and stays on even when that is cancelled.
void TRovuForm::ClassicAutomationClick() {
  if (Game.GameInProgress) {
    Interface::EnableTimer(Settings.Playing != 0);
    if (Timer->Enabled()) ProcessClick(Pegs::NoPosition);
    return;
  }
  if (!Automation->Down()) return;
  NewGameClick();
  if (Game.GameInProgress)
    Interface::EnableTimer(true);
  else
    Automation->SetDown(false);
}

void TRovuForm::KeyDown(int key) {
  if (key == Qt::Key_Escape) {
    escaped_ = true;
    Interface::EnableTimer(false);
  } else if (Keyboard && Keyboard->KeyDown(key)) {
    // a key of play by keyboard
  } else if (key == Qt::Key_Space && !spaceRunning_) {
    // A roll handles input itself; a second SPACE must not start another step.
    spaceRunning_ = true;
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{spaceRunning_};
    TimerTimer();
  }
}

void TRovuForm::ThrowsPictureClick(platform::TMouseButton button, int x, int y) {
  if (button != platform::TMouseButton::Left) return;
  if (Game.PlayerTypes[static_cast<size_t>(Game.CurrentColor)] != Pegs::Human) return;
  const int16_t slot = Dice::ThrowsView::SlotAt(x, y);
  if (slot < 0) return;
  Dice::Select(Game.ThrowsInHand, slot);
  ShowGame();
}

// --- Play --------------------------------------------------------------------

Interface::StepOptions TRovuForm::StepOptions() {
  Interface::StepOptions options;
  for (size_t c = 0; c < 4; ++c) {
    options.Skills[c] = Settings.Skills[c];
    if (Settings.Expert[c] != 0) options.Policies[c] = Interface::Policy::Expert;
  }
  options.Expert = Expert::Chooser();
  options.AutoHuman = Settings.AutoHuman != 0;
  options.EndWhenSettled = Settings.PlayOut == 0;
  options.AskSplit = [this](const Interface::SplitQuestion& question) { return AskColourSplit(question); };
  return options;
}

Interface::SplitAnswer TRovuForm::AskColourSplit(const Interface::SplitQuestion& question) {
  WhichColors->CountToMove = question.CountToMove;
  WhichColors->UpDown1->SetMax(question.MaxOwn);
  WhichColors->UpDown2->SetMax(question.MaxPartner);
  auto drawCounter = [this](platform::TImage& image, int16_t colour) {
    const platform::TPicture& counter = BoardView->CounterPicture(colour);
    image.Canvas().Draw(0, 0, counter.Image(), counter.Sharp());
  };
  drawCounter(*WhichColors->Image1, Game.CurrentColor);
  drawCounter(*WhichColors->Image2, Pegs::Partner(Game, Game.CurrentColor));
  if (WhichColors->ShowModal() != platform::TModalResult::Ok) return std::nullopt;
  return std::array<int32_t, 2>{WhichColors->UpDown1->Position(), WhichColors->UpDown2->Position()};
}

std::optional<Dice::ThrowResult> TRovuForm::RollDie() {
  const auto current = static_cast<size_t>(Game.CurrentColor);
  const bool human = Game.PlayerTypes[current] == Pegs::Human;
  const uint32_t timeout = Game.AutoThrow[current] ? Interface::AutoInterval()
                                                   : static_cast<uint16_t>(human ? Settings.TimeOutHuman
                                                                                 : Settings.TimeOutComputer);
  const GameState before = Game;
  const std::optional<Dice::ThrowResult> thrown = DieView->Roll(Game, timeout, RovuBoard);
  if (!thrown) return thrown;
  if (*thrown == Dice::ThrowResult::OutOfBounds) {
    platform::MessageBox(Tr("MainWindow", "MovesList out of bounds in MovesList::Add()."), Tr("Message", "Error"),
                         platform::MsgIcon::Stop);
    platform::Terminate();
    return thrown;
  }
  PlaySounds({Pegs::GameSound::DieRoll});
  if (*thrown == Dice::ThrowResult::ThreeSixesDiscarded && Settings.Alert3Sixes != 0) {
    if (human || ClassicAutomation()) {
      // The hand shows the third six while the box is up.
      GameState shown = before;
      shown.Die = Game.Die;
      Dice::Add(shown, Game.Die.Face, false);
      ThrowsView->Show(shown.ThrowsInHand);
      platform::MessageBox(Tr("MainWindow", "Three sixes! Will be discarded."), Tr("MainWindow", "Message"),
                           platform::MsgIcon::Information);
    }
  }
  ShowGame();
  // A computer's throws go on: said, not asked.
  if (*thrown == Dice::ThrowResult::ThreeSixesDiscarded && Settings.Alert3Sixes != 0 && !human &&
      !ClassicAutomation()) {
    BoardView->Remark(Game, Tr("MainWindow", "Three sixes! Will be discarded."), true);
  }
  return thrown;
}

void TRovuForm::ClickAt(int x, int y) { ProcessClick(BoardView ? BoardView->PositionAt(x, y) : Pegs::NoPosition); }

void TRovuForm::ProcessClick(int16_t clicked) {
  // Input while a move is still travelling lands it at once: the step goes on from what the board shows.
  if (BoardView) BoardView->FinishAnimation();
  if (Replaying) return;  // a replay is read-only
  if (!Game.GameInProgress) {
    Interface::EnableTimer(false);
    return;
  }
  // The timer never runs after Esc: this step is the player's, and play goes on by itself again.
  escaped_ = false;
  Timer->SetEnabled(false);
  bool over = false;
  const GameState before = Game;
  if (Game.Die.ThrowsPending != 0) {
    Interface::StepReport report;
    report.Thrown = RollDie();
    GameRecord.Record(before, Game, report);
    // The roll showed the game before its throw was recorded: the list follows now.
    if (MoveList && MoveList->isVisible()) MoveList->Show(GameRecord);
    ShowGameCommands();
  } else {
    const bool scoring = Game.PlayerTypes[static_cast<size_t>(Game.CurrentColor)] == Pegs::Computer &&
                         Game.HighlightPos == Pegs::NoPosition;
    if (scoring) platform::SetScreenCursor(platform::TCursor::HourGlass);
    const int16_t framed = Game.HighlightPos;
    const Interface::StepReport report = Interface::Step(Game, clicked, StepOptions());
    GameRecord.Record(before, Game, report);
    if (scoring) platform::SetScreenCursor(platform::TCursor::Default);
    PlaySounds(Pegs::SoundsOfStep(report));
    if (BoardView) {
      BoardView->ShowStep(Game, report);
      BoardView->Remark(Game, Pegs::ClickRemark(Game, framed, clicked, report));
      BoardView->Announce(Pegs::StepSaid(report));
    }
    ShowGame();
    over = report.GameOver;
  }
  ArmAutomation();
  if (over) {
    CountFinishedGame();
    ShowResult();
  }
}

bool TRovuForm::NextStepAutomatic() const {
  return Settings.Playing != 0 && Game.GameInProgress &&
         Interface::NextStepIsAutomatic(Game, Settings.AutoComputer != 0, Settings.AutoHuman != 0);
}

void TRovuForm::ArmAutomation() {
  Interface::EnableTimer(!escaped_ && NextStepAutomatic());
  ShowStatus();
}

void TRovuForm::ShowStatus() {
  if (BoardView) BoardView->Guide(Interface::StatusText(Game, Timer->Enabled()));
}

void TRovuForm::ShowResult() {
  if (!ResultForm) return;
  ResultForm->Result = Game;
  ResultForm->ShowModal();
}
