// The fair-dice report: the p-value of known chi-square points, the die's
// own faces judged fair to their bias, and a die biased on the quiet caught.
#include "dice/Dice.h"
#include "dice/FaceReport.h"

#include <gtest/gtest.h>

namespace {

TEST(FaceReport, ChiSquarePointsOfTheTables) {
  const struct {
    double Chi2;
    int Freedom;
    double P;
  } points[] = {{11.0705, 5, 0.05}, {20.5150, 5, 0.001}, {1.1455, 5, 0.95}, {3.8415, 1, 0.05}, {0, 5, 1}};
  for (const auto& c : points) EXPECT_NEAR(Dice::ChiSquareP(c.Chi2, c.Freedom), c.P, 1e-4) << c.Chi2;
}

// Throws of the game's die at one bias, reported against another.
Dice::FaceReport Thrown(int16_t thrownAt, int16_t judgedAt, uint32_t seed, int throws = 60000) {
  uint64_t state = seed;
  std::array<uint64_t, 6> counts{};
  for (int i = 0; i < throws; ++i) ++counts[Dice::ChooseFace(state, thrownAt) - 1];
  std::array<double, 6> expected = Dice::FaceChances(judgedAt);
  for (double& e : expected) e *= throws;
  return Dice::Fairness(counts, expected);
}

TEST(FaceReport, TheDieIsFairToItsBiasAndAQuietBiasIsCaught) {
  for (int16_t bias : {20, 0, 40, 60}) {
    const Dice::FaceReport fair = Thrown(bias, bias, 7);
    EXPECT_GT(fair.P, 0.001) << "bias " << bias << ", chi2 " << fair.Chi2;
    EXPECT_EQ(fair.Freedom, bias == 0 ? 4 : 5);
  }
  // One six in 120 more than the setting says.
  EXPECT_LT(Thrown(21, 20, 7, 600000).P, 0.001);
  EXPECT_LT(Thrown(24, 20, 7).P, 0.001);
  // A six from a die that cannot show one.
  EXPECT_EQ(Thrown(1, 0, 7).P, 0);
}

}  // namespace
