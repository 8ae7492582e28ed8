// Every move the values in hand allow the player to move, scored for the
// computer player when asked, and the computer's choice among them.
#pragma once

#include "rules/Moves.h"

#include <array>
#include <cstdint>

namespace Interface {

// Room for every move the rules can give: at most 8 squares of a side, 6
// distinct values and a full list per square and value. (In double mode more
// than 40 moves do occur, and none may be lost.)
constexpr int32_t MaxMoves = 8 * 6 * Moves::MaxPegMoves;

// The moves found by the latest GetAllMoves or CountMoves, from index 0.
extern std::array<Moves::MoveRecord, MaxMoves> AllMoves;
// Per entry of AllMoves: the index in ThrowsInHand of the value it uses.
extern std::array<uint8_t, MaxMoves> MoveThrow;

// Lists the moves of CurrentColor (in double mode of its side) with every
// distinct value in hand; scored, under the hourglass, while EvaluateMoves is
// on. Returns their number.
int32_t GetAllMoves();
// The number of moves only: no scores, no hourglass.
int32_t CountMoves();
// Sorts the first n entries best first (their MoveThrow with them) and draws
// one of those within the colour to move's Skills of the best score; returns
// its index (0 for an empty list).
int32_t ChooseComputerMove(int32_t n);

}  // namespace Interface
