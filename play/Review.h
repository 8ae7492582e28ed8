// Reviewing a game: each decision a player made (each move), scored as the
// computer player scores the moves of that position, against the best move
// the computer saw there, and a summary per colour.
#pragma once

#include "play/History.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace History {

// Worse than the best move by more than this is a much worse choice: half
// the spread the computer's default strength draws from.
constexpr int32_t MuchWorse = 500;

struct Decision {
  size_t Entry = 0;   // in the history
  int16_t Colour = 0; // the colour to move (a double-mode pair by its lower colour)
  std::vector<uint8_t> Values;  // in hand
  MoveRecord Made;    // with its score in Advantage
  uint8_t MadeValue = 0;
  MoveRecord Best;
  uint8_t BestValue = 0;

  int32_t Loss() const { return Best.Advantage - Made.Advantage; }
  bool WasBest() const { return Loss() <= 0; }
  bool MuchWorseThanBest() const { return Loss() > MuchWorse; }
};

struct PlayerReview {
  int Decisions = 0;
  int Best = 0;
  std::vector<size_t> Costliest;  // indexes into the decisions, the largest loss first (at most 3)
};

struct Review {
  std::vector<Decision> Decisions;
  std::array<PlayerReview, 4> Players;
};

// The decisions of the colours in `colours` (bit c: colour c) among the
// entries in play.
Review ReviewGame(const GameHistory& history, uint8_t colours);

// The review as the player reads it: per colour the decisions, how often
// the best move was chosen, and the costliest choices.
std::string ReviewText(const Review& review);

// The colours a person played at some point of the game.
uint8_t HumanColours(const GameHistory& history);

}  // namespace History
