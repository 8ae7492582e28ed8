/*
 * Checks the die's random numbers from the raw generator up to the face. A seed becomes the state
 * in Die.Random, NextRandom advances that state in place and returns a draw, RandomBelow reduces a
 * draw to a range, and ChooseFace turns draws into a biased face. Each test starts from its own
 * fixed state, so the results repeat exactly and the tests can run in any order.
 */
#include "dice/Dice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::vector<int32_t> Draws(uint32_t seed, int count) {
  GameState game;
  Dice::SeedRandom(game, seed);
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Dice::NextRandom(game.Die.Random));
  return draws;
}

TEST(Random, SeedsGiveTheStoredSequences) {
  EXPECT_EQ(Draws(1, 3), (std::vector<int32_t>{346, 13854878, 1621890440}));
  // Seed 0 draws 0 first and then follows the sequence of seed 1 one step behind.
  EXPECT_EQ(Draws(0, 3), (std::vector<int32_t>{0, 346, 13854878}));
}

// The remainder without a division is the remainder, for every divisor of
// the table and draws at both ends of the range and between.
TEST(Random, RemainderWithoutDivisionIsExact) {
  std::vector<uint32_t> draws;
  for (uint32_t x = 0; x < 4096; ++x) draws.push_back(x);
  for (uint32_t x = 0; x < 4096; ++x) draws.push_back(0x7FFFFFFFu - x);
  uint64_t state = 11;
  for (int i = 0; i < 4096; ++i) draws.push_back(static_cast<uint32_t>(Dice::NextRandom(state)));
  // Starts at 1 because x % 0 is undefined.
  for (uint32_t n = 1; n < Dice::RemainderTableSize; ++n) {
    for (uint32_t x : draws) {
      // A plain comparison keeps 12288 draws per divisor cheap, and FAIL ends the test at the
      // first mismatch.
      if (Dice::RemainderBelow(x, n) != x % n) FAIL() << x << " % " << n;
    }
  }
}

TEST(Random, SeedSetsOnlyTheLowHalf) {
  GameState game;
  game.Die.Random = 0xFFFFFFFF00000000ULL;
  Dice::SeedRandom(game, 0xDEADBEEF);
  // The upper half set above is gone after seeding, so a reused game draws the same as a new one.
  EXPECT_EQ(game.Die.Random, 0xDEADBEEFULL);
}

TEST(Random, DrawsStayNonNegativeAndBelowTheRange) {
  uint64_t state = 0xFFFFFFFF;
  for (int i = 0; i < 10000; ++i) {
    EXPECT_GE(Dice::NextRandom(state), 0);
    const int32_t value = Dice::RandomBelow(state, 7);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 7);
  }
}

TEST(Random, BelowIsTheDrawModuloTheRange) {
  GameState game;
  Dice::SeedRandom(game, 1);
  // Skips the first draw, 346; the next two reduce to 878 and 80.
  Dice::NextRandom(game.Die.Random);
  EXPECT_EQ(Dice::RandomBelow(game, 1000), 13854878 % 1000);
  EXPECT_EQ(Dice::RandomBelow(game, 120), 1621890440 % 120);
}

TEST(Random, BelowZeroIsZeroAndDrawsNothing) {
  GameState game;
  Dice::SeedRandom(game, 1);
  EXPECT_EQ(Dice::RandomBelow(game, 0), 0);
  // The untouched state still gives the seed's first draw below.
  EXPECT_EQ(game.Die.Random, 1U);
  EXPECT_EQ(Dice::NextRandom(game.Die.Random), 346);
}

struct FaceCase {
  int16_t probOfSix;
  double six;    // expected share of sixes
  double other;  // expected share of each of 1..5
};

class FaceDistribution : public testing::TestWithParam<FaceCase> {};

// On a fixed seed the shares are reproducible; the bound is about four
// standard deviations of 120000 throws.
TEST_P(FaceDistribution, SharesMatchTheBias) {
  const FaceCase c = GetParam();
  uint64_t state = 20240601;
  constexpr int Throws = 120000;
  // Seven slots let a face index its own count; slot 0 stays empty.
  std::array<int, 7> counts{};
  for (int i = 0; i < Throws; ++i) {
    const uint8_t face = Dice::ChooseFace(state, c.probOfSix);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    ++counts[face];
  }
  EXPECT_NEAR(counts[6] / double(Throws), c.six, 0.006) << "ProbOfSix " << c.probOfSix;
  for (int face = 1; face <= 5; ++face) {
    EXPECT_NEAR(counts[face] / double(Throws), c.other, 0.005) << "face " << face << ", ProbOfSix " << c.probOfSix;
  }
}

// Sixes take ProbOfSix / 120 of the throws and the other five faces share the rest evenly: 60
// gives 0.5 and 0.5 / 5 = 0.1. Values below 0 act as 0, those above 120 as 120.
INSTANTIATE_TEST_SUITE_P(Biases, FaceDistribution,
                         testing::Values(FaceCase{0, 0.0, 0.2}, FaceCase{20, 1.0 / 6, 1.0 / 6},
                                         FaceCase{60, 0.5, 0.1},
                                         // out of the offered range, still a defined die
                                         FaceCase{-40, 0.0, 0.2}, FaceCase{120, 1.0, 0.0},
                                         FaceCase{32767, 1.0, 0.0}, FaceCase{-32768, 0.0, 0.2}));

TEST(Random, ASixTakesOneDrawAnotherFaceTwo) {
  uint64_t state = 5;
  Dice::ChooseFace(state, 120);
  uint64_t oneDraw = 5;
  Dice::NextRandom(oneDraw);
  EXPECT_EQ(state, oneDraw);

  // With no six possible, the first draw only rules the six out; the second picks among 1 to 5.
  state = 5;
  const uint8_t face = Dice::ChooseFace(state, 0);
  uint64_t drawn = 5;
  Dice::NextRandom(drawn);
  EXPECT_EQ(face, Dice::RandomBelow(drawn, 5) + 1);
  EXPECT_EQ(state, drawn);
}

}  // namespace
