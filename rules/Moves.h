// Move legality: which moves the counters on one position may make with one
// throw, as lists of MoveRecord entries. Chief header of the rules unit; the
// computer player's scoring (rules/Advantage.h) scores such lists.
#pragma once

#include "board/GameState.h"

#include <array>
#include <cstdint>

namespace Moves {

// One position and one throw yield at most 7 entries.
constexpr int16_t MaxPegMoves = 8;

// A list being filled: entries beyond its capacity are dropped, never written.
struct MoveList {
  MoveRecord* Entries;
  int16_t Capacity;
  int16_t Count = 0;
};

// Lists moves on one board (the squares opposing doubles block come from
// the masks the counter table keeps in step with every move).
class BoardMoves {
 public:
  explicit BoardMoves(const GameState& game) : game_(game) {}

  // As GetPegMoves below.
  int16_t GetPegMoves(int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list,
                      int16_t capacity = MaxPegMoves);
  // As IsBlocked below.
  bool IsBlocked(int16_t first, int16_t last, int16_t colour);

 private:
  // Bit q: a single counter of the colour's side may not pass track square q.
  uint64_t Blocked(int16_t colour) const;

  const GameState& game_;
};

// Lists from the start of `list` every move that the counters of `colour`
// (in double mode also its partner's) on `from` may make with `throwValue`,
// writing at most `capacity` entries; returns the number written. The
// entries are not scored.
int16_t GetPegMoves(const GameState& game, int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list,
                    int16_t capacity = MaxPegMoves);
// Appends the entries of one move of `numPegs` counters from `from` to `to`
// (one entry, or in double mode one per colour combination that can make it).
void AddMove(const GameState& game, MoveList& list, int16_t from, int16_t to, int16_t colour, int16_t numPegs);
// Whether a single counter of `colour` may not pass the track squares
// first..last (an opposing double off the stars stands there).
bool IsBlocked(const GameState& game, int16_t first, int16_t last, int16_t colour);
// Whether GetPegMoves(from, colour, throwValue) offers a move to `to` with
// `numPegs` counters.
bool IsMovePossible(const GameState& game, int16_t from, int16_t to, uint8_t throwValue, int16_t numPegs,
                    int16_t colour);

}  // namespace Moves
