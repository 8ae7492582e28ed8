// What a side's opponents present on the track, worked out once per board and
// shared by every square rated on it: where they stand, where a double of
// theirs stands, where one stands alone and who would stand first there. While
// the look-ahead scores one list only the side's counters move (captures are
// not simulated), so the same terms serve its whole search.
#pragma once

#include "board/GameState.h"

#include <array>
#include <cstdint>

namespace Moves {

// Bit q of each mask stands for track square q.
struct OpponentTerms {
  int16_t For = -1;            // a colour of the side they oppose, -1 before any board
  uint32_t OpposingBytes = 0;  // 0xFF in each opposing colour's byte of a square's packed counts
  uint64_t Squares = 0;        // opponents stand there
  // An opposing double stands there (in double mode the opposing pair's
  // counters count together).
  uint64_t Doubles = 0;
  uint64_t Lone = 0;             // exactly one opponent stands there
  uint64_t LoneOnlyOnTrack = 0;  // ... and it is its player's only counter on the track
  // Per colour c: a lone opponent stands there that comes after c in table
  // order, so a counter of c on the square stands first there.
  std::array<uint64_t, 4> After{};
  uint8_t ThreatStarts = 0;  // bit e: colour e opposes and has counters in its yard

  bool operator==(const OpponentTerms&) const = default;
};

// The terms of `colour`'s opponents on the game as it stands.
OpponentTerms WorkOutOpponentTerms(const GameState& game, int16_t colour);

// What the opponents on one square offer to a rating ahead of them that
// depends on the square alone, when a single colour stands there: the
// numerator of their chances term but for the distance (with more than two
// players left; with two it weighs their progress by the side's home stretch).
struct OpposingSquare {
  int32_t Numerator;   // from a square behind: 15 * their progress (by the aim) + 375 * count + 225
  int32_t Numerator0;  // the same from their own square
  int16_t Leaving;     // their progress as seen from behind (about to leave the track on their turn-off square)
  int16_t Progress;    // and from their own square
  int16_t Colour;
  uint8_t HomeRow;     // their side's row of the die's home-stretch terms
  bool Single;         // one colour stands there (the fields above hold)
  bool operator==(const OpposingSquare&) const = default;
};

// Per track square, only the squares of the terms' Squares filled in. Worked
// out once for a whole search: for a board or two they cost more than they save.
using OpposingSquares = std::array<OpposingSquare, 52>;
void WorkOutOpposingSquares(const GameState& game, const OpponentTerms& terms, OpposingSquares& squares);
// Whether both hold the same for every square of `terms`.
bool SameOpposingSquares(const OpponentTerms& terms, const OpposingSquares& a, const OpposingSquares& b);

}  // namespace Moves
