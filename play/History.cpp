/*
 * Turns steps of play into events with the game before and after each, and plays such events back.
 * Record deduces the kind of event from two games and a report, while Apply checks a given event
 * against the rules and carries it out; Keep stores the result for both Record and Replay. Entries
 * below played_ are in play and those from it on were taken back, so TakeBack and Redo move that
 * mark and restore a stored game instead of computing one.
 */
#include "play/History.h"

#include "board/Teams.h"
#include "dice/Dice.h"
#include "play/AllMoves.h"
#include "play/MoveExecution.h"
#include "play/StateCheck.h"

namespace History {

using namespace Pegs;

namespace {

bool IsFlag(uint8_t value) { return value <= 1; }

bool RulesInRange(const GameRules& r) {
  return (r.GameType == 1 || r.GameType == 2) && r.ExtraThrows >= 0 && r.ExtraThrows <= 15 &&
         IsFlag(r.Discard3Sixes) && IsFlag(r.JumpDouble) && r.IgnoreStars >= 0 && r.IgnoreStars <= 3 &&
         IsFlag(r.KillForHome) && r.ProbOfSix >= 0 && r.ProbOfSix <= 60 && r.TotalPegs >= 1 && r.TotalPegs <= 4 &&
         r.PegsOnStart >= 0 && r.PegsOnStart <= r.TotalPegs;
}

// Counters are numbered 4 * colour + index, so counter 6 belongs to colour 1.
bool OfTheSideToMove(const GameState& game, int counter) {
  const auto colour = static_cast<int16_t>(counter / 4);
  return colour == game.CurrentColor || (game.DoubleMode && SameSide(game, colour, game.CurrentColor));
}

// The counters named must stand together on a square of the side to move,
// and the rules must offer that move with that value to that colour mix.
bool MoveAllowed(const GameState& game, const Event& e) {
  const MovesList& hand = game.ThrowsInHand;
  if (game.Die.ThrowsPending != 0 || e.ValueIndex < 0 || e.ValueIndex >= hand.Count) return false;
  // Second is -1 for a lone counter. These bounds come first because the numbers index the
  // counters below.
  if (e.First < 0 || e.First >= CounterTable::Size || e.Second < -1 || e.Second >= CounterTable::Size ||
      e.First == e.Second) {
    return false;
  }
  const int16_t from = game.Counters.Position(e.First);
  if (!OfTheSideToMove(game, e.First)) return false;
  if (e.Second >= 0 && (game.Counters.Position(e.Second) != from || !OfTheSideToMove(game, e.Second))) return false;
  const bool firstOwn = e.First / 4 == game.CurrentColor;
  // 0 when the counters are the mover's own, 1 when they are the partner's, 2 for one of each.
  uint8_t which = firstOwn ? 0 : 1;
  if (e.Second >= 0 && (e.Second / 4 == game.CurrentColor) != firstOwn) which = 2;
  const int16_t pegs = e.Second >= 0 ? 2 : 1;
  const uint8_t value = hand.Values[static_cast<size_t>(e.ValueIndex)];

  Interface::AllMoves& moves = Interface::Scratch();
  const int32_t n = Interface::ListAllMoves(game, moves);
  for (int32_t i = 0; i < n; ++i) {
    const MoveRecord& m = moves.Moves[static_cast<size_t>(i)];
    // Values are compared, not places in hand, because the list holds a repeated value only under
    // its first place. With 4, 6, 4 in hand and ValueIndex 2, the entry says place 0, and both
    // places hold a 4.
    if (m.From == from && m.To == e.To && m.NumPegs == pegs && m.Which == which &&
        hand.Values[moves.MoveThrow[static_cast<size_t>(i)]] == value) {
      return true;
    }
  }
  return false;
}

bool PassAllowed(const GameState& game) {
  return game.Die.ThrowsPending == 0 && (game.ThrowsInHand.Count == 0 || Interface::CountMoves(game) == 0);
}

bool ChangeAllowed(const Event& e) {
  for (size_t c = 0; c < 4; ++c) {
    if (e.PlayerTypes[c] > Computer || !IsFlag(e.AutoThrow[c])) return false;
  }
  return RulesInRange(e.Rules);
}

}  // namespace

// The generator goes along because Apply sets it from the event for every kind, a change included.
Event ChangeTo(const GameState& game) {
  Event e;
  e.Kind = EventKind::Change;
  e.Random = game.Die.Random;
  e.Rules = game.Rules;
  e.PlayerTypes = game.PlayerTypes;
  e.AutoThrow = game.AutoThrow;
  return e;
}

bool Apply(GameState& game, const Event& e, Interface::StepReport& report) {
  report = {};
  if (!game.GameInProgress) return false;
  switch (e.Kind) {
    case EventKind::Throw:
      if (game.Die.ThrowsPending == 0 || e.Face < 1 || e.Face > 6) return false;
      game.Die.Face = e.Face;
      report.Thrown = Dice::EndRoll(game);
      // This refusal comes after the die's face was set; the others return before the game is
      // changed.
      if (*report.Thrown == Dice::ThrowResult::OutOfBounds) return false;
      break;
    case EventKind::Move:
      if (!MoveAllowed(game, e)) return false;
      // MoveAllowed has shown the index to lie within the hand; the value is spent from this
      // selection.
      game.ThrowsInHand.Selected = e.ValueIndex;
      Interface::MakeMove(game, e.To, e.First, e.Second, report);
      game.HighlightPos = NoPosition;
      Interface::EndStep(game, Interface::SpendSelectedValue(game), report);
      break;
    case EventKind::Pass:
      if (!PassAllowed(game)) return false;
      if (game.ThrowsInHand.Count != 0) Interface::NoMovePossible(game);
      Interface::EndStep(game, true, report);
      break;
    case EventKind::Change:
      if (!ChangeAllowed(e)) return false;
      game.Rules = e.Rules;
      game.PlayerTypes = e.PlayerTypes;
      game.AutoThrow = e.AutoThrow;
      break;
    default:
      return false;
  }
  // Set last, so it replaces whatever the step left in the generator and later rolls run on as
  // they did in the recorded game.
  game.Die.Random = e.Random;
  return true;
}

GameState Position(GameState game) {
  game.HighlightPos = NoPosition;
  game.SelOwn = 0;
  game.SelPartner = 0;
  game.ChosenMove = {};
  // Hands that differ only in the picked place become equal: with 6, 3 in hand, Selected 1 turns
  // into 0.
  game.ThrowsInHand.Selected = game.ThrowsInHand.Count > 0 ? 0 : -1;
  game.Die.Random = 0;
  return game;
}

namespace {

// The same play, whatever the player's settings say now.
bool SamePlay(GameState a, const GameState& b) {
  // Rules and automatic throwing are evened out, but PlayerTypes is not: a changed player makes it
  // another play.
  a.Rules = b.Rules;
  a.AutoThrow = b.AutoThrow;
  return Position(a) == Position(b);
}

bool IsHumanMove(const Entry& entry) {
  return entry.What.Kind == EventKind::Move &&
         entry.Before.PlayerTypes[static_cast<size_t>(entry.Before.CurrentColor)] == Human;
}

// Puts a kept game back with the settings and generator of the game now.
void Restore(GameState& game, GameState kept) {
  // The generator runs on from now, so a take-back does not bring the same rolls round again.
  // PlayerTypes needs no copying, as SamePlay has already compared it.
  kept.Rules = game.Rules;
  kept.AutoThrow = game.AutoThrow;
  kept.Die.Random = game.Die.Random;
  game = kept;
}

}  // namespace

void GameHistory::Keep(const Event& event, const GameState& before, const GameState& after,
                       const Interface::StepReport& report) {
  entries_.resize(played_);  // what was taken back can no longer be redone
  // `before` may refer to the last entry in play. The resize spares that one, and the new entry is
  // copied from it before the vector can grow.
  entries_.push_back({event, before, after, report});
  ++played_;
  moveStart_.reset();
}

void GameHistory::Record(const GameState& before, const GameState& after, const Interface::StepReport& report) {
  if (!before.GameInProgress) return;
  const GameState& latest = Latest();
  if (before.Rules != latest.Rules || before.PlayerTypes != latest.PlayerTypes || before.AutoThrow != latest.AutoThrow) {
    const Event change = ChangeTo(before);
    // Built from the latest game, not from `before`, so the entry differs from its predecessor
    // only by what Apply sets for a change.
    GameState changed = latest;
    changed.Rules = before.Rules;
    changed.PlayerTypes = before.PlayerTypes;
    changed.AutoThrow = before.AutoThrow;
    changed.Die.Random = before.Die.Random;
    const std::optional<GameState> start = moveStart_;
    // `latest` must not be read after this call, since adding an entry may move the storage it
    // refers to.
    Keep(change, latest, changed, {});
    moveStart_ = start;  // the change came between the framing and the move
  }
  Event e;
  e.Random = after.Die.Random;
  if (report.Thrown) {
    e.Kind = EventKind::Throw;
    e.Face = after.Die.Face;
    Keep(e, before, after, report);
  } else if (report.MovedAny()) {
    e.Kind = EventKind::Move;
    e.First = report.Moved[0].Counter;
    e.Second = report.Moved[1].Counter;
    e.To = report.Moved[0].To;
    // Taken from the game before the step, as the step itself spends the value.
    e.ValueIndex = before.ThrowsInHand.Selected;
    Keep(e, moveStart_.value_or(before), after, report);
  } else if (Position(before) != Position(after)) {
    e.Kind = EventKind::Pass;
    Keep(e, before, after, report);
  } else if (before.HighlightPos == NoPosition) {
    // A step that begins with a square already framed leaves this alone, so the move's entry still
    // starts from the unframed game.
    moveStart_ = before;  // a move begins where its square is framed; picking a value is no step
  }
}

namespace {

// The entry a take-back undoes: the last in play, or the move before the
// passes that followed it in the same turn.
std::optional<size_t> LastHumanMove(const std::vector<Entry>& entries, size_t played) {
  for (size_t i = played; i-- > 0;) {
    const Entry& entry = entries[i];
    if (IsHumanMove(entry)) return i;
    // With a throw, a move and a pass by one colour, the pass is skipped and the move found. A
    // throw, a change or a computer's move ends the search.
    if (entry.What.Kind != EventKind::Pass || i == 0 || entries[i - 1].Before.CurrentColor != entry.Before.CurrentColor) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

bool GameHistory::CanTakeBack(const GameState& game) const {
  if (!game.GameInProgress || played_ == 0) return false;
  const std::optional<size_t> move = LastHumanMove(entries_, played_);
  return move && SamePlay(game, Latest());
}

bool GameHistory::TakeBack(GameState& game) {
  if (!CanTakeBack(game)) return false;
  // The move's own index becomes the count in play: with 6 played, a move at 4 and a pass at 5, it
  // drops to 4 and both entries stay stored.
  played_ = *LastHumanMove(entries_, played_);
  Restore(game, entries_[played_].Before);
  moveStart_.reset();
  return true;
}

bool GameHistory::CanRedo(const GameState& game) const {
  if (!game.GameInProgress || played_ >= entries_.size()) return false;
  const Entry& next = entries_[played_];
  return IsHumanMove(next) && SamePlay(game, next.Before);
}

bool GameHistory::Redo(GameState& game) {
  if (!CanRedo(game)) return false;
  Restore(game, entries_[played_].After);
  // Only the move returns, not the passes after it. The next step kept drops those and records its
  // own.
  ++played_;
  moveStart_.reset();
  return true;
}

std::vector<Event> GameHistory::Events() const {
  std::vector<Event> events;
  events.reserve(played_);
  for (size_t i = 0; i < played_; ++i) events.push_back(entries_[i].What);
  return events;
}

std::optional<GameHistory> Replay(const GameState& start, std::span<const Event> events) {
  GameHistory history(start);
  GameState game = start;
  for (const Event& e : events) {
    const GameState before = game;
    Interface::StepReport report;
    if (!Apply(game, e, report)) return std::nullopt;
    // One refused event or unreachable game discards the whole history; a finished game is exempt
    // from this check.
    if (game.GameInProgress && Interface::WhyUnreachable(game) != nullptr) return std::nullopt;
    // Keep is used instead of Record because the event is already known and need not be deduced.
    history.Keep(e, before, game, report);
  }
  return history;
}

}  // namespace History
