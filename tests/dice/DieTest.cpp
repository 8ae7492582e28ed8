// The die as the rules see it: a roll is frames drawn from the game's own
// generator, and the face shown last joins the hand.
#include "dice/Dice.h"
#include "support/GameFixture.h"

#include <cstdint>
#include <vector>

namespace {

using Dice::ThrowResult;

class Die : public gametest::GameFixture {
 protected:
  Die() {
    Game.Rules.ExtraThrows = 1 | 2 | 4 | 8;
    NewGame({gametest::H, gametest::C, gametest::H, gametest::C});
  }
};

// Two throws due: a face other than a six counts one down.
TEST_F(Die, AThrowIsOneFrameAndItsFaceJoinsTheHand) {
  for (const uint32_t seed : {1U, 77U, 2024U, 0xFFFFFFFFU}) {
    SCOPED_TRACE(seed);
    Dice::SeedRandom(Game, seed);
    Dice::Clear(Game);
    Game.Die.ThrowsPending = 2;
    uint64_t expected = Game.Die.Random;
    const uint8_t face = Dice::ChooseFace(expected, Game.Rules.ProbOfSix);

    EXPECT_EQ(Dice::Throw(Game), ThrowResult::Added);
    EXPECT_EQ(Game.Die.Face, face);
    EXPECT_EQ(Game.Die.Random, expected);
    EXPECT_EQ(HandValues(), std::vector<int>{face});
    EXPECT_EQ(Game.Die.ThrowsPending, face == 6 ? 2 : 1);
  }
}

// However long the die rolls, only the face it stops on is thrown; every
// frame draws from the game's generator, so a game replays from its seed.
TEST_F(Die, ARollAddsOnlyTheFaceItStopsOn) {
  Dice::SeedRandom(Game, 77);
  uint64_t expected = Game.Die.Random;
  std::vector<uint8_t> faces;
  for (int frame = 0; frame < 10; ++frame) {
    faces.push_back(Dice::RollFrame(Game));
    EXPECT_EQ(faces.back(), Dice::ChooseFace(expected, Game.Rules.ProbOfSix)) << frame;
    EXPECT_EQ(Game.Die.Face, faces.back());
    EXPECT_EQ(Game.ThrowsInHand.Count, 0);
  }
  EXPECT_EQ(Game.Die.Random, expected);
  EXPECT_EQ(Dice::EndRoll(Game), ThrowResult::Added);
  EXPECT_EQ(HandValues(), std::vector<int>{faces.back()});
}

TEST_F(Die, TheDieTakesTheGamesBias) {
  for (const int16_t bias : {int16_t{0}, int16_t{120}}) {
    Game.Rules.ProbOfSix = bias;
    for (int frame = 0; frame < 50; ++frame) {
      const uint8_t face = Dice::RollFrame(Game);
      EXPECT_EQ(face == 6, bias == 120) << int(face);
    }
  }
}

// A throw can be made exactly while a game runs and a throw is due.
TEST_F(Die, CanBeThrownWhileAGameRunsAndAThrowIsDue) {
  const struct {
    bool inProgress;
    int16_t pending;
    bool enabled;
  } cases[] = {{true, 1, true}, {true, 2, true}, {true, 0, false}, {false, 1, false}, {false, 0, false}};
  for (const auto& c : cases) {
    Game.GameInProgress = c.inProgress;
    Game.Die.ThrowsPending = c.pending;
    EXPECT_EQ(Dice::DieEnabled(Game), c.enabled) << c.inProgress << " " << c.pending;
  }
  Dice::CancelThrows(Game);
  Game.GameInProgress = true;
  EXPECT_FALSE(Dice::DieEnabled(Game));
  Dice::GrantThrow(Game);
  EXPECT_TRUE(Dice::DieEnabled(Game));
}

}  // namespace
