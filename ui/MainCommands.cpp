// What the menus, clicks and keys of the main window do. Play input goes to
// the turn controller's one entry; the commands start, change and end games.
#include "ui/MainUnit.h"

#include "board/Pegs.h"
#include "dialogs/Aboutunit.h"
#include "dialogs/Autodiceunit.h"
#include "dialogs/Gameoptions.h"
#include "dialogs/Setbrunit.h"
#include "dialogs/Tipsunit.h"
#include "dice/Dice.h"
#include "files/Fileio.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/InputWatch.h"
#include "play/Interface.h"
#include "ui/Startgameunit.h"

#include <Qt>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// A click on no square: the board picture's own corner.
void StepOnNothing(const TRovuForm& form) { Interface::ProcessClick(form.RovuBoard->Left(), form.RovuBoard->Top()); }

}  // namespace

void TRovuForm::ConnectInput() {
  auto clickOn = [](platform::TControl<QWidget>* control) {
    return [control](platform::TMouseButton button, int x, int y) {
      if (button == platform::TMouseButton::Left) Interface::ProcessClick(x + control->Left(), y + control->Top());
    };
  };
  RovuBoard->OnMouseUp = clickOn(RovuBoard);
  DiceImage->OnMouseUp = clickOn(DiceImage);
  Hilight->OnMouseDown = [this](platform::TMouseButton, int x, int y) {
    Interface::ProcessClick(x + Hilight->Left(), y + Hilight->Top());
  };
  MovesListImage->OnMouseUp = Dice::ThrowsPictureClick;
  PlayerType->OnMouseDown = [this](platform::TMouseButton button, int, int) {
    if (button == platform::TMouseButton::Right && Interface::GameInProgress) {
      WithTimerPaused([this] { ChangeTypeClick(); });
    }
  };
  Automation->OnMouseDown = [this](platform::TMouseButton button, int, int) {
    if (button == platform::TMouseButton::Right && Interface::GameInProgress) {
      WithTimerPaused([] { AutoDice->ShowModal(); });
    }
  };
  Automation->OnClick = [this] { AutomationClick(); };
  Note->OnClick = [this] { AboutClick(); };
  // LogoMouseDown: the options at any time, with or without a game.
  Logo->OnMouseDown = [this](platform::TMouseButton button, int, int) {
    if (button == platform::TMouseButton::Right) WithTimerPaused([this] { GameOptionsClick(); });
  };
  Timer->OnTimer = [this] { TimerTimer(); };
  OnKeyDown = [this](int key) { KeyDown(key); };
  OnActivate = [this] { FormActivate(); };
}

void TRovuForm::WithTimerPaused(const std::function<void()>& showDialog) {
  const bool wasEnabled = Timer->Enabled();
  Timer->SetEnabled(false);
  showDialog();
  Timer->SetEnabled(wasEnabled);
}

// --- Opening a menu stops the automation ------------------------------------

void TRovuForm::GameMenuClick() {
  Save->setEnabled(Interface::GameInProgress);
  EnableTimer(false);
}

void TRovuForm::OptionsMenuClick() {
  ChangeType->setEnabled(Interface::GameInProgress);
  AutoDiceOptions->setEnabled(Interface::GameInProgress);
  MenuAuto->setChecked(Settings.Playing != 0);
  EnableTimer(false);
}

void TRovuForm::HelpMenuClick() { EnableTimer(false); }

// --- Game menu ---------------------------------------------------------------

void TRovuForm::NewGameClick() {
  StartGameForm->TypesOnly = false;
  if (StartGameForm->ShowModal() != platform::TModalResult::Ok) return;
  Interface::SetupGame(false);
  if (Settings.AutoShowAutoDice) AutoDice->ShowModal();
  GameFileName.clear();
  SetCaption("Rovu - [New Game]");
}

// --- Game files --------------------------------------------------------------

namespace {

const std::string GameFileFilter = "Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul";
constexpr int GamesFilter = 1;
constexpr int RulesFilter = 2;

std::optional<platform::FileDialogAnswer> ChooseGameFile(bool save, int filterIndex) {
  return platform::RunFileDialog({save, GameFileFilter, filterIndex, "rov"});
}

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
  form.SetCaption("Rovu - " + std::filesystem::path(fileName).filename().string());
}

}  // namespace

void TRovuForm::LoadClick() {
  const std::optional<platform::FileDialogAnswer> chosen = ChooseGameFile(false, GamesFilter);
  if (!chosen) return;
  LoadFile(chosen->FileName, chosen->FilterIndex == RulesFilter);
}

bool TRovuForm::LoadFile(const std::string& fileName, bool rulesOnly) {
  if (!Fileio::LoadGameFile(fileName, rulesOnly)) return false;
  DropLeftoverReleases();
  if (!rulesOnly) ShowGameFileName(*this, fileName);
  return true;
}

void TRovuForm::SaveClick() {
  if (GameFileName.empty()) {
    SaveAsClick();
  } else {
    Fileio::SaveGameFile(GameFileName, false);
  }
}

void TRovuForm::SaveAsClick() {
  const std::optional<platform::FileDialogAnswer> chosen =
      ChooseGameFile(true, Interface::GameInProgress ? GamesFilter : RulesFilter);
  if (!chosen) return;
  const bool rulesOnly = chosen->FilterIndex == RulesFilter;
  if (!rulesOnly) {
    if (!Interface::GameInProgress) {
      platform::ShowError("Can't save game because game has not started.");
      return;
    }
    ShowGameFileName(*this, chosen->FileName);
  }
  Fileio::SaveGameFile(chosen->FileName, rulesOnly);
}

void TRovuForm::ResetGameClick() {
  if (platform::MessageBox("Are you sure you want to reset?", "Reset Game", platform::MsgIcon::Question,
                           platform::MsgButtons::YesNo) != platform::TModalResult::Yes) {
    return;
  }
  SetCaption("Rovu");
  Pegs::SetHighlight(Pegs::NoPosition);
  Interface::GameInProgress = false;
  for (Pegs::Peg* peg : Pegs::PegTable) peg->MoveTo(Pegs::NoPosition);
  Dice::ThrowsInHand->Clear();
  Dice::ShowDieFace(6);
  Dice::SetDieEnabled(false);
  GroupWinners->SetVisible(false);
  platform::TCanvas& canvas = CurPlayerImage->Canvas();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  canvas.BrushColor = Qt::black;
  canvas.FillRect({0, 0, CurPlayerImage->Width(), CurPlayerImage->Height()});
  PlayerType->SetCaption("");
  GameFileName.clear();
  // The timer is left alone: its next tick finds no game and disarms it.
}

void TRovuForm::ExitProgClick() { close(); }

// --- Options menu ------------------------------------------------------------

void TRovuForm::ChangeTypeClick() {
  StartGameForm->TypesOnly = true;
  StartGameForm->ShowModal();
  // Whichever button closed it: the label follows a changed type of the player to move.
  Pegs::SetHighlight(Pegs::NoPosition);
  Interface::ShowPlayerType();
}

void TRovuForm::AutoDiceOptionsClick() { AutoDice->ShowModal(); }

void TRovuForm::ComputersLevelClick() { SetBR->ShowModal(); }

void TRovuForm::GameOptionsClick() { OptionsForm->ShowModal(); }

void TRovuForm::MenuAutoClick() {
  Settings.Playing = !Settings.Playing;
  if (Settings.Playing) TimerTimer();
}

void TRovuForm::ShowNumbersClick() {
  ShowNumbers->setChecked(!ShowNumbers->isChecked());
  Pegs::LoadBoard(ShowNumbers->isChecked());
}

void TRovuForm::DumbWListClick() {
  // Checked exactly when the panel waits for the last player to finish.
  DumbWList->setChecked(Settings.SmartWinnersInfo != 0);
  Settings.SmartWinnersInfo = !Settings.SmartWinnersInfo;
  Interface::DrawWinners();
}

// --- Help menu ---------------------------------------------------------------

void TRovuForm::SuggestClick() { Interface::GiveSuggestion(!ShowNumbers->isChecked()); }

void TRovuForm::TodaysTipsClick() { TipsForm->ShowModal(); }

void TRovuForm::AboutClick() {
  WithTimerPaused([] { AboutForm->ShowModal(); });
}

// --- Input -------------------------------------------------------------------

void TRovuForm::TimerTimer() { StepOnNothing(*this); }

void TRovuForm::AutomationClick() {
  Settings.Playing = Automation->Down();
  if (Interface::GameInProgress) {
    Timer->SetEnabled(Settings.Playing != 0);
    if (Timer->Enabled()) StepOnNothing(*this);
    return;
  }
  if (!Automation->Down()) return;
  NewGameClick();
  if (Interface::GameInProgress) {
    Timer->SetEnabled(true);
  } else {
    Automation->SetDown(false);  // the new game was cancelled
  }
}

void TRovuForm::KeyDown(int key) {
  if (key == Qt::Key_Escape) {
    EnableTimer(false);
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
