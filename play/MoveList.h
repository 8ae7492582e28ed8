// The move list: a game's history told turn by turn, as a person reads it
// ("Red 6: yard → 8; 3: 8 → 11, captures Green"), each turn with the entry
// whose position a replay shows.
#pragma once

#include "play/History.h"

#include <cstddef>
#include <string>
#include <vector>

namespace History {

struct TurnLine {
  std::string Text;
  size_t Last = 0;  // the turn's last entry: the position after it is the turn's
  bool Captures = false;
  bool Finishes = false;
};

// The turns of the entries in play, oldest first; the turn under way last.
std::vector<TurnLine> MoveList(const GameHistory& history);

// A square's name as the move list gives it: its number, "yard" or "centre".
std::string SquareName(int16_t position);

// A colour's name as the player reads it.
std::string ColourName(int16_t colour);

}  // namespace History
