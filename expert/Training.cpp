#include "expert/Training.h"

#include <cmath>

namespace Expert {

namespace {

constexpr int F = FeatureCount;
using Matrix = std::array<std::array<double, F>, F>;

// Solves a x = b for a symmetric positive definite a (Gaussian elimination
// with partial pivoting, enough for a dozen unknowns).
Weights Solve(Matrix a, Weights b) {
  for (int col = 0; col < F; ++col) {
    int pivot = col;
    for (int r = col + 1; r < F; ++r) {
      if (std::abs(a[static_cast<size_t>(r)][static_cast<size_t>(col)]) >
          std::abs(a[static_cast<size_t>(pivot)][static_cast<size_t>(col)])) {
        pivot = r;
      }
    }
    std::swap(a[static_cast<size_t>(col)], a[static_cast<size_t>(pivot)]);
    std::swap(b[static_cast<size_t>(col)], b[static_cast<size_t>(pivot)]);
    const double d = a[static_cast<size_t>(col)][static_cast<size_t>(col)];
    for (int r = col + 1; r < F; ++r) {
      const double factor = a[static_cast<size_t>(r)][static_cast<size_t>(col)] / d;
      for (int c = col; c < F; ++c) a[static_cast<size_t>(r)][static_cast<size_t>(c)] -= factor * a[static_cast<size_t>(col)][static_cast<size_t>(c)];
      b[static_cast<size_t>(r)] -= factor * b[static_cast<size_t>(col)];
    }
  }
  Weights x{};
  for (int r = F - 1; r >= 0; --r) {
    double s = b[static_cast<size_t>(r)];
    for (int c = r + 1; c < F; ++c) s -= a[static_cast<size_t>(r)][static_cast<size_t>(c)] * x[static_cast<size_t>(c)];
    x[static_cast<size_t>(r)] = s / a[static_cast<size_t>(r)][static_cast<size_t>(r)];
  }
  return x;
}

}  // namespace

std::vector<Position> TrainingPositions(const SelfPlay::GameSetup& setup, uint64_t every) {
  GameState game = SelfPlay::StartGame(setup);
  Interface::StepOptions options;
  options.Skills = setup.Skills;
  options.Policies = setup.Policies;
  options.Expert = setup.Expert;
  std::vector<Position> positions;
  std::vector<std::array<int16_t, 4>> sides;
  uint64_t turns = 0;
  const uint64_t bound = 400000;
  for (uint64_t step = 0; game.GameInProgress && game.WinnerCount == 0 && step < bound; ++step) {
    const Interface::StepReport report = Interface::AdvanceGame(game, Pegs::NoPosition, options);
    if (!report.TurnHanded || game.WinnerCount != 0 || turns++ % every != 0) continue;
    Position p;
    std::array<int16_t, 4> named{};
    p.Sides = RacingSides(game, named);
    for (int i = 0; i < p.Sides; ++i) p.Of[static_cast<size_t>(i)] = SideFeatures(game, named[static_cast<size_t>(i)]);
    positions.push_back(p);
    sides.push_back(named);
  }
  if (game.WinnerCount == 0) return {};
  const int16_t first = game.Winners[0];
  std::vector<Position> labelled;
  for (size_t k = 0; k < positions.size(); ++k) {
    for (int i = 0; i < positions[k].Sides; ++i) {
      if (sides[k][static_cast<size_t>(i)] == first) {
        positions[k].First = i;
        labelled.push_back(positions[k]);
      }
    }
  }
  return labelled;
}

Weights Fit(const std::vector<Position>& positions, double ridge, int iterations) {
  Weights w{};
  for (int it = 0; it < iterations; ++it) {
    Weights gradient{};
    Matrix hessian{};
    for (const Position& p : positions) {
      std::array<double, 4> prob{};
      double top = -1e300;
      for (int i = 0; i < p.Sides; ++i) {
        double s = 0;
        for (int k = 0; k < F; ++k) s += w[static_cast<size_t>(k)] * p.Of[static_cast<size_t>(i)][static_cast<size_t>(k)];
        prob[static_cast<size_t>(i)] = s;
        top = std::max(top, s);
      }
      double total = 0;
      for (int i = 0; i < p.Sides; ++i) total += (prob[static_cast<size_t>(i)] = std::exp(prob[static_cast<size_t>(i)] - top));
      Features mean{};
      for (int i = 0; i < p.Sides; ++i) {
        prob[static_cast<size_t>(i)] /= total;
        for (int k = 0; k < F; ++k) mean[static_cast<size_t>(k)] += prob[static_cast<size_t>(i)] * p.Of[static_cast<size_t>(i)][static_cast<size_t>(k)];
      }
      const Features& won = p.Of[static_cast<size_t>(p.First)];
      for (int k = 0; k < F; ++k) gradient[static_cast<size_t>(k)] += won[static_cast<size_t>(k)] - mean[static_cast<size_t>(k)];
      // The covariance of the features under the model is the curvature.
      for (int i = 0; i < p.Sides; ++i) {
        const Features& f = p.Of[static_cast<size_t>(i)];
        for (int a = 0; a < F; ++a) {
          const double da = f[static_cast<size_t>(a)] - mean[static_cast<size_t>(a)];
          for (int b = 0; b < F; ++b) {
            hessian[static_cast<size_t>(a)][static_cast<size_t>(b)] += prob[static_cast<size_t>(i)] * da * (f[static_cast<size_t>(b)] - mean[static_cast<size_t>(b)]);
          }
        }
      }
    }
    for (int k = 0; k < F; ++k) {
      gradient[static_cast<size_t>(k)] -= ridge * w[static_cast<size_t>(k)];
      hessian[static_cast<size_t>(k)][static_cast<size_t>(k)] += ridge;
    }
    const Weights step = Solve(hessian, gradient);
    for (int k = 0; k < F; ++k) w[static_cast<size_t>(k)] += step[static_cast<size_t>(k)];
  }
  return w;
}

}  // namespace Expert
