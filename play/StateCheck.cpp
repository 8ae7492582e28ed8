// Each rule below holds after every step of legal play, so a state that
// breaks one was not reached by play. What play can reach stays accepted: any
// mix of colours on a track square (a move lands wherever its count ends and
// captures only an exact match of counts off the stars, so stacks of
// different sides build up and thin out again); any hand of up to 18 values,
// sixes included, whatever the rules (the options dialog may change the bonus
// rules and the die between a throw and the save).
#include "play/StateCheck.h"

#include "board/Teams.h"

#include <algorithm>

namespace Interface {

namespace {

using Pegs::HomePosition;
using Pegs::NoPosition;

bool Plays(const GameState& game, int colour) { return game.PlayerTypes[static_cast<size_t>(colour)] != Pegs::NotPlaying; }

int16_t PartnerOf(const GameState& game, int colour) { return Pegs::Partner(game, static_cast<int16_t>(colour)); }

// The centre and off the board are no longer in play.
bool HasCounterInPlay(const GameState& game, int colour) {
  const auto c = static_cast<int16_t>(colour);
  return game.Counters.CountInPlay(c) - game.Counters.CountAt(HomePosition, c) > 0;
}

bool CountersWhereTheyMayStand(const GameState& game) {
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    if (!Pegs::MayStand(game.Counters.Position(counter), static_cast<int16_t>(counter / 4))) return false;
  }
  return true;
}

// A colour leaves play only once none of its counters is left on the board
// (the centre and off the board do not count), and one that never played has
// none placed; a colour still playing has one on the board, or it would have
// left play on the step that took its last one off (in double mode the pair
// leaves together).
bool CountersMatchPlay(const GameState& game) {
  for (int c = 0; c < 4; ++c) {
    if (!Plays(game, c) && HasCounterInPlay(game, c)) return false;
    if (Plays(game, c) && !HasCounterInPlay(game, c) &&
        !(game.DoubleMode && HasCounterInPlay(game, PartnerOf(game, c)))) {
      return false;
    }
  }
  return true;
}

// Every place taken is out of play and listed once; in double mode a pair is
// listed under its lower colour.
bool StandingsMatchPlay(const GameState& game) {
  if (game.WinnerCount < 0 || game.WinnerCount > game.PlayerCount) return false;
  std::array<bool, 4> listed{};
  for (size_t i = 0; i < static_cast<size_t>(game.WinnerCount); ++i) {
    const int colour = game.Winners[i];
    if (colour < 0 || colour > 3 || listed[static_cast<size_t>(colour)] || Plays(game, colour)) return false;
    if (game.DoubleMode && PartnerOf(game, colour) < colour) return false;
    listed[static_cast<size_t>(colour)] = true;
  }
  return true;
}

// A game has one place per colour that started (per pair in double mode),
// taken as each leaves play; with every place taken the game is over and
// cannot be resumed.
bool PlacesMatchPlay(const GameState& game) {
  if (game.WinnerCount >= game.PlayerCount) return false;
  int playing = 0;
  for (int c = 0; c < 4; ++c) playing += Plays(game, c) ? 1 : 0;
  if (!game.DoubleMode) return game.PlayerCount == playing + game.WinnerCount;
  // Both colours of a pair play, or neither does; all four start.
  for (int c = 1; c < 4; ++c) {
    if (Plays(game, c) != Plays(game, PartnerOf(game, c))) return false;
  }
  return game.PlayerCount == 2 && playing / 2 + game.WinnerCount == 2;
}

// The turn goes only to a colour in play, and in double mode a side is always
// named by its lower colour: any other colour to move never hands the turn on.
bool MoverMatchesPlay(const GameState& game) {
  if (game.CurrentColor < 0 || game.CurrentColor > 3 || !Plays(game, game.CurrentColor)) return false;
  return !game.DoubleMode || game.CurrentColor < PartnerOf(game, game.CurrentColor);
}

// In the standings, itself or (in double mode) under its partner.
bool Placed(const GameState& game, int colour) {
  const auto end = game.Winners.begin() + std::clamp<int16_t>(game.WinnerCount, 0, 4);
  const auto listed = [&](int c) { return std::find(game.Winners.begin(), end, c) != end; };
  return listed(colour) || (game.DoubleMode && listed(PartnerOf(game, colour)));
}

bool HasCounterHome(const GameState& game, int colour) {
  return game.Counters.CountAt(HomePosition, static_cast<int16_t>(colour)) > 0;
}

// A colour neither in play nor placed never played: a new game took all its
// counters off the board, and only its own moves bring one back, to the
// centre either.
bool OnlyStartedColoursHaveCounters(const GameState& game) {
  for (int c = 0; c < 4; ++c) {
    if (Plays(game, c) || Placed(game, c)) continue;
    if (game.Counters.CountInPlay(static_cast<int16_t>(c)) != 0) return false;
  }
  return true;
}

// A colour takes a place in a normal game only by bringing all its counters
// home, so some are in the centre; in an elimination game one with none home
// was knocked out, so another side has captured.
bool PlacesWereEarned(const GameState& game) {
  for (int c = 0; c < 4; ++c) {
    if (!Placed(game, c) || HasCounterHome(game, c)) continue;
    if (game.Rules.GameType == 1) return false;
    bool othersCaptured = false;
    for (int o = 0; o < 4; ++o) {
      const bool sameSide = o == c || (game.DoubleMode && o == PartnerOf(game, c));
      othersCaptured = othersCaptured || (!sameSide && game.KillCount[static_cast<size_t>(o)] != 0);
    }
    if (!othersCaptured) return false;
  }
  return true;
}

// A colour that started plays on or holds a place.
bool Started(const GameState& game, int colour) { return Plays(game, colour) || Placed(game, colour); }

// The new-game dialog offers teams only to four colours.
bool TeamsHaveFourColours(const GameState& game) {
  if (game.TeamType == 0) return true;
  for (int c = 0; c < 4; ++c) {
    if (!Started(game, c)) return false;
  }
  return true;
}

// A capture in a normal game sends a counter to its yard, never off the
// board: every colour that started keeps as many on it as the game dealt.
bool NormalGameKeepsItsCounters(const GameState& game) {
  if (game.Rules.GameType != 1) return true;
  int16_t dealt = -1;
  for (int c = 0; c < 4; ++c) {
    if (!Started(game, c)) continue;
    const int16_t onBoard = game.Counters.CountInPlay(static_cast<int16_t>(c));
    if (dealt >= 0 && onBoard != dealt) return false;
    dealt = onBoard;
  }
  return true;
}

// Only a colour's own moves capture.
bool CapturesByColoursThatPlayed(const GameState& game) {
  for (int c = 0; c < 4; ++c) {
    if (game.KillCount[static_cast<size_t>(c)] != 0 && !Started(game, c)) return false;
  }
  return true;
}

// A new game empties the standings, and places are taken from the top.
bool UnusedStandingsEmpty(const GameState& game) {
  const auto taken = static_cast<size_t>(std::clamp<int16_t>(game.WinnerCount, 0, 4));
  return std::all_of(game.Winners.begin() + static_cast<std::ptrdiff_t>(taken), game.Winners.end(),
                     [](int16_t slot) { return slot == 0; });
}

// At most one throw is due, and the hand holds what the die shows.
bool HandInRange(const GameState& game) {
  const MovesList& hand = game.ThrowsInHand;
  if (hand.Count < 0 || hand.Count > MovesList::MaxThrows) return false;
  if (game.Die.ThrowsPending < 0 || game.Die.ThrowsPending > 1) return false;
  return std::all_of(hand.Values.begin(), hand.Values.begin() + hand.Count,
                     [](uint8_t value) { return value >= 1 && value <= 6; });
}

}  // namespace

const char* WhyUnreachable(const GameState& game) {
  if (!CountersWhereTheyMayStand(game)) return "a counter stands where its colour cannot";
  if (!MoverMatchesPlay(game)) return "the colour to move does not play, or is not the lower of its pair";
  if (!PlacesMatchPlay(game)) return "the places do not match the colours in play";
  if (!StandingsMatchPlay(game)) return "the standings do not match the colours out of play";
  if (!CountersMatchPlay(game)) return "the counters do not match the colours in play";
  if (!OnlyStartedColoursHaveCounters(game)) return "a colour that never played has a counter on the board";
  if (!PlacesWereEarned(game)) return "a colour holds a place it did not earn";
  if (!UnusedStandingsEmpty(game)) return "a standings slot past the places taken is not empty";
  if (!TeamsHaveFourColours(game)) return "a team game without all four colours";
  if (!NormalGameKeepsItsCounters(game)) return "in a normal game a colour has lost a counter off the board";
  if (!CapturesByColoursThatPlayed(game)) return "a colour that never played has captured";
  if (!HandInRange(game)) return "the hand or the throws due are out of range";
  return nullptr;
}

}  // namespace Interface
