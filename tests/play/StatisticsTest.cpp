// The players' figures of a finished game: a small game with known throws,
// a capture and a finish counts exactly; whole games in teams and in double
// mode count every seat, place, throw and capture once; computers are met by
// strength, or as the Expert.
#include "play/Statistics.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace gametest;
using Statistics::Figures;
using Statistics::PlayerId;

// Red's counter three squares behind Green's lone counter, one step from its
// turn-off square; Red throws 3 and captures, then 6 and 2, and the 6 takes
// it to the centre; Green, alone in play, is placed second.
class CountedGame : public GameFixture {
 protected:
  History::GameHistory Record;
  Statistics::Seats Seats;

  void Start(std::array<uint8_t, 4> types) {
    Game.Rules.TotalPegs = 1;
    Game.Rules.PegsOnStart = 0;
    Game.Rules.ExtraThrows = 1 | 2;  // a six and a capture throw again
    Options.EndWhenSettled = true;
    NewGame(types);
    Put(R, 3, 3);  // a colour's one counter is its last
    Put(G, 3, 6);
    Record = History::GameHistory(Game);
  }
  void Throw(uint8_t face) {
    const GameState before = Game;
    History::Event thrown;
    thrown.Kind = History::EventKind::Throw;
    thrown.Face = face;
    thrown.Random = Game.Die.Random;
    Interface::StepReport report;
    ASSERT_TRUE(History::Apply(Game, thrown, report));
    Record.Record(before, Game, report);
  }
  void Move(int16_t from, int16_t to) {
    for (const int16_t square : {from, to}) {
      const GameState before = Game;
      const Interface::StepReport report = Click(square);
      Record.Record(before, Game, report);
    }
  }
  void PlayToTheEnd() {
    Throw(3);
    Move(3, 6);
    Throw(6);
    Throw(2);
    Move(6, Centre);
    ASSERT_FALSE(Game.GameInProgress);
  }
};

TEST_F(CountedGame, CountsThrowsCapturesAndPlacesOfEachSeat) {
  Start({H, H, N, N});
  Seats.Names[G] = "Ann";
  PlayToTheEnd();
  const auto tally = Statistics::CountGame(Record, Game, Seats);
  ASSERT_TRUE(tally);
  ASSERT_EQ(tally->Seats.size(), 2u);

  const Statistics::SeatTally& red = tally->Seats[0];
  EXPECT_EQ(red.Id, (PlayerId{false, "Red player"}));
  Figures expected;
  expected.Games = 1;
  expected.Places = {1, 0, 0, 0};
  expected.CapturesMade = 1;
  expected.Faces = {0, 1, 1, 0, 0, 1};
  EXPECT_EQ(red.Did, expected);
  EXPECT_EQ(red.Did.Sixes(), 1u);

  const Statistics::SeatTally& green = tally->Seats[1];
  EXPECT_EQ(green.Id, (PlayerId{false, "Ann"}));
  expected = {};
  expected.Games = 1;
  expected.Places = {0, 1, 0, 0};
  expected.CapturesSuffered = 1;
  EXPECT_EQ(green.Did, expected);
  EXPECT_TRUE(red.Against.empty() && green.Against.empty());

  // A fair die: each of the three throws expects a sixth of a face of each.
  EXPECT_EQ(tally->Dice.Counts, (std::array<uint64_t, 6>{0, 1, 1, 0, 0, 1}));
  for (const double e : tally->Dice.Expected) EXPECT_NEAR(e, 0.5, 1e-12);
  EXPECT_EQ(tally->Seed, Record.Start().Die.Random);
}

TEST_F(CountedGame, AGameNotEndedCountsForNobody) {
  Start({H, H, N, N});
  Throw(3);
  Move(3, 6);
  EXPECT_FALSE(Statistics::CountGame(Record, Game, Seats));
  Interface::ResetGame(Game);
  EXPECT_FALSE(Statistics::CountGame(Record, Game, Seats));
}

TEST_F(CountedGame, AComputerIsMetByItsStrengthOrAsTheExpert) {
  struct Case {
    int16_t Skill;
    bool Expert;
    const char* Key;
  };
  for (const Case& c : {Case{0, false, "2000"}, Case{1000, false, "1000"}, Case{0, true, "Expert"}}) {
    Game = GameState{};
    Start({H, C, N, N});
    Seats.Skills[G] = c.Skill;
    Seats.Expert[G] = c.Expert;
    PlayToTheEnd();
    Statistics::Record record;
    Statistics::Add(record, *Statistics::CountGame(Record, Game, Seats));
    Statistics::Add(record, *Statistics::CountGame(Record, Game, Seats));
    const Statistics::PlayerStats* red = record.Find({false, "Red player"});
    ASSERT_TRUE(red) << c.Key;
    ASSERT_EQ(red->Against.size(), 1u) << c.Key;
    EXPECT_EQ(red->Against.begin()->first, c.Key);
    EXPECT_EQ(red->Against.begin()->second.Games, 2u);
    EXPECT_EQ(red->Against.begin()->second.Places[0], 2u);
    EXPECT_EQ(red->ByColour[R], red->All);
    const Statistics::PlayerStats* computer = record.Find({true, c.Key});
    ASSERT_TRUE(computer) << c.Key;
    EXPECT_EQ(computer->All.Places[1], 2u);
    EXPECT_TRUE(computer->Against.empty()) << "a computer meets no computer here";
    EXPECT_EQ(record.Dice.Counts[5], 2u);
  }
}

// Whole games of computers, recorded step by step as the window records them.
struct WholeGame {
  const char* Name;
  int16_t TeamType;
  bool DoubleMode;
  size_t Seats;
};

class WholeGames : public GameFixture, public testing::WithParamInterface<WholeGame> {};

TEST_P(WholeGames, EverySeatPlaceThrowAndCaptureCountsOnce) {
  const WholeGame& c = GetParam();
  Game.TeamType = c.TeamType;
  Game.DoubleMode = c.DoubleMode ? 1 : 0;
  Game.Rules.TotalPegs = 2;
  Dice::SeedRandom(Game, 5);
  NewGame({C, C, C, C});
  History::GameHistory record(Game);
  uint64_t throws = 0, captures = 0;
  for (int steps = 0; Game.GameInProgress; ++steps) {
    ASSERT_LT(steps, 100000);
    const GameState before = Game;
    const Interface::StepReport report = Step();
    record.Record(before, Game, report);
    throws += report.Thrown ? 1 : 0;
    for (const auto& captured : report.Captured) captures += captured.Counter >= 0 ? 1 : 0;
  }
  Statistics::Seats seats;
  seats.Skills = {0, 1000, 1500, 1000};
  const auto tally = Statistics::CountGame(record, Game, seats);
  ASSERT_TRUE(tally);
  ASSERT_EQ(tally->Seats.size(), c.Seats);
  Figures sum;
  for (const auto& seat : tally->Seats) {
    sum.Add(seat.Did);
    EXPECT_EQ(seat.Did.Games, 1u);
    EXPECT_EQ(std::accumulate(seat.Did.Places.begin(), seat.Did.Places.end(), uint64_t{0}), 1u) << seat.Colour;
    // Red (2000) meets only the other side's strengths.
    if (seat.Colour == R && c.TeamType == 2) {
      EXPECT_EQ(seat.Against, (std::vector<std::string>{"1000"}));
    }
  }
  for (size_t k = 0; k < c.Seats; ++k) EXPECT_EQ(sum.Places[k], 1u) << "place " << k + 1;
  EXPECT_EQ(sum.Throws(), throws);
  EXPECT_EQ(sum.CapturesMade, captures);
  EXPECT_EQ(sum.CapturesSuffered, captures);
  EXPECT_GT(captures, 0u);
}

INSTANTIATE_TEST_SUITE_P(Statistics, WholeGames,
                         testing::Values(WholeGame{"FourColours", Pegs::NoTeam, false, 4},
                                         WholeGame{"Teams", 2, false, 4},
                                         WholeGame{"DoubleMode", 2, true, 2}),
                         [](const testing::TestParamInfo<WholeGame>& info) { return info.param.Name; });

}  // namespace
