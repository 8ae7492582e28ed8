// Colours, player types and teams. Colour index: 0 Red, 1 Green, 2 Yellow,
// 3 Blue. TeamType is the whole encoding of the pairing: 0 no teams, else the
// colour index of Red's partner.
#pragma once

#include <array>
#include <cstdint>

namespace Pegs {

enum PlayerType : uint8_t { NotPlaying = 0, Human = 1, Computer = 2 };
constexpr int16_t NoTeam = 0;

extern std::array<uint8_t, 4> PlayerTypes;
extern int16_t CurrentColor;
extern uint8_t DoubleMode;
extern int16_t TeamType;
// Places in the winners panel: the colours in play at the start, 2 in double
// mode. Saved in game files with WinnerCount and the standings.
extern int16_t PlayerCount;
// Places taken so far; PlayerCount - WinnerCount sides are still playing.
extern int16_t WinnerCount;

bool TeamsActive();
int16_t Partner(int16_t color);
int16_t OpposingColor(int16_t color);
bool SameSide(int16_t a, int16_t b);
void SetTeam(int16_t a, int16_t b);
void ClearTeam();

// Counts over a colour and its partner; each adds the partner under its own
// condition, and the rules depend on exactly which.
int16_t CountSideAt(int16_t position, int16_t color);  // partner added with teams
int16_t CountPlayerAt(int16_t position, int16_t color);  // partner added in double mode
int16_t PlayerInPlay(int16_t color);                     // double mode
int16_t PlayerOnTrack(int16_t color);                    // double mode
int16_t SideHomeStretch(int16_t color);                  // teams

}  // namespace Pegs
