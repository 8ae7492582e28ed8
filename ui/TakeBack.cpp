#include "ui/TakeBack.h"

#include "ui/Automation.h"
#include "ui/MainUnit.h"

TakeBackList::Step::Step(TakeBackList& list, const GameState& game) : list_(list), game_(game), before_(game) {
  list_.stepping_ = true;
}

TakeBackList::Step::~Step() {
  list_.stepping_ = false;
  list_.Ended(before_, game_);
}

// A throw, a computer's step or the end of the game closes the record: what
// a throw followed stays (the values are thrown), and nobody takes back into
// another player's play. A turn handed on by a person's last move stays open
// until the next player's throw, so that move can be taken back too.
void TakeBackList::Ended(const GameState& before, const GameState& after) {
  const bool human = before.PlayerTypes[static_cast<size_t>(before.CurrentColor)] == Pegs::Human;
  if (before.Die.ThrowsPending != 0 || !human || !after.GameInProgress) {
    Clear();
    return;
  }
  // The move begins where its square is framed; picking a value is no step.
  if (before.HighlightPos == Pegs::NoPosition) moveStart_ = before;
  if (after.Counters != before.Counters) {
    moves_.push_back(moveStart_ ? *moveStart_ : before);
    moveStart_.reset();
  }
  Changed();
}

bool TakeBackList::CanTakeBack(const GameState& game) const {
  return !stepping_ && game.GameInProgress && !moves_.empty() && moves_.back().PlayerTypes == game.PlayerTypes;
}

bool TakeBackList::TakeBack(GameState& game) {
  if (!CanTakeBack(game)) return false;
  GameState restored = moves_.back();
  moves_.pop_back();
  // No throw lies between, so the generator stands where it stood before the
  // move; it runs on from here all the same, and the next throw is the one
  // that was coming. The rules and the automatic throwing are the player's
  // settings, not play.
  restored.Die.Random = game.Die.Random;
  restored.Rules = game.Rules;
  restored.AutoThrow = game.AutoThrow;
  game = restored;
  moveStart_.reset();
  Changed();
  return true;
}

void TakeBackList::Clear() {
  moves_.clear();
  moveStart_.reset();
  Changed();
}

void TRovuForm::TakeBackClick() {
  TakeRulesFromSettings();
  if (!TakeBacks.TakeBack(Game)) return;
  ShowGame();
  // The player to move may be another again, and a computer's timer must not run on.
  Interface::EnableTimer(
      Interface::NextStepIsAutomatic(Game, Settings.AutoComputer != 0, Settings.AutoHuman != 0));
}
