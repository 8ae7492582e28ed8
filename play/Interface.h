// Turn control: the one entry of every play input, game start, winners and
// game end.
#pragma once

#include <cstdint>

namespace Interface {

// Every play input (a click on the board, the die, a counter or the frame,
// SPACE, a timer tick) arrives here as a point in main-window client
// coordinates.
void ProcessClick(int x, int y);

}  // namespace Interface
