/*
 * Checks the arithmetic of teams: who partners whom under each team type, whether two colours are
 * on one side, and which colour stands for the opponents. These functions take the type as an
 * argument and are tested by themselves; the counting functions take a whole game, so TeamCounts
 * places counters and switches TeamType and DoubleMode between checks.
 */
#include "board/Pegs.h"
#include "support/GameFixture.h"

using namespace Pegs;

namespace {

TEST(Teams, PartnerTableForEveryTeamType) {
  // Each entry equals t ^ c: under type 2, colour 3 has partner 1. Row 0 pairs every colour with
  // itself.
  const int16_t partner[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
  for (int16_t t = 0; t < 4; ++t) {
    for (int16_t c = 0; c < 4; ++c) {
      EXPECT_EQ(Partner(t, c), partner[t][c]) << "TeamType " << t << " colour " << c;
      EXPECT_EQ(Partner(t, Partner(t, c)), c);
      EXPECT_EQ(SameSide(t, c, partner[t][c]), true);
    }
  }
}

TEST(Teams, OpposingColorNamesAColourOfTheOtherTeam) {
  for (int16_t t = 1; t < 4; ++t) {
    // Colour t is the partner of 0, so team-mates must get the same answer.
    EXPECT_EQ(OpposingColor(t, 0), OpposingColor(t, t));
    EXPECT_FALSE(SameSide(t, 0, OpposingColor(t, 0)));
    const int16_t other = OpposingColor(t, 0);
    EXPECT_EQ(OpposingColor(t, other), 0);
    EXPECT_EQ(OpposingColor(t, Partner(t, other)), 0);
  }
  EXPECT_EQ(OpposingColor(NoTeam, 0), 3);
  EXPECT_EQ(OpposingColor(NoTeam, 1), 2);
}

TEST(Teams, SameSideWithoutTeamsIsTheColourItself) {
  for (int16_t a = 0; a < 4; ++a) {
    for (int16_t b = 0; b < 4; ++b) EXPECT_EQ(SameSide(NoTeam, a, b), a == b);
  }
  EXPECT_TRUE(SameSide(2, 1, 3));
  EXPECT_FALSE(SameSide(1, 1, 3));
}

TEST(Teams, TeamOfWorksForEveryPair) {
  for (int16_t a = 0; a < 4; ++a) {
    for (int16_t b = 0; b < 4; ++b) {
      if (a == b) continue;
      const int16_t t = TeamOf(a, b);
      EXPECT_EQ(Partner(t, a), b) << a << "+" << b;
      EXPECT_EQ(Partner(t, b), a) << a << "+" << b;
    }
  }
  EXPECT_EQ(TeamOf(1, 3), 2);
}

class TeamCounts : public gametest::GameFixture {};

// Team-mates make a double for blocking and protection, but each player's
// own count is what the winners and the kill-for-home rule look at.
TEST_F(TeamCounts, CombinedCountsAddThePartnerUnderTheirOwnCondition) {
  Game.TeamType = TeamOf(1, 3);
  Place(1, 0, 20);
  Place(3, 0, 20);
  EXPECT_EQ(CountSideAt(Game, 20, 1), 2);
  // TeamType alone widens the Side figures; the Player ones wait for DoubleMode.
  EXPECT_EQ(CountPlayerAt(Game, 20, 1), 1);
  EXPECT_EQ(PlayerOnTrack(Game, 1), 1);
  EXPECT_EQ(PlayerInPlay(Game, 1), 1);
  Place(3, 1, HomeCell(3, 0));
  EXPECT_EQ(SideHomeStretch(Game, 1), 1);

  Game.DoubleMode = 1;
  EXPECT_EQ(CountPlayerAt(Game, 20, 1), 2);
  EXPECT_EQ(PlayerOnTrack(Game, 1), 2);
  // Colour 1's counter on 20 plus the partner's two, on 20 and in the home cell.
  EXPECT_EQ(PlayerInPlay(Game, 1), 3);

  Game.DoubleMode = 0;
  Game.TeamType = NoTeam;
  EXPECT_EQ(CountSideAt(Game, 20, 1), 1);
  EXPECT_EQ(SideHomeStretch(Game, 3), 1);
}

}  // namespace
