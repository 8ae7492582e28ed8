// The turn controller: every play input is one step for the player to move.
// There is no game loop; the game advances only through here.
#include "board/Teams.h"
#include "dice/Dice.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "play/MoveExecution.h"

#include <algorithm>

namespace Interface {

using namespace Pegs;

namespace {

bool IsHuman(const GameState& game, int16_t colour) { return game.PlayerTypes[static_cast<size_t>(colour)] == Human; }

// With AutoHuman a human's only move plays itself over two steps, whatever
// was clicked: the first frames its square (with its value selected), the
// second makes it.
int16_t HumanDestination(GameState& game, int16_t clicked, const StepOptions& options) {
  if (!options.AutoHuman) return clicked;
  AllMoves& moves = Scratch();
  if (ListAllMoves(game, moves) != 1) return clicked;
  if (game.HighlightPos == NoPosition) {
    Dice::Select(game.ThrowsInHand, moves.MoveThrow[0]);
    return moves.Moves[0].From;
  }
  return moves.Moves[0].To;
}

int16_t NextColourInPlay(const GameState& game) {
  for (int16_t step = 1; step <= 4; ++step) {
    const auto c = static_cast<int16_t>((game.CurrentColor + step) & 3);  // colours 0..3
    if (game.PlayerTypes[static_cast<size_t>(c)] != NotPlaying) return c;
  }
  return game.CurrentColor;
}

// In double mode a side is always named by its lower-numbered colour.
int16_t NextSideInPlay(const GameState& game) {
  const int16_t other = OpposingColor(game, game.CurrentColor);
  if (game.PlayerTypes[static_cast<size_t>(other)] == NotPlaying) return game.CurrentColor;  // the other side has left: play on
  return std::min(other, Partner(game, other));
}

void HandTurnOn(GameState& game, StepReport& report) {
  Dice::Clear(game);  // values still in hand are dropped
  game.CurrentColor = game.DoubleMode ? NextSideInPlay(game) : NextColourInPlay(game);
  game.NoMoveYet = true;
  report.TurnHanded = true;
}

// The end of every step: a colour with all its counters home takes its
// place (and with it the game may be settled); the turn passes unless values
// are left or a bonus throw is due.
void AfterStep(GameState& game, bool done, const StepOptions& options, StepReport& report) {
  if (!game.GameInProgress) return;  // the step itself took the last place
  if (SideAllHome(game, game.CurrentColor)) {
    PlayerFinished(game, game.CurrentColor, &report);
    if (!game.GameInProgress) return;
    done = true;
  }
  if (options.EndWhenSettled && SettleGame(game, &report)) return;
  // Values left to use, or a bonus throw to make: the same player goes on.
  if ((!done || game.Die.ThrowsPending != 0) && game.PlayerTypes[static_cast<size_t>(game.CurrentColor)] != NotPlaying) {
    return;
  }
  HandTurnOn(game, report);
}

}  // namespace

// A replayed step ends as the rules end it: a settled end is only ever a game's
// last step, and a finished game is never saved, so no file replays one.
void EndStep(GameState& game, bool done, StepReport& report) { AfterStep(game, done, StepOptions{}, report); }

StepReport AdvanceGame(GameState& game, int16_t clicked, const StepOptions& options) {
  if (!game.GameInProgress) return {};
  if (game.Die.ThrowsPending != 0) {
    StepReport report;
    report.Thrown = Dice::Throw(game);
    return report;
  }
  return Step(game, clicked, options);
}

StepReport Step(GameState& game, int16_t clicked, const StepOptions& options) {
  StepReport report;
  if (!game.GameInProgress) return report;
  bool done = true;
  if (game.ThrowsInHand.Count != 0) {
    done = IsHuman(game, game.CurrentColor)
               ? HumanStep(game, game.HighlightPos, HumanDestination(game, clicked, options), options, report)
               : ComputerStep(game, game.HighlightPos, options, report);
  }
  AfterStep(game, done, options, report);
  return report;
}

namespace {

bool ComputerChooses(const GameState& game) {
  return game.GameInProgress && game.Die.ThrowsPending == 0 && game.ThrowsInHand.Count != 0 &&
         !IsHuman(game, game.CurrentColor) && game.HighlightPos == NoPosition;
}

// A computer's choice and the move chosen, as two steps of AdvanceGame make
// them, with the step that follows the move.
void ChooseAndMove(GameState& game, const StepOptions& options, StepReport& report, uint64_t& steps) {
  const bool random = options.Policies[static_cast<size_t>(game.CurrentColor)] == Policy::UniformRandom;
  bool done = random ? RandomChoice(game) : ComputerStep(game, NoPosition, options, report);
  // Where the choosing step would end with the same player to go on, the
  // move is made at once, as the next step would make it.
  if (!done && game.GameInProgress && game.HighlightPos != NoPosition && !SideAllHome(game, game.CurrentColor) &&
      game.PlayerTypes[static_cast<size_t>(game.CurrentColor)] != NotPlaying) {
    steps = 2;
    done = MakeChosenMove(game, game.HighlightPos, report);
  }
  AfterStep(game, done, options, report);
}

}  // namespace

StepReport AdvanceHeadless(GameState& game, const StepOptions& options, uint64_t& steps) {
  steps = 1;
  if (!ComputerChooses(game)) return AdvanceGame(game, NoPosition, options);
  StepReport report;
  ChooseAndMove(game, options, report, steps);
  return report;
}

// Its own branches rather than a call of AdvanceHeadless: handing that
// report back costs random self-play 2 % more instructions.
HeadlessStep StepHeadless(GameState& game, const StepOptions& options) {
  uint64_t steps = 1;
  StepReport report;
  if (ComputerChooses(game)) {
    ChooseAndMove(game, options, report, steps);
  } else {
    report = AdvanceGame(game, NoPosition, options);
  }
  return {static_cast<uint8_t>(steps), report.MovedAny(), report.TurnHanded};
}

bool NextStepIsAutomatic(const GameState& game, bool autoComputer, bool autoHuman) {
  const auto current = static_cast<size_t>(game.CurrentColor);
  if (game.Die.ThrowsPending != 0) return game.AutoThrow[current] != 0;
  if (autoComputer && game.PlayerTypes[current] == Computer) return true;
  if (IsHuman(game, game.CurrentColor) && game.AutoThrow[current]) {
    const int32_t n = CountMoves(game);
    return n == 0 || (autoHuman && n == 1);  // the timer passes, or plays the only move
  }
  return false;
}

}  // namespace Interface
