/*
 * Turns finished self-play games into labelled positions and learns from them how likely each side
 * is to take first place. TrainingPositions supplies the data; Fit finds linear weights by Newton
 * steps, each solved by Solve. FitNetwork starts from those weights, sets the input scaling, draws
 * the hidden weights and then alternates AddSlopes over a batch with one Adam step. The scaling
 * has to be set before the first slopes are taken, and it stays fixed afterwards. Training and
 * LogLoss share Chances, so both judge a network by the same softmax.
 */
#include "expert/Training.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Expert {

namespace {

constexpr int F = FeatureCount;
using Matrix = std::array<std::array<double, F>, F>;

// Solves a x = b for a symmetric positive definite a (Gaussian elimination
// with partial pivoting, enough for a dozen unknowns).
Weights Solve(Matrix a, Weights b) {
  // Each pass clears one column below the diagonal. With rows 4 2 | 8 and 2 3 | 8 the factor is
  // 0.5, the second row becomes 0 2 | 4, and back substitution gives 2, then 1. Both arguments are
  // copies, so they can be overwritten.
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
  // Runs upwards because each unknown needs those after it already solved.
  for (int r = F - 1; r >= 0; --r) {
    double s = b[static_cast<size_t>(r)];
    for (int c = r + 1; c < F; ++c) s -= a[static_cast<size_t>(r)][static_cast<size_t>(c)] * x[static_cast<size_t>(c)];
    x[static_cast<size_t>(r)] = s / a[static_cast<size_t>(r)][static_cast<size_t>(r)];
  }
  return x;
}

}  // namespace

// The winner is unknown while positions are gathered, so each is kept beside its list of sides and
// labelled only once the game is over.
std::vector<Position> TrainingPositions(const SelfPlay::GameSetup& setup, uint64_t every) {
  GameState game = SelfPlay::StartGame(setup);
  Interface::StepOptions options;
  options.Skills = setup.Skills;
  options.Policies = setup.Policies;
  options.Expert = setup.Expert;
  std::vector<Position> positions;
  std::vector<std::array<int16_t, 4>> sides;
  uint64_t turns = 0;
  // Caps the steps, so a game that never produces a winner still ends; it then yields no
  // positions.
  const uint64_t bound = 400000;
  for (uint64_t step = 0; game.GameInProgress && game.WinnerCount == 0 && step < bound; ++step) {
    const Interface::StepReport report = Interface::AdvanceGame(game, Pegs::NoPosition, options);
    // The turn counter advances only for a handed turn with no winner yet, since the earlier tests
    // short-circuit. With `every` 3, turns 0, 3 and 6 are kept. `every` is a divisor and must be
    // at least 1.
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
      // First is a slot in this position's own list, not a colour: with sides 0 and 2 and winner 2
      // it becomes 1. A position whose list lacks the winner is dropped.
      if (sides[k][static_cast<size_t>(i)] == first) {
        positions[k].First = i;
        labelled.push_back(positions[k]);
      }
    }
  }
  return labelled;
}

// Starts from zero weights, where all sides are equally likely, and takes full Newton steps for a
// fixed number of rounds with no convergence test. A ridge above zero keeps the matrix positive
// definite even when features depend on each other or there are no positions; in the latter case
// the weights stay zero.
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
      // Subtracting the top score leaves the chances unchanged but keeps exp from overflowing, and
      // makes the total at least 1. Scores 1000 and 999 become 1 and 0.368, hence chances 0.731
      // and 0.269.
      for (int i = 0; i < p.Sides; ++i) total += (prob[static_cast<size_t>(i)] = std::exp(prob[static_cast<size_t>(i)] - top));
      Features mean{};
      for (int i = 0; i < p.Sides; ++i) {
        prob[static_cast<size_t>(i)] /= total;
        for (int k = 0; k < F; ++k) mean[static_cast<size_t>(k)] += prob[static_cast<size_t>(i)] * p.Of[static_cast<size_t>(i)][static_cast<size_t>(k)];
      }
      const Features& won = p.Of[static_cast<size_t>(p.First)];
      // The slope of the log-likelihood: the winner's features less their average under the
      // current chances.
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
      // The penalty is half of ridge times the squared weights, so it takes ridge * w from the
      // slope and adds ridge to the diagonal.
      gradient[static_cast<size_t>(k)] -= ridge * w[static_cast<size_t>(k)];
      hessian[static_cast<size_t>(k)][static_cast<size_t>(k)] += ridge;
    }
    const Weights step = Solve(hessian, gradient);
    // Added, not subtracted: the matrix holds the negated second derivatives, so the solution
    // points uphill in likelihood.
    for (int k = 0; k < F; ++k) w[static_cast<size_t>(k)] += step[static_cast<size_t>(k)];
  }
  return w;
}

namespace {

// SplitMix64 as a sequence: the same on every platform, unlike the standard
// library's distributions and shuffles.
struct Draw {
  uint64_t State;
  uint64_t Next() {
    const uint64_t z = SelfPlay::Mix(State);
    // The increment is odd, so the state passes through all 2^64 values before it repeats.
    State += 0x9E3779B97F4A7C15ULL;
    return z;
  }
  // Keeps the top 53 bits and divides by 2^53, which a double holds exactly; the result is at
  // least 0 and below 1.
  double Uniform() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
};

// The trained parts of a network, as runs of numbers Adam steps alike.
std::array<std::pair<double*, size_t>, 4> Trained(Network& n) {
  // The order matters: Adam::Step knows the hidden layer as part 1. The pointers refer into `n`,
  // which must stay in place while they are used. Mean and InvScale are left out, so training
  // never moves them.
  return {{{n.Linear.data(), n.Linear.size()},
           {n.Hidden.front().data(), n.Hidden.size() * n.Hidden.front().size()},
           {n.Bias.data(), n.Bias.size()},
           {n.Out.data(), n.Out.size()}}};
}

// The chances of the position's sides, and their inputs.
void Chances(const Network& network, const Position& p, std::array<Inputs, 4>& in, std::array<double, 4>& prob,
             std::array<std::array<double, HiddenCount>, 4>* hidden = nullptr) {
  double top = -1e300;
  for (int i = 0; i < p.Sides; ++i) {
    const auto u = static_cast<size_t>(i);
    in[u] = SideInputs(p.Of, p.Sides, i);
    prob[u] = Score(network, p.Of[u], in[u], hidden != nullptr ? &(*hidden)[u] : nullptr);
    top = std::max(top, prob[u]);
  }
  double total = 0;
  for (int i = 0; i < p.Sides; ++i) total += (prob[static_cast<size_t>(i)] = std::exp(prob[static_cast<size_t>(i)] - top));
  // Only the first p.Sides slots are written; later ones keep what an earlier call left there.
  for (int i = 0; i < p.Sides; ++i) prob[static_cast<size_t>(i)] /= total;
}

// Centre and scale every input by its spread over all sides of all positions.
void Standardise(Network& network, const std::vector<Position>& positions) {
  Inputs sum{};
  Inputs squares{};
  double count = 0;
  for (const Position& p : positions) {
    for (int i = 0; i < p.Sides; ++i) {
      const Inputs in = SideInputs(p.Of, p.Sides, i);
      for (int k = 0; k < InputCount; ++k) {
        sum[static_cast<size_t>(k)] += in[static_cast<size_t>(k)];
        squares[static_cast<size_t>(k)] += in[static_cast<size_t>(k)] * in[static_cast<size_t>(k)];
      }
      count += 1;
    }
  }
  for (int k = 0; k < InputCount; ++k) {
    const auto u = static_cast<size_t>(k);
    const double mean = count > 0 ? sum[u] / count : 0;
    // Mean of squares less square of the mean: inputs 1 and 3 give 5 - 4 = 1.
    const double variance = count > 0 ? squares[u] / count - mean * mean : 0;
    network.Mean[u] = mean;
    // Rounding can leave a constant input with a tiny or even negative variance; the threshold
    // keeps it from the square root and from a huge scale.
    network.InvScale[u] = variance > 1e-12 ? 1 / std::sqrt(variance) : 0;  // a constant input says nothing
  }
}

// Adds one position's slopes of the loss to `gradient`.
void AddSlopes(const Network& network, const Position& p, Network& gradient) {
  std::array<Inputs, 4> in{};
  std::array<double, 4> prob{};
  std::array<std::array<double, HiddenCount>, 4> hidden{};
  Chances(network, p, in, prob, &hidden);
  for (int i = 0; i < p.Sides; ++i) {
    const auto u = static_cast<size_t>(i);
    // The loss's slope in side i's score: its chance less its share of the win.
    const double ds = prob[u] - (i == p.First ? 1.0 : 0.0);
    // The linear part learns from the raw features, the hidden layer below from the standardised
    // inputs.
    for (int f = 0; f < FeatureCount; ++f) gradient.Linear[static_cast<size_t>(f)] += ds * p.Of[u][static_cast<size_t>(f)];
    const Inputs z = Standardised(network, in[u]);
    for (int h = 0; h < HiddenCount; ++h) {
      const auto v = static_cast<size_t>(h);
      const double t = hidden[u][v];
      gradient.Out[v] += ds * t;
      // Carries the slope back through the unit: 1 - t * t is the derivative of tanh where its
      // output is t, so 0.75 at 0.5.
      const double da = ds * network.Out[v] * (1 - t * t);
      gradient.Bias[v] += da;
      for (int f = 0; f < InputCount; ++f) gradient.Hidden[v][static_cast<size_t>(f)] += da * z[static_cast<size_t>(f)];
    }
  }
}

// Adam's running moments of every trained number.
class Adam {
 public:
  // Moments and Powers point into this object's own networks, so a copied Adam would still step
  // the original's. The trained network must outlive it.
  explicit Adam(Network& network) : Params(Trained(network)), Moments(Trained(Moment)), Powers(Trained(Power)) {}

  // One step by the summed `gradient` of `count` positions; the hidden
  // layer decays by `ridge`.
  void Step(Network& gradient, double count, double rate, double ridge) {
    const auto gradients = Trained(gradient);
    const double scale = 1.0 / count;
    Decay1 *= Beta1;
    Decay2 *= Beta2;
    for (size_t part = 0; part < Params.size(); ++part) {
      for (size_t k = 0; k < Params[part].second; ++k) {
        // The batch sum is averaged, but the decay is added whole, so its strength does not depend
        // on the batch size.
        const double g = gradients[part].first[k] * scale + (part == 1 ? ridge * Params[part].first[k] : 0.0);
        double& m = Moments[part].first[k];
        double& v = Powers[part].first[k];
        m = Beta1 * m + (1 - Beta1) * g;
        v = Beta2 * v + (1 - Beta2) * g * g;
        // Dividing by 1 - Decay undoes the pull of the zero start. On the first step m is 0.1 g
        // and v is 0.001 g², corrected to g and g², so the number moves by about `rate` whatever
        // the size of g.
        Params[part].first[k] -= rate * (m / (1 - Decay1)) / (std::sqrt(v / (1 - Decay2)) + 1e-8);
      }
    }
  }

 private:
  static constexpr double Beta1 = 0.9;
  static constexpr double Beta2 = 0.999;
  Network Moment{};
  Network Power{};
  std::array<std::pair<double*, size_t>, 4> Params;
  std::array<std::pair<double*, size_t>, 4> Moments;
  std::array<std::pair<double*, size_t>, 4> Powers;
  double Decay1 = 1;
  double Decay2 = 1;
};

}  // namespace

Network FitNetwork(const std::vector<Position>& positions, const NetworkTraining& options) {
  Network network;
  network.InputsTrained = InputCount;
  network.UnitsTrained = HiddenCount;
  network.Linear = Fit(positions);
  if (options.Epochs <= 0 || positions.empty()) return network;
  Standardise(network, positions);
  Draw draw{options.Seed};
  // A uniform draw from -a to a has variance a²/3; summed over InputCount inputs of unit variance,
  // this a gives 1.
  const double spread = std::sqrt(3.0 / InputCount);  // unit variance of a first hidden sum
  for (Inputs& row : network.Hidden) {
    for (double& w : row) w = spread * (2 * draw.Uniform() - 1);
  }
  Adam adam(network);
  std::vector<size_t> order(positions.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  double rate = options.Rate;
  for (int epoch = 0; epoch < options.Epochs; ++epoch, rate *= options.RateDecay) {
    // A Fisher-Yates shuffle of the previous epoch's order. It continues the stream that gave the
    // first weights, so one more or one fewer draw earlier changes the whole run.
    for (size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[draw.Next() % k]);
    // Batch must be at least 1 or `start` would not advance. With 300 positions and 128 a batch,
    // the steps take 128, 128 and 44, the last averaged over its own 44.
    for (size_t start = 0; start < order.size(); start += static_cast<size_t>(options.Batch)) {
      const size_t end = std::min(order.size(), start + static_cast<size_t>(options.Batch));
      Network gradient{};
      for (size_t b = start; b < end; ++b) AddSlopes(network, positions[order[b]], gradient);
      adam.Step(gradient, static_cast<double>(end - start), rate, options.Ridge);
    }
  }
  return network;
}

double LogLoss(const Network& network, const std::vector<Position>& positions) {
  double loss = 0;
  std::array<Inputs, 4> in{};
  std::array<double, 4> prob{};
  for (const Position& p : positions) {
    Chances(network, p, in, prob);
    // The floor keeps the logarithm finite when the winner's chance underflows to 0; one position
    // then costs at most about 691.
    loss -= std::log(std::max(prob[static_cast<size_t>(p.First)], 1e-300));
  }
  return positions.empty() ? 0 : loss / static_cast<double>(positions.size());
}

}  // namespace Expert
