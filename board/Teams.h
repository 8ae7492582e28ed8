// Colours, player types and teams. Colour index: 0 Red, 1 Green, 2 Yellow,
// 3 Blue. TeamType is the whole encoding of the pairing: 0 no teams, else the
// colour index of Red's partner.
#pragma once

#include "board/GameState.h"

#include <cstdint>

namespace Pegs {

constexpr int16_t NoTeam = 0;

// The partner of a colour; the colour itself without teams. With teams the
// other two colours make the second pair, and the four indices add up to 6.
constexpr int16_t Partner(int16_t teamType, int16_t color) {
  if (teamType == NoTeam) return color;
  if (color == 0) return teamType;
  if (color == teamType) return 0;
  return static_cast<int16_t>(6 - teamType - color);
}
// A colour of the other side: the opposite colour without teams.
constexpr int16_t OpposingColor(int16_t teamType, int16_t color) {
  if (teamType == NoTeam) return static_cast<int16_t>(3 - color);
  if (color == 0 || color == teamType) return static_cast<int16_t>(teamType % 3 + 1);
  return 0;
}
constexpr bool SameSide(int16_t teamType, int16_t a, int16_t b) {
  return a == b || (teamType != NoTeam && Partner(teamType, a) == b);
}
// The TeamType that pairs a with b: 6 - a - b names the colour that, joined
// with Red, makes the other team.
constexpr int16_t TeamOf(int16_t a, int16_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  return static_cast<int16_t>(6 - a - b);
}

inline bool TeamsActive(const GameState& g) { return g.TeamType != NoTeam; }
inline int16_t Partner(const GameState& g, int16_t color) { return Partner(g.TeamType, color); }
inline int16_t OpposingColor(const GameState& g, int16_t color) { return OpposingColor(g.TeamType, color); }
inline bool SameSide(const GameState& g, int16_t a, int16_t b) { return SameSide(g.TeamType, a, b); }

// Counts over a colour and its partner; each adds the partner under its own
// condition, and the rules depend on exactly which.
inline int16_t CountSideAt(const GameState& g, int16_t position, int16_t color) {  // partner added with teams
  const int16_t own = g.Counters.CountAt(position, color);
  return TeamsActive(g) ? static_cast<int16_t>(own + g.Counters.CountAt(position, Partner(g, color))) : own;
}
inline int16_t CountPlayerAt(const GameState& g, int16_t position, int16_t color) {  // partner added in double mode
  const int16_t own = g.Counters.CountAt(position, color);
  return g.DoubleMode == 1 ? static_cast<int16_t>(own + g.Counters.CountAt(position, Partner(g, color))) : own;
}
inline int16_t PlayerInPlay(const GameState& g, int16_t color) {  // double mode
  const int16_t own = g.Counters.CountInPlay(color);
  return g.DoubleMode == 1 ? static_cast<int16_t>(own + g.Counters.CountInPlay(Partner(g, color))) : own;
}
inline int16_t PlayerOnTrack(const GameState& g, int16_t color) {  // double mode
  const int16_t own = g.Counters.CountOnTrack(color);
  return g.DoubleMode == 1 ? static_cast<int16_t>(own + g.Counters.CountOnTrack(Partner(g, color))) : own;
}
inline int16_t SideHomeStretch(const GameState& g, int16_t color) {  // teams
  const int16_t own = g.Counters.CountHomeStretch(color);
  return TeamsActive(g) ? static_cast<int16_t>(own + g.Counters.CountHomeStretch(Partner(g, color))) : own;
}

// Every counter of the colour at the centre or out of the game (counters
// left out or eliminated stand on NoPosition and count as finished).
inline bool AllCountersHome(const GameState& g, int16_t color) {
  return g.Counters.CountInPlay(color) == g.Counters.CountAt(HomePosition, color);
}
// The colour's side is done: its counters, and in double mode its partner's.
inline bool SideAllHome(const GameState& g, int16_t color) {
  return AllCountersHome(g, color) && (!g.DoubleMode || AllCountersHome(g, Partner(g, color)));
}

}  // namespace Pegs
