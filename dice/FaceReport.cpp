/*
 * Turns a bias into face chances, and face counts into a chi-square test. Fairness sums the
 * statistic over the faces the bias allows and hands it to ChiSquareP, which takes the tail from
 * UpperGamma. Fairness wants expected counts, so chances from FaceChances must first be multiplied
 * by the number of throws.
 */
#include "dice/FaceReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Dice {

namespace {

// The regularised upper incomplete gamma function Q(a, x): a series below
// a + 1, a continued fraction above (Lentz's method), as is usual.
double UpperGamma(double a, double x) {
  if (x <= 0) return 1;
  const double logFront = -x + a * std::log(x) - std::lgamma(a);
  if (x < a + 1) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < 1000 && std::abs(term) > std::abs(sum) * 1e-15; ++n) {
      term *= x / (a + n);
      sum += term;
    }
    // The series sums the lower part, so its complement is returned; rounding could push that just
    // below zero.
    return std::max(0.0, 1 - sum * std::exp(logFront));
  }
  constexpr double Tiny = 1e-300;
  double b = x + 1 - a;
  double c = 1 / Tiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < 1000; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    // d is inverted below, so a value near zero is replaced to keep the recurrence finite.
    if (std::abs(d) < Tiny) d = Tiny;
    c = b + an / c;
    if (std::abs(c) < Tiny) c = Tiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::abs(step - 1) < 1e-15) break;
  }
  return std::exp(logFront) * h;
}

}  // namespace

std::array<double, 6> FaceChances(int16_t probOfSix) {
  // As the die draws: a six below probOfSix of 120, else one of the five others.
  const double six = std::clamp<int16_t>(probOfSix, 0, 120) / 120.0;
  std::array<double, 6> chances;
  chances.fill((1 - six) / 5);
  chances[5] = six;
  return chances;
}

FaceReport Fairness(const std::array<uint64_t, 6>& counts, const std::array<double, 6>& expected) {
  FaceReport report;
  report.Counts = counts;
  report.Expected = expected;
  int faces = 0;
  for (size_t f = 0; f < 6; ++f) {
    const double seen = static_cast<double>(counts[f]);
    if (expected[f] <= 0) {
      // Infinity outlasts the terms still to be added and makes ChiSquareP return 0.
      if (counts[f] != 0) report.Chi2 = std::numeric_limits<double>::infinity();
      continue;
    }
    ++faces;
    report.Chi2 += (seen - expected[f]) * (seen - expected[f]) / expected[f];
  }
  // A bias of 120 leaves one face: freedom 0, and P 1 unless another face fell.
  report.Freedom = std::max(faces - 1, 0);
  report.P = ChiSquareP(report.Chi2, report.Freedom);
  return report;
}

double ChiSquareP(double chi2, int freedom) {
  if (std::isinf(chi2)) return 0;
  if (freedom <= 0) return 1;
  return UpperGamma(freedom / 2.0, chi2 / 2.0);
}

}  // namespace Dice
