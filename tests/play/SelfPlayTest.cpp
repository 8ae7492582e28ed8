// Whole games played by the computer through the one entry of play input,
// step by step as the automation timer would: every game must end, with
// every place taken and no impossible state on the way.
#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace playtest;
using namespace Interface;

struct GameCase {
  const char* Name;
  std::array<uint8_t, 4> Types;
  int16_t PartnerOfRed;  // R: no teams
  uint8_t DoubleMode;
  int8_t GameType;
  int16_t TotalPegs;
  int16_t PegsOnStart;
  int8_t ExtraThrows;
  uint32_t Seed;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.Name; }

class SelfPlay : public PlayFixture, public testing::WithParamInterface<GameCase> {
 protected:
  // Far more steps than any game takes: a game still running then hangs.
  static constexpr int MaxSteps = 100000;

  // What must hold between any two steps of a running game.
  static void ExpectSoundState() {
    ASSERT_NE(Pegs::PlayerTypes[Pegs::CurrentColor], N) << "a colour out of play holds the turn";
    ASSERT_LE(Dice::ThrowsPending, 1);
    ASSERT_LE(Dice::ThrowsInHand->Count, Dice::MovesList::MaxThrows);
    if (Pegs::DoubleMode) {
      ASSERT_LT(Pegs::CurrentColor, Pegs::Partner(Pegs::CurrentColor));
    }
    for (const Pegs::Peg* peg : Pegs::PegTable) {
      const int16_t p = peg->Position;
      const bool valid = p < Pegs::FirstYard || p == Pegs::YardPosition(peg->Color) || p == Centre || p == Off;
      ASSERT_TRUE(valid) << "colour " << peg->Color << " on " << p;
      if (p >= Pegs::FirstHomeCell && p < Pegs::FirstYard) {
        ASSERT_EQ((p - Pegs::FirstHomeCell) / 5, peg->Color) << "in another colour's home column";
      }
    }
  }
};

TEST_P(SelfPlay, GameRunsToItsEnd) {
  const GameCase& c = GetParam();
  Settings.AutoComputer = 1;
  Settings.AutoCheckComputer = 0;
  Settings.TimeOutComputer = 1;  // one frame per roll keeps the games quick
  Settings.GameType = c.GameType;
  Settings.TotalPegs = c.TotalPegs;
  Settings.PegsOnStart = c.PegsOnStart;
  Settings.ExtraThrows = c.ExtraThrows;
  for (int16_t& skill : Settings.Skills) skill = 300;
  if (c.PartnerOfRed != R) Pegs::SetTeam(R, c.PartnerOfRed);
  Pegs::DoubleMode = c.DoubleMode;
  Dice::SeedRandom(c.Seed);
  NewGame(c.Types);
  const int16_t places = PlayerCount;

  int steps = 0;
  while (GameInProgress && steps < MaxSteps) {
    Step();
    ++steps;
    if (GameInProgress) ExpectSoundState();
    if (HasFatalFailure()) return;
  }

  ASSERT_FALSE(GameInProgress) << "still running after " << steps << " steps";
  EXPECT_EQ(WinnerCount, places);
  const std::set<int16_t> ranked(Winners.begin(), Winners.begin() + WinnerCount);
  EXPECT_EQ(ranked.size(), static_cast<size_t>(WinnerCount)) << "a colour placed twice";
  for (const Pegs::Peg* peg : Pegs::PegTable) {
    EXPECT_TRUE(peg->Position == Centre || peg->Position == Off) << "colour " << peg->Color << " on " << peg->Position;
  }
  for (const std::string& text : Scripted.MessageTexts()) EXPECT_EQ(text, "Three sixes! Will be discarded.");
}

INSTANTIATE_TEST_SUITE_P(
    SelfPlay, SelfPlay,
    testing::Values(GameCase{"TwoPlayers", {C, N, C, N}, R, 0, 1, 4, 0, 7, 1},
                    GameCase{"ThreePlayers", {C, C, N, C}, R, 0, 1, 4, 1, 7, 2},
                    GameCase{"FourPlayers", {C, C, C, C}, R, 0, 1, 4, 0, 7, 3},
                    GameCase{"Teams", {C, C, C, C}, Y, 0, 1, 4, 0, 7, 4},
                    GameCase{"DoubleMode", {C, C, C, C}, G, 1, 1, 4, 0, 7, 5},
                    GameCase{"EliminationTwoPlayers", {N, C, N, C}, R, 0, 2, 4, 0, 7, 6},
                    GameCase{"EliminationFourPlayers", {C, C, C, C}, R, 0, 2, 4, 2, 7, 7},
                    GameCase{"EliminationTeams", {C, C, C, C}, B, 0, 2, 3, 0, 7, 8},
                    GameCase{"EliminationDoubleMode", {C, C, C, C}, Y, 1, 2, 4, 0, 7, 9},
                    GameCase{"EveryBonusThrowAndTheRetry", {C, C, C, N}, R, 0, 1, 2, 0, 15, 10},
                    GameCase{"NoBonusThrows", {C, N, C, C}, R, 0, 2, 1, 1, 0, 11}),
    [](const testing::TestParamInfo<GameCase>& info) { return info.param.Name; });

}  // namespace
