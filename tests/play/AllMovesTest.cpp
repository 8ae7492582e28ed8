#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "play/AllMoves.h"
#include "rules/Moves.h"
#include "settings/Settings.h"
#include "support/EvaluationFixture.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace {

using Moves::MoveRecord;

constexpr int16_t R = 0, G = 1, Y = 2, B = 3;


struct Listed {
  int16_t From, To, NumPegs;
  uint8_t Which;
  uint8_t Throw;  // index of the value in hand
  bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Listed& m) {
  return out << "{" << m.From << "->" << m.To << " x" << m.NumPegs << " which " << int(m.Which) << " throw "
             << int(m.Throw) << "}";
}

std::vector<Listed> ListedMoves(int32_t n) {
  std::vector<Listed> moves;
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    const MoveRecord& m = Interface::AllMoves[i];
    moves.push_back({m.From, m.To, m.NumPegs, m.Which, Interface::MoveThrow[i]});
  }
  return moves;
}

class AllMovesTest : public EvaluationFixture {};

// Two counters on 10 are one square; the second 4 in hand adds nothing.
TEST_F(AllMovesTest, ListsEachSquareOnceWithEachDistinctValue) {
  Place(R, 0, 10);
  Place(R, 1, 10);
  Place(R, 2, 20);
  Place(G, 0, 30);  // not the player's
  SetHand({4, 3, 4});
  EXPECT_EQ(ListedMoves(Interface::CountMoves()), (std::vector<Listed>{
                                                      {10, 14, 1, 0, 0},
                                                      {10, 12, 2, 0, 0},
                                                      {10, 13, 1, 0, 1},
                                                      {20, 24, 1, 0, 0},
                                                      {20, 23, 1, 0, 1},
                                                  }));
}

TEST_F(AllMovesTest, DoubleModeListsThePartnersCountersToo) {
  Pegs::SetTeam(R, Y);
  Pegs::DoubleMode = 1;
  Place(R, 0, 20);
  Place(Y, 0, 20);
  Place(Y, 1, 40);
  SetHand({4});
  EXPECT_EQ(ListedMoves(Interface::CountMoves()), (std::vector<Listed>{
                                                      {20, 24, 1, 0, 0},
                                                      {20, 24, 1, 1, 0},
                                                      {20, 22, 2, 2, 0},
                                                      {40, 44, 1, 1, 0},
                                                  }));
}

TEST_F(AllMovesTest, CountMovesScoresNothingAndKeepsTheSwitch) {
  Place(R, 0, 10);
  Place(G, 0, 14);
  SetHand({4, 2});
  Moves::EvaluateMoves = true;
  const int32_t n = Interface::CountMoves();
  ASSERT_EQ(n, 2);
  EXPECT_EQ(Interface::AllMoves[0].Advantage, 0);
  EXPECT_EQ(Interface::AllMoves[1].Advantage, 0);
  EXPECT_TRUE(Moves::EvaluateMoves);

  EXPECT_EQ(Interface::GetAllMoves(), 2);
  EXPECT_NE(Interface::AllMoves[0].Advantage, 0);  // the capture on 14
  EXPECT_EQ(platform::ScreenCursor(), platform::TCursor::Default);
}

// Eight counters of a pair spread over the track, five values: more moves
// than forty: every one of them is listed.
TEST_F(AllMovesTest, CrowdedDoubleModeListsEveryMove) {
  support::ScriptedPlatform scripted;
  Pegs::SetTeam(R, Y);
  Pegs::DoubleMode = 1;
  for (int16_t k = 0; k < 4; ++k) {
    Place(R, k, static_cast<int16_t>(1 + 12 * k));
    Place(Y, k, static_cast<int16_t>(7 + 12 * k));
  }
  SetHand({1, 2, 3, 4, 5});
  Moves::EvaluateMoves = false;
  const int32_t n = Interface::GetAllMoves();
  EXPECT_GT(n, 40);
  EXPECT_LE(n, Interface::MaxMoves);
  EXPECT_TRUE(scripted.Messages().empty());
}

class ChoiceTest : public EvaluationFixture {
 protected:
  // Moves from squares 0, 1, 2, ... with the given scores and throw indexes 10, 11, 12, ...
  static void Scored(const std::vector<int32_t>& scores) {
    for (size_t i = 0; i < scores.size(); ++i) {
      Interface::AllMoves[i] = {static_cast<int16_t>(i), 0, 1, 0, scores[i]};
      Interface::MoveThrow[i] = static_cast<uint8_t>(10 + i);
    }
  }

  // How often each index is drawn in 2000 choices among the scores.
  static std::vector<int> Draws(const std::vector<int32_t>& scores, int16_t skill) {
    Settings.Skills[Pegs::CurrentColor] = skill;
    Dice::SeedRandom(12345);
    std::vector<int> drawn(scores.size());
    for (int i = 0; i < 2000; ++i) {
      Scored(scores);
      ++drawn[static_cast<size_t>(Interface::ChooseComputerMove(static_cast<int32_t>(scores.size())))];
    }
    return drawn;
  }
};

TEST_F(ChoiceTest, SortsBestFirstByExchangingSoTiesEndAsTheExchangesLeaveThem) {
  Scored({500, 500, 600, 200});
  Settings.Skills[0] = 0;
  Interface::ChooseComputerMove(4);
  // The 600 is exchanged with the first 500, which then lands behind the second.
  const std::array<int16_t, 4> squares = {2, 1, 0, 3};
  for (size_t i = 0; i < squares.size(); ++i) {
    EXPECT_EQ(Interface::AllMoves[i].From, squares[i]) << i;
    EXPECT_EQ(Interface::MoveThrow[i], 10 + squares[i]) << i;  // each throw moved with its move
  }
}

TEST_F(ChoiceTest, NoToleranceDrawsEvenlyAmongTheBest) {
  const std::vector<int> drawn = Draws({500, 200, 500}, 0);
  EXPECT_EQ(drawn[2], 0);
  EXPECT_NEAR(drawn[0], 1000, 100);
  EXPECT_NEAR(drawn[1], 1000, 100);
}

TEST_F(ChoiceTest, ToleranceLetsCloseMovesIn) {
  const std::vector<int> drawn = Draws({700, 850, 900}, 100);
  EXPECT_EQ(drawn[2], 0);  // 700 is more than 100 below 900
  EXPECT_NEAR(drawn[0], 1000, 100);
  EXPECT_NEAR(drawn[1], 1000, 100);
}

TEST_F(ChoiceTest, ToleranceIsTheColourToMove) {
  for (int16_t& skill : Settings.Skills) skill = 0;
  Pegs::CurrentColor = B;
  for (const int drawn : Draws({900, 100, 500}, 1900)) EXPECT_NEAR(drawn, 667, 100);
}

TEST_F(ChoiceTest, EmptyListDrawsNothing) {
  Dice::SeedRandom(99);
  const uint64_t before = Dice::RandomState;
  EXPECT_EQ(Interface::ChooseComputerMove(0), 0);
  EXPECT_EQ(Dice::RandomState, before);
}

}  // namespace
