// Setting a game up: the counters, the first colour, the automatic throwing,
// the winners panel and a fresh throwing phase.
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"

namespace Interface {

using namespace Pegs;

namespace {

constexpr int WinnerRowHeight = 32;
constexpr int WinnerPanelMargin = 17;

// The used counters are the highest-numbered ones; the first PegsOnStart of
// them begin on the start square, the rest in the yard.
void PlaceCounters(int16_t colour) {
  const bool plays = PlayerTypes[colour] != NotPlaying;
  const int unused = 4 - Settings.TotalPegs;
  for (int16_t k = 0; k < 4; ++k) {
    Peg& peg = *PegTable[4 * colour + k];
    if (!plays || k < unused) {
      peg.MoveTo(NoPosition);
    } else if (k < Settings.PegsOnStart + unused) {
      peg.MoveTo(StartSquare(colour));
    } else {
      peg.SendToYard();
    }
  }
}

void StartStandings() {
  WinnerCount = 0;
  PlayerCount = 0;
  for (int16_t c = 0; c < 4; ++c) {
    if (PlayerTypes[c] != NotPlaying) ++PlayerCount;
    PlaceCounters(c);
    Moves::KillCount[c] = 0;
  }
  if (DoubleMode) PlayerCount = 2;  // one place per pair
}

void ShowWinnersPanel() {
  for (int row = 0; row < 4; ++row) {
    WinnerLabels[row]->SetVisible(row < PlayerCount);
    WinnerImages[row]->SetVisible(row < PlayerCount);
  }
  DrawWinners();
  GroupWinners->SetHeight(PlayerCount * WinnerRowHeight + WinnerPanelMargin);
  GroupWinners->SetVisible(true);
}

int16_t FirstColourInPlay() {
  for (int16_t c = 0; c < 4; ++c) {
    if (PlayerTypes[c] != NotPlaying) return c;
  }
  return CurrentColor;  // the new-game dialog always leaves one colour in play
}

bool ThrowsAutomatically(int16_t colour) {
  return (PlayerTypes[colour] == Human && Settings.AutoCheckHuman) ||
         (PlayerTypes[colour] == Computer && Settings.AutoCheckComputer);
}

}  // namespace

void SetupGame(bool resume) {
  if (!resume) StartStandings();
  ShowWinnersPanel();
  SetHighlight(NoPosition);
  Dice::ThrowsInHand->Clear();
  if (!resume) {
    CurrentColor = FirstColourInPlay();
    for (int16_t c = 0; c < 4; ++c) AutoThrow[c] = ThrowsAutomatically(c) ? 1 : 0;
  }
  DrawColorPicture(CurPlayerImage->Canvas(), CurrentColor);
  Dice::ShowDieFace(6);
  ShowPlayerType();
  NoMoveYet = true;
  SetGameInProgress(true);
}

void ShowPlayerType() {
  PlayerTypeLabel->SetCaption(PlayerTypes[CurrentColor] == Human ? "(Human to play)" : "(Computer to play)");
  PlayerTypeLabel->repaint();
}

}  // namespace Interface
