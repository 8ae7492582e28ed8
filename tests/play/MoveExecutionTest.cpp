// Moves carried out: the human's framing and destination clicks, captures
// with their bonus throw and kill counts, the colour split of a mixed
// double-mode stack, and the computer's show-then-make steps.
#include "PlayFixture.h"

#include "platform/Display.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace playtest;
using namespace Interface;
using Pegs::HighlightPos;
using Pegs::NoPosition;

class MoveExecution : public PlayFixture {
 protected:
  // Red (human) to move against Green, with these values in hand.
  void RedToMove(std::initializer_list<uint8_t> values, std::array<uint8_t, 4> types = {H, C, N, N}) {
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

TEST_P(Framing, OnlyASquareWithOwnCountersIsFramed) {
  RedToMove({6});
  PutAll(R, {Yard, Yard, 20, Centre});
  PutAll(G, {30, Yard, Yard, Yard});
  Click(GetParam().Clicked);
  EXPECT_EQ(HighlightPos, GetParam().Framed);
  EXPECT_EQ(Dice::ThrowsInHand->Count, 1) << "framing spends nothing";
}

INSTANTIATE_TEST_SUITE_P(MoveExecution, Framing,
                         testing::Values(FrameCase{"EmptySquare", 25, NoPosition},
                                         FrameCase{"OpponentsSquare", 30, NoPosition},
                                         FrameCase{"OpponentsYard", Pegs::YardPosition(G), NoPosition},
                                         FrameCase{"OwnYard", Pegs::YardPosition(R), Pegs::YardPosition(R)},
                                         FrameCase{"OwnTrackSquare", 20, 20},
                                         FrameCase{"CentreIsNeverFramed", Centre, NoPosition}),
                         [](const testing::TestParamInfo<FrameCase>& info) { return info.param.Name; });

TEST_F(MoveExecution, FramedSquareIsReleasedByClickingItAndKeptOnAnImpossibleDestination) {
  RedToMove({6, 3});
  PutAll(R, {Yard, Yard, Yard, 20});
  Click(Pegs::YardPosition(R));
  Click(30);  // no rule allows it
  EXPECT_EQ(HighlightPos, Pegs::YardPosition(R));
  EXPECT_EQ(HandValues(), (std::vector<int>{6, 3}));
  Click(Pegs::YardPosition(R));
  EXPECT_EQ(HighlightPos, NoPosition);
}

TEST_F(MoveExecution, YardExitThenTheLastValueEndsTheTurn) {
  RedToMove({6, 3});
  PutAll(R, {Yard, Yard, Yard, Yard});
  Click(Pegs::YardPosition(R));
  Click(Pegs::StartSquare(R));
  EXPECT_EQ(At(R, 0), Pegs::StartSquare(R));
  EXPECT_EQ(HighlightPos, NoPosition);
  EXPECT_EQ(HandValues(), std::vector<int>{3});
  EXPECT_FALSE(NoMoveYet);

  Click(8);
  Click(11);
  EXPECT_EQ(At(R, 0), 11);
  EXPECT_EQ(Pegs::CurrentColor, G) << "the values are used up";
  EXPECT_EQ(Dice::ThrowsPending, 1);
}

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
  Settings.GameType = c.GameType;
  if (c.TeamWith != R) Pegs::SetTeam(R, c.TeamWith);
  RedToMove({5}, {H, C, H, C});
  PutAll(G, {Yard, Yard, Yard, Yard});
  for (size_t k = 0; k < c.Green.size(); ++k) Put(G, static_cast<int16_t>(k), c.Green[k]);
  for (size_t k = 0; k < c.Movers.size(); ++k) Put(R, static_cast<int16_t>(k), c.Movers[k]);
  Moves::KillCount = {};

  Pegs::Peg* second = c.Movers.size() > 1 ? Pegs::PegTable[1] : nullptr;
  MakeMove(c.Green.empty() ? 20 : c.Green[0], Pegs::PegTable[0], second);

  for (size_t k = 0; k < c.GreenAfter.size(); ++k) {
    const int16_t expected = c.GreenAfter[k] == Yard ? Pegs::YardPosition(G) : c.GreenAfter[k];
    EXPECT_EQ(At(G, static_cast<int16_t>(k)), expected) << "Green counter " << k;
  }
  EXPECT_EQ(Dice::ThrowsPending, c.Bonus ? 1 : 0);
  EXPECT_EQ(Moves::KillCount, c.Kills);
  EXPECT_FALSE(NoMoveYet);
}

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

TEST_F(MoveExecution, NoBonusThrowForACaptureWithoutItsRule) {
  Settings.ExtraThrows = 1 | 4;
  RedToMove({4});
  PutAll(R, {16, Yard, Yard, Yard});
  PutAll(G, {20, Yard, Yard, Yard});
  Click(16);
  Click(20);
  EXPECT_EQ(At(G, 0), Pegs::YardPosition(G));
  EXPECT_EQ(Pegs::CurrentColor, G) << "no throw due: the turn passes";
}

TEST_F(MoveExecution, EliminatingTheLastCounterPutsTheColourIntoTheWinnersPanel) {
  Settings.GameType = 2;
  RedToMove({4, 2}, {H, C, C, N});
  PutAll(R, {16, Yard, Yard, Yard});
  PutAll(G, {20, Off, Off, Centre});
  Click(16);
  Click(20);
  EXPECT_EQ(At(G, 0), Off);
  EXPECT_EQ(WinnerCount, 1);
  EXPECT_EQ(Winners[0], G);
  EXPECT_EQ(Pegs::PlayerTypes[G], N);
  EXPECT_TRUE(GameInProgress);
  EXPECT_EQ(Dice::ThrowsPending, 1) << "the capture's bonus throw";
  EXPECT_EQ(Pegs::CurrentColor, R) << "Red throws again before using the 2";
}

TEST_F(MoveExecution, ArrivingAtTheCentreGrantsAThrow) {
  RedToMove({1, 3});
  PutAll(R, {56, Yard, Yard, Yard});
  Click(56);
  Click(Centre);
  EXPECT_EQ(At(R, 0), Centre);
  EXPECT_EQ(Dice::ThrowsPending, 1);
  EXPECT_EQ(HandValues(), std::vector<int>{3});
}

// Red and Yellow played by one person against Green and Blue.
class DoubleModeMove : public MoveExecution {
 protected:
  void SetUp() override {
    MoveExecution::SetUp();
    Pegs::DoubleMode = 1;
    Pegs::SetTeam(R, Y);
  }

  // Shows nothing but records how the dialog was filled, then answers.
  void Answer(platform::TModalResult result, int clickSecondUp = 0) {
    Scripted.Driver = [this, result, clickSecondUp](platform::TDialog&) {
      shown = {WhichColors->CountToMove, WhichColors->UpDown1->Position(), WhichColors->UpDown2->Position()};
      for (int i = 0; i < clickSecondUp; ++i) WhichColors->UpDown2->Click(platform::TUpDown::Button::Up);
      return result;
    };
  }

  std::vector<int> shown;  // CountToMove and the two proposed numbers
};

TEST_F(DoubleModeMove, MixedStackAsksWhichColourMovesAndShowsBothCounters) {
  NewGame({H, C, H, C});
  Hand({3});
  PutAll(R, {20, Yard, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  Answer(platform::TModalResult::Ok, 1);
  Click(20);
  Click(23);
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(At(R, 0), 20);
  EXPECT_EQ(At(Y, 0), 23) << "the partner's counter was chosen";
  const QImage red = Pegs::PegTable[4 * R]->Picture();
  const QImage yellow = Pegs::PegTable[4 * Y]->Picture();
  EXPECT_EQ(WhichColors->Image1->Picture().pixelColor(11, 11), red.pixelColor(11, 11));
  EXPECT_EQ(WhichColors->Image2->Picture().pixelColor(11, 11), yellow.pixelColor(11, 11));
}

// On a dense screen the dialog shows each counter from its twice-size
// picture, not the small one stretched.
class DenseDoubleModeMove : public DoubleModeMove {
 protected:
  void SetUp() override {
    platform::SetPictureScale(2);
    DoubleModeMove::SetUp();
  }
  void TearDown() override {
    DoubleModeMove::TearDown();
    platform::SetPictureScale(0);
  }
};

TEST_F(DenseDoubleModeMove, SplitDialogShowsTheCountersTwins) {
  NewGame({H, C, H, C});
  Hand({3});
  PutAll(R, {20, Yard, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  Answer(platform::TModalResult::Ok);
  Click(20);
  Click(23);
  ASSERT_EQ(shown, (std::vector<int>{1, 1, 0}));
  const std::pair<platform::TImage*, int16_t> rows[] = {{WhichColors->Image1, R}, {WhichColors->Image2, Y}};
  for (const auto& [image, colour] : rows) {
    SCOPED_TRACE(colour);
    const QImage twin = Pegs::PegTable[4 * colour]->SharpPicture().convertToFormat(QImage::Format_RGB32);
    const QImage shown2x = image->SharpPicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(twin.isNull());
    ASSERT_EQ(shown2x.size(), twin.size());
    int differing = 0;
    for (int y = 0; y < twin.height(); ++y) {
      for (int x = 0; x < twin.width(); ++x) differing += shown2x.pixel(x, y) != twin.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(DoubleModeMove, CancelledSplitDropsTheFrameAndMovesNothing) {
  NewGame({H, C, H, C});
  Hand({4});
  PutAll(R, {20, 20, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  Answer(platform::TModalResult::Cancel);
  Click(20);
  Click(22);
  EXPECT_EQ(shown, (std::vector<int>{2, 2, 0}));
  EXPECT_EQ(HighlightPos, NoPosition);
  EXPECT_EQ(HandValues(), std::vector<int>{4});
  for (int16_t k : {0, 1}) EXPECT_EQ(At(R, k), 20);
}

TEST_F(DoubleModeMove, OneOfEachMovesTogetherWithoutAsking) {
  NewGame({H, C, H, C});
  Hand({4});
  PutAll(R, {20, Yard, Yard, Yard});
  PutAll(Y, {20, Yard, Yard, Yard});
  Click(20);
  Click(22);
  EXPECT_EQ(Scripted.ModalsShown.size(), 0u);
  EXPECT_EQ(At(R, 0), 22);
  EXPECT_EQ(At(Y, 0), 22);
}

TEST_F(DoubleModeMove, OnlyTheColourWhoseTurnOffLiesAheadTurnsHome) {
  NewGame({H, C, H, C});
  Hand({3});
  PutAll(R, {5, Yard, Yard, Yard});
  PutAll(Y, {5, Yard, Yard, Yard});
  Click(5);
  Click(Pegs::HomeCell(R, 1));
  EXPECT_EQ(Scripted.ModalsShown.size(), 0u);
  EXPECT_EQ(At(R, 0), Pegs::HomeCell(R, 1));
  EXPECT_EQ(At(Y, 0), 5);
}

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
  ChosenMove = {20, to, GetParam().NumPegs, GetParam().Which, 0};
  Pegs::SetHighlight(20);
  EXPECT_TRUE(ComputerStep(20));
  EXPECT_EQ((std::array<int16_t, 3>{At(R, 0), At(R, 1), At(Y, 0)}), GetParam().After);
  EXPECT_EQ(At(Y, 1), GetParam().Which == 1 && GetParam().NumPegs == 2 ? 22 : 20);
  EXPECT_EQ(HighlightPos, NoPosition);
}

INSTANTIATE_TEST_SUITE_P(MoveExecution, ComputerMakes,
                         testing::Values(ChosenCase{0, 1, {24, 20, 20}}, ChosenCase{1, 1, {20, 20, 24}},
                                         ChosenCase{0, 2, {22, 22, 20}}, ChosenCase{1, 2, {20, 20, 22}},
                                         ChosenCase{2, 2, {22, 20, 22}}));

TEST_F(MoveExecution, ComputerShowsItsMoveInOneStepAndMakesItInTheNext) {
  NewGame({C, H, N, N});
  Hand({3, 6});
  PutAll(R, {30, Yard, Yard, Yard});
  Step();
  ASSERT_NE(HighlightPos, NoPosition);
  EXPECT_EQ(HighlightPos, ChosenMove.From);
  const Dice::MovesList& hand = *Dice::ThrowsInHand;
  const int16_t value = hand.Values[hand.Selected];
  EXPECT_TRUE(Moves::IsMovePossible(ChosenMove.From, ChosenMove.To, static_cast<uint8_t>(value), 1, R));

  Step();
  EXPECT_EQ(HighlightPos, NoPosition);
  EXPECT_EQ(Pegs::CountAt(ChosenMove.To, R), 1);
  EXPECT_EQ(hand.Count, 1);
  EXPECT_NE(hand.Values[0], value);
}

}  // namespace
