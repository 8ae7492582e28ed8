// The computer player's judgement of a move: a static rating of the board
// round the squares the move leaves and reaches, plus the best follow-up that
// the other values in hand allow. Opponents' replies are not searched; their
// danger is estimated from distances and the chance of throwing sixes.
#pragma once

#include "rules/Moves.h"

#include <cstdint>
#include <vector>

namespace Moves {

// One byte per value in hand while an evaluation runs (empty otherwise): 1
// marks a value the line of play under evaluation has already spent.
extern std::vector<uint8_t> ThrowUsed;
// The evaluated colour's partner, fixed for one evaluation.
extern int16_t EvalPartner;
// How much rarer each further six makes a far threat; fixed for one
// evaluation from ProbOfSix (350 with the fair die, the value before any).
extern int16_t SixFactor;

// While one lives, look-ahead results are kept from one move's evaluation to
// the next: for scoring one move list, where the moves differ only in the
// board they leave (which the results are keyed by) and nothing else changes.
class SharedLookAhead {
 public:
  SharedLookAhead();
  ~SharedLookAhead();
  SharedLookAhead(const SharedLookAhead&) = delete;
  SharedLookAhead& operator=(const SharedLookAhead&) = delete;
};

// 9000 div probOfSix - 100, or 10000 for a die that never shows a six.
int16_t SixFactorFor(int16_t probOfSix);

// The static part of a move's score for `colour`, before the move is made.
int32_t RateMove(const MoveRecord& move, int16_t colour);
// The static value of `colour`'s counters on one track square: `arriving`
// rates the square a move reaches (its numPegs counters not there yet), else
// the square it leaves (the counters still there). Uses SixFactor.
int32_t RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving);

}  // namespace Moves
