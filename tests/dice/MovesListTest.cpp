// The throws in hand: the bonus throws, the three-sixes rule, using and
// selecting a value, and a fresh throwing phase.
#include "dice/Dice.h"
#include "support/GameFixture.h"

#include <initializer_list>
#include <ostream>
#include <vector>

namespace {

using Values = std::vector<int>;
using Dice::ThrowResult;

// A game in progress with every bonus throw, the three-sixes rule and an
// empty hand with one throw due.
class ThrowsList : public gametest::GameFixture {
 protected:
  ThrowsList() {
    Game.Rules.ExtraThrows = 1 | 2 | 4 | 8;
    Game.Rules.Discard3Sixes = 1;
    Game.PlayerTypes = {gametest::H, gametest::C, gametest::H, gametest::C};
    Game.GameInProgress = true;
    Dice::Clear(Game);
  }

  const MovesList& List() const { return Game.ThrowsInHand; }
  ThrowResult Add(uint8_t value, bool mayDiscard = true) { return Dice::Add(Game, value, mayDiscard); }
  void AddAll(std::initializer_list<uint8_t> values) {
    for (uint8_t v : values) Add(v);
  }
  // Each value ends the throwing; a throw is granted again after it.
  void Hold(const std::vector<uint8_t>& values) {
    for (uint8_t v : values) {
      Add(v);
      Dice::GrantThrow(Game);
    }
  }
};

TEST_F(ThrowsList, StartsEmptyWithAThrowDue) {
  EXPECT_EQ(List().Count, 0);
  EXPECT_EQ(List().Selected, -1);
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled(Game));
}

TEST_F(ThrowsList, SixSixThreeEndsTheThrowing) {
  EXPECT_EQ(Add(6), ThrowResult::Added);
  EXPECT_EQ(Add(6), ThrowResult::Added);
  EXPECT_TRUE(Dice::DieEnabled(Game));
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
  EXPECT_EQ(Add(3), ThrowResult::Added);

  EXPECT_EQ(HandValues(), (Values{6, 6, 3}));
  EXPECT_EQ(List().Selected, 0);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_EQ(Game.Die.ThrowsPending, 0);
  EXPECT_FALSE(Dice::DieEnabled(Game));
}

TEST_F(ThrowsList, ThreeSixesAreDroppedAndTheThrowStaysDue) {
  AddAll({6, 6});
  EXPECT_EQ(Add(6), ThrowResult::ThreeSixesDiscarded);
  EXPECT_EQ(List().Count, 0);
  EXPECT_EQ(List().Selected, -1);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled(Game));
}

struct SixesCase {
  const char* name;
  uint8_t discard;
  bool mayDiscard;
  std::vector<uint8_t> held;  // before the three sixes
  int16_t select;
  Values after;
  int16_t selectedAfter;
  ThrowResult third;  // what the third six gives
};

void PrintTo(const SixesCase& c, std::ostream* os) { *os << c.name; }

class ThreeSixes : public ThrowsList, public testing::WithParamInterface<SixesCase> {};

TEST_P(ThreeSixes, DropOnlyTheRun) {
  const SixesCase& c = GetParam();
  Game.Rules.Discard3Sixes = c.discard;
  Hold(c.held);  // a bonus throw after a capture each time
  Dice::Select(Game.ThrowsInHand, c.select);
  AddAll({6, 6});
  EXPECT_EQ(Add(6, c.mayDiscard), c.third);
  EXPECT_EQ(HandValues(), c.after);
  EXPECT_EQ(List().Selected, c.selectedAfter);
  EXPECT_TRUE(Dice::DieEnabled(Game));
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ThreeSixes,
    testing::Values(
        SixesCase{"HeldFiveStaysSelected", 1, true, {5}, 0, {5}, 0, ThrowResult::ThreeSixesDiscarded},
        SixesCase{"SelectionKeptBelowTheRun", 1, true, {5, 2}, 1, {5, 2}, 1, ThrowResult::ThreeSixesDiscarded},
        SixesCase{"NothingHeldNothingLeft", 1, true, {}, 0, {}, -1, ThrowResult::ThreeSixesDiscarded},
        SixesCase{"WithoutDiscardSixesPileUp", 0, true, {}, 0, {6, 6, 6}, 0, ThrowResult::Added},
        // A loaded hand was judged when it was thrown.
        SixesCase{"AJudgedHandKeepsItsSixes", 1, false, {}, 0, {6, 6, 6}, 0, ThrowResult::Added}),
    [](const testing::TestParamInfo<SixesCase>& info) { return info.param.name; });

TEST_F(ThrowsList, ADroppedSelectionFallsBackToTheFirstValue) {
  Game.Rules.ExtraThrows = 0;
  Hold({5, 2});
  Game.Rules.ExtraThrows = 1;
  Add(6);
  Dice::Select(Game.ThrowsInHand, 2);
  AddAll({6, 6});
  EXPECT_EQ(HandValues(), (Values{5, 2}));
  EXPECT_EQ(List().Selected, 0);
}

TEST_F(ThrowsList, WithoutTheSixBonusASixEndsTheThrowing) {
  Game.Rules.ExtraThrows = 2 | 4 | 8;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Add(6), ThrowResult::Added);
    EXPECT_EQ(List().SixCount, 0);
    EXPECT_EQ(Game.Die.ThrowsPending, 0);
    EXPECT_FALSE(Dice::DieEnabled(Game));
    Dice::GrantThrow(Game);
  }
  EXPECT_EQ(HandValues(), (Values{6, 6, 6}));
}

TEST_F(ThrowsList, ARunLongerThanThreeIsNotDroppedWhenDiscardComesOnLate) {
  Game.Rules.Discard3Sixes = 0;
  AddAll({6, 6, 6, 6});
  Game.Rules.Discard3Sixes = 1;
  AddAll({6, 6});
  EXPECT_EQ(List().Count, 6);
  EXPECT_EQ(List().SixCount, 6);
}

struct RemoveCase {
  std::vector<uint8_t> held;
  int16_t selected;
  int16_t index;
  Values after;
  int16_t selectedAfter;
};

void PrintTo(const RemoveCase& c, std::ostream* os) {
  *os << "remove " << c.index << " of " << testing::PrintToString(c.held) << " with " << c.selected << " selected";
}

class RemoveRules : public ThrowsList, public testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveRules, KeepTheSelectionOnAValue) {
  const RemoveCase& c = GetParam();
  Game.Rules.ExtraThrows = 0;
  Hold(c.held);
  Dice::Select(Game.ThrowsInHand, c.selected);
  Dice::Remove(Game.ThrowsInHand, c.index);
  EXPECT_EQ(HandValues(), c.after);
  EXPECT_EQ(List().Selected, c.selectedAfter);
  // Unused slots hold 0, so hands holding the same values compare equal.
  for (int i = List().Count; i < MovesList::MaxThrows; ++i) EXPECT_EQ(List().Values[static_cast<size_t>(i)], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveRules,
    testing::Values(RemoveCase{{4, 2, 5}, 1, 1, {4, 5}, 0},        // the selected one: the first is selected
                    RemoveCase{{4, 2, 5}, 2, 0, {2, 5}, 0},        // below the last selected: not past the end
                    RemoveCase{{4, 2, 5, 1}, 2, 0, {2, 5, 1}, 2},  // below: the index stays
                    RemoveCase{{4, 2, 5}, 0, 2, {4, 2}, 0},        // above: nothing moves
                    RemoveCase{{3}, 0, 0, {}, -1},                 // the last value: no selection
                    RemoveCase{{4, 2}, 1, 2, {4, 2}, 1},           // beyond the list: ignored
                    RemoveCase{{4, 2}, 1, -1, {4, 2}, 1}));

TEST_F(ThrowsList, SelectIgnoresIndexesOutsideTheList) {
  AddAll({6, 2});
  for (int16_t index : {2, 17, -1}) {
    Dice::Select(Game.ThrowsInHand, index);
    EXPECT_EQ(List().Selected, 0) << index;
  }
}

TEST_F(ThrowsList, ClearStartsANewThrowingPhase) {
  AddAll({6, 6, 4});
  ASSERT_FALSE(Dice::DieEnabled(Game));
  Dice::Clear(Game);
  EXPECT_EQ(List().Count, 0);
  EXPECT_EQ(List().Selected, -1);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled(Game));
}

// Sixes that keep coming with no discarding fill the hand; the next value ends
// the throwing instead of the game.
TEST_F(ThrowsList, AFullHandEndsTheThrowing) {
  Game.Rules.Discard3Sixes = 0;
  for (int i = 0; i < MovesList::MaxThrows; ++i) Add(6);
  ASSERT_EQ(List().Count, 18);
  ASSERT_TRUE(Dice::DieEnabled(Game));

  EXPECT_EQ(Add(6), ThrowResult::HandFull);
  EXPECT_EQ(List().Count, 18);
  EXPECT_EQ(List().Selected, 0);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_EQ(Game.Die.ThrowsPending, 0);
  EXPECT_FALSE(Dice::DieEnabled(Game));

  // A bonus throw with the hand still full ends at once, too.
  Dice::GrantThrow(Game);
  EXPECT_EQ(Add(2), ThrowResult::HandFull);
  EXPECT_EQ(List().Count, 18);
  EXPECT_FALSE(Dice::DieEnabled(Game));
}

// A count no play makes is reported, and the hand is left alone.
TEST_F(ThrowsList, ACorruptCountIsReported) {
  for (const int16_t count : {int16_t{19}, int16_t{-1}}) {
    Game.ThrowsInHand.Count = count;
    const MovesList before = Game.ThrowsInHand;
    EXPECT_EQ(Add(3), ThrowResult::OutOfBounds) << count;
    EXPECT_EQ(Game.ThrowsInHand, before) << count;
  }
}

}  // namespace
