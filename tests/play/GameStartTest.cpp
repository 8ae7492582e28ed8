// Setting a game up (new or resumed), the standings as colours leave play,
// the rows of the winners panel, and the end of the game.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace gametest;
using namespace Interface;
using Pegs::HomePosition;
using Pegs::NoPosition;

class GameStartTest : public GameFixture {
 protected:
  GameStartTest() { Dice::SeedRandom(Game, 1); }

  // The colour leaves play with this many counters at the centre and none
  // left on the board (how an elimination game knocks it out).
  void FinishWith(int16_t colour, int16_t home) {
    // The counters are placed before PlayerFinished because an elimination game ranks by how many
    // are home. With home 2, counters 0 and 1 go to the centre, 2 and 3 off the board.
    for (int16_t k = 0; k < 4; ++k) Put(colour, k, k < home ? HomePosition : NoPosition);
    PlayerFinished(Game, colour);
  }

  // Entries of Winners past WinnerCount are no standings, so they are cut off here.
  std::vector<int> Standings() const { return {Game.Winners.begin(), Game.Winners.begin() + Game.WinnerCount}; }
  // Which colour each of the four rows of the winners panel shows, -1 for an empty row.
  std::vector<int> RowColours(bool smart) const {
    const std::array<int16_t, 4> rows = WinnerRows(Game, smart);
    return {rows.begin(), rows.end()};
  }
};

// Where a counter of a playing colour starts: off the board, on the start
// square or in the yard.
enum Start { OffBoard, OnStart, InYard };

struct PlacementCase {
  int16_t TotalPegs;
  int16_t PegsOnStart;
  std::array<Start, 4> Counters;  // by counter index
};

class PlacementTest : public GameStartTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, UsesTheHighestCountersAndStartsTheFirstOnesOnTheStartSquare) {
  Game.Rules.TotalPegs = GetParam().TotalPegs;
  Game.Rules.PegsOnStart = GetParam().PegsOnStart;
  Put(B, 3, 5);  // left over from an earlier game
  // Nonzero in each place, so that the zeros checked at the end must come from the setup.
  Game.KillCount = {2, 1, 3, 4};

  NewGame({H, C, H, N});

  for (int16_t c = R; c <= Y; ++c) {
    for (int16_t k = 0; k < 4; ++k) {
      const Start start = GetParam().Counters[static_cast<size_t>(k)];
      const int16_t expected = start == OffBoard  ? NoPosition
                               : start == OnStart ? Pegs::StartSquare(c)
                                                  : Pegs::YardPosition(c);
      EXPECT_EQ(At(c, k), expected) << "colour " << c << " counter " << k;
    }
  }
  for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(At(B, k), NoPosition) << "Blue does not play";
  EXPECT_EQ(Game.KillCount, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

// With TotalPegs 2 and PegsOnStart 1, counters 4 - 2 = 2 and 3 play: 2 starts on the start square
// and 3 waits in the yard. With 3 and 2, counters 1 to 3 play, and 1 and 2 get the start square.
INSTANTIATE_TEST_SUITE_P(GameStart, PlacementTest,
                         testing::Values(PlacementCase{2, 1, {OffBoard, OffBoard, OnStart, InYard}},
                                         PlacementCase{4, 0, {InYard, InYard, InYard, InYard}},
                                         PlacementCase{4, 4, {OnStart, OnStart, OnStart, OnStart}},
                                         PlacementCase{3, 2, {OffBoard, OnStart, OnStart, InYard}},
                                         PlacementCase{1, 1, {OffBoard, OffBoard, OffBoard, OnStart}}));

TEST_F(GameStartTest, NewGameStartsWithTheFirstColourInPlayAndAFreshThrow) {
  Game.PlayerCount = 3;
  Game.WinnerCount = 2;
  Game.CurrentColor = B;
  Game.HighlightPos = 20;
  Game.Die.Face = 3;
  Dice::Add(Game, 4);
  const uint64_t generator = Game.Die.Random;

  Game.PlayerTypes = {N, H, C, H};
  SetupGame(Game, false, /*autoCheckHuman=*/true, /*autoCheckComputer=*/false);

  EXPECT_EQ(Game.CurrentColor, G);
  // Only the human colours, 1 and 3, get the flag; the empty seat 0 and the computer stay at 0.
  EXPECT_EQ(Game.AutoThrow, (std::array<uint8_t, 4>{0, 1, 0, 1}));
  EXPECT_EQ(Game.PlayerCount, 3);
  EXPECT_EQ(Game.WinnerCount, 0);
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  EXPECT_EQ(Game.ThrowsInHand.Count, 0);
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled(Game));
  EXPECT_EQ(Game.Die.Face, 6);
  EXPECT_TRUE(Game.GameInProgress);
  EXPECT_TRUE(Game.NoMoveYet);
  EXPECT_EQ(Game.Die.Random, generator) << "the generator runs on from game to game";

  Game.PlayerTypes = {C, H, N, N};
  SetupGame(Game, false, /*autoCheckHuman=*/false, /*autoCheckComputer=*/true);
  EXPECT_EQ(Game.CurrentColor, R);
  EXPECT_EQ(Game.AutoThrow, (std::array<uint8_t, 4>{1, 0, 0, 0}));
}

struct PlacesCase {
  std::array<uint8_t, 4> Types;
  uint8_t DoubleMode;
  int16_t Places;
};

class PlacesTest : public GameStartTest, public testing::WithParamInterface<PlacesCase> {};

TEST_P(PlacesTest, OnePlacePerColourOrPair) {
  Game.DoubleMode = GetParam().DoubleMode;
  if (Game.DoubleMode) Game.TeamType = Pegs::TeamOf(R, Y);

  NewGame(GetParam().Types);

  // PlayerCount is the number of places to be won, not of colours: four colours in double mode
  // make two pairs and so 2.
  EXPECT_EQ(Game.PlayerCount, GetParam().Places);
  // Nobody has finished, and with more than one place open the smart list has nothing certain to
  // show.
  EXPECT_EQ(RowColours(true), (std::vector<int>{-1, -1, -1, -1}));
}

INSTANTIATE_TEST_SUITE_P(GameStart, PlacesTest,
                         testing::Values(PlacesCase{{H, C, H, C}, 0, 4}, PlacesCase{{H, N, C, N}, 0, 2},
                                         PlacesCase{{H, H, N, C}, 0, 3}, PlacesCase{{H, C, H, C}, 1, 2}));

TEST_F(GameStartTest, NormalGameRanksByFinishingOrderAndSmartInfoShowsTheLastColourEarly) {
  for (bool smart : {false, true}) {
    SCOPED_TRACE(smart ? "smart winners list" : "dumb winners list");
    NewGame({H, C, H, C});

    PlayerFinished(Game, Y);
    PlayerFinished(Game, R);
    EXPECT_EQ(RowColours(smart), (std::vector<int>{Y, R, -1, -1})) << "two colours still play";

    PlayerFinished(Game, B);
    EXPECT_EQ(Standings(), (std::vector<int>{Y, R, B}));
    // Finishing turns a colour's type to N, so only Green, the computer, is left.
    EXPECT_EQ(Game.PlayerTypes, (std::array<uint8_t, 4>{N, C, N, N}));
    EXPECT_TRUE(Game.GameInProgress);
    // With three of four places taken only Green can be last, so the smart list fills the fourth
    // row before Green is done; the other list waits until it is recorded.
    EXPECT_EQ(RowColours(smart), (std::vector<int>{Y, R, B, smart ? G : -1}));

    // the menu item switches the mode for the game on screen
    EXPECT_EQ(RowColours(!smart), (std::vector<int>{Y, R, B, smart ? -1 : G}));

    StepReport report;
    PlayerFinished(Game, G, &report);
    EXPECT_EQ(report.Finished, 1u << G);
    EXPECT_TRUE(report.GameOver);
    EXPECT_EQ(Standings(), (std::vector<int>{Y, R, B, G}));
    EXPECT_EQ(RowColours(smart), (std::vector<int>{Y, R, B, G}));
    EXPECT_FALSE(Game.GameInProgress);
  }
}

struct Finish {
  int16_t Colour;
  int16_t Home;  // counters it brought to the centre
};

struct EliminationCase {
  // Also the end of the test's name through the generator below, so it needs plain letters and
  // digits and must differ from case to case.
  const char* Name;
  std::vector<Finish> Out;
  std::vector<int> Standings;
};

// googletest finds this by argument-dependent lookup and prints the case by name, not as raw
// bytes.
void PrintTo(const EliminationCase& c, std::ostream* out) { *out << c.Name; }

class EliminationTest : public GameStartTest, public testing::WithParamInterface<EliminationCase> {};

TEST_P(EliminationTest, RanksByCountersBroughtHome) {
  Game.Rules.GameType = 2;
  NewGame({H, C, H, C});
  for (const Finish& f : GetParam().Out) FinishWith(f.Colour, f.Home);
  EXPECT_EQ(Standings(), GetParam().Standings);
}

// Ties go two ways. Among colours with counters home the earlier out stays above; among those with
// none the later out does, having lasted longer. AllFour has both: Red and Yellow with 2 each keep
// their order, then Green, out after Blue, stands above it.
INSTANTIATE_TEST_SUITE_P(
    GameStart, EliminationTest,
    testing::Values(
        EliminationCase{"MoreHomeRanksHigher", {{R, 1}, {G, 3}, {Y, 2}}, {G, Y, R}},
        EliminationCase{"EqualCountKeepsTheEarlierAbove", {{R, 2}, {G, 2}, {Y, 2}}, {R, G, Y}},
        EliminationCase{"NoneHomeRanksBelowAnyHome", {{R, 1}, {G, 0}}, {R, G}},
        EliminationCase{"NoneHomeOutLaterRanksHigher", {{R, 0}, {G, 1}, {Y, 0}}, {G, Y, R}},
        EliminationCase{"AllFour", {{B, 0}, {R, 2}, {G, 0}, {Y, 2}}, {R, Y, G, B}}),
    [](const testing::TestParamInfo<EliminationCase>& info) { return info.param.Name; });

// The smart list ranks the survivor as if its counters on the board were home already, with the
// tie rules of the elimination cases above. Blue with 2 ties with Green, who was out first, and
// takes row two; with 3 it leads; with 1 it follows Yellow; with 0 it still stands above Red, who
// went out while Blue was in play.
TEST_F(GameStartTest, EliminationReservesTheSurvivorsFinalRow) {
  Game.Rules.GameType = 2;
  struct Survivor {
    int16_t OnBoard;
    std::vector<int> Rows;
  };
  // Out: Green with 2 home, Yellow with 1, Red with none; Blue survives.
  for (const Survivor& s : {Survivor{2, {G, B, Y, R}}, Survivor{3, {B, G, Y, R}}, Survivor{1, {G, Y, B, R}},
                            Survivor{0, {G, Y, B, R}}}) {
    SCOPED_TRACE("Blue with " + std::to_string(s.OnBoard) + " counters left");
    NewGame({H, C, H, C});
    FinishWith(G, 2);
    FinishWith(Y, 1);
    for (int16_t k = 0; k < 4; ++k) Put(B, k, k < s.OnBoard ? 30 : NoPosition);
    FinishWith(R, 0);
    EXPECT_EQ(Standings(), (std::vector<int>{G, Y, R}));
    EXPECT_EQ(RowColours(true), s.Rows);
    EXPECT_EQ(RowColours(false), (std::vector<int>{G, Y, R, -1}));
  }
}

TEST_F(GameStartTest, DoubleModeRecordsThePairUnderItsLowerColour) {
  Game.DoubleMode = 1;
  Game.TeamType = Pegs::TeamOf(G, B);  // Red + Yellow against Green + Blue
  NewGame({H, C, H, C});

  // Called with the higher colour of the pair: Green is recorded instead, and both types become N
  // from this one call.
  PlayerFinished(Game, B);
  EXPECT_EQ(Standings(), (std::vector<int>{G}));
  EXPECT_EQ(Game.PlayerTypes, (std::array<uint8_t, 4>{H, N, H, N}));
  EXPECT_TRUE(Game.GameInProgress);

  PlayerFinished(Game, Y);
  EXPECT_EQ(Standings(), (std::vector<int>{G, R}));
  EXPECT_EQ(RowColours(false), (std::vector<int>{G, R, -1, -1}));
  EXPECT_FALSE(Game.GameInProgress);
}

TEST_F(GameStartTest, GameOverDisablesTheDieEmptiesTheHandAndIgnoresInput) {
  NewGame({H, N, C, N});
  PlayerFinished(Game, R);
  EXPECT_TRUE(Game.GameInProgress);
  Game.CurrentColor = Y;

  PlayerFinished(Game, Y);

  EXPECT_FALSE(Game.GameInProgress);
  EXPECT_FALSE(Dice::DieEnabled(Game));
  EXPECT_EQ(Game.ThrowsInHand.Count, 0);
  EXPECT_EQ(RowColours(false), (std::vector<int>{R, Y, -1, -1}));

  // A copy of the whole state: a step that threw, passed the turn or touched the hand would show
  // up in the comparison below.
  const GameState over = Game;
  for (int i = 0; i < 3; ++i) {
    const StepReport report = Step();
    EXPECT_FALSE(report.Thrown);
  }
  EXPECT_EQ(Game, over);
}

TEST_F(GameStartTest, ResumeKeepsTheLoadedStateAndShowsAllItsRows) {
  NewGame({H, N, C, N});
  ASSERT_EQ(Game.PlayerCount, 2);

  // what the loader restores for a four-player game with three places taken
  Game.PlayerTypes = {N, N, N, C};
  // Places are counted from the game as it began. Recounting the colours now in play would give 1,
  // so a resume must keep the loaded 4.
  Game.PlayerCount = 4;
  Game.WinnerCount = 3;
  Game.Winners = {Y, R, G, 0};
  Game.CurrentColor = B;
  Game.KillCount = {1, 0, 2, 3};
  Game.AutoThrow = {1, 0, 1, 0};
  for (int16_t k = 0; k < 4; ++k) {
    Put(R, k, HomePosition);
    Put(G, k, HomePosition);
    Put(Y, k, HomePosition);
  }
  Put(B, 0, 30);
  Put(B, 1, Pegs::HomeCell(B, 2));
  // The frame, the hand and the stopped game are not carried over: the setup clears the first two
  // and sets the game going again with one throw due.
  Game.HighlightPos = 30;
  Dice::Add(Game, 5);
  Game.GameInProgress = false;

  SetupGame(Game, true);

  EXPECT_EQ(Game.CurrentColor, B);
  EXPECT_EQ(Game.KillCount, (std::array<int16_t, 4>{1, 0, 2, 3}));
  EXPECT_EQ(Game.AutoThrow, (std::array<uint8_t, 4>{1, 0, 1, 0}));
  EXPECT_EQ(Standings(), (std::vector<int>{Y, R, G}));
  EXPECT_EQ(Game.PlayerCount, 4);
  EXPECT_EQ(At(B, 0), 30);
  EXPECT_EQ(At(B, 1), Pegs::HomeCell(B, 2));
  // Unlike a new game, a resume puts no counter in the yard or on the start square: Blue's third
  // stays off the board, as loaded.
  EXPECT_EQ(At(B, 2), NoPosition);
  EXPECT_EQ(RowColours(true), (std::vector<int>{Y, R, G, B})) << "Blue, the last in play, shown in its place";
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  EXPECT_EQ(Game.ThrowsInHand.Count, 0);
  EXPECT_EQ(Game.Die.ThrowsPending, 1);
  EXPECT_EQ(Game.Die.Face, 6);
  EXPECT_TRUE(Game.GameInProgress);
  EXPECT_TRUE(Game.NoMoveYet);
}

TEST_F(GameStartTest, ResetTakesEveryCounterOffAndEndsTheGame) {
  NewGame({H, C, H, C});
  Put(R, 0, 20);
  Game.HighlightPos = 20;
  Dice::Add(Game, 4);

  ResetGame(Game);

  EXPECT_FALSE(Game.GameInProgress);
  EXPECT_EQ(Game.HighlightPos, NoPosition);
  for (int counter = 0; counter < CounterTable::Size; ++counter) EXPECT_EQ(Game.Counters.Position(counter), NoPosition);
  EXPECT_EQ(Game.ThrowsInHand.Count, 0);
  // Here a reset differs from a setup: both show a 6, but only the setup lets the die be thrown.
  EXPECT_FALSE(Dice::DieEnabled(Game));
  EXPECT_EQ(Game.Die.Face, 6);
}

}  // namespace
