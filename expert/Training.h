// The Expert's evaluation learnt from self-play: positions at the start of a
// turn, each labelled with the side that went on to take first place, a
// softmax fit of the regression's weights to them, and the network trained
// on top of it.
#pragma once

#include "expert/Features.h"
#include "expert/Network.h"
#include "play/SelfPlay.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Expert {

struct Position {
  int32_t First = 0;  // index of the winning side among Of
  int32_t Sides = 0;
  std::array<Features, 4> Of{};
};

// Plays one game to its end and gives every `every`-th turn start before
// first place was taken. A game that ends without a first place gives none.
std::vector<Position> TrainingPositions(const SelfPlay::GameSetup& setup, uint64_t every);

// The weights that maximise the likelihood of the winners, less a ridge
// penalty, by Newton's method; sums run in the order of the positions, so
// the same positions give the same weights to the last bit.
Weights Fit(const std::vector<Position>& positions, double ridge = 1.0, int iterations = 25);

struct NetworkTraining {
  int Epochs = 8;
  int Batch = 128;         // positions a step
  double Rate = 0.001;     // Adam's step size, in the first epoch
  double RateDecay = 0.7;  // and its factor from one epoch to the next
  double Ridge = 1e-5;     // weight decay of the hidden layer, a step
  uint64_t Seed = 1;       // the hidden layer's first weights and the order of the positions
};

// The regression fitted by Newton's method, then the hidden layer trained by
// Adam on the same positions in minibatches, single-threaded in an order
// drawn from the seed: the same positions and options give the same network
// to the last bit. Epochs 0 leaves the regression alone.
Network FitNetwork(const std::vector<Position>& positions, const NetworkTraining& options = {});

// The mean negative log-likelihood of the winners under `network`.
double LogLoss(const Network& network, const std::vector<Position>& positions);

}  // namespace Expert
