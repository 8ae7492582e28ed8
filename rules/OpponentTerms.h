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

}  // namespace Moves
