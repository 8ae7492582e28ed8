// The review measures what it says: a seat at the computer's full strength
// makes the best move of its own scoring, a seat drawing any legal move far
// less often, and much worse choices are the random seat's.
#include "play/Review.h"

#include "play/SelfPlay.h"

#include <gtest/gtest.h>

namespace {

TEST(Review, FullStrengthChoosesTheBestMoveARandomSeatFarLess) {
  std::array<int, 2> decisions{};
  std::array<int, 2> best{};
  int muchWorse = 0;
  for (uint32_t seed : {1u, 2u, 3u}) {
    SelfPlay::GameSetup setup;
    setup.Seed = seed;
    setup.Plays = {true, true, false, false};
    setup.Skills = {0, 1000, 1000, 1000};  // Red at strength 2000
    setup.Policies[1] = Interface::Policy::UniformRandom;
    History::GameHistory record;
    ASSERT_EQ(SelfPlay::PlayGame(setup, &record).Result, SelfPlay::Outcome::Finished);
    const History::Review review = History::ReviewGame(record, 0b0011);
    for (size_t c = 0; c < 2; ++c) {
      decisions[c] += review.Players[c].Decisions;
      best[c] += review.Players[c].Best;
    }
    for (const History::Decision& d : review.Decisions) {
      if (d.MuchWorseThanBest()) {
        EXPECT_EQ(d.Colour, 1) << "full strength never plays much worse";
        ++muchWorse;
      }
      EXPECT_GE(d.Best.Advantage, d.Made.Advantage);
    }
  }
  ASSERT_GT(decisions[0], 50);
  ASSERT_GT(decisions[1], 50);
  EXPECT_EQ(best[0], decisions[0]);
  EXPECT_LT(best[1], decisions[1] * 3 / 4);
  EXPECT_GT(muchWorse, 0);
}

TEST(Review, OnlyTheColoursAskedForAreReviewed) {
  SelfPlay::GameSetup setup;
  setup.Plays = {true, false, true, false};
  History::GameHistory record;
  SelfPlay::PlayGame(setup, &record);
  const History::Review review = History::ReviewGame(record, 0b0100);
  ASSERT_FALSE(review.Decisions.empty());
  for (const History::Decision& d : review.Decisions) EXPECT_EQ(d.Colour, 2);
  EXPECT_EQ(review.Players[0].Decisions, 0);
}

}  // namespace
