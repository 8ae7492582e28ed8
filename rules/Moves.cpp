/*
 * Runs the inline rules of rules/PegMoves.h for callers that ask about one square at a time. The
 * listing picks the single-colour or pair version by DoubleMode, and the free GetPegMoves and
 * IsBlocked wrap a short-lived BoardMoves around the game. Blocked squares are worked out anew at
 * each call, so the board may change between calls.
 */
#include "rules/Moves.h"

#include "board/Teams.h"
#include "rules/PegMoves.h"

#include <algorithm>
#include <array>

namespace Moves {

using namespace PegRules;

uint64_t BoardMoves::Blocked(int16_t colour) const { return BlockedFor(game_, colour); }

bool BoardMoves::IsBlocked(int16_t first, int16_t last, int16_t colour) {
  if (game_.Rules.JumpDouble != 0) return false;
  first = Wrap(first);
  last = Wrap(last);
  // Both ends count as passed, so one step from 10 gives the range 11..10, which SquaresBetween
  // would take as the whole round of 52 squares.
  if (Wrap(last - first) == Pegs::TrackLength - 1) return false;  // a move of one square passes nothing
  return (SquaresBetween(first, last) & Blocked(colour)) != 0;
}

int16_t BoardMoves::GetPegMoves(int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list,
                                int16_t capacity) {
  MoveList moves{list, capacity};
  const auto blocked = [this](int16_t c) { return Blocked(c); };
  const auto killNeeded = [this, colour] { return KillNeededForHome(game_, colour); };
  return game_.DoubleMode == 1 ? ListPegMoves<true>(game_, from, colour, throwValue, moves, blocked, killNeeded)
                               : ListPegMoves<false>(game_, from, colour, throwValue, moves, blocked, killNeeded);
}

int16_t GetPegMoves(const GameState& game, int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list,
                    int16_t capacity) {
  return BoardMoves(game).GetPegMoves(from, colour, throwValue, list, capacity);
}

// Tests no path or kill rule, and outside double mode not even the counters on `from`: the caller
// must know the move is allowed.
void AddMove(const GameState& game, MoveList& list, int16_t from, int16_t to, int16_t colour, int16_t numPegs) {
  if (game.DoubleMode == 1) {
    Add<true>(game, list, from, to, colour, numPegs);
  } else {
    Add<false>(game, list, from, to, colour, numPegs);
  }
}

bool IsBlocked(const GameState& game, int16_t first, int16_t last, int16_t colour) {
  return BoardMoves(game).IsBlocked(first, last, colour);
}

bool IsMovePossible(const GameState& game, int16_t from, int16_t to, uint8_t throwValue, int16_t numPegs,
                    int16_t colour) {
  std::array<MoveRecord, MaxPegMoves> list;
  // A throw outside 1..6 lists nothing, so the answer is false.
  const int16_t count = GetPegMoves(game, from, colour, throwValue, list.data(), MaxPegMoves);
  return std::any_of(list.begin(), list.begin() + count,
                     [&](const MoveRecord& m) { return m.To == to && m.NumPegs == numPegs; });
}

}  // namespace Moves
