/*
 * Scores each racing side from its own and its opponents' features, then turns the scores into
 * chances of first place by a softmax. FirstPlaceChance gathers the features of all sides before
 * it scores the first, because SideInputs reads every opponent's. The network is passed in and
 * only read, so one table can serve many positions.
 */
#include "expert/Network.h"

#include <cmath>

namespace Expert {

Inputs SideInputs(const std::array<Features, 4>& of, int sides, int i) {
  Inputs in{};
  const Features& own = of[static_cast<size_t>(i)];
  std::copy(own.begin(), own.end(), in.begin());
  // Without an opponent the other two thirds of the inputs stay zero, and the division by sides -
  // 1 is never reached.
  if (sides < 2) return in;
  const double share = 1.0 / (sides - 1);
  int leader = -1;
  for (int j = 0; j < sides; ++j) {
    if (j == i) continue;
    const Features& other = of[static_cast<size_t>(j)];
    for (int k = 0; k < FeatureCount; ++k) in[static_cast<size_t>(FeatureCount + k)] += share * other[static_cast<size_t>(k)];
    // Feature 0 is the race still to run; the strict comparison keeps the lower index on a tie.
    if (leader < 0 || other[0] < of[static_cast<size_t>(leader)][0]) leader = j;
  }
  const Features& ahead = of[static_cast<size_t>(leader)];
  std::copy(ahead.begin(), ahead.end(), in.begin() + 2 * FeatureCount);
  return in;
}

Inputs Standardised(const Network& network, const Inputs& in) {
  Inputs z{};
  for (int k = 0; k < InputCount; ++k) {
    const auto u = static_cast<size_t>(k);
    z[u] = (in[u] - network.Mean[u]) * network.InvScale[u];
  }
  return z;
}

double Score(const Network& network, const Features& own, const Inputs& in, std::array<double, HiddenCount>* hidden) {
  double s = 0;
  // The linear part takes the raw features and only the hidden layer the standardised ones, so
  // their weights are on different scales.
  for (int k = 0; k < FeatureCount; ++k) s += network.Linear[static_cast<size_t>(k)] * own[static_cast<size_t>(k)];
  const Inputs z = Standardised(network, in);
  for (int h = 0; h < HiddenCount; ++h) {
    const auto u = static_cast<size_t>(h);
    const Inputs& row = network.Hidden[u];
    double a = network.Bias[u];
    for (int k = 0; k < InputCount; ++k) a += row[static_cast<size_t>(k)] * z[static_cast<size_t>(k)];
    const double t = std::tanh(a);
    if (hidden != nullptr) (*hidden)[u] = t;
    s += network.Out[u] * t;
  }
  return s;
}

double FirstPlaceChance(const GameState& game, int16_t side, const Network& network) {
  if (game.WinnerCount > 0) return game.Winners[0] == side ? 1 : 0;
  std::array<int16_t, 4> sides{};
  const int n = RacingSides(game, sides);
  std::array<Features, 4> of{};
  int own = -1;
  for (int i = 0; i < n; ++i) {
    of[static_cast<size_t>(i)] = SideFeatures(game, sides[static_cast<size_t>(i)]);
    if (sides[static_cast<size_t>(i)] == side) own = i;
  }
  // A pair asked for by its higher colour is not in the list either and gets 0.
  if (own < 0) return 0;
  std::array<double, 4> scores{};
  double top = -1e300;
  for (int i = 0; i < n; ++i) {
    scores[static_cast<size_t>(i)] = Score(network, of[static_cast<size_t>(i)], SideInputs(of, n, i));
    top = std::max(top, scores[static_cast<size_t>(i)]);
  }
  double total = 0;
  // Taking off the top score keeps every exponent at or below 0, so exp cannot overflow and the
  // total is at least 1: scores 2 and 1 give the first side 1 / (1 + 0.37), about 0.73.
  for (int i = 0; i < n; ++i) total += std::exp(scores[static_cast<size_t>(i)] - top);
  return std::exp(scores[static_cast<size_t>(own)] - top) / total;
}

const Network& TrainedNetwork(int sides) {
  // Two sides racing, then three or four.
  static constexpr std::array<Network, 2> trained = {{
#include "expert/Network.inc"
  }};
  // `{}, {}` is no table yet (every side alike), for a first training.
  constexpr auto fits = [](const Network& n) {
    return (n.InputsTrained == InputCount && n.UnitsTrained == HiddenCount) || (n.InputsTrained == 0 && n.UnitsTrained == 0);
  };
  static_assert(fits(trained[0]) && fits(trained[1]),
                "expert/Network.inc is from other sizes: make it `{}, {}` and run scripts/train-expert");
  return trained[sides <= 2 ? 0 : 1];
}

}  // namespace Expert
