#include "rules/SixDivisors.h"

#include <bit>

namespace Moves {

int16_t SixFactorFor(int16_t probOfSix) {
  return probOfSix > 0 ? static_cast<int16_t>(9000 / probOfSix - 100) : int16_t{10000};
}

// The round-up reciprocal with a shift of 32 + ceil(log2 divisor): its error
// stays below one part in 2^32 of the quotient, so every numerator below 2^32
// gives the truncated quotient (and the product of one below Numerators fits
// 64 bits).
Reciprocal Reciprocal::Of(int32_t divisor) {
  assert(divisor >= 1);
  const auto d = static_cast<uint64_t>(divisor);
  const auto log = static_cast<uint32_t>(std::bit_width(d - 1));  // ceil(log2 d)
  Reciprocal r;
  r.Shift = 32 + log;
  r.Multiplier = ((uint64_t{1} << r.Shift) + d - 1) / d;
  return r;
}

// Worked in 64 bits, the results fit 32.
SixDivisors WorkOutDivisors(int16_t sixFactor) {
  SixDivisors divisors{};
  for (size_t m = 0; m < 5; ++m) {
    int64_t power = 1;
    for (size_t k = 0; k < m; ++k) power *= sixFactor;
    int64_t behind = -power;
    int64_t ahead = power;
    for (size_t k = 0; k < m; ++k) {
      behind = (behind + 25) / 100 - 1;
      ahead = (ahead + 25) / 100 + 1;
    }
    assert(behind != 0 && ahead != 0);  // only a ProbOfSix far outside the settings' range
    divisors.Behind[m] = static_cast<int32_t>(behind);
    divisors.Ahead[m] = static_cast<int32_t>(ahead);
    divisors.ByBehind[m] = Reciprocal::Of(-divisors.Behind[m]);
    divisors.ByAhead[m] = Reciprocal::Of(divisors.Ahead[m]);
  }
  for (size_t k = 0; k < SixDivisors::HomeSteps; ++k) {
    for (size_t m = 0; m < 5; ++m) {
      const auto numerator = static_cast<int32_t>(15 * k);
      divisors.HomeBehind[k][m] = divisors.ByBehind[m].Divide(numerator);
      divisors.HomeAhead[k][m] = divisors.ByAhead[m].Divide(numerator);
    }
  }
  return divisors;
}

const SixDivisors& DivisorsOfDie(int16_t probOfSix) {
  thread_local int16_t workedOutFor = 0;
  thread_local SixDivisors divisors = WorkOutDivisors(SixFactorFor(0));
  if (probOfSix != workedOutFor) {
    divisors = WorkOutDivisors(SixFactorFor(probOfSix));
    workedOutFor = probOfSix;
  }
  return divisors;
}

}  // namespace Moves
