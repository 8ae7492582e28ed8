// The rating divides by the die's six divisors through reciprocals: each must
// give the truncated quotient of every numerator the rating can form, for
// every divisor any die bias gives (and the reference's divisors).
#include "ReferenceEvaluation.h"

#include "rules/Rating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

using Moves::Reciprocal;

TEST(ReciprocalTest, EveryDivisorOfEveryBiasDividesExactlyOverTheWholeRange) {
  std::set<int32_t> divisors;
  for (int16_t bias = 0; bias <= 120; ++bias) {
    const int16_t sixFactor = Moves::SixFactorFor(bias);
    const Moves::SixDivisors six = Moves::WorkOutDivisors(sixFactor);
    for (int m = 0; m <= 4; ++m) {
      const auto i = static_cast<size_t>(m);
      ASSERT_EQ(six.Behind[i], reference::SixDivisor(sixFactor, m, false)) << bias << ' ' << m;
      ASSERT_EQ(six.Ahead[i], reference::SixDivisor(sixFactor, m, true)) << bias << ' ' << m;
      ASSERT_LT(six.Behind[i], 0);
      ASSERT_GT(six.Ahead[i], 0);
      divisors.insert(-six.Behind[i]);
      divisors.insert(six.Ahead[i]);
    }
  }
  // Divisors around the powers of two, where the shift changes, and the largest.
  for (int32_t k = 0; k < 31; ++k) {
    const int32_t power = int32_t{1} << k;
    for (int32_t d : {power - 1, power, power + 1}) {
      if (d >= 1) divisors.insert(d);
    }
  }
  divisors.insert(INT32_MAX);
  for (int32_t d : divisors) {
    const Reciprocal by = Reciprocal::Of(d);
    for (int32_t x = 0; x < Reciprocal::Numerators; ++x) {
      if (by.Divide(x) != x / d) FAIL() << x << " / " << d << " gives " << by.Divide(x);
    }
  }
}

}  // namespace
