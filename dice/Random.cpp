#include "dice/Dice.h"

#include "settings/Settings.h"

namespace Dice {

uint64_t RandomState = 0;

namespace {
constexpr uint64_t Multiplier = 0x15A00004E35ULL;
}

void SeedRandom(uint32_t seed) { RandomState = seed; }

int32_t NextRandom() {
  RandomState = RandomState * Multiplier + 1;  // unsigned: wraps modulo 2^64
  return static_cast<int32_t>((RandomState >> 32) & 0x7FFFFFFFU);
}

int32_t RandomBelow(int32_t n) {
  if (n == 0) return 0;
  return NextRandom() % n;
}

uint8_t ChooseFace() {
  // A signed comparison, so any ProbOfSix gives a defined die: <= 0 never a
  // six, >= 120 always.
  if (static_cast<int16_t>(RandomBelow(120)) < Settings.ProbOfSix) return 6;
  return static_cast<uint8_t>(RandomBelow(5) + 1);
}

}  // namespace Dice
