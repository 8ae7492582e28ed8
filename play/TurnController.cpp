// The turn controller: every play input is one step for the player to move,
// after which the automation timer is armed exactly when the next step should
// run by itself. There is no game loop; the game advances only through here.
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "settings/Settings.h"

#include <algorithm>

namespace Interface {

using namespace Pegs;

namespace {

// Only the timer: the Automation button stays as it is while the step runs.
void DisarmTimer() {
  if (Timer) Timer->SetEnabled(false);
}

bool IsHuman(int16_t colour) { return PlayerTypes[colour] == Human; }

uint32_t RollTimeout() {
  if (AutoThrow[CurrentColor]) return AutoInterval();
  return static_cast<uint16_t>(IsHuman(CurrentColor) ? Settings.TimeOutHuman : Settings.TimeOutComputer);
}

// Whether the step that follows runs by itself.
bool NextStepIsAutomatic() {
  if (Dice::ThrowsPending != 0) return AutoThrow[CurrentColor] != 0;
  if (Settings.AutoComputer && PlayerTypes[CurrentColor] == Computer) return true;
  if (IsHuman(CurrentColor) && AutoThrow[CurrentColor]) {
    const int32_t n = CountMoves();
    return n == 0 || (Settings.AutoHuman && n == 1);  // the timer passes, or plays the only move
  }
  return false;
}

// With AutoHuman a human's only move plays itself over two steps, whatever
// was clicked: the first frames its square (with its value selected), the
// second makes it.
int16_t HumanDestination(int x, int y) {
  if (Settings.AutoHuman && CountMoves() == 1) {
    if (HighlightPos == NoPosition) {
      Dice::ThrowsInHand->Select(MoveThrow[0]);
      return AllMoves[0].From;
    }
    return AllMoves[0].To;
  }
  return PositionAt(x, y);
}

int16_t NextColourInPlay() {
  for (int16_t step = 1; step <= 4; ++step) {
    const auto c = static_cast<int16_t>((CurrentColor + step) % 4);
    if (PlayerTypes[c] != NotPlaying) return c;
  }
  return CurrentColor;
}

// In double mode a side is always named by its lower-numbered colour.
int16_t NextSideInPlay() {
  const int16_t other = OpposingColor(CurrentColor);
  if (PlayerTypes[other] == NotPlaying) return CurrentColor;  // the other side has left: play on
  return std::min(other, Partner(other));
}

void HandTurnOn() {
  Dice::ThrowsInHand->Clear();  // values still in hand are dropped
  CurrentColor = DoubleMode ? NextSideInPlay() : NextColourInPlay();
  DrawColorPicture(CurPlayerImage->Canvas(), CurrentColor);
  ShowPlayerType();
  NoMoveYet = true;
  ++TurnsHanded;
}

}  // namespace

void ProcessClick(int x, int y) {
  if (!GameInProgress) {
    EnableTimer(false);
    return;
  }
  DisarmTimer();
  AdvanceGame(x, y);
  EnableTimer(GameInProgress && NextStepIsAutomatic());
}

void AdvanceGame(int x, int y) {
  if (!GameInProgress) return;
  if (Dice::ThrowsPending != 0) {
    Dice::RollDie(RollTimeout());  // the face joins the throws in hand
    return;
  }
  bool done = true;
  if (Dice::ThrowsInHand->Count != 0) {
    done = IsHuman(CurrentColor) ? HumanStep(HighlightPos, HumanDestination(x, y)) : ComputerStep(HighlightPos);
  }
  if (!GameInProgress) return;  // the step itself took the last place
  if (SideAllHome(CurrentColor)) {
    PlayerFinished(CurrentColor);
    if (!GameInProgress) return;
    done = true;
  }
  // Values left to use, or a bonus throw to make: the same player goes on.
  if ((!done || Dice::ThrowsPending != 0) && PlayerTypes[CurrentColor] != NotPlaying) return;
  HandTurnOn();
}

}  // namespace Interface
