// The die, the program's one random generator and the throws that are due.
// Chief header of the dice unit: it also brings the throws in hand. The
// generator's state is the game's (DieState::Random), so a game replays from
// its seed and games on different threads never share a stream.
#pragma once

#include "board/GameState.h"
#include "dice/MovesList.h"

#include <array>
#include <cstdint>

namespace Dice {

// Low 32 bits the seed, high 32 bits zero.
void SeedRandom(GameState& game, uint32_t seed);
// One draw: state = state * 0x15A00004E35 + 1 (mod 2^64), then the high half
// of the new state without its sign bit.
inline int32_t NextRandom(uint64_t& state) {
  state = state * 0x15A00004E35ULL + 1;  // unsigned: wraps modulo 2^64
  return static_cast<int32_t>((state >> 32) & 0x7FFFFFFFU);
}
// The remainder of a draw by a divisor below RemainderTableSize without a
// division (a random choice makes one per decision, and the division was a
// third of its time): with m = 2^64 / n rounded up, x % n is the high half
// of (m * x mod 2^64) * n for every 32-bit x.
inline constexpr uint32_t RemainderTableSize = 512;
inline constexpr auto RemainderFactors = [] {
  std::array<uint64_t, RemainderTableSize> factors{};
  for (uint32_t n = 1; n < RemainderTableSize; ++n) factors[n] = ~uint64_t{0} / n + 1;
  return factors;
}();
inline uint32_t RemainderBelow(uint32_t x, uint32_t n) {
  const uint64_t low = RemainderFactors[n] * x;
  // The high half of low * n, from its two 32-bit halves (n has at most 9 bits).
  return static_cast<uint32_t>(((low >> 32) * n + (((low & 0xFFFFFFFFu) * n) >> 32)) >> 32);
}

// A draw modulo n (no rejection of the uneven remainder); n = 0 gives 0 and
// draws nothing.
inline int32_t RandomBelow(uint64_t& state, int32_t n) {
  if (n == 0) return 0;
  const int32_t x = NextRandom(state);
  if (n > 0 && n < static_cast<int32_t>(RemainderTableSize)) {
    return static_cast<int32_t>(RemainderBelow(static_cast<uint32_t>(x), static_cast<uint32_t>(n)));
  }
  return x % n;
}
inline int32_t RandomBelow(GameState& game, int32_t n) { return RandomBelow(game.Die.Random, n); }
// One face of the biased die: a six with chance probOfSix / 120, else 1..5.
// A signed comparison, so any ProbOfSix gives a defined die: <= 0 never a
// six, >= 120 always. The divisors are constants: no division is made.
// Both draws are made and the second kept only without a six: the chance of
// a six is no pattern a branch could learn.
inline uint8_t ChooseFace(uint64_t& state, int16_t probOfSix) {
  uint64_t afterFirst = state;
  const bool six = static_cast<int16_t>(NextRandom(afterFirst) % 120) < probOfSix;
  uint64_t afterSecond = afterFirst;
  const auto other = static_cast<uint8_t>(NextRandom(afterSecond) % 5 + 1);
  state = six ? afterFirst : afterSecond;
  return six ? uint8_t{6} : other;
}

// A throw can be made: a game runs and a throw is due.
inline bool DieEnabled(const GameState& game) { return game.GameInProgress && game.Die.ThrowsPending != 0; }
inline void GrantThrow(GameState& game) { game.Die.ThrowsPending = 1; }
inline void CancelThrows(GameState& game) { game.Die.ThrowsPending = 0; }

// One frame of a rolling die: a new face from the generator. A roll shows
// frames until it is stopped (in the window by the player or its time-out,
// without one after its first frame); EndRoll then adds the face shown.
inline uint8_t RollFrame(GameState& game) {
  game.Die.Face = ChooseFace(game.Die.Random, game.Rules.ProbOfSix);
  return game.Die.Face;
}
ThrowResult EndRoll(GameState& game);
// A whole throw as a game without a screen makes it: one frame, then the
// face joins the hand.
inline ThrowResult Throw(GameState& game) {
  RollFrame(game);
  return EndRoll(game);
}

}  // namespace Dice
