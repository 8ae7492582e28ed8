// Every move of the player to move with the values in hand, and the
// computer's choice among the scored moves.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <vector>

namespace {

using namespace gametest;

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

class AllMovesTest : public GameFixture {
 protected:
  AllMovesTest() { Game.PlayerCount = 4; }

  std::vector<Listed> ListedMoves() {
    const int32_t n = Interface::ListAllMoves(Game, moves);
    EXPECT_EQ(n, moves.Count);
    EXPECT_EQ(Interface::CountMoves(Game), n);
    std::vector<Listed> listed;
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
      const MoveRecord& m = moves.Moves[i];
      listed.push_back({m.From, m.To, m.NumPegs, m.Which, moves.MoveThrow[i]});
    }
    return listed;
  }

  Interface::AllMoves moves;
};

// Two counters on 10 are one square; the second 4 in hand adds nothing.
TEST_F(AllMovesTest, ListsEachSquareOnceWithEachDistinctValue) {
  Put(R, 0, 10);
  Put(R, 1, 10);
  Put(R, 2, 20);
  Put(G, 0, 30);  // not the player's
  SetHand({4, 3, 4});
  EXPECT_EQ(ListedMoves(), (std::vector<Listed>{
                               {10, 14, 1, 0, 0},
                               {10, 12, 2, 0, 0},
                               {10, 13, 1, 0, 1},
                               {20, 24, 1, 0, 0},
                               {20, 23, 1, 0, 1},
                           }));
}

TEST_F(AllMovesTest, DoubleModeListsThePartnersCountersToo) {
  Game.TeamType = Pegs::TeamOf(R, Y);
  Game.DoubleMode = 1;
  Put(R, 0, 20);
  Put(Y, 0, 20);
  Put(Y, 1, 40);
  SetHand({4});
  EXPECT_EQ(ListedMoves(), (std::vector<Listed>{
                               {20, 24, 1, 0, 0},
                               {20, 24, 1, 1, 0},
                               {20, 22, 2, 2, 0},
                               {40, 44, 1, 1, 0},
                           }));
}

TEST_F(AllMovesTest, ListingScoresNothingAndGetAllMovesScores) {
  Put(R, 0, 10);
  Put(G, 0, 14);
  SetHand({4, 2});
  const int32_t n = Interface::ListAllMoves(Game, moves);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(moves.Moves[0].Advantage, 0);
  EXPECT_EQ(moves.Moves[1].Advantage, 0);

  EXPECT_EQ(Interface::GetAllMoves(Game, moves), 2);
  EXPECT_NE(moves.Moves[0].Advantage, 0);  // the capture on 14
}

// Eight counters of a pair spread over the track, five values: more moves
// than forty: every one of them is listed.
TEST_F(AllMovesTest, CrowdedDoubleModeListsEveryMove) {
  Game.TeamType = Pegs::TeamOf(R, Y);
  Game.DoubleMode = 1;
  for (int16_t k = 0; k < 4; ++k) {
    Put(R, k, static_cast<int16_t>(1 + 12 * k));
    Put(Y, k, static_cast<int16_t>(7 + 12 * k));
  }
  SetHand({1, 2, 3, 4, 5});
  const int32_t n = Interface::ListAllMoves(Game, moves);
  EXPECT_GT(n, 40);
  EXPECT_LE(n, Interface::MaxMoves);
  EXPECT_EQ(Interface::CountMoves(Game), n);
}

class ChoiceTest : public GameFixture {
 protected:
  // Moves from squares 0, 1, 2, ... with the given scores and throw indexes 10, 11, 12, ...
  void Scored(const std::vector<int32_t>& scores) {
    for (size_t i = 0; i < scores.size(); ++i) {
      moves.Moves[i] = {static_cast<int16_t>(i), 0, 1, 0, scores[i]};
      moves.MoveThrow[i] = static_cast<uint8_t>(10 + i);
    }
  }

  // How often each index is drawn in 2000 choices among the scores.
  std::vector<int> Draws(const std::vector<int32_t>& scores, int16_t tolerance) {
    Dice::SeedRandom(Game, 12345);
    std::vector<int> drawn(scores.size());
    for (int i = 0; i < 2000; ++i) {
      Scored(scores);
      ++drawn[static_cast<size_t>(
          Interface::ChooseComputerMove(Game, moves, static_cast<int32_t>(scores.size()), tolerance))];
    }
    return drawn;
  }

  Interface::AllMoves moves;
};

TEST_F(ChoiceTest, SortsBestFirstByExchangingSoTiesEndAsTheExchangesLeaveThem) {
  Scored({500, 500, 600, 200});
  Interface::ChooseComputerMove(Game, moves, 4, 0);
  // The 600 is exchanged with the first 500, which then lands behind the second.
  const std::array<int16_t, 4> squares = {2, 1, 0, 3};
  for (size_t i = 0; i < squares.size(); ++i) {
    EXPECT_EQ(moves.Moves[i].From, squares[i]) << i;
    EXPECT_EQ(moves.MoveThrow[i], 10 + squares[i]) << i;  // each throw moved with its move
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

TEST_F(ChoiceTest, EmptyListDrawsNothing) {
  Dice::SeedRandom(Game, 99);
  const uint64_t before = Game.Die.Random;
  EXPECT_EQ(Interface::ChooseComputerMove(Game, moves, 0, 0), 0);
  EXPECT_EQ(Game.Die.Random, before);
}

// The computer's step draws within the strength of the colour to move: Blue
// with all the tolerance there is lets its three moves in evenly, and with
// none keeps to its best, whatever the other colours' strengths.
TEST_F(ChoiceTest, ToleranceIsTheColourToMove) {
  NewGame({N, N, N, C});
  PutAll(B, {30, Yard, Yard, Yard});
  Dice::SeedRandom(Game, 12345);
  const auto draws = [this](std::array<int16_t, 4> skills) {
    Options.Skills = skills;
    std::map<int16_t, int> drawn;
    for (int i = 0; i < 2000; ++i) {
      Hand({1, 2, 4});
      Step();  // chooses and frames its move
      ++drawn[Game.ChosenMove.To];
      Game.HighlightPos = Pegs::NoPosition;
    }
    return drawn;
  };
  const std::map<int16_t, int> loose = draws({0, 0, 0, 1900});
  ASSERT_EQ(loose.size(), 3u);
  for (const auto& [to, drawn] : loose) EXPECT_NEAR(drawn, 667, 100) << "to " << to;
  EXPECT_EQ(draws({1900, 1900, 1900, 0}).size(), 1u);
}

}  // namespace
