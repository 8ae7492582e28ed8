// The turn controller: who throws, who moves next, when a colour leaves play,
// and a human's only move played by itself.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using namespace gametest;
using namespace Interface;
using Pegs::NoPosition;

// The tests put Game into a chosen state, give it one input at a time through Step or Click, and
// check both the returned StepReport and the state left behind. Where the face matters, ProbOfSix
// at 0 or 120 rules sixes out or forces them, so results do not hang on the seed.
class Turn : public GameFixture {
 protected:
  Turn() { Dice::SeedRandom(Game, 1); }

  // The player is done with the values: the next step hands the turn on.
  void NothingLeftToUse() {
    // Both calls are needed: a value left in hand could ask for a move, and a throw still due
    // would make the next step roll the die.
    Dice::Clear(Game);
    Dice::CancelThrows(Game);
  }
};

struct OrderCase {
  const char* Name;
  std::array<uint8_t, 4> Types;
  int16_t DoublePartnerOfRed;  // R: one colour per player
  // Leaves out the colour that starts. With Red starting and Blue absent, G, Y, R, G is one full
  // round and the first turn of the next; the length also sets how many turns are played.
  std::vector<int> Order;      // the colours to move after each turn
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.Name; }

class TurnOrder : public Turn, public testing::WithParamInterface<OrderCase> {};

TEST_P(TurnOrder, PassesToTheNextColourOrSideInPlay) {
  const OrderCase& c = GetParam();
  // Double mode and the pairing are set before NewGame, so the game starts with them.
  if (c.DoublePartnerOfRed != R) {
    Game.DoubleMode = 1;
    Game.TeamType = Pegs::TeamOf(R, c.DoublePartnerOfRed);
  }
  NewGame(c.Types);
  std::vector<int> order;
  for (size_t i = 0; i < c.Order.size(); ++i) {
    NothingLeftToUse();
    // While no move has been made, the rule for a throw without a move could give the same colour
    // another throw instead of handing the turn on.
    Game.NoMoveYet = false;
    EXPECT_TRUE(Step().TurnHanded);
    order.push_back(Game.CurrentColor);
    // The flag belongs to the turn, so handing on must set it again, even when the same colour
    // keeps playing.
    EXPECT_TRUE(Game.NoMoveYet);
    EXPECT_EQ(Game.Die.ThrowsPending, 1);
  }
  EXPECT_EQ(order, c.Order);
}

// In double mode one colour stands for each side: with Yellow as Red's partner the turn alternates
// between G and R, and with Green as partner between Y and R. When a side has no rival left, the
// turn is still handed on, but to itself.
INSTANTIATE_TEST_SUITE_P(
    Turn, TurnOrder,
    testing::Values(OrderCase{"ThreePlayersBlueAbsent", {H, C, H, N}, R, {G, Y, R, G}},
                    OrderCase{"ColourOutOfPlayIsSkipped", {H, N, C, H}, R, {Y, B, R}},
                    OrderCase{"LastColourInPlayKeepsTheTurn", {N, N, C, N}, R, {Y, Y}},
                    OrderCase{"DoubleRedYellowAgainstGreenBlue", {H, C, H, C}, Y, {G, R, G}},
                    OrderCase{"DoubleRedGreenAgainstYellowBlue", {H, H, C, C}, G, {Y, R, Y}},
                    OrderCase{"DoubleRedBlueAgainstGreenYellow", {H, C, C, H}, B, {G, R, G}},
                    OrderCase{"DoubleOtherSideOutPlaysOn", {H, N, H, N}, Y, {R, R}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.Name; });

TEST_F(Turn, AThrowIsOneStepAndAddsTheFaceToTheHand) {
  // Without sixes the one throw brings no further throw, whatever face comes up.
  Game.Rules.ProbOfSix = 0;
  NewGame({H, C, N, N});
  const StepReport report = Step();
  ASSERT_TRUE(report.Thrown);
  EXPECT_EQ(*report.Thrown, Dice::ThrowResult::Added);
  EXPECT_EQ(HandValues(), std::vector<int>{Game.Die.Face});
  EXPECT_EQ(Game.Die.ThrowsPending, 0);
  // Throwing and using the value are separate steps, so Red keeps the turn until the next input.
  EXPECT_EQ(Game.CurrentColor, R);
  EXPECT_FALSE(report.MovedAny());
}

TEST_F(Turn, SixesKeepTheThrowingGoingAndThreeAreDropped) {
  Game.Rules.ProbOfSix = 120;  // every face a six
  NewGame({H, C, N, N});
  for (int throwNo = 1; throwNo <= 3; ++throwNo) {
    const StepReport report = Step();
    // Holds for the third six too: the hand is dropped, but a fresh throw is due.
    EXPECT_EQ(Game.Die.ThrowsPending, 1) << "throw " << throwNo;
    EXPECT_EQ(report.Thrown, throwNo == 3 ? Dice::ThrowResult::ThreeSixesDiscarded : Dice::ThrowResult::Added);
  }
  EXPECT_EQ(Game.ThrowsInHand.Count, 0);
  // The next throw cannot be a six, so it ends the throwing. Red still has the turn, which shows
  // that losing three sixes does not cost it.
  Game.Rules.ProbOfSix = 0;
  Step();
  EXPECT_EQ(Game.Die.ThrowsPending, 0);
  EXPECT_EQ(Game.CurrentColor, R);
}

struct RetryCase {
  const char* Name;
  uint8_t Type;
  // Bit flags: 15 and 7 differ only in the bit worth 8, which allows a new throw when no move is
  // possible.
  int8_t ExtraThrows;
  bool NoMoveYet;
  bool Retry;  // else the turn passes
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.Name; }

class NoMove : public Turn, public testing::WithParamInterface<RetryCase> {};

TEST_P(NoMove, ThrowsAgainOnlyBeforeAnyMoveAndWithItsRule) {
  const RetryCase& c = GetParam();
  Game.Rules.ExtraThrows = c.ExtraThrows;
  // Keeps every later throw from being a six, so no counter can leave the yard and each new hand
  // is as useless as the 3.
  Game.Rules.ProbOfSix = 0;
  NewGame({c.Type, H, N, N});
  Hand({3});
  Game.NoMoveYet = c.NoMoveYet;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Step();
    EXPECT_EQ(Game.CurrentColor, c.Retry ? R : G);
    EXPECT_EQ(Game.Die.ThrowsPending, 1);
    EXPECT_EQ(Game.ThrowsInHand.Count, 0);
    // The turn is Green's now, so further steps would no longer test Red's retry.
    if (!c.Retry) break;
    Step();  // the fresh throw, again no six: again no move
    EXPECT_EQ(Game.Die.ThrowsPending, 0);
  }
}

// The last two rows each take away one condition of a retry, the untouched turn or the rule's bit,
// and either is enough to pass the turn.
INSTANTIATE_TEST_SUITE_P(Turn, NoMove,
                         testing::Values(RetryCase{"HumanRetries", H, 15, true, true},
                                         RetryCase{"ComputerRetries", C, 15, true, true},
                                         RetryCase{"NotAfterAMove", H, 15, false, false},
                                         RetryCase{"NotWithoutTheRule", C, 7, true, false}),
                         [](const testing::TestParamInfo<RetryCase>& info) { return info.param.Name; });

TEST_F(Turn, LastCounterArrivingWithValuesLeftTakesAPlaceAndPassesTheTurn) {
  NewGame({H, C, H, N});
  // The counter that is Off no longer counts as in play, so the one on 56 is Red's last, and the 1
  // takes it to the centre.
  PutAll(R, {Centre, Centre, Off, 56});
  Hand({1, 4});
  Click(56);
  const StepReport report = Click(Centre);
  // Finished is a set of bits, one per colour, so this also says that nobody else finished in this
  // step.
  EXPECT_EQ(report.Finished, 1u << R);
  EXPECT_TRUE(report.TurnHanded);
  EXPECT_EQ(Game.WinnerCount, 1);
  EXPECT_EQ(Game.Winners[0], R);
  EXPECT_EQ(Game.PlayerTypes[R], N);
  EXPECT_EQ(Game.CurrentColor, G);
  EXPECT_EQ(Game.ThrowsInHand.Count, 0) << "the 4 is dropped";
  EXPECT_EQ(Game.Die.ThrowsPending, 1) << "Green throws; Red's bonus throw is gone with Red";
  EXPECT_TRUE(Game.GameInProgress);
}

TEST_F(Turn, FillingTheLastPlaceEndsTheGameAndLaterInputDoesNothing) {
  NewGame({H, C, N, N});
  PutAll(G, {Centre, Centre, Centre, Centre});
  // Green takes first place directly, leaving Red's arrival to fill the second and last one.
  PlayerFinished(Game, G);
  PutAll(R, {Centre, Centre, Centre, 55});
  Hand({2, 3});
  Click(55);
  const StepReport report = Click(Centre);
  EXPECT_TRUE(report.GameOver);
  EXPECT_FALSE(Game.GameInProgress);
  EXPECT_EQ(Game.WinnerCount, 2);
  EXPECT_FALSE(Dice::DieEnabled(Game));

  // A copy of the whole state, so the comparison below catches any change made by the two late
  // inputs.
  const GameState over = Game;
  Step();
  Click(Pegs::YardPosition(R));
  EXPECT_EQ(Game, over) << "no roll, no frame, nothing";
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  EXPECT_FALSE(Dice::DieEnabled(Game));
}

// The clicks on 30 and 40 hit neither the counter nor its destination and serve only as steps: the
// first frames the counter and selects the value, the second moves it.
TEST_F(Turn, AutoHumanPlaysTheOnlyMoveOverTwoStepsWhateverIsClicked) {
  Options.AutoHuman = true;
  NewGame({H, C, N, N});
  PutAll(R, {53, Centre, Centre, Yard});
  Hand({5, 2});  // only the 2 moves the counter in the home column
  Click(30);
  EXPECT_EQ(Game.HighlightPos, 53);
  // An index into the hand: the 2 is the second value. The 5 would carry the counter from 53 past
  // the centre, which is four steps away.
  EXPECT_EQ(Game.ThrowsInHand.Selected, 1);
  Click(40);
  EXPECT_EQ(At(R, 0), 55);
  EXPECT_EQ(HandValues(), std::vector<int>{5});
  Step();  // no move with the 5: pass
  EXPECT_EQ(Game.CurrentColor, G);
}

TEST_F(Turn, HumanWithSeveralMovesNeedsTheClicks) {
  Options.AutoHuman = true;
  NewGame({H, C, N, N});
  PutAll(R, {53, 30, Centre, Yard});
  Hand({2});
  // The 2 can move either 53 to 55 or 30 to 32, so AutoHuman has no single move to play and the
  // step frames nothing.
  Step();
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  Click(30);
  Click(32);
  EXPECT_EQ(At(R, 1), 32);
  // The only value is used up, so the turn passes in the same step as the move.
  EXPECT_EQ(Game.CurrentColor, G);
}

// What the automation timer may do by itself: throw for a colour thrown
// automatically, play a computer with automation on, and pass (or, with
// AutoHuman, play the only move) for a human thrown automatically.
struct AutomaticCase {
  const char* Name;
  uint8_t Type;
  // Set for Red alone; it decides whether a due throw is automatic, whoever plays the colour.
  uint8_t AutoThrow;
  std::vector<uint8_t> Values;  // in hand; none: a throw is due
  bool AutoComputer;
  bool AutoHuman;
  bool Automatic;
};

void PrintTo(const AutomaticCase& c, std::ostream* out) { *out << c.Name; }

class NextStep : public Turn, public testing::WithParamInterface<AutomaticCase> {};

TEST_P(NextStep, IsAutomaticOnlyWhenTheTimerMayMakeIt) {
  const AutomaticCase& c = GetParam();
  NewGame({c.Type, C, N, N});
  PutAll(R, {53, Centre, Centre, Yard});  // a 5 moves nothing, a 2 or a 3 one counter
  Game.AutoThrow[R] = c.AutoThrow;
  if (!c.Values.empty()) {
    SetHand(c.Values);
    // Without this a throw would still be due, and the row would test throwing instead of moving
    // or passing.
    Dice::CancelThrows(Game);
  }
  EXPECT_EQ(NextStepIsAutomatic(Game, c.AutoComputer, c.AutoHuman), c.Automatic);
}

// A due throw looks at AutoThrow alone, so ThrowForOthers stays manual with both options on. With
// values in hand a computer depends on AutoComputer, while a human needs AutoThrow first and then
// either no move, as with the 5, or exactly one together with AutoHuman. The hand of 2 and 3
// offers 55 and 56, a choice left to the player.
INSTANTIATE_TEST_SUITE_P(
    Turn, NextStep,
    testing::Values(AutomaticCase{"ThrowForAutomaticThrower", H, 1, {}, false, false, true},
                    AutomaticCase{"ThrowForOthers", C, 0, {}, true, true, false},
                    AutomaticCase{"ComputerWithAutomation", C, 0, {4}, true, false, true},
                    AutomaticCase{"ComputerWithoutAutomation", C, 1, {4}, false, false, false},
                    AutomaticCase{"HumanWithNoMovePasses", H, 1, {5}, false, false, true},
                    AutomaticCase{"HumanWithOneMoveAndAutoHuman", H, 1, {2}, false, true, true},
                    AutomaticCase{"HumanWithOneMoveWithoutAutoHuman", H, 1, {2}, false, false, false},
                    AutomaticCase{"HumanWithSeveralMoves", H, 1, {2, 3}, true, true, false},
                    AutomaticCase{"HumanNotThrownAutomatically", H, 0, {5}, true, true, false}),
    [](const testing::TestParamInfo<AutomaticCase>& info) { return info.param.Name; });

}  // namespace
