// Help for the player: what to do next, or, with the position numbers on the
// board, a best move named by its squares.
#include "dice/Dice.h"
#include "platform/Text.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "play/MoveExecution.h"

#include <string>

using platform::Tr;

namespace Interface {

namespace {

// A move of the highest score; ties are drawn as the scan meets them, so a
// later tie is picked less often than an even draw would give.
int32_t BestMove(GameState& game, const AllMoves& moves, int32_t n) {
  int32_t best = 0;
  int32_t ties = 1;
  for (int32_t i = 1; i < n; ++i) {
    const int32_t score = moves.Moves[static_cast<size_t>(i)].Advantage;
    const int32_t bestScore = moves.Moves[static_cast<size_t>(best)].Advantage;
    if (score > bestScore) {
      best = i;
    } else if (score == bestScore) {
      ++ties;
      if (Dice::RandomBelow(game, ties) == 0) best = i;
    }
  }
  return best;
}

Suggestion MoveSuggestion(GameState& game, const ExpertChooser& expert) {
  AllMoves& scratch = Scratch();
  const int32_t n = GetAllMoves(game, scratch);  // scored like the computer's moves
  if (n == 0) return {Tr("Suggestion", "Press SPACE to pass since no possible move exists."), {}, 0};
  const AllMoves* list = &scratch;
  AllMoves candidates;
  int32_t best = 0;
  if (expert) {
    const int32_t base = ChooseComputerMove(game, scratch, n, 0);
    candidates = scratch;  // the Expert's own play reuses the thread's list
    list = &candidates;
    best = expert(game, candidates, n, base);
  } else {
    best = BestMove(game, scratch, n);
  }
  const AllMoves& moves = *list;
  const MoveRecord& move = moves.Moves[static_cast<size_t>(best)];
  const uint8_t value = game.ThrowsInHand.Values[moves.MoveThrow[static_cast<size_t>(best)]];
  return {platform::Fill(Tr("Suggestion", "Try moving from position %1 to position %2 using dice value %3."),
                         {std::to_string(move.From), std::to_string(move.To), std::to_string(value)}),
          move, value};
}

Suggestion HumanHint(GameState& game, bool numbersHidden, const ExpertChooser& expert) {
  if (game.HighlightPos != Pegs::NoPosition) {
    return {Tr("Suggestion", "Select a dice value and click on a possible destination to complete the move."), {}, 0};
  }
  if (!numbersHidden) return MoveSuggestion(game, expert);
  if (CountMoves(game) == 0) return {Tr("Suggestion", "Hit SPACE to pass since no possible move exists."), {}, 0};
  return {Tr("Suggestion",
             "Hilight a position to select counter(s) for moving.\n(Options->Show Numbers for suggestions on moves.)"),
          {},
          0};
}

std::string ComputerHint(const GameState& game) {
  if (game.HighlightPos != Pegs::NoPosition) return Tr("Suggestion", "Hit SPACE to complete the computer's move.");
  if (CountMoves(game) == 0) return Tr("Suggestion", "Hit SPACE to make the computer pass since no move exists.");
  return Tr("Suggestion", "Hit SPACE to make the computer move.");
}

}  // namespace

Suggestion GiveSuggestion(GameState& game, bool numbersHidden, const ExpertChooser& expert) {
  if (!game.GameInProgress) return {Tr("Suggestion", "Press F2 to start a new game."), {}, 0};
  if (game.Die.ThrowsPending != 0) {
    return {Tr("Suggestion", "First you must complete all the throws.\n(Hit SPACE to roll or stop the die.)"), {}, 0};
  }
  if (game.PlayerTypes[static_cast<size_t>(game.CurrentColor)] == Pegs::Human) return HumanHint(game, numbersHidden, expert);
  return {ComputerHint(game), {}, 0};
}

}  // namespace Interface
