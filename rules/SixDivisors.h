// How much rarer each further six makes a threat, as divisors fixed for the
// game by the die, and exact division by them without the divider.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace Moves {

// 9000 div probOfSix - 100, or 10000 for a die that never shows a six: how
// much rarer each further six makes a far threat.
int16_t SixFactorFor(int16_t probOfSix);

// Division by a divisor fixed for the game, as a multiply and a shift: the
// quotient x / divisor (truncated) for every 0 <= x < Numerators, which holds
// every numerator a rating forms. A 32-bit division waits on the divider for
// tens of cycles, and a square's rating makes several per opponent.
struct Reciprocal {
  static constexpr int32_t Numerators = int32_t{1} << 17;

  uint64_t Multiplier = 1;
  uint32_t Shift = 0;

  // divisor >= 1.
  static Reciprocal Of(int32_t divisor);
  int32_t Divide(int32_t x) const {
    assert(x >= 0 && x < Numerators);
    return static_cast<int32_t>((static_cast<uint64_t>(x) * Multiplier) >> Shift);
  }
  bool operator==(const Reciprocal&) const = default;
};

// The sixes a threat needs first: from d = 1..25 squares behind, and to one
// i = 0..25 ahead.
inline constexpr std::array<uint8_t, 26> SixesBehind = [] {
  std::array<uint8_t, 26> m{};
  for (int d = 1; d <= 25; ++d) m[static_cast<size_t>(d)] = static_cast<uint8_t>((d - 1) / 6);
  return m;
}();
inline constexpr std::array<uint8_t, 26> SixesAhead = [] {
  std::array<uint8_t, 26> m{};
  for (int i = 0; i <= 25; ++i) m[static_cast<size_t>(i)] = static_cast<uint8_t>((i + 3) / 6);
  return m;
}();

// Divisors of the threat terms by the number m (0..4) of sixes needed first:
// behind, an attacker needs them to reach the square; ahead, the colour needs
// them to reach its target. Behind's are negative, so their quotients are the
// negated quotients by their magnitude.
struct SixDivisors {
  // A side's home-stretch numerator is 15 k for k = 0..16 (30 per counter of
  // up to eight, halved for a pair in double mode).
  static constexpr size_t HomeSteps = 17;

  std::array<int32_t, 5> Behind;
  std::array<int32_t, 5> Ahead;
  std::array<Reciprocal, 5> ByBehind;  // by -Behind[m]
  std::array<Reciprocal, 5> ByAhead;
  // The home-stretch terms, 15 k divided by each divisor's magnitude: every
  // opposing square of every rating reads them, and they take few values.
  std::array<std::array<int32_t, 5>, HomeSteps> HomeBehind;
  std::array<std::array<int32_t, 5>, HomeSteps> HomeAhead;
};

// The divisors for a six factor, worked out afresh.
SixDivisors WorkOutDivisors(int16_t sixFactor);

// The divisors of a die's SixFactorFor(probOfSix), worked out once per die
// (and thread) rather than for every board rated.
const SixDivisors& DivisorsOfDie(int16_t probOfSix);

}  // namespace Moves
