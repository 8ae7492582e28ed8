// Chief header of the board unit: the positions and their cells (Board.h),
// the game's state with its counters (GameState.h) and the colours and teams
// (Teams.h).
#pragma once

#include "board/Board.h"
#include "board/GameState.h"
#include "board/Teams.h"

#include <cstdint>

namespace Pegs {

// A counter's picture is 23 pixels square.
constexpr int16_t PegSize = 23;

}  // namespace Pegs
