// The memo of ratings lives for one list: remembered again for another board,
// even for the same colour, it rates that board and not the one before.
#include "rules/Rating.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using gametest::R, gametest::G;

class RatingMemoTest : public gametest::GameFixture {
 protected:
  RatingMemoTest() { Game.PlayerCount = 4; }
};

TEST_F(RatingMemoTest, RememberedAgainForAnotherBoardRatesThatBoard) {
  // Red on 10 with a green double behind it, then ahead of it: no lone
  // opponent and the same red counts, so only the opponents tell them apart.
  Put(R, 0, 10);
  Put(G, 0, 7);
  Put(G, 1, 7);
  const GameState behind = Game;
  Put(G, 0, 14);
  Put(G, 1, 14);
  const GameState ahead = Game;
  const MoveRecord move{10, 13, 1, 0, 0};

  Moves::RatingMemo memo;
  memo.RememberFor(behind, R);
  {
    Moves::BoardRatings board(behind, &memo);
    EXPECT_EQ(board.RatePosition(10, R, 1, false), Moves::RatePosition(behind, 10, R, 1, false));
    EXPECT_EQ(board.RateMove(move, R), Moves::RateMove(behind, move, R));
  }
  memo.RememberFor(ahead, R);
  Moves::BoardRatings board(ahead, &memo);
  ASSERT_NE(Moves::RatePosition(ahead, 10, R, 1, false), Moves::RatePosition(behind, 10, R, 1, false));
  EXPECT_EQ(board.RatePosition(10, R, 1, false), Moves::RatePosition(ahead, 10, R, 1, false));
  EXPECT_EQ(board.RateMove(move, R), Moves::RateMove(ahead, move, R));
}

}  // namespace
