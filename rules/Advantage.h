// The computer player's judgement of a move: a static rating of the board
// round the squares the move leaves and reaches (rules/Rating.h), plus the
// best follow-up that the other values in hand allow. Opponents' replies are
// not searched; their danger is estimated from distances and the chance of
// throwing sixes.
#pragma once

#include "board/GameState.h"
#include "rules/Rating.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Moves {

// Scores moves with the look-ahead. It keeps what it has worked out while it
// scores one list (the moves differ only in the board they leave, which its
// results are keyed by) and its tables from list to list, so they are sized
// once. One per thread: it is not shared.
class Evaluator {
 public:
  Evaluator();
  ~Evaluator();
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;

  // Scores every move of one list for `colour` (in double mode the pair's
  // lower colour) on the game as it stands: moves[i] spends the value
  // spent[i] of the hand. Sets each Advantage.
  void ScoreList(const GameState& game, int16_t colour, std::span<MoveRecord> moves, std::span<const uint8_t> spent);
  // One move's score, as ScoreList gives it.
  int32_t GetAdvantage(const GameState& game, const MoveRecord& move, int16_t colour, uint8_t spent);
  // Whether the search skips lines that cannot beat the best found (the
  // default). The scores are the same either way; searching every line is
  // the check of that.
  void SetSkipping(bool skipping);

 private:
  struct Search;
  std::unique_ptr<Search> search_;
};

// The evaluator of the calling thread.
Evaluator& ThreadEvaluator();

}  // namespace Moves
