#include "dice/MovesList.h"

#include "dice/Dice.h"

namespace Dice {

namespace {

bool SixEarnsThrow(const GameState& game) { return (game.Rules.ExtraThrows & 1) != 0; }

void DiscardThreeSixes(MovesList& hand) {
  // Only trailing sixes go, so values held before the run are kept even if the
  // run was cut short by a removal.
  for (int dropped = 0; dropped < 3 && hand.Count > 0 && hand.Values[static_cast<size_t>(hand.Count - 1)] == 6;
       ++dropped) {
    hand.Values[static_cast<size_t>(--hand.Count)] = 0;
  }
  if (hand.Count == 0) {
    hand.Selected = -1;
  } else if (hand.Selected >= hand.Count) {
    hand.Selected = 0;
  }
  hand.SixCount = 0;
}

}  // namespace

ThrowResult Add(GameState& game, uint8_t value, bool mayDiscard) {
  MovesList& hand = game.ThrowsInHand;
  if (hand.Count < 0 || hand.Count > MovesList::MaxThrows) return ThrowResult::OutOfBounds;
  if (hand.Count == MovesList::MaxThrows) {
    // A full hand ends the throwing rather than the game: the value is lost,
    // and the player moves with the eighteen held.
    hand.SixCount = 0;
    CancelThrows(game);
    return ThrowResult::HandFull;
  }
  hand.Values[static_cast<size_t>(hand.Count)] = value;
  ++hand.Count;
  hand.Selected = hand.Selected == -1 ? int16_t{0} : hand.Selected;

  if (value == 6 && SixEarnsThrow(game)) {
    ++hand.SixCount;
    // The throw stays due, also after three sixes were dropped.
    if (hand.SixCount == 3 && mayDiscard && game.Rules.Discard3Sixes != 0) {
      DiscardThreeSixes(hand);
      return ThrowResult::ThreeSixesDiscarded;
    }
    return ThrowResult::Added;
  }
  hand.SixCount = 0;
  if (game.Die.ThrowsPending > 0) --game.Die.ThrowsPending;
  return ThrowResult::Added;
}

void Remove(MovesList& hand, int16_t index) {
  if (index < 0 || index >= hand.Count) return;
  --hand.Count;
  // A removal below the selection keeps its index, but never past the end.
  const bool reset = index == hand.Selected || hand.Selected >= hand.Count;
  hand.Selected = hand.Count == 0 ? int16_t{-1} : reset ? int16_t{0} : hand.Selected;
  for (int16_t i = index; i < hand.Count; ++i) {
    hand.Values[static_cast<size_t>(i)] = hand.Values[static_cast<size_t>(i + 1)];
  }
  hand.Values[static_cast<size_t>(hand.Count)] = 0;  // unused slots hold 0, so equal hands compare equal
}

void Select(MovesList& hand, int16_t index) {
  if (index < 0 || index >= hand.Count) return;
  hand.Selected = index;
}

void Clear(GameState& game) {
  game.ThrowsInHand = MovesList{};
  GrantThrow(game);
}

}  // namespace Dice
