// Every move the values in hand allow the player to move, scored for the
// computer player when asked, and the computer's choice among them.
#pragma once

#include "board/GameState.h"
#include "rules/Advantage.h"
#include "rules/Moves.h"

#include <array>
#include <cstdint>

namespace Interface {

// Room for every move the rules can give: at most 8 squares of a side, 6
// distinct values and a full list per square and value. (In double mode more
// than 40 moves do occur, and none may be lost.)
constexpr int32_t MaxMoves = 8 * 6 * Moves::MaxPegMoves;

// The moves of the colour to move, from index 0.
struct AllMoves {
  std::array<MoveRecord, MaxMoves> Moves{};
  // Per entry: the index in ThrowsInHand of the value it uses.
  std::array<uint8_t, MaxMoves> MoveThrow{};
  int32_t Count = 0;
};

// Lists the moves of CurrentColor (in double mode of its side) with every
// distinct value in hand, unscored. Returns their number.
int32_t ListAllMoves(const GameState& game, AllMoves& moves);
// The number of moves only.
int32_t CountMoves(const GameState& game);
// Lists and scores the moves (for the pair's lower colour in double mode).
int32_t GetAllMoves(const GameState& game, AllMoves& moves, Moves::Evaluator& evaluator = Moves::ThreadEvaluator());
// The colour the moves of the player to move are scored for.
int16_t ScoredColour(const GameState& game);
// Sorts the first n entries best first (their MoveThrow with them) and draws
// one of those within `tolerance` of the best score from the game's
// generator; returns its index (0 for an empty list).
int32_t ChooseComputerMove(GameState& game, AllMoves& moves, int32_t n, int16_t tolerance);

}  // namespace Interface
