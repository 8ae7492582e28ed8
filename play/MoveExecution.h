// Carrying moves out: captures and bonus throws, the human's frame-and-click
// steps (with the colour split of a mixed double-mode stack) and the
// computer's show-then-make steps. Used by the turn controller.
#pragma once

#include "board/GameState.h"
#include "play/AllMoves.h"
#include "play/Interface.h"

namespace Interface {

// The thread's list of moves for the step being made.
AllMoves& Scratch();

// Moves one counter, or two together (second -1 for none), to the target:
// captures what it lands on, grants the bonus throws and counts the kills.
void MakeMove(GameState& game, int16_t target, int first, int second, StepReport& report);
// A move was made: the selected value is spent. True when none is left.
bool SpendSelectedValue(GameState& game);
// No move is possible with the values in hand. Always true (the player is done).
bool NoMovePossible(GameState& game);
// The end of every step that did not throw: a colour whose counters are all
// home takes its place, and the turn is handed on when the player is done
// (`done`) and no throw is due.
void EndStep(GameState& game, bool done, StepReport& report);
// The human's step: frame a square, release it, or move from it to the
// clicked square. True when the values in hand are used up or no move is
// possible.
bool HumanStep(GameState& game, int16_t framed, int16_t clicked, const StepOptions& options, StepReport& report);
// The computer's step: choose and show a move, or make the move shown. Same
// result as HumanStep.
bool ComputerStep(GameState& game, int16_t framed, const StepOptions& options, StepReport& report);
// The computer's two steps on their own: a random player's choice, shown (as
// ComputerStep with nothing framed under the random policy), and the move
// shown made from the framed square.
bool RandomChoice(GameState& game);
bool MakeChosenMove(GameState& game, int16_t framed, StepReport& report);

}  // namespace Interface
