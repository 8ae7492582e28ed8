// The standings: colours leaving play, the rows of the winners panel and the
// end of the game.
#include "board/Teams.h"
#include "dice/Dice.h"
#include "play/Interface.h"

#include <algorithm>

namespace Interface {

using namespace Pegs;

namespace {

constexpr int16_t NoRow = -1;
constexpr int8_t NormalGame = 1;
constexpr int16_t MaxPlaces = 4;

bool IsNormalGame(const GameState& game) { return game.Rules.GameType == NormalGame; }

int16_t HomeCount(const GameState& game, int16_t colour) { return CountPlayerAt(game, HomePosition, colour); }

// In an elimination game more counters home rank higher; a colour with none
// home passes only entries with none home, so the one out later ranks higher.
bool RanksAbove(const GameState& game, int16_t home, int16_t entry) {
  return home > 0 ? HomeCount(game, entry) < home : HomeCount(game, entry) == 0;
}

// The place a colour with this many counters home takes among those
// already ranked.
int16_t EliminationPlace(const GameState& game, int16_t home) {
  int16_t place = game.WinnerCount;
  while (place > 0 && RanksAbove(game, home, game.Winners[static_cast<size_t>(place - 1)])) --place;
  return place;
}

// `home`: the counters the colour has (or is certain to have) at the centre.
void EnterStandings(GameState& game, int16_t colour, int16_t home) {
  int16_t place = game.WinnerCount;
  if (!IsNormalGame(game)) {
    place = EliminationPlace(game, home);
    std::copy_backward(game.Winners.begin() + place, game.Winners.begin() + game.WinnerCount,
                       game.Winners.begin() + game.WinnerCount + 1);
  }
  game.Winners[static_cast<size_t>(place)] = colour;
  ++game.WinnerCount;
}

void EndGame(GameState& game) {
  game.GameInProgress = false;
  Dice::Clear(game);
}

int16_t LowestColourInPlay(const GameState& game) {
  for (int16_t c = 0; c < 4; ++c) {
    if (game.PlayerTypes[static_cast<size_t>(c)] != NotPlaying) return c;
  }
  return NoPosition;
}

// The row kept for the last colour in play, whose place is already certain:
// its counters can no longer be captured.
int16_t ReservedRow(const GameState& game, int16_t last) {
  if (IsNormalGame(game)) return static_cast<int16_t>(game.PlayerCount - 1);
  return EliminationPlace(game, PlayerInPlay(game, last));
}

}  // namespace

void PlayerFinished(GameState& game, int16_t colour, StepReport* report) {
  if (game.WinnerCount >= MaxPlaces) return;  // every place is taken already
  if (game.DoubleMode && Partner(game, colour) < colour) colour = Partner(game, colour);
  game.PlayerTypes[static_cast<size_t>(colour)] = NotPlaying;
  if (game.DoubleMode) game.PlayerTypes[static_cast<size_t>(Partner(game, colour))] = NotPlaying;
  EnterStandings(game, colour, HomeCount(game, colour));
  if (report) report->Finished = static_cast<uint8_t>(report->Finished | (1u << colour));
  if (game.WinnerCount == game.PlayerCount) {
    EndGame(game);
    if (report) report->GameOver = true;
  }
}

bool SettleGame(GameState& game, StepReport* report) {
  if (!game.GameInProgress || game.WinnerCount == 0) return false;  // a game alone from the start plays on
  std::array<int16_t, 4> left{};
  int16_t count = 0;
  for (int16_t c = 0; c < 4; ++c) {
    if (game.PlayerTypes[static_cast<size_t>(c)] == NotPlaying) continue;
    if (game.DoubleMode && Partner(game, c) < c) continue;  // a pair is entered under its lower colour
    if (count > 0 && !SameSide(game, left[0], c)) return false;
    left[static_cast<size_t>(count++)] = c;
  }
  if (count == 0) return false;
  // Nobody is left to capture them: every counter in play reaches the centre.
  for (int16_t i = 0; i < count; ++i) {
    const int16_t c = left[static_cast<size_t>(i)];
    game.PlayerTypes[static_cast<size_t>(c)] = NotPlaying;
    if (game.DoubleMode) game.PlayerTypes[static_cast<size_t>(Partner(game, c))] = NotPlaying;
    if (game.WinnerCount < MaxPlaces) EnterStandings(game, c, PlayerInPlay(game, c));
    if (report) report->Finished = static_cast<uint8_t>(report->Finished | (1u << c));
  }
  EndGame(game);
  if (report) report->GameOver = true;
  return true;
}

std::array<int16_t, 4> WinnerRows(const GameState& game, bool smartWinners) {
  std::array<int16_t, 4> rows = {-1, -1, -1, -1};
  const int16_t shown = std::clamp<int16_t>(game.WinnerCount, 0, MaxPlaces);
  int16_t last = NoPosition;
  int16_t reserved = NoRow;
  if (smartWinners && game.WinnerCount == game.PlayerCount - 1) last = LowestColourInPlay(game);
  if (last != NoPosition) reserved = ReservedRow(game, last);
  for (int16_t i = 0; i < shown; ++i) {
    const int16_t row = static_cast<int16_t>(reserved != NoRow && reserved <= i ? i + 1 : i);
    if (row < MaxPlaces) rows[static_cast<size_t>(row)] = game.Winners[static_cast<size_t>(i)];
  }
  if (reserved != NoRow && reserved < MaxPlaces) rows[static_cast<size_t>(reserved)] = last;
  return rows;
}

}  // namespace Interface
