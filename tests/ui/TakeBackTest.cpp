// Taking back a person's moves: the whole game as it stood before each move,
// one move at a time, never past a throw and never into another's play.
#include "WindowGame.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using namespace windowtest;

struct Act {
  enum Kind { Move, Space, TakeBack, NoTakeBack } What;
  int16_t From = 0;  // Move: the square framed, the destination and the value
  int16_t To = 0;
  uint8_t Value = 0;
  size_t Back = 0;  // TakeBack: the act before which the game is restored
};
Act MoveOf(int16_t from, int16_t to, uint8_t value) { return {Act::Move, from, to, value}; }
Act TakeBackTo(size_t act) { return {Act::TakeBack, 0, 0, 0, act}; }
const Act Throw{Act::Space};
const Act Nothing{Act::NoTakeBack};

struct TakeBackCase {
  const char* Name;
  std::vector<uint8_t> Hand;  // Red's throws (Red a person, Green the computer)
  std::array<int16_t, 4> Red;
  std::array<int16_t, 4> Green;
  std::vector<Act> Acts;
};

void PrintTo(const TakeBackCase& c, std::ostream* out) { *out << c.Name; }

class TakeBackMoves : public WindowGame, public testing::WithParamInterface<TakeBackCase> {};

TEST_P(TakeBackMoves, RestoreTheGameBeforeEachMove) {
  Settings.Playing = 0;
  NewGame({H, C, N, N});
  PegsAt(R, GetParam().Red);
  PegsAt(G, GetParam().Green);
  for (const uint8_t value : GetParam().Hand) Dice::Add(form->Game, value);
  ASSERT_EQ(form->Game.Die.ThrowsPending, 0);
  form->ShowGame();
  EXPECT_FALSE(form->TakeBack->isEnabled()) << "nothing moved yet";

  std::vector<GameState> before;  // the game before each act
  for (size_t i = 0; i < GetParam().Acts.size(); ++i) {
    const Act& act = GetParam().Acts[i];
    before.push_back(form->Game);
    switch (act.What) {
      case Act::Move: {
        Click(act.From);
        const MovesList& hand = form->Game.ThrowsInHand;
        for (int16_t slot = 0; slot < hand.Count; ++slot) {
          if (hand.Values[static_cast<size_t>(slot)] == act.Value) Dice::Select(form->Game.ThrowsInHand, slot);
        }
        Click(act.To);
        ASSERT_GT(form->Game.Counters.CountAt(act.To, R), 0) << "act " << i << " moved nothing";
        // A lone counter met off the stars is taken, and counted.
        EXPECT_EQ(form->Game.Counters.CountAllAt(act.To), form->Game.Counters.CountAt(act.To, R)) << "act " << i;
        EXPECT_EQ(form->Game.KillCount[R], before[i].KillCount[R] + before[i].Counters.CountAt(act.To, G));
        break;
      }
      case Act::Space:
        Space();
        break;
      case Act::TakeBack: {
        ASSERT_TRUE(form->TakeBack->isEnabled()) << "act " << i;
        const uint64_t generator = form->Game.Die.Random;
        form->TakeBack->trigger();
        EXPECT_EQ(form->Game, before[act.Back]) << "act " << i;
        EXPECT_EQ(form->Game.Die.Random, generator) << "the generator never goes back";
        break;
      }
      case Act::NoTakeBack: {
        EXPECT_FALSE(form->TakeBack->isEnabled()) << "act " << i;
        const GameState now = form->Game;
        form->TakeBackClick();
        EXPECT_EQ(form->Game, now) << "act " << i;
        break;
      }
    }
  }
}

// Red's start square is 8; 16 is a star (met empty), 14 and 23 are not.
INSTANTIATE_TEST_SUITE_P(
    TakeBack, TakeBackMoves,
    testing::Values(
        // The move that used the last value and handed the turn on: Green has not thrown yet.
        TakeBackCase{"OneMove", {4}, {10, Yard, Yard, Yard}, {Yard, Yard, Yard, Yard},
                     {MoveOf(10, 14, 4), TakeBackTo(0), Nothing}},
        TakeBackCase{"TwoMovesThenTwoTakeBacks", {6, 3}, {10, 20, Yard, Yard}, {Yard, Yard, Yard, Yard},
                     {MoveOf(10, 16, 6), MoveOf(20, 23, 3), TakeBackTo(1), TakeBackTo(0), Nothing}},
        TakeBackCase{"ACaptureWithItsKillCountAndBonusThrowDue", {4}, {10, Yard, Yard, Yard}, {14, Yard, Yard, Yard},
                     {MoveOf(10, 14, 4), TakeBackTo(0)}},
        TakeBackCase{"NoneAfterTheBonusThrow", {4}, {10, Yard, Yard, Yard}, {14, Yard, Yard, Yard},
                     {MoveOf(10, 14, 4), Throw, Nothing}},
        TakeBackCase{"NoneIntoTheComputersTurn", {4}, {10, Yard, Yard, Yard}, {20, Yard, Yard, Yard},
                     {MoveOf(10, 14, 4), Throw, Nothing, Throw, Nothing, Throw, Nothing}},
        // A square framed and let go again is no move; the move begins with the frame.
        TakeBackCase{"AFrameLetGoIsNoMove", {6, 3}, {10, 20, Yard, Yard}, {Yard, Yard, Yard, Yard},
                     {MoveOf(10, 16, 6), {Act::Move, 20, 20, 3}, MoveOf(20, 23, 3), TakeBackTo(1), TakeBackTo(0)}}),
    [](const testing::TestParamInfo<TakeBackCase>& info) { return info.param.Name; });

TEST_F(TakeBackMoves, TheComputersMovesAreNeverKept) {
  Settings.Playing = 0;
  NewGame({C, H, N, N});
  PegsAt(R, {10, Yard, Yard, Yard});
  Dice::Add(form->Game, 4);
  Space();  // chosen and framed
  Space();  // made
  ASSERT_EQ(form->Game.CurrentColor, G);
  EXPECT_FALSE(form->TakeBack->isEnabled());
}

TEST_F(TakeBackMoves, NothingOfAnEarlierGameAfterANewOne) {
  Settings.Playing = 0;
  NewGame({H, C, N, N});
  PegsAt(R, {10, Yard, Yard, Yard});
  Dice::Add(form->Game, 4);
  Click(10);
  Click(14);
  ASSERT_TRUE(form->TakeBack->isEnabled());
  NewGame({H, C, N, N});
  EXPECT_FALSE(form->TakeBack->isEnabled());
}

TEST_F(TakeBackMoves, NoneOnceThePlayerTypesChanged) {
  Settings.Playing = 0;
  NewGame({H, C, N, N});
  PegsAt(R, {10, 20, Yard, Yard});
  Dice::Add(form->Game, 6);
  Dice::Add(form->Game, 3);
  Click(10);
  Click(16);
  ASSERT_TRUE(form->TakeBack->isEnabled());
  form->Game.PlayerTypes[R] = C;  // as Player Types does
  form->ShowGame();
  EXPECT_FALSE(form->TakeBack->isEnabled()) << "the computer's play now";
}

}  // namespace
