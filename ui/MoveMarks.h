// Help that a person sees on the board: the squares the framed counters can
// reach with the values in hand, the suggested move, and a word on a click the
// rules refused. Read from the game as it stands; nothing here changes it,
// its generator included.
#pragma once

#include "board/GameState.h"
#include "play/Interface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pegs {

// A square the framed counters can reach, with the values that take them there.
struct Reach {
  int16_t Position = NoPosition;
  uint8_t Values = 0;  // bit v - 1: the value v

  bool By(uint8_t value) const { return value >= 1 && value <= 6 && (Values >> (value - 1) & 1) != 0; }
  bool operator==(const Reach&) const = default;
};

// For a person to move with a square framed and no throw due: every square a
// click could move the framed counters to, one way or two together, once a
// value that allows it is selected. In position order; empty otherwise.
std::vector<Reach> ReachableSquares(const GameState& game);

// What to tell a person after a step of theirs: why a click on a square left
// the framed counters where they were, or that the counters just framed
// cannot move at all. Empty when there is nothing to say. `framed` is the
// square framed before the step, `clicked` the square clicked.
std::string ClickRemark(const GameState& game, int16_t framed, int16_t clicked, const Interface::StepReport& report);

// A move marked on the board: from where, to where, with which value.
struct MarkedMove {
  int16_t From = NoPosition;
  int16_t To = NoPosition;
  uint8_t Value = 0;

  bool operator==(const MarkedMove&) const = default;
};

// The move to mark for a suggestion given in this position: the one it
// names, or (the numbers being hidden) a best move worked out on a copy of
// the game, so the game's generator is not drawn on. None unless a person
// with nothing framed has a move.
std::optional<MarkedMove> SuggestedMove(const GameState& game, const Interface::Suggestion& given);

}  // namespace Pegs
