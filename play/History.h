// A game's history: every step of play that changed the game, as an event
// that replays it exactly (the face thrown, the counters moved, a pass, the
// players or rules changed between steps), with the game before and after
// it. Take back and redo, the move list, replay and the saved game's history
// section are all built on it; it needs no window.
#pragma once

#include "board/GameState.h"
#include "play/Interface.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace History {

enum class EventKind : uint8_t { Throw = 1, Move = 2, Pass = 3, Change = 4 };

struct Event {
  EventKind Kind = EventKind::Pass;
  uint8_t Face = 0;         // Throw: the face that joined the hand
  int8_t First = -1;        // Move: the counters moved (Second -1 for one)
  int8_t Second = -1;
  int16_t To = 0;           // Move: where they went
  int16_t ValueIndex = 0;   // Move: the place in hand of the value spent
  uint64_t Random = 0;      // Throw, Move: the generator after the step (rolls and choices draw from it)
  GameRules Rules;          // Change: the rules, players and automatic throwing from then on
  std::array<uint8_t, 4> PlayerTypes{};
  std::array<uint8_t, 4> AutoThrow{};

  bool operator==(const Event&) const = default;
};

struct Entry {
  Event What;
  GameState Before;  // for a move: before its square was framed
  GameState After;
  Interface::StepReport Report;
};

// The change to the rules, players and automatic throwing a game has.
Event ChangeTo(const GameState& game);

// Plays one event on a game as the step that made it played it. False when
// play could not have made that step there (the game is then unspecified).
bool Apply(GameState& game, const Event& event, Interface::StepReport& report);

// The game as play leaves it, without what only points at a move (a framed
// square, a picked value, the computer's move on show) or the generator.
GameState Position(GameState game);

class GameHistory {
 public:
  GameHistory() = default;
  // A history that begins with a game as it is now (set up or loaded).
  explicit GameHistory(const GameState& start) : start_(start) {}

  const GameState& Start() const { return start_; }
  // Every entry kept, those taken back included.
  const std::vector<Entry>& Entries() const { return entries_; }
  // How many entries are in play; the rest were taken back and can be redone.
  size_t Played() const { return played_; }

  // One step of play, from the game before it to the game after it. Steps
  // that only point at a move are not kept; a kept step after a take-back
  // ends what could be redone.
  void Record(const GameState& before, const GameState& after, const Interface::StepReport& report);

  // The last move in play was a person's, the game goes on with the same
  // players, and nothing but pointing has happened since.
  bool CanTakeBack(const GameState& game) const;
  // Puts the game back as it stood before that move; false when it cannot.
  bool TakeBack(GameState& game);
  // A move taken back can be made again exactly as it was.
  bool CanRedo(const GameState& game) const;
  bool Redo(GameState& game);

  // The events in play, which replay the game from its start.
  std::vector<Event> Events() const;
  // The game after the last entry in play.
  const GameState& Latest() const { return played_ == 0 ? start_ : entries_[played_ - 1].After; }

 private:
  friend std::optional<GameHistory> Replay(const GameState& start, std::span<const Event> events);
  void Keep(const Event& event, const GameState& before, const GameState& after, const Interface::StepReport& report);

  GameState start_;
  std::vector<Entry> entries_;
  size_t played_ = 0;
  std::optional<GameState> moveStart_;  // before the step that framed the next move's square
};

// Replays events from a start; nothing when one of them is not a step play
// could make, or a game over is followed by more.
std::optional<GameHistory> Replay(const GameState& start, std::span<const Event> events);

}  // namespace History
