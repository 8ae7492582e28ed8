// Help for the player: what to do next, or, with the position numbers on the
// board, a best move named by its squares.
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Dialogs.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "rules/Moves.h"

#include <string>

namespace Interface {

using namespace Pegs;

namespace {

// A move of the highest score; ties are drawn as the scan meets them, so a
// later tie is picked less often than an even draw would give.
int32_t BestMove(int32_t n) {
  int32_t best = 0;
  int32_t ties = 1;
  for (int32_t i = 1; i < n; ++i) {
    if (AllMoves[i].Advantage > AllMoves[best].Advantage) {
      best = i;
    } else if (AllMoves[i].Advantage == AllMoves[best].Advantage) {
      ++ties;
      if (Dice::RandomBelow(ties) == 0) best = i;
    }
  }
  return best;
}

std::string MoveSuggestion() {
  Moves::EvaluateMoves = true;  // stays on: the suggestion is scored like the computer's moves
  const int32_t n = GetAllMoves();
  if (n == 0) return "Press SPACE to pass since no possible move exists.";
  const int32_t best = BestMove(n);
  const Moves::MoveRecord& move = AllMoves[best];
  const int value = Dice::ThrowsInHand->Values[MoveThrow[best]];
  return "Try moving from position " + std::to_string(move.From) + " to position " + std::to_string(move.To) +
         " using dice value " + std::to_string(value) + ".";
}

std::string HumanHint(bool numbersHidden) {
  if (HighlightPos != NoPosition) {
    return "Select a dice value and click on a possible destination to complete the move.";
  }
  if (!numbersHidden) return MoveSuggestion();
  if (CountMoves() == 0) return "Hit SPACE to pass since no possible move exists.";
  return "Hilight a position to select counter(s) for moving.\n(Options->Show Numbers for suggestions on moves.)";
}

std::string ComputerHint() {
  if (HighlightPos != NoPosition) return "Hit SPACE to complete the computer's move.";
  if (CountMoves() == 0) return "Hit SPACE to make the computer pass since no move exists.";
  return "Hit SPACE to make the computer move.";
}

std::string Suggestion(bool numbersHidden) {
  if (!GameInProgress) return "Press F2 to start a new game.";
  if (Dice::ThrowsPending != 0) return "First you must complete all the throws.\n(Hit SPACE to roll or stop the die.)";
  return PlayerTypes[CurrentColor] == Human ? HumanHint(numbersHidden) : ComputerHint();
}

}  // namespace

void GiveSuggestion(bool numbersHidden) {
  platform::MessageBox(Suggestion(numbersHidden), "Suggestion", platform::MsgIcon::Information);
}

}  // namespace Interface
