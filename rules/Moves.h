// Move legality: which moves the counters on one position may make with one
// throw, as lists of MoveRecord entries. Chief header of the rules unit; the
// computer player's scoring (GetAdvantage) lives here too.
#pragma once

#include <array>
#include <cstdint>

namespace Moves {

// One candidate move.
struct MoveRecord {
  int16_t From = 0;
  int16_t To = 0;
  int16_t NumPegs = 0;    // 1 a single counter, 2 a double moving together
  uint8_t Which = 0;      // double mode: 0 first colour, 1 partner colour, 2 one of each
  int32_t Advantage = 0;  // score, 0 when moves are not being scored
};

// One position and one throw yield at most 7 entries.
constexpr int16_t MaxPegMoves = 8;

// Captures per colour in the current game (the kill needed to go home).
extern std::array<int16_t, 4> KillCount;
// While on, every listed move is scored with GetAdvantage.
extern bool EvaluateMoves;
// The throw the latest top-level GetPegMoves was asked for: the look-ahead
// knows from it which throw of the hand the scored move spends.
extern int16_t ThrowInUse;
// Nesting depth of GetAdvantage; 0 when no evaluation runs.
extern int16_t EvalDepth;

// A list being filled: entries beyond its capacity are dropped, never written.
struct MoveList {
  MoveRecord* Entries;
  int16_t Capacity;
  int16_t Count = 0;
};

// Lists from the start of `list` every move that the counters of `colour`
// (in double mode also its partner's) on `from` may make with `throwValue`,
// writing at most `capacity` entries; returns the number written.
int16_t GetPegMoves(int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list, int16_t capacity = MaxPegMoves);
// Appends the entries of one move of `numPegs` counters from `from` to `to`
// (one entry, or in double mode one per colour combination that can make it).
void AddMove(MoveList& list, int16_t from, int16_t to, int16_t colour, int16_t numPegs);
// Whether a single counter of `colour` may not pass the track squares
// first..last (an opposing double off the stars stands there).
bool IsBlocked(int16_t first, int16_t last, int16_t colour);
// Whether GetPegMoves(from, colour, throwValue) offers a move to `to` with
// `numPegs` counters.
bool IsMovePossible(int16_t from, int16_t to, uint8_t throwValue, int16_t numPegs, int16_t colour);

// The computer player's score of a move for `colour` (in double mode the
// pair's lower colour); nested marks the look-ahead's own calls.
int32_t GetAdvantage(const MoveRecord& move, int16_t colour, bool nested);

}  // namespace Moves

// The computer player's rating and look-ahead state.
#include "rules/Advantage.h"  // IWYU pragma: export
