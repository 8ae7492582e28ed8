#include "board/Pegs.h"
#include "support/BoardFixture.h"

using namespace Pegs;

namespace {

class TeamsTest : public BoardFixture {};

TEST_F(TeamsTest, PartnerTableForEveryTeamType) {
  const int16_t partner[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
  for (int16_t t = 0; t < 4; ++t) {
    TeamType = t;
    for (int16_t c = 0; c < 4; ++c) {
      EXPECT_EQ(Partner(c), partner[t][c]) << "TeamType " << t << " colour " << c;
      EXPECT_EQ(Partner(Partner(c)), c);
      EXPECT_EQ(SameSide(c, partner[t][c]), true);
    }
  }
}

TEST_F(TeamsTest, OpposingColorNamesAColourOfTheOtherTeam) {
  for (int16_t t = 1; t < 4; ++t) {
    TeamType = t;
    EXPECT_EQ(OpposingColor(0), OpposingColor(t));
    EXPECT_FALSE(SameSide(0, OpposingColor(0)));
    const int16_t other = OpposingColor(0);
    EXPECT_EQ(OpposingColor(other), 0);
    EXPECT_EQ(OpposingColor(Partner(other)), 0);
  }
  ClearTeam();
  EXPECT_EQ(OpposingColor(0), 3);
  EXPECT_EQ(OpposingColor(1), 2);
}

TEST_F(TeamsTest, SameSideWithoutTeamsIsTheColourItself) {
  for (int16_t a = 0; a < 4; ++a) {
    for (int16_t b = 0; b < 4; ++b) EXPECT_EQ(SameSide(a, b), a == b);
  }
  TeamType = 2;
  EXPECT_TRUE(SameSide(1, 3));
  TeamType = 1;
  EXPECT_FALSE(SameSide(1, 3));
}

TEST_F(TeamsTest, SetTeamWorksForEveryPair) {
  for (int16_t a = 0; a < 4; ++a) {
    for (int16_t b = 0; b < 4; ++b) {
      if (a == b) continue;
      SetTeam(a, b);
      EXPECT_EQ(Partner(a), b) << a << "+" << b;
      EXPECT_EQ(Partner(b), a) << a << "+" << b;
    }
  }
  SetTeam(1, 3);
  EXPECT_EQ(TeamType, 2);
}

// Team-mates make a double for blocking and protection, but each player's
// own count is what the winners and the kill-for-home rule look at.
TEST_F(TeamsTest, CombinedCountsAddThePartnerUnderTheirOwnCondition) {
  SetTeam(1, 3);
  Place(1, 0, 20);
  Place(3, 0, 20);
  EXPECT_EQ(CountSideAt(20, 1), 2);
  EXPECT_EQ(CountPlayerAt(20, 1), 1);
  EXPECT_EQ(PlayerOnTrack(1), 1);
  EXPECT_EQ(PlayerInPlay(1), 1);
  Place(3, 1, HomeCell(3, 0));
  EXPECT_EQ(SideHomeStretch(1), 1);

  DoubleMode = 1;
  EXPECT_EQ(CountPlayerAt(20, 1), 2);
  EXPECT_EQ(PlayerOnTrack(1), 2);
  EXPECT_EQ(PlayerInPlay(1), 3);

  DoubleMode = 0;
  ClearTeam();
  EXPECT_EQ(CountSideAt(20, 1), 1);
  EXPECT_EQ(SideHomeStretch(3), 1);
}

}  // namespace
