// What a game in progress looks like after any step of legal play: the rules
// a loaded game must meet to be resumed, and that self-play checks after
// every step.
#pragma once

#include "board/GameState.h"

namespace Interface {

// Why play could not have reached this game in progress, or nullptr when it
// could. Only the state as a saved game holds it is judged (not the frame of
// a move being shown).
const char* WhyUnreachable(const GameState& game);

}  // namespace Interface
