#include "dice/Dice.h"

namespace Dice {

void SeedRandom(GameState& game, uint32_t seed) { game.Die.Random = seed; }

uint8_t ChooseFace(uint64_t& state, int16_t probOfSix) {
  // A signed comparison, so any ProbOfSix gives a defined die: <= 0 never a
  // six, >= 120 always. The divisors are constants: no division is made.
  if (static_cast<int16_t>(NextRandom(state) % 120) < probOfSix) return 6;
  return static_cast<uint8_t>(NextRandom(state) % 5 + 1);
}

}  // namespace Dice
