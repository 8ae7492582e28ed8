// Taking back a person's moves, one at a time: each move of the turn is kept
// with the game as it stood before it, and a take-back puts that game back.
// Only what no throw has followed can be taken back, so no value is ever
// thrown again.
#pragma once

#include "board/GameState.h"

#include <functional>
#include <optional>
#include <vector>

class TakeBackList {
 public:
  // Watches one step of play, from its start with the game as it stands to
  // its end, and records the move a person made in it.
  class Step {
   public:
    Step(TakeBackList& list, const GameState& game);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    TakeBackList& list_;
    const GameState& game_;
    const GameState before_;
  };
  [[nodiscard]] Step Watch(const GameState& game) { return Step(*this, game); }

  // A move can be taken back now: the game goes on, no step is under way and
  // the same people play as when the move was made.
  bool CanTakeBack(const GameState& game) const;
  // Puts the game back as it stood before the last move kept; false when
  // there is none.
  bool TakeBack(GameState& game);
  // A game set up or loaded: nothing of it can be taken back.
  void Clear();

  // Runs when what can be taken back may have changed.
  std::function<void()> OnChange;

 private:
  void Ended(const GameState& before, const GameState& after);
  void Changed() const {
    if (OnChange) OnChange();
  }

  std::vector<GameState> moves_;       // the game before each move of the turn
  std::optional<GameState> moveStart_; // before the step that framed the move's square
  bool stepping_ = false;
};
