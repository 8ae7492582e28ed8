// Rating moves on one board as it stands, with the counters counted once.
//
// While the look-ahead runs, only the counters of the evaluated side move
// (opponents are never captured in it), so a square's rating for a colour of
// that side depends on the board only through a few counts: the colour's and
// its side's counters on the square, the side's home stretch and counters on
// the track, and which colour comes first on each square holding a single
// opponent. Ratings are then remembered by those, across boards, until the
// look-ahead ends.
#pragma once

#include "rules/Census.h"
#include "rules/Moves.h"

#include <array>
#include <cstdint>

namespace Moves {

// From now on only the counters of `colour`'s side move, until ForgetRatings.
void RememberRatingsFor(int16_t colour);
void ForgetRatings();

class BoardRatings {
 public:
  BoardRatings() = default;
  BoardRatings(const BoardRatings&) = delete;
  BoardRatings& operator=(const BoardRatings&) = delete;

  int32_t RateMove(const MoveRecord& move, int16_t colour);
  int32_t RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving);
  const Census& Counts() const { return board_; }

 private:
  int32_t RateAnew(const MoveRecord& move, int16_t colour);
  int32_t RateForColour(const MoveRecord& move, int16_t col);
  // The squares where col's side stands first on a lone opponent, packed for
  // a key (worked out once per side).
  uint32_t SideFirstOnLoneOpponents(int16_t col);
  // Per track square holding a single opponent of the colour's side, the
  // colour found first on it, two bits each (worked out once per side).
  const std::array<uint64_t, 2>& FirstColours(int16_t col);

  Census board_;
  int16_t firstColoursFor_ = -1;
  std::array<uint64_t, 2> firstColours_{};
  int16_t sharedFor_ = -1;
  uint32_t shared_ = 0;
};

}  // namespace Moves
