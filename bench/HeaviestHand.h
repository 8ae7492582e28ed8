// The heaviest hand play can reach, as the scoring benchmarks set it up.
#pragma once

#include "board/GameState.h"

GameState HeaviestHandGame();
