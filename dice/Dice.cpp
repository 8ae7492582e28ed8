/*
 * Ends a roll: a six is tallied for colours 0 to 3, then Add puts the face in hand.
 */
#include "dice/Dice.h"

namespace Dice {

ThrowResult EndRoll(GameState& game) {
  if (game.Die.Face == 6 && game.CurrentColor >= 0 && game.CurrentColor < 4) {
    auto& sixes = game.Figures.Sixes[static_cast<size_t>(game.CurrentColor)];
    sixes = static_cast<int16_t>(sixes + 1);
  }
  return Add(game, game.Die.Face);
}

}  // namespace Dice
