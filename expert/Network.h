// The Expert's learned evaluation of a side: the softmax regression on its
// own features plus a small network that also sees its opponents', so that
// what a feature is worth can depend on the race around it, which no
// weighted sum can say.
#pragma once

#include "expert/Features.h"

#include <array>
#include <cstdint>

namespace Expert {

// A side's inputs: its own features, the mean of its opponents', then those
// of the opponent with the least race still to run.
constexpr int InputCount = 3 * FeatureCount;
constexpr int HiddenCount = 32;
using Inputs = std::array<double, InputCount>;

struct Network {
  Weights Linear{};                 // the regression's weights on the own features
  Inputs Mean{};                    // inputs are centred and scaled before the hidden layer
  Inputs InvScale{};
  std::array<Inputs, HiddenCount> Hidden{};
  std::array<double, HiddenCount> Bias{};
  std::array<double, HiddenCount> Out{};  // all zero: the network is the regression
  // The sizes it was trained with: a table left from other sizes would
  // otherwise fill up with zeros unnoticed.
  int32_t InputsTrained = 0;
  int32_t UnitsTrained = 0;
};

// The inputs of side `i` of the `sides` whose features are `of`.
Inputs SideInputs(const std::array<Features, 4>& of, int sides, int i);

// The inputs centred and scaled as the hidden layer takes them.
Inputs Standardised(const Network& network, const Inputs& in);

// A side's score; the softmax of the racing sides' scores is their chance of
// first place. `hidden`, when given, receives the hidden layer's outputs.
double Score(const Network& network, const Features& own, const Inputs& in,
             std::array<double, HiddenCount>* hidden = nullptr);

// The trained networks (expert/Network.inc): one for two sides racing, one
// for three or four.
const Network& TrainedNetwork(int sides);

// The chance that `side` takes first place under `network`; 1 or 0 once
// first place is taken.
double FirstPlaceChance(const GameState& game, int16_t side, const Network& network);

}  // namespace Expert
