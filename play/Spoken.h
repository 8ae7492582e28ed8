// The game in words, for a screen reader: whose turn it is and what a step
// did. Texts go through Qt's translation.
#pragma once

#include "board/GameState.h"
#include "play/Interface.h"

#include <string>

namespace Pegs {

// "Red to play (Human), in hand: 6, 3"; "Green to throw (Computer)" while a
// throw is due; empty without a game.
std::string TurnSaid(const GameState& game);

// "Green moved from 12 to 18. Red went back to its yard. Green finished.
// Game over." as far as the step did these; empty for a step that moved
// nothing and ended nothing.
std::string StepSaid(const Interface::StepReport& report);

}  // namespace Pegs
