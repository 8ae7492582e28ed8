/*
 * Holds who plays, who is paired with whom and how far the game has come, and answers questions
 * about sides and players. The pairing lives in TeamType alone, so Partner, OpposingColor and
 * SameSide work everything out from it. The counts at the end add the partner's counters to a
 * colour's own, some when teams are on and others only in double mode.
 */
#include "board/Teams.h"

#include "board/Pegs.h"

namespace Pegs {

std::array<uint8_t, 4> PlayerTypes = {};
int16_t CurrentColor = 0;
uint8_t DoubleMode = 0;
int16_t TeamType = NoTeam;
int16_t PlayerCount = 0;
int16_t WinnerCount = 0;

bool TeamsActive() { return TeamType != NoTeam; }

int16_t Partner(int16_t color) {
  if (!TeamsActive()) return color;
  if (color == 0) return TeamType;
  if (color == TeamType) return 0;
  return static_cast<int16_t>(6 - TeamType - color);
}

int16_t OpposingColor(int16_t color) {
  if (!TeamsActive()) return static_cast<int16_t>(3 - color);
  // TeamType 1, 2 or 3 gives 2, 3 or 1: a colour that is neither Red nor Red's partner.
  if (color == 0 || color == TeamType) return static_cast<int16_t>(TeamType % 3 + 1);
  return 0;
}

bool SameSide(int16_t a, int16_t b) { return a == b || (TeamsActive() && Partner(a) == b); }

// 6 - a - b names the colour that, joined with Red, makes the other team.
void SetTeam(int16_t a, int16_t b) {
  if (a == 0) {
    TeamType = b;
  } else if (b == 0) {
    TeamType = a;
  } else {
    // Pairing 2 with 3 gives 1, which leaves Red with Green. The two colours must differ.
    TeamType = static_cast<int16_t>(6 - a - b);
  }
}

void ClearTeam() { TeamType = NoTeam; }

namespace {

// The partner's count is worked out by the caller either way. Without teams the partner is the
// colour itself, so the flag keeps its counters from being counted twice.
int16_t WithPartner(int16_t own, bool addPartner, int16_t partnerCount) {
  return static_cast<int16_t>(addPartner ? own + partnerCount : own);
}

}  // namespace

int16_t CountSideAt(int16_t position, int16_t color) {
  return WithPartner(CountAt(position, color), TeamsActive(), CountAt(position, Partner(color)));
}

int16_t CountPlayerAt(int16_t position, int16_t color) {
  return WithPartner(CountAt(position, color), DoubleMode == 1, CountAt(position, Partner(color)));
}

int16_t PlayerInPlay(int16_t color) {
  return WithPartner(CountInPlay(color), DoubleMode == 1, CountInPlay(Partner(color)));
}

int16_t PlayerOnTrack(int16_t color) {
  return WithPartner(CountOnTrack(color), DoubleMode == 1, CountOnTrack(Partner(color)));
}

int16_t SideHomeStretch(int16_t color) {
  return WithPartner(CountHomeStretch(color), TeamsActive(), CountHomeStretch(Partner(color)));
}

}  // namespace Pegs
