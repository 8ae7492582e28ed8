// The Expert's network: what a side sees of its opponents, and a training
// that learns what the regression under it cannot, the same way every time.
#include "expert/Network.h"
#include "expert/Training.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

TEST(ExpertNetwork, ASideSeesItselfItsOpponentsMeanAndTheOpponentAhead) {
  std::array<Expert::Features, 4> of{};
  of[0][0] = 1;  // feature 0 is the race still to run
  of[1][0] = 2;
  of[2][0] = 6;
  of[2][19] = 3;
  struct Case {
    int Sides, Side;
    double Own0, Others0, Others19, Ahead0;
  };
  constexpr int F = Expert::FeatureCount;
  for (const Case& c : {Case{3, 0, 1, 4, 1.5, 2}, Case{3, 2, 6, 1.5, 0, 1}, Case{2, 1, 2, 1, 0, 1}, Case{1, 0, 1, 0, 0, 0}}) {
    const Expert::Inputs in = Expert::SideInputs(of, c.Sides, c.Side);
    EXPECT_EQ(in[0], c.Own0) << c.Sides << " sides, side " << c.Side;
    EXPECT_EQ(in[F], c.Others0) << c.Sides << " sides, side " << c.Side;
    EXPECT_EQ(in[F + 19], c.Others19) << c.Sides << " sides, side " << c.Side;
    EXPECT_EQ(in[2 * F], c.Ahead0) << c.Sides << " sides, side " << c.Side;
  }
}

// Winners drawn from a score no weighted sum of the features can give: a
// side does best with its feature 5 near the middle of its range.
std::vector<Expert::Position> MiddleWins(int count) {
  uint64_t state = 777;
  const auto uniform = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  std::vector<Expert::Position> positions(static_cast<size_t>(count));
  for (Expert::Position& p : positions) {
    p.Sides = 2 + static_cast<int32_t>(uniform() * 3);
    std::array<double, 4> odds{};
    double total = 0;
    for (int i = 0; i < p.Sides; ++i) {
      for (double& f : p.Of[static_cast<size_t>(i)]) f = 4 * uniform();
      total += odds[static_cast<size_t>(i)] = std::exp(-3 * std::abs(p.Of[static_cast<size_t>(i)][5] - 2));
    }
    double pick = uniform() * total;
    p.First = 0;
    while (p.First < p.Sides - 1 && (pick -= odds[static_cast<size_t>(p.First)]) > 0) ++p.First;
  }
  return positions;
}

TEST(ExpertNetwork, TrainingLearnsWhatTheRegressionCannotAndRepeatsToTheBit) {
  const std::vector<Expert::Position> positions = MiddleWins(600);
  Expert::NetworkTraining options;
  options.Epochs = 4;
  options.Batch = 8;
  options.Rate = 0.01;
  const Expert::Network network = Expert::FitNetwork(positions, options);
  Expert::NetworkTraining none = options;
  none.Epochs = 0;
  const Expert::Network regression = Expert::FitNetwork(positions, none);
  EXPECT_EQ(regression.Linear, Expert::Fit(positions));
  EXPECT_EQ(regression.Out, decltype(regression.Out){});
  EXPECT_LT(Expert::LogLoss(network, positions), Expert::LogLoss(regression, positions) - 0.05);
  options.Epochs = 1;
  const std::vector<Expert::Position> few(positions.begin(), positions.begin() + 100);
  const Expert::Network once = Expert::FitNetwork(few, options);
  const Expert::Network again = Expert::FitNetwork(few, options);
  EXPECT_EQ(std::memcmp(&once, &again, sizeof once), 0);
}

}  // namespace
