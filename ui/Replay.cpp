// Replaying a game from its move list: the window shows a position of the
// history read-only, and leaving shows the game as it stands again.
#include "ui/MainUnit.h"

#include "platform/Dialogs.h"
#include "play/Review.h"
#include "ui/Automation.h"

#include <QCoreApplication>

void TRovuForm::ShowMoveListClick() { SetMoveListShown(ShowMoveList->isChecked()); }

void TRovuForm::SetMoveListShown(bool shown) {
  ShowMoveList->setChecked(shown);
  Settings.ShowMoveList = shown ? 1 : 0;
  if (!shown) LeaveReplay();
  // Beside the window rather than in it: the board keeps its designed size.
  if (shown && !MoveList->isVisible()) MoveList->FloatBeside(this);
  MoveList->setVisible(shown);
  if (shown) MoveList->Show(GameRecord);
}

void TRovuForm::ReplayAt(size_t entry) {
  if (entry >= GameRecord.Played() || !BoardView) return;
  Replaying = entry;
  Interface::EnableTimer(false);  // nothing plays on while the past is shown
  BoardView->FinishAnimation();
  const History::Entry& shown = GameRecord.Entries()[entry];
  GameState panel = shown.After;
  panel.GameInProgress = true;  // the panel greys a finished game only after showing it in play
  PanelView->ShowStart(panel, Settings.SmartWinnersInfo != 0);
  PanelView->Show(shown.After, Settings.SmartWinnersInfo != 0);
  BoardView->ShowStep(shown.After, shown.Report);
  DieView->Show(shown.After);
  ThrowsView->Show(shown.After.ThrowsInHand);
  MoveList->MarkReplay(true);
}

void TRovuForm::EndReplay() {
  if (!Replaying) return;
  Replaying.reset();
  MoveList->MarkReplay(false);
  if (PanelView && Game.PlayerCount > 0) {
    GameState panel = Game;
    panel.GameInProgress = true;
    PanelView->ShowStart(panel, Settings.SmartWinnersInfo != 0);
  }
}

void TRovuForm::LeaveReplay() {
  if (!Replaying) return;
  EndReplay();
  activateWindow();  // the keys play again
  ShowGame();
  Interface::EnableTimer(Game.GameInProgress &&
                         Interface::NextStepIsAutomatic(Game, Settings.AutoComputer != 0, Settings.AutoHuman != 0));
}

void TRovuForm::ReviewClick() {
  const History::Review review = History::ReviewGame(GameRecord, History::HumanColours(GameRecord));
  std::vector<size_t> muchWorse;
  for (const History::Decision& d : review.Decisions) {
    if (d.MuchWorseThanBest()) muchWorse.push_back(d.Entry);
  }
  if (!review.Decisions.empty()) {
    SetMoveListShown(true);
    MoveList->MarkEntries(muchWorse);
  }
  platform::MessageBox(History::ReviewText(review), QCoreApplication::translate("TRovuForm", "Review").toStdString(),
                       platform::MsgIcon::Information);
}
