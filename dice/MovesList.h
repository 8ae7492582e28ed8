// The throws in hand (GameState::ThrowsInHand): adding a thrown value with
// the bonus and three-sixes rules, using one, selecting one, starting afresh.
#pragma once

#include "board/GameState.h"

#include <cstdint>

namespace Dice {

enum class ThrowResult : uint8_t {
  Added,
  ThreeSixesDiscarded,  // the third six in a row took the run of sixes away
  HandFull,             // eighteen held: the value is lost and the throwing ends
  OutOfBounds,          // a hand no play makes; the game cannot go on
};

// Appends a thrown value, applies the three-sixes rule (unless told not to:
// a loaded hand was judged when it was thrown) and counts the due throw down.
ThrowResult Add(GameState& game, uint8_t value, bool mayDiscard = true);
void Remove(MovesList& hand, int16_t index);
void Select(MovesList& hand, int16_t index);
// Empties the list and makes one throw due.
void Clear(GameState& game);

inline uint8_t SelectedValue(const MovesList& hand) { return hand.Values[static_cast<size_t>(hand.Selected)]; }

}  // namespace Dice
