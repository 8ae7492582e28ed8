// A second computer player's evaluation, written plainly from the rules of
// the game without regard for speed, to check the game's own scores bit for
// bit. It shares only the board queries and the move rules with the game.
#pragma once

#include "board/GameState.h"

#include <cstdint>
#include <vector>

namespace reference {

// The divisor for an attacker m sixes behind (ahead = false) or a target m
// sixes ahead (ahead = true).
int64_t SixDivisor(int16_t sixFactor, int m, bool ahead);

int32_t RatePosition(const GameState& game, int16_t p, int16_t col, int16_t num, bool arriving, int16_t sixFactor);
int32_t RateMove(const GameState& game, const MoveRecord& move, int16_t c, int16_t sixFactor);

// The full score of a move of colour c that spends the value `spent` of the
// hand, on the game's board under its rules.
int32_t Advantage(const GameState& game, const MoveRecord& move, int16_t c, const std::vector<uint8_t>& hand,
                  uint8_t spent);

}  // namespace reference
