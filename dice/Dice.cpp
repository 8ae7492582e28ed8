#include "dice/Dice.h"

namespace Dice {

void GrantThrow(GameState& game) { game.Die.ThrowsPending = 1; }

void CancelThrows(GameState& game) { game.Die.ThrowsPending = 0; }

uint8_t RollFrame(GameState& game) {
  game.Die.Face = ChooseFace(game.Die.Random, game.Rules.ProbOfSix);
  return game.Die.Face;
}

ThrowResult EndRoll(GameState& game) {
  if (game.Die.Face == 6 && game.CurrentColor >= 0 && game.CurrentColor < 4) {
    auto& sixes = game.Figures.Sixes[static_cast<size_t>(game.CurrentColor)];
    sixes = static_cast<int16_t>(sixes + 1);
  }
  return Add(game, game.Die.Face);
}

ThrowResult Throw(GameState& game) {
  RollFrame(game);
  return EndRoll(game);
}

}  // namespace Dice
