// Moves carried out: the human's framing and destination clicks, captures
// with their bonus throw and kill counts, the colour split of a mixed
// double-mode stack, and the computer's show-then-make steps.
#include "play/MoveExecution.h"
#include "rules/Moves.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using namespace gametest;
using namespace Interface;
using Pegs::NoPosition;

// Runs moves against a fixed game state. Most tests set up a hand and counters, send clicks or
// computer steps through the fixture, then read the resulting state and the StepReport. The seed
// is fixed, so anything drawn from the dice is the same on every run.
class MoveExecution : public GameFixture {
 protected:
  MoveExecution() { Dice::SeedRandom(Game, 1); }

  // Red (human) to move against Green, with these values in hand.
  void RedToMove(std::initializer_list<uint8_t> values, std::array<uint8_t, 4> types = {H, C, N, N}) {
    // Rules and teams are set on Game before this call, and counters are placed after it. The
    // unused seats default to not playing, so the turn can pass only between Red and Green.
    NewGame(types);
    Hand(values);
  }
};

struct FrameCase {
  const char* Name;
  int16_t Clicked;
  int16_t Framed;  // what HighlightPos shows afterwards
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.Name; }

class Framing : public MoveExecution, public testing::WithParamInterface<FrameCase> {};

// Red has counters in its yard, on 20 and at the centre, and Green has them on 30 and in its yard.
// The Green cases are therefore refused because of colour, not because the square is empty, and
// the centre is refused although Red has a counter there.
TEST_P(Framing, OnlyASquareWithOwnCountersIsFramed) {
  RedToMove({6});
  PutAll(R, {Yard, Yard, 20, Centre});
  PutAll(G, {30, Yard, Yard, Yard});
  Click(GetParam().Clicked);
  EXPECT_EQ(Game.HighlightPos, GetParam().Framed);
  EXPECT_EQ(Game.ThrowsInHand.Count, 1) << "framing spends nothing";
}

INSTANTIATE_TEST_SUITE_P(MoveExecution, Framing,
                         testing::Values(FrameCase{"EmptySquare", 25, NoPosition},
                                         FrameCase{"OpponentsSquare", 30, NoPosition},
                                         FrameCase{"OpponentsYard", Pegs::YardPosition(G), NoPosition},
                                         FrameCase{"OwnYard", Pegs::YardPosition(R), Pegs::YardPosition(R)},
                                         FrameCase{"OwnTrackSquare", 20, 20},
                                         FrameCase{"CentreIsNeverFramed", Centre, NoPosition},
                                         FrameCase{"NoSquare", NoPosition, NoPosition}),
                         [](const testing::TestParamInfo<FrameCase>& info) { return info.param.Name; });

// A click on the framed square itself releases it, while a destination that fails leaves both the
// frame and the hand alone, so the player can try another destination without framing again.
TEST_F(MoveExecution, FramedSquareIsReleasedByClickingItAndKeptOnAnImpossibleDestination) {
  RedToMove({6, 3});
  PutAll(R, {Yard, Yard, Yard, 20});
  Click(Pegs::YardPosition(R));
  Click(30);  // no rule allows it
  EXPECT_EQ(Game.HighlightPos, Pegs::YardPosition(R));
  EXPECT_EQ(HandValues(), (std::vector<int>{6, 3}));
  Click(Pegs::YardPosition(R));
  EXPECT_EQ(Game.HighlightPos, NoPosition);
}

TEST_F(MoveExecution, YardExitThenTheLastValueEndsTheTurn) {
  RedToMove({6, 3});
  PutAll(R, {Yard, Yard, Yard, Yard});
  Click(Pegs::YardPosition(R));
  const StepReport exit = Click(Pegs::StartSquare(R));
  EXPECT_EQ(At(R, 0), Pegs::StartSquare(R));
  // Counters are numbered 4 * colour + index over the whole board, so Red's first is 0 and Green's
  // first would be 4.
  EXPECT_EQ(exit.Moved[0].Counter, 4 * R);
  EXPECT_EQ(exit.Moved[0].From, Pegs::YardPosition(R));
  EXPECT_EQ(exit.Moved[0].To, Pegs::StartSquare(R));
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  EXPECT_EQ(HandValues(), std::vector<int>{3});
  EXPECT_FALSE(Game.NoMoveYet);

  // The counter now stands on Red's start square, 8, and the remaining 3 takes it to 11. That
  // empties the hand with no throw due, so Green is next with one throw pending.
  Click(8);
  Click(11);
  EXPECT_EQ(At(R, 0), 11);
  EXPECT_EQ(Game.CurrentColor, G) << "the values are used up";
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
}

// The destination clicked decides how many counters move. With a 4 in hand and two counters on 10,
// square 12 is half the value and takes both, while 14 is the full value and takes only counter 0.
struct StackCase {
  int16_t Destination;
  std::array<int16_t, 2> Counters;  // where Red's two counters end
};

class Stack : public MoveExecution, public testing::WithParamInterface<StackCase> {};

TEST_P(Stack, HalfTheValueMovesBothCountersTheFullValueOne) {
  RedToMove({4, 1});
  PutAll(R, {10, 10, Yard, Yard});
  Click(10);
  Click(GetParam().Destination);
  EXPECT_EQ(At(R, 0), GetParam().Counters[0]);
  EXPECT_EQ(At(R, 1), GetParam().Counters[1]);
  // Either way the 4 is spent once. The spare 1 keeps the hand from running out, so the turn does
  // not pass.
  EXPECT_EQ(HandValues(), std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(MoveExecution, Stack,
                         testing::Values(StackCase{12, {12, 12}}, StackCase{14, {14, 10}}));

struct CaptureCase {
  const char* Name;
  int8_t GameType;
  int16_t TeamWith;                    // Red's partner, or R for no teams
  std::vector<int16_t> Green;          // Green's counters on the board, from index 0
  std::vector<int16_t> Movers;         // Red's counters moving together onto 20
  std::vector<int16_t> GreenAfter;     // where Green's counters are then
  bool Bonus;
  std::array<int16_t, 4> Kills;
};

void PrintTo(const CaptureCase& c, std::ostream* out) { *out << c.Name; }

class Capture : public MoveExecution, public testing::WithParamInterface<CaptureCase> {};

TEST_P(Capture, TakesOnlyWhatItMatches) {
  const CaptureCase& c = GetParam();
  Game.Rules.GameType = c.GameType;
  if (c.TeamWith != R) Game.TeamType = Pegs::TeamOf(R, c.TeamWith);
  RedToMove({5}, {H, C, H, C});
  // Green counters that the case does not list stay in the yard, so even the elimination case
  // leaves Green with counters in play.
  PutAll(G, {Yard, Yard, Yard, Yard});
  for (size_t k = 0; k < c.Green.size(); ++k) Put(G, static_cast<int16_t>(k), c.Green[k]);
  for (size_t k = 0; k < c.Movers.size(); ++k) Put(R, static_cast<int16_t>(k), c.Movers[k]);
  // Counting starts from zero here, so Kills is exactly what this one move adds.
  Game.KillCount = {};

  StepReport report;
  // MakeMove is called directly, without framing or clicks, and the destination is the square of
  // Green's first counter: 20, or 21 for the star. The second counter is -1 when one moves alone.
  MakeMove(Game, c.Green.empty() ? 20 : c.Green[0], 4 * R, c.Movers.size() > 1 ? 4 * R + 1 : -1, report);

  int captured = 0;
  for (size_t k = 0; k < c.GreenAfter.size(); ++k) {
    // Yard is only the fixture's shorthand, while At returns the real position, so it has to be
    // translated before comparing. Off is already a real position.
    const int16_t expected = c.GreenAfter[k] == Yard ? Pegs::YardPosition(G) : c.GreenAfter[k];
    EXPECT_EQ(At(G, static_cast<int16_t>(k)), expected) << "Green counter " << k;
    captured += expected != c.Green[k];
  }
  // Captured slots fill from the front and an unused one has a negative Counter. One capture fills
  // only the first, and a captured double fills both.
  EXPECT_EQ(report.Captured[0].Counter >= 0, captured > 0);
  EXPECT_EQ(report.Captured[1].Counter >= 0, captured > 1);
  EXPECT_EQ(Game.Die.ThrowsPending, c.Bonus ? 1 : 0);
  EXPECT_EQ(Game.KillCount, c.Kills);
  EXPECT_FALSE(Game.NoMoveYet);
}

// Kills is indexed by colour. A captured double sends two counters home but adds one kill, and
// with Yellow as partner the same kill is credited to both, giving {1, 0, 1, 0}.
INSTANTIATE_TEST_SUITE_P(
    MoveExecution, Capture,
    testing::Values(
        CaptureCase{"LoneCounterToItsYard", 1, R, {20}, {16}, {Yard}, true, {1, 0, 0, 0}},
        CaptureCase{"EliminationTakesItOffTheBoard", 2, R, {20}, {16}, {Off}, true, {1, 0, 0, 0}},
        CaptureCase{"SingleCannotTakeADouble", 1, R, {20, 20}, {16}, {20, 20}, false, {0, 0, 0, 0}},
        CaptureCase{"DoubleTakesADoubleAndCountsOnce", 1, R, {20, 20}, {18, 18}, {Yard, Yard}, true, {1, 0, 0, 0}},
        CaptureCase{"NothingOnAStar", 1, R, {21}, {16}, {21}, false, {0, 0, 0, 0}},
        CaptureCase{"TeamMateCountsTheKillToo", 1, Y, {20}, {16}, {Yard}, true, {1, 0, 1, 0}}),
    [](const testing::TestParamInfo<CaptureCase>& info) { return info.param.Name; });

// ExtraThrows is a bit mask, and 1 | 4 leaves out the bonus for a capture. The single 4 is used up
// going from 16 to 20, so Red has neither a value nor a throw left and Green's turn begins.
TEST_F(MoveExecution, NoBonusThrowForACaptureWithoutItsRule) {
  Game.Rules.ExtraThrows = 1 | 4;
  RedToMove({4});
  PutAll(R, {16, Yard, Yard, Yard});
  PutAll(G, {20, Yard, Yard, Yard});
  Click(16);
  Click(20);
  EXPECT_EQ(At(G, 0), Pegs::YardPosition(G));
  EXPECT_EQ(Game.CurrentColor, G) << "no throw due: the turn passes";
}

// Green's other counters are already off the board or at the centre, so losing the one on 20
// leaves it nothing to move. It takes the first winner slot and stops playing, but the game goes
// on because Red and Yellow remain. Finished holds one bit per colour, so Green alone gives 2.
TEST_F(MoveExecution, EliminatingTheLastCounterPutsTheColourIntoTheStandings) {
  Game.Rules.GameType = 2;
  RedToMove({4, 2}, {H, C, C, N});
  PutAll(R, {16, Yard, Yard, Yard});
  PutAll(G, {20, Off, Off, Centre});
  Click(16);
  const StepReport report = Click(20);
  EXPECT_EQ(At(G, 0), Off);
  EXPECT_EQ(report.Finished, 1u << G);
  EXPECT_EQ(Game.WinnerCount, 1);
  EXPECT_EQ(Game.Winners[0], G);
  EXPECT_EQ(Game.PlayerTypes[G], N);
  EXPECT_TRUE(Game.GameInProgress);
  EXPECT_EQ(Game.Die.ThrowsPending, 1) << "the capture's bonus throw";
  EXPECT_EQ(Game.CurrentColor, R) << "Red throws again before using the 2";
}

// Square 56 is one step short of the centre, so the 1 completes the trip. The 3 stays in hand
// alongside the granted throw.
TEST_F(MoveExecution, ArrivingAtTheCentreGrantsAThrow) {
  RedToMove({1, 3});
  PutAll(R, {56, Yard, Yard, Yard});
  Click(56);
  Click(Centre);
  EXPECT_EQ(At(R, 0), Centre);
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
  EXPECT_EQ(HandValues(), std::vector<int>{3});
}

// Red and Yellow played by one person against Green and Blue. The split
// question names how many counters the move takes and how many of each colour
// stand on the framed square.
class DoubleModeMove : public MoveExecution {
 protected:
  // Both settings are made in the constructor, so they are in place before each test calls
  // NewGame.
  DoubleModeMove() {
    Game.DoubleMode = 1;
    Game.TeamType = Pegs::TeamOf(R, Y);
  }

  // The order is counters to move, most of the mover's own, most of the partner's. {2, 2, 1} means
  // two counters move, chosen from two Red and one Yellow.
  static std::vector<int> Asked(const SplitQuestion& q) { return {q.CountToMove, q.MaxOwn, q.MaxPartner}; }
};

TEST_F(DoubleModeMove, MixedStackAsksWhichColourMoves) {
  NewGame({H, C, H, C});
  Hand({3});
  PutAll(R, {20, Yard, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  // The answer must be queued before the click that raises the question. It gives own counters
  // first, then the partner's, so {0, 1} moves Yellow's.
  SplitAnswers = {std::array<int32_t, 2>{0, 1}};
  Click(20);
  Click(23);
  ASSERT_EQ(SplitQuestions.size(), 1u);
  EXPECT_EQ(Asked(SplitQuestions[0]), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(At(R, 0), 20);
  EXPECT_EQ(At(Y, 0), 23) << "the partner's counter was chosen";
}

TEST_F(DoubleModeMove, CancelledSplitDropsTheFrameAndMovesNothing) {
  NewGame({H, C, H, C});
  Hand({4});
  PutAll(R, {20, 20, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  Click(20);
  // This copy is taken after framing, so the comparison at the end covers only what the cancelled
  // move did to the counters.
  const GameState framed = Game;
  const StepReport report = Click(22);  // no answer: cancelled
  ASSERT_EQ(SplitQuestions.size(), 1u);
  EXPECT_EQ(Asked(SplitQuestions[0]), (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  EXPECT_EQ(HandValues(), std::vector<int>{4});
  for (int16_t k : {0, 1}) EXPECT_EQ(At(R, k), 20);
  EXPECT_FALSE(report.MovedAny());
  EXPECT_EQ(Game.Counters, framed.Counters);
}

TEST_F(DoubleModeMove, AnswerOfTwoOfOneColourMovesThemTogether) {
  NewGame({H, C, H, C});
  Hand({4});
  PutAll(R, {20, 20, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  SplitAnswers = {std::array<int32_t, 2>{2, 0}};
  Click(20);
  Click(22);
  EXPECT_EQ(At(R, 0), 22);
  EXPECT_EQ(At(R, 1), 22);
  EXPECT_EQ(At(Y, 0), 20);
}

// From 20 to 22 is half of the 4, so two counters must move. With only one of each colour on the
// square there is a single way to split them, and no question is needed.
TEST_F(DoubleModeMove, OneOfEachMovesTogetherWithoutAsking) {
  NewGame({H, C, H, C});
  Hand({4});
  PutAll(R, {20, Yard, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  Click(20);
  Click(22);
  EXPECT_TRUE(SplitQuestions.empty());
  EXPECT_EQ(At(R, 0), 22);
  EXPECT_EQ(At(Y, 0), 22);
}

// Three steps from 5 lead into Red's home cells, which Yellow cannot enter. Only Red's counter
// qualifies, so the mixed stack raises no question.
TEST_F(DoubleModeMove, OnlyTheColourWhoseTurnOffLiesAheadTurnsHome) {
  NewGame({H, C, H, C});
  Hand({3});
  PutAll(R, {5, Yard, Yard, Yard});
  PutAll(Y, {5, Yard, Yard, Yard});
  Click(5);
  Click(Pegs::HomeCell(R, 1));
  EXPECT_TRUE(SplitQuestions.empty());
  EXPECT_EQ(At(R, 0), Pegs::HomeCell(R, 1));
  EXPECT_EQ(At(Y, 0), 5);
}

// Which selects the colour: 0 for the mover's own counters, 1 for the partner's, 2 for one of
// each. NumPegs sets the distance, as one counter goes the full 4 to 24 and two go half of it to
// 22.
struct ChosenCase {
  uint8_t Which;
  int16_t NumPegs;
  std::array<int16_t, 3> After;  // Red 0, Red 1, Yellow 0
};

class ComputerMakes : public DoubleModeMove, public testing::WithParamInterface<ChosenCase> {};

TEST_P(ComputerMakes, TheCountersTheChosenMoveNames) {
  NewGame({C, H, C, H});
  Hand({4});
  PutAll(R, {20, 20, Yard, Yard});
  PutAll(Y, {20, 20, Yard, Yard});
  const int16_t to = GetParam().NumPegs == 2 ? 22 : 24;
  Game.ChosenMove = {20, to, GetParam().NumPegs, GetParam().Which, 0};
  // Framing the origin by hand stands in for the showing step, so this ComputerStep call goes
  // straight to making the chosen move.
  Game.HighlightPos = 20;
  StepReport report;
  EXPECT_TRUE(ComputerStep(Game, 20, Options, report));
  EXPECT_EQ((std::array<int16_t, 3>{At(R, 0), At(R, 1), At(Y, 0)}), GetParam().After);
  // Yellow's second counter moves only when both of the partner's counters are chosen; in the
  // one-of-each case just its first goes.
  EXPECT_EQ(At(Y, 1), GetParam().Which == 1 && GetParam().NumPegs == 2 ? 22 : 20);
  EXPECT_EQ(Game.HighlightPos, NoPosition);
}

INSTANTIATE_TEST_SUITE_P(MoveExecution, ComputerMakes,
                         testing::Values(ChosenCase{0, 1, {24, 20, 20}}, ChosenCase{1, 1, {20, 20, 24}},
                                         ChosenCase{0, 2, {22, 22, 20}}, ChosenCase{1, 2, {20, 20, 22}},
                                         ChosenCase{2, 2, {22, 20, 22}}));

TEST_F(MoveExecution, ComputerShowsItsMoveInOneStepAndMakesItInTheNext) {
  NewGame({C, H, N, N});
  Hand({3, 6});
  PutAll(R, {30, Yard, Yard, Yard});
  const StepReport shown = Step();
  EXPECT_FALSE(shown.MovedAny());
  ASSERT_NE(Game.HighlightPos, NoPosition);
  EXPECT_EQ(Game.HighlightPos, Game.ChosenMove.From);
  const MovesList& hand = Game.ThrowsInHand;
  // The value is copied before the second step because hand refers to the live throws list, from
  // which the move removes it. The legality check also has to come first, while the counter is
  // still at its origin.
  const uint8_t value = Dice::SelectedValue(hand);
  EXPECT_TRUE(Moves::IsMovePossible(Game, Game.ChosenMove.From, Game.ChosenMove.To, value, 1, R));

  const StepReport made = Step();
  EXPECT_TRUE(made.MovedAny());
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  EXPECT_EQ(Game.Counters.CountAt(Game.ChosenMove.To, R), 1);
  EXPECT_EQ(hand.Count, 1);
  // The hand held two different values, 3 and 6, so whichever the computer played, the one left
  // must differ from it.
  EXPECT_NE(hand.Values[0], value);
}

}  // namespace
