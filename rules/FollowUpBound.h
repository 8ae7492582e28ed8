// The most any follow-up move with a given value, and with it from a given
// square, can be rated while one move list is scored: the look-ahead skips a
// line that cannot beat the best found once even these maxima for all its
// open values would not lift it.
//
// Only the side's counters move in the look-ahead, and only as far as the
// values in hand take them, so a square's rating can meet only a few counts
// of the side (its counters there, in the home stretch, on the track, which
// colour stands first on a lone opponent). The bound takes each term of the
// rating at its worst over those counts: it is never below a real rating,
// though it may lie above.
#pragma once

#include "board/GameState.h"
#include "rules/Rating.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace Moves {

class FollowUpBound {
 public:
  // Below every rating, and far enough from the type's limit that bounds can
  // be added to it.
  static constexpr int32_t NoMove = std::numeric_limits<int32_t>::min() / 4;

  // For the side of `colour` on `game` as it stands, with its hand, in lines
  // of moves of `numPegs` counters (a single is followed only by singles, a
  // double only by doubles). All is worked out here: the game is not read
  // again, so it may change afterwards.
  FollowUpBound(const GameState& game, int16_t colour, int16_t numPegs);

  // No move with `value` (1..6) that a follow-up can make rates above this.
  int32_t Of(uint8_t value) const { return best_[value]; }
  // No move with `value` from the square `from` rates above this (far below
  // every rating where no follow-up can make one).
  int32_t Of(uint8_t value, int16_t from) const {
    return from < Pegs::HomePosition ? bestFrom_[value][static_cast<size_t>(from)] : NoMove;
  }

 private:
  struct Range {
    int32_t Low;
    int32_t High;
  };
  struct Square;  // works out one square's range

  // Where the side's counters can stand with `hand`'s values.
  void Reach(const GameState& game, const MovesList& hand);
  // The ways of spending `hand`'s values, by the distance they go (a count
  // per value, three bits each).
  void Spending(const MovesList& hand);
  std::vector<uint32_t> WaysTo(int16_t colour, int16_t counter, int16_t square) const;
  // How many of the colour's counters can stand on each square at once.
  void Together(int16_t colour);
  // How many can stand on `to` while another of them goes to `from`.
  int ArrivingBeside(int16_t colour, int16_t from, int16_t to) const;
  uint32_t Pairs(int16_t colour, int16_t from, int16_t to) const;
  Range PartnerRange(int16_t p, int16_t col) const;
  // A single's square with `count` of the colour's counters on it.
  Range RateAt(int16_t p, int16_t col, bool arriving, int count);
  // With at most `most` of the colour's counters on the square.
  Range RateRange(int16_t p, int16_t col, int16_t num, bool arriving, int moving, int most);
  int32_t MoveBound(int16_t from, int16_t to, int16_t col, int16_t num, int moving);
  int32_t BonusBound(int16_t from, int16_t to, int16_t col, int16_t num) const;
  // Raises the bounds of `value`, from `from` and from anywhere, to `bound`.
  void Note(uint8_t value, int16_t from, int32_t bound);

  const GameState& game_;
  int16_t colour_;
  int16_t numPegs_;
  SixDivisors divisors_;
  std::array<int16_t, 2> sideColours_{};  // the colours whose counters move
  int sides_ = 1;
  bool moves_[4] = {};  // per colour: its counters move
  // reach_[c][q]: how many of colour c's counters may stand on track square q.
  std::array<std::array<uint8_t, 52>, 4> reach_{};
  std::array<Range, 4> home_{};     // the side's home-stretch count, per colour
  std::array<Range, 4> onTrack_{};  // PlayerOnTrack, per colour
  std::array<bool, 4> inColumn_{};  // a counter of the colour may stand in a home column
  std::array<bool, 4> inYard_{};    // a counter of the colour stands in its yard
  std::array<int32_t, 7> best_{};
  std::array<std::array<int32_t, Pegs::HomePosition>, 7> bestFrom_{};  // by value and square
  std::array<int, 7> usable_{};  // per value: how often a line can spend it
  std::array<std::vector<uint32_t>, 64> byDistance_;
  // Ranges already worked out: by square, colour, counters, arriving, how
  // many of the colour's own counters move and how many can stand there.
  std::array<Range, 52 * 4 * 2 * 2 * 15> known_{};
  std::array<bool, 52 * 4 * 2 * 2 * 15> isKnown_{};
  std::array<Range, 52 * 4 * 2 * 5> knownAt_{};
  std::array<bool, 52 * 4 * 2 * 5> isKnownAt_{};
};

}  // namespace Moves
