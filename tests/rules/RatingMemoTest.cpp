// The memo of ratings lives for one list: remembered again for another board,
// even for the same colour, it rates that board and not the one before.
#include "rules/Rating.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using gametest::R, gametest::G, gametest::Y, gametest::B;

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

// Through a memo, what an opposing square offers comes from terms worked out
// once per square: rated from behind and from the same square, on a green
// double on its own turn-off square (about to leave the track from behind
// only), on two colours sharing a square, from stars ahead of them, under
// either aim and with two players left (green further home than red), it is
// what rating afresh gives.
TEST_F(RatingMemoTest, OpposingSquaresRateAsAfresh) {
  Put(R, 0, 15);
  Put(R, 1, 19);
  Put(R, 2, 22);
  Put(G, 0, 19);  // green's turn-off square
  Put(G, 3, 19);
  Put(G, 1, 22);
  Put(Y, 0, 22);
  Put(G, 2, Pegs::HomeCell(G, 0));  // with two players left, green's progress weighs more than red's
  Put(B, 0, 33);
  Put(B, 1, 33);
  for (const int8_t aim : {1, 2}) {
    for (const int16_t playing : {4, 2}) {
      Game.Rules.GameType = aim;
      Game.PlayerCount = 4;
      Game.WinnerCount = static_cast<int16_t>(4 - playing);
      Moves::RatingMemo memo;
      memo.RememberFor(Game, R);
      Moves::BoardRatings board(Game, &memo);
      for (const int16_t square : {10, 15, 19, 21, 22, 30, 34}) {  // 21 and 34 are stars
        for (const bool arriving : {false, true}) {
          EXPECT_EQ(board.RatePosition(square, R, 1, arriving), Moves::RatePosition(Game, square, R, 1, arriving))
              << "aim " << int(aim) << " playing " << playing << " square " << square << (arriving ? " arriving" : "");
        }
      }
    }
  }
}

}  // namespace
