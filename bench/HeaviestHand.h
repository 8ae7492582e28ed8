// The heaviest hands of the scoring benchmarks, as they set them up.
#pragma once

#include "board/GameState.h"

// Six distinct values in double mode, the pair's eight counters on the track
// among four of the other pair's: 64 moves.
GameState HeaviestHandGame();
// Six distinct values in double mode, every counter on the track: 48 moves.
GameState SixValuesGame();
