// How a step's moves are shown on the board: each moved counter travels its
// colour's own way square by square, and a counter it captured then goes back
// to its yard (or fades off the board in an elimination game). Only the window
// shows this; the game itself has already moved when the showing starts.
#pragma once

#include "play/Interface.h"

#include <cstdint>
#include <vector>

namespace Pegs {

// A square takes a tenth of a second; no step's showing takes longer than
// LongestShowing, so a capture squeezes the mover a little.
constexpr uint32_t SquareTime = 100;
constexpr uint32_t HomewardTime = 150;
constexpr uint32_t LongestShowing = 600;

// The positions a counter of `colour` passes from `from` to `to`, each once
// and `to` last: round the track, from the turn-off square into its home
// column, on to the centre. Out of the yard, or anywhere its way does not
// lead, it is one step.
std::vector<int16_t> CounterPath(int16_t colour, int16_t from, int16_t to);

// One counter's part of a step's showing.
struct Leg {
  int Counter = -1;
  int16_t From = 0;
  std::vector<int16_t> Path;  // positions after From; it stays on the last
  uint32_t Start = 0;         // milliseconds after the step
  uint32_t StepTime = 0;      // milliseconds per position of Path
  bool Vanishes = false;      // taken off the board: it fades where it stands

  uint32_t End() const { return Start + StepTime * static_cast<uint32_t>(Path.size()); }
};

// The legs of a step: the moved counters together, then the captured ones.
std::vector<Leg> PlanShowing(const Interface::StepReport& report);

}  // namespace Pegs
