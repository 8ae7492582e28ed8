// What the player is told about the game as it stands: the line under the
// board that says what to do next, and the result of a finished game.
#pragma once

#include "board/GameState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Interface {

// "Red", "Green", "Yellow", "Blue", in the player's language.
std::string ColourName(int16_t colour);

// A colour still to place has a counter in its yard and the die never shows
// the six that would bring it out: the game can never end. Inline, since
// self-play asks before every step and a die with sixes answers at once.
bool CounterInAPlayingYard(const GameState& game);
inline bool CannotEnd(const GameState& game) { return game.Rules.ProbOfSix == 0 && CounterInAPlayingYard(game); }

// What to do next. `automatic`: the automation makes the next step itself.
std::string StatusText(const GameState& game, bool automatic);

// One place of the result: a colour, or in a team game and in double mode
// the side of two colours.
struct SideStanding {
  std::array<int16_t, 2> Colours = {-1, -1};  // the second -1 for a colour alone
  bool operator==(const SideStanding&) const = default;
};
// The places taken so far, by side: a team is placed when its second colour
// is (both must be home), a double-mode pair as it was entered.
std::vector<SideStanding> SideStandings(const GameState& game);
// "Red", or "Red and Yellow".
std::string SideName(const SideStanding& side);
// "Red wins." or "Red and Yellow win."; empty before any place is taken.
std::string WinnerText(const GameState& game);

}  // namespace Interface
