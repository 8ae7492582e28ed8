// Whether the die is fair to its bias: the faces thrown against the counts
// the bias setting expects, with the chi-square statistic and its p-value
// (the chance that a die true to its bias strays at least this far).
#pragma once

#include <array>
#include <cstdint>

namespace Dice {

// The chance of each face, 1 to 6, for a chance of a six of probOfSix/120.
std::array<double, 6> FaceChances(int16_t probOfSix);

struct FaceReport {
  std::array<uint64_t, 6> Counts{};
  std::array<double, 6> Expected{};
  double Chi2 = 0;
  int Freedom = 0;  // faces the bias allows, less one
  double P = 1;
};

// Faces counted against the counts expected of them (summed over games of
// any bias); a face thrown that was expected never gives p 0.
FaceReport Fairness(const std::array<uint64_t, 6>& counts, const std::array<double, 6>& expected);

// The chance that a chi-square variable of `freedom` degrees exceeds chi2.
double ChiSquareP(double chi2, int freedom);

}  // namespace Dice
