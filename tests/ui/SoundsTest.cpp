// What a player hears: each step of a game plays its sounds through the
// sound seam (recorded here), and a switched-off game plays none.
#include "WindowGame.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace windowtest;
using Heard = std::vector<std::string>;

class GameSounds : public WindowGame {
 protected:
  void SetUp() override {
    WindowGame::SetUp();
    Settings.ProbOfSix = 0;
    Settings.KillForHome = 0;
    Settings.AnimateMoves = 0;
  }
  // Red, a person, to move with one value in hand, the others as given.
  void RedToMove(std::array<uint8_t, 4> types, std::array<int16_t, 4> red, std::array<int16_t, 4> green,
                 uint8_t value) {
    NewGame(types);
    form->Game.AutoThrow = {};
    Dice::Add(form->Game, value);
    Dice::CancelThrows(form->Game);
    PegsAt(R, red);
    PegsAt(G, green);
    platform::script::ClearSounds();
  }
  static Heard Played() { return platform::script::PlayedSounds(); }
};

TEST_F(GameSounds, EachStepPlaysWhatItDid) {
  const int16_t last = Pegs::HomeCell(R, 4);
  struct Row {
    const char* what;
    std::array<uint8_t, 4> types;
    std::array<int16_t, 4> red;
    std::array<int16_t, 4> green;
    uint8_t value;
    int16_t from, to;
    Heard heard;
  };
  const Row rows[] = {
      {"a move", {H, C, N, N}, {10, Yard, Yard, Yard}, {Yard, Yard, Yard, Yard}, 4, 10, 14, {"Step"}},
      {"a capture", {H, C, N, N}, {10, Yard, Yard, Yard}, {12, Yard, Yard, Yard}, 2, 10, 12, {"Step", "Capture"}},
      {"the centre", {H, C, N, N}, {last, Yard, Yard, Yard}, {Yard, Yard, Yard, Yard}, 1, last, Centre,
       {"Step", "Centre"}},
      // Three colours: with two, the first to finish settles the game and ends it.
      {"a colour finishing", {H, C, C, N}, {last, Centre, Centre, Centre}, {Yard, Yard, Yard, Yard}, 1, last, Centre,
       {"Step", "Centre", "ColourFinished"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RedToMove(row.types, row.red, row.green, row.value);
    Click(row.from);
    EXPECT_EQ(Played(), Heard{}) << "framing is silent";
    Click(row.to);
    ASSERT_NE(form->Game.Counters.Position(R, 0), row.from) << "the move was made";
    EXPECT_EQ(Played(), row.heard);
  }
}

TEST_F(GameSounds, TheDieIsHeardWhenItIsThrown) {
  NewGame({H, C, N, N});
  ASSERT_NE(form->Game.Die.ThrowsPending, 0);
  platform::script::ClearSounds();
  Click(10);  // a throw is due: the click throws
  EXPECT_EQ(Played(), Heard{"DieRoll"});
}

// Four computers from the first throw to the end: every kind of sound comes,
// the end of the game (the last place taken) once and last.
TEST_F(GameSounds, AWholeGameEndsWithItsSound) {
  Settings.ProbOfSix = 20;
  Settings.TotalPegs = 2;
  Dice::SeedRandom(form->Game, 7);
  NewGame({C, C, C, C});
  platform::script::ClearSounds();
  for (int step = 0; step < 2000 && form->Game.GameInProgress; ++step) Space();
  ASSERT_FALSE(form->Game.GameInProgress);
  const Heard heard = Played();
  for (const char* sound : {"DieRoll", "Step", "Capture", "Centre", "ColourFinished", "GameOver"}) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), sound), heard.end()) << sound;
  }
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "GameOver");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "GameOver"), 1);
}

class SoundsSwitchedOff : public ProgramFixture {};

TEST_F(SoundsSwitchedOff, NothingIsHeard) {
  LayOutPictures();
  WriteIni("[Options]\nTipsAtStartup=0\n[Display]\nSounds=0\n");
  ASSERT_TRUE(Start());
  RovuForm->Game.PlayerTypes = {H, C, N, N};
  Interface::SetupGame(RovuForm->Game, false);
  RovuForm->ShowNewGame();
  RovuForm->ProcessClick(Pegs::NoPosition);
  EXPECT_NE(RovuForm->Game.ThrowsInHand.Count, 0) << "the die was thrown";
  EXPECT_EQ(platform::script::PlayedSounds(), Heard{});
}

}  // namespace
