#include "dice/Dice.h"

namespace Dice {

namespace {
constexpr uint64_t Multiplier = 0x15A00004E35ULL;
}

void SeedRandom(GameState& game, uint32_t seed) { game.Die.Random = seed; }

int32_t NextRandom(uint64_t& state) {
  state = state * Multiplier + 1;  // unsigned: wraps modulo 2^64
  return static_cast<int32_t>((state >> 32) & 0x7FFFFFFFU);
}

int32_t RandomBelow(uint64_t& state, int32_t n) {
  if (n == 0) return 0;
  return NextRandom(state) % n;
}

uint8_t ChooseFace(uint64_t& state, int16_t probOfSix) {
  // A signed comparison, so any ProbOfSix gives a defined die: <= 0 never a
  // six, >= 120 always.
  if (static_cast<int16_t>(RandomBelow(state, 120)) < probOfSix) return 6;
  return static_cast<uint8_t>(RandomBelow(state, 5) + 1);
}

}  // namespace Dice
