// The Expert's evaluation learnt from self-play: positions at the start of a
// turn, each labelled with the side that went on to take first place, and a
// softmax fit of the weights to them.
#pragma once

#include "expert/Features.h"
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

}  // namespace Expert
