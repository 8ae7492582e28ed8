// Setting a game up: the counters, the first colour, the automatic throwing
// and a fresh throwing phase; and taking it down again.
#include "board/Teams.h"
#include "dice/Dice.h"
#include "play/Interface.h"

namespace Interface {

using namespace Pegs;

namespace {

// The used counters are the highest-numbered ones; the first PegsOnStart of
// them begin on the start square, the rest in the yard.
void PlaceCounters(GameState& game, int16_t colour) {
  const bool plays = game.PlayerTypes[static_cast<size_t>(colour)] != NotPlaying;
  const int unused = 4 - game.Rules.TotalPegs;
  for (int16_t k = 0; k < 4; ++k) {
    const int counter = 4 * colour + k;
    if (!plays || k < unused) {
      game.Counters.Put(counter, NoPosition);
    } else if (k < game.Rules.PegsOnStart + unused) {
      game.Counters.Put(counter, StartSquare(colour));
    } else {
      game.Counters.Put(counter, YardPosition(colour));
    }
  }
}

void StartStandings(GameState& game) {
  game.WinnerCount = 0;
  game.Winners = {};  // nothing of an earlier game's places is kept
  game.PlayerCount = 0;
  for (int16_t c = 0; c < 4; ++c) {
    if (game.PlayerTypes[static_cast<size_t>(c)] != NotPlaying) ++game.PlayerCount;
    PlaceCounters(game, c);
    game.KillCount[static_cast<size_t>(c)] = 0;
  }
  if (game.DoubleMode) game.PlayerCount = 2;  // one place per pair
}

int16_t FirstColourInPlay(const GameState& game) {
  for (int16_t c = 0; c < 4; ++c) {
    if (game.PlayerTypes[static_cast<size_t>(c)] != NotPlaying) return c;
  }
  return game.CurrentColor;  // the new-game dialog always leaves one colour in play
}

}  // namespace

void SetupGame(GameState& game, bool resume, bool autoCheckHuman, bool autoCheckComputer) {
  if (!resume) StartStandings(game);
  game.HighlightPos = NoPosition;
  Dice::Clear(game);
  if (!resume) {
    game.CurrentColor = FirstColourInPlay(game);
    for (size_t c = 0; c < 4; ++c) {
      const bool automatic = (game.PlayerTypes[c] == Human && autoCheckHuman) ||
                             (game.PlayerTypes[c] == Computer && autoCheckComputer);
      game.AutoThrow[c] = automatic ? 1 : 0;
    }
  }
  game.Die.Face = 6;
  game.NoMoveYet = true;
  game.GameInProgress = true;
}

void ResetGame(GameState& game) {
  game.HighlightPos = NoPosition;
  game.GameInProgress = false;
  for (int counter = 0; counter < CounterTable::Size; ++counter) game.Counters.Put(counter, NoPosition);
  Dice::Clear(game);
  game.Die.Face = 6;
}

}  // namespace Interface
