// What the Expert's evaluation sees of a position: a few numbers per side
// still in the race (a colour, or a pair in double mode), and the chance of
// each side taking first place that the learned evaluation gives them.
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

// Weights of the features in a side's score (the regression part of the
// evaluation, expert/Network.h).
using Weights = std::array<double, FeatureCount>;

// The chance that `side` takes first place at the start of its turn, by the
// trained evaluation (expert/Network.h); 1 or 0 once first place is taken.
double FirstPlaceChance(const GameState& game, int16_t side);

}  // namespace Expert
