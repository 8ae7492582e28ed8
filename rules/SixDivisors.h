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

// Divisors of the threat terms by the number m (0..4) of sixes needed first:
// behind, an attacker needs them to reach the square; ahead, the colour needs
// them to reach its target. Behind's are negative, so their quotients are the
// negated quotients by their magnitude.
struct SixDivisors {
  std::array<int32_t, 5> Behind;
  std::array<int32_t, 5> Ahead;
  std::array<Reciprocal, 5> ByBehind;  // by -Behind[m]
  std::array<Reciprocal, 5> ByAhead;
};

// The divisors for a six factor, worked out afresh.
SixDivisors WorkOutDivisors(int16_t sixFactor);

// The divisors of a die's SixFactorFor(probOfSix), worked out once per die
// (and thread) rather than for every board rated.
const SixDivisors& DivisorsOfDie(int16_t probOfSix);

}  // namespace Moves
