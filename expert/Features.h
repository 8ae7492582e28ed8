// What the Expert's evaluation sees of a position: a few numbers per side
// still in the race (a colour, or a pair in double mode), and the chance of
// each side taking first place that the learned weights give them.
#pragma once

#include "board/GameState.h"

#include <array>
#include <cstdint>

namespace Expert {

constexpr int FeatureCount = 20;
extern const std::array<const char*, FeatureCount> FeatureNames;

using Features = std::array<double, FeatureCount>;

// The sides still racing: a colour in play, or in double mode a pair named
// by its lower colour. Returns their number.
int RacingSides(const GameState& game, std::array<int16_t, 4>& sides);

// The features of one side (one of RacingSides).
Features SideFeatures(const GameState& game, int16_t side);

using Weights = std::array<double, FeatureCount>;
// The weights from the training (expert/Weights.inc) for a race of this many
// sides: two sides racing weigh the same features otherwise than three or four.
const Weights& TrainedWeights(int sides);

// The chance that `side` takes first place, by the softmax of the racing
// sides' weighted features; 1 or 0 once first place is taken.
double FirstPlaceChance(const GameState& game, int16_t side);
double FirstPlaceChance(const GameState& game, int16_t side, const Weights& weights);

}  // namespace Expert
