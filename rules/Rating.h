// The static rating of a move: what the counters risk and threaten on the
// squares a move leaves and reaches, and bonuses for going home, capturing and
// leaving the yard, on one board as it stands.
//
// While the look-ahead scores one move list, only the counters of the
// evaluated side move (opponents are never captured in it), so a square's
// rating for a colour of that side depends on the board only through a few
// counts: the colour's and its side's counters on the square, the side's home
// stretch and counters on the track, and which colour comes first on each
// square holding a single opponent. A RatingMemo remembers ratings by those,
// across the boards of one list.
#pragma once

#include "board/GameState.h"
#include "board/Teams.h"
#include "rules/FlatMemo.h"
#include "rules/OpponentTerms.h"
#include "rules/SixDivisors.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace Moves {

// What every square's rating on one board reads, worked out once per board.
struct BoardFacts {
  std::array<int32_t, 4> SideHome{};  // each colour's side in the home stretch
  // Per colour, the row of the divisors' home-stretch terms for its side's
  // numerator, 30 * SideHome div Div2 (= 15 * the row's index).
  std::array<uint8_t, 4> HomeRow{};
  int32_t Div2 = 1;  // a side's home stretch covers two colours in double mode
  int32_t GameType = 1;
  bool LastTwo = false;  // two players are still playing
  bool Crowded = false;  // the aim is 2 and more than two are still playing: dangers weigh more
  uint64_t Stars = 0;    // bit q: track square q is a star
  const SixDivisors* Divisors = nullptr;
};

// What a square's rating depends on while only one side moves: the square,
// colour, counters moving and whether they arrive; the side's counts that
// vary; and the squares where the side stands first on a lone opponent (see
// MoveRatingKey). 64 bits fit a slot of 16 bytes.
struct RatingKey {
  uint64_t Id = 0;
  bool operator==(const RatingKey&) const = default;
};

// What a move's rating depends on while only one side moves: the move, the
// side's counts on its two squares and over the board, and the squares where
// the side stands first on a lone opponent (on the other lone ones the
// opponents stand first, and they stand still).
struct MoveRatingKey {
  uint64_t Id = 0;
  bool operator==(const MoveRatingKey&) const = default;
};

// For either key.
struct RatingKeyHash {
  template <class Key>
  size_t operator()(const Key& key) const {
    uint64_t h = key.Id * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

// Ratings remembered while only the side of one colour moves.
class RatingMemo {
 public:
  // From now on only the counters of `colour`'s side move on boards that
  // start as `game`, until Forget.
  void RememberFor(const GameState& game, int16_t colour);
  void Forget();

 private:
  friend class BoardRatings;
  FlatMemo<RatingKey, int32_t, RatingKeyHash> squares_;
  FlatMemo<MoveRatingKey, int32_t, RatingKeyHash> moves_;
  int16_t for_ = -1;  // a colour of the side that moves, -1 when not remembering
  bool squaresToo_ = false;  // squares' ratings as well as moves'; see RememberFor
  OpponentTerms opponents_;  // of the remembered side: they stand still
  OpposingSquares opposing_;  // on opponents_.Squares
};

// Rates moves and squares on one board as it stands (the board must not
// change while this lives, or be put back before it is asked again).
class BoardRatings {
 public:
  // Without a memo every rating is worked out afresh.
  explicit BoardRatings(const GameState& game, RatingMemo* memo = nullptr);
  BoardRatings(const BoardRatings&) = delete;
  BoardRatings& operator=(const BoardRatings&) = delete;

  // The static part of a move's score for `colour`, before the move is made.
  int32_t RateMove(const MoveRecord& move, int16_t colour);
  // The static value of `colour`'s counters on one track square: `arriving`
  // rates the square a move reaches (its numPegs counters not there yet), else
  // the square it leaves (the counters still there).
  int32_t RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving);

 private:
  // Bit q: a colour of the side stands first on the lone opponent on track
  // square q, the side's lower colour in Lower, its higher one in Higher.
  struct SideFirst {
    uint64_t Lower = 0;
    uint64_t Higher = 0;
    bool operator==(const SideFirst&) const = default;
  };

  int32_t RateAnew(const MoveRecord& move, int16_t colour);
  // Through the memo's squares (a call of its own: most ratings do without).
  [[gnu::noinline]] int32_t RateRemembered(int16_t position, int16_t colour, int16_t numPegs, bool arriving);
  int32_t RateForColour(const MoveRecord& move, int16_t col);
  int32_t RateSquare(int16_t position, int16_t colour, int16_t numPegs, bool arriving);
  const BoardFacts& Facts() {
    if (!factsKnown_) WorkOutFacts();
    return facts_;
  }
  void WorkOutFacts();
  // What a rating for the colour's side reads, worked out once per side.
  void ForSide(int16_t colour) {
    if (sideFor_ == -1 || (colour != sideFor_ && !Pegs::SameSide(game_, colour, sideFor_))) WorkOutSide(colour);
    assert(StandsAsWorkedOut());  // checked builds prove the board is the one they were worked out on
  }
  void WorkOutSide(int16_t colour);
  bool StandsAsWorkedOut() const;
  bool OpposingAsWorkedOut() const;
  SideFirst FirstOn(const OpponentTerms& opponents, int16_t colour) const;

  const GameState& game_;
  RatingMemo* memo_;
  bool squaresToo_;  // the memo remembers squares' ratings
  bool factsKnown_ = false;
  BoardFacts facts_;
  int16_t sideFor_ = -1;  // a colour of the side the following are for
  const OpponentTerms* opponents_ = nullptr;  // the memo's, or ownOpponents_
  OpponentTerms ownOpponents_;
  SideFirst sideFirst_;
  uint32_t shared_ = 0;  // sideFirst_'s squares packed for a move's key
  int16_t keyFor_ = -1;  // the colour keyBoard_ is for
  int16_t keyPartner_ = 0;
  uint64_t keyBoard_ = 0;  // a move key's fields for the board as a whole
};

// A move's or a square's rating on the board as it stands, worked out afresh.
int32_t RateMove(const GameState& game, const MoveRecord& move, int16_t colour);
int32_t RatePosition(const GameState& game, int16_t position, int16_t colour, int16_t numPegs, bool arriving);

}  // namespace Moves
