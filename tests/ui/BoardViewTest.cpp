// The board as the window shows the game: the counters' pictures placed from
// the game's positions, stacks fanned out along their cell, the frame on the
// framed square, painted in that order.
#include "board/Pegs.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "ui/BoardView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>

using namespace Pegs;

namespace {

constexpr int BoardLeft = 16;
constexpr int BoardTop = 8;

QPoint OnBoard(int x, int y) { return {x + BoardLeft, y + BoardTop}; }

// The board control on a hidden window, showing a game of its own.
class BoardViewTest : public ::testing::Test {
 protected:
  BoardViewTest() {
    ProgramFolder = platform::ExeFolder();
    window_.resize(441, 425);
    board_ = new platform::TImage(&window_);
    board_->SetBounds(BoardLeft, BoardTop, BoardSize, BoardSize);
    view_ = std::make_unique<BoardView>(&window_, board_);
    view_->LoadBoard(false);
  }

  // Puts a counter on a position and shows the game.
  void Place(int16_t color, int16_t index, int16_t position) {
    game_.Counters.Put(4 * color + index, position);
    view_->Show(game_);
  }
  QPoint Where(int16_t color, int16_t index) const { return view_->CounterPlace(4 * color + index); }
  bool Shown(int16_t color, int16_t index) const { return view_->CounterShown(4 * color + index); }
  TRect CellRect(int16_t position) const { return view_->CellRect(position); }
  // The board as painted, in its own coordinates.
  QImage Painted() const {
    QImage picture(board_->size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    board_->render(&picture);
    return picture;
  }

  QWidget window_;
  platform::TImage* board_ = nullptr;
  std::unique_ptr<BoardView> view_;
  GameState game_;
};

TEST_F(BoardViewTest, FinishedCountersStandInTheirRowsInTheCentre) {
  const QPoint expected[4][4] = {
      {{153, 207}, {153, 197}, {153, 187}, {153, 177}},
      {{179, 153}, {189, 153}, {199, 153}, {209, 153}},
      {{233, 179}, {233, 189}, {233, 199}, {233, 209}},
      {{207, 233}, {197, 233}, {187, 233}, {177, 233}},
  };
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t i = 0; i < 4; ++i) {
      Place(c, i, HomePosition);
      EXPECT_EQ(Where(c, i), OnBoard(expected[c][i].x(), expected[c][i].y())) << "colour " << c << " index " << i;
      EXPECT_TRUE(Shown(c, i));
    }
  }
}

TEST_F(BoardViewTest, YardSlotsAreFixedAndNotTurnedWithTheArm) {
  const QPoint yardCorner[4] = {{33, 33}, {294, 33}, {294, 294}, {33, 294}};
  const QPoint slot[4] = {{47, 47}, {10, 47}, {47, 10}, {10, 10}};  // index 0..3
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t i = 0; i < 4; ++i) {
      Place(c, i, YardPosition(c));
      const QPoint want = OnBoard(yardCorner[c].x() + slot[i].x(), yardCorner[c].y() + slot[i].y());
      EXPECT_EQ(Where(c, i), want) << "colour " << c << " index " << i;
    }
  }
}

// Red's arm runs along y, Green's along x; a stack fans over 13 pixels.
TEST_F(BoardViewTest, StacksFanOutAlongTheCell) {
  const int offsets[5][4] = {{}, {7}, {0, 13}, {0, 6, 13}, {0, 4, 8, 13}};
  struct Arm {
    int16_t color;
    int16_t square;
  };
  for (const Arm arm : {Arm{0, 10}, Arm{1, 15}}) {
    const TRect cell = CellRect(arm.square);
    const bool alongX = cell.Right - cell.Left > cell.Bottom - cell.Top;
    EXPECT_EQ(alongX, arm.color == 1);
    for (int16_t n = 1; n <= 4; ++n) {
      Place(arm.color, static_cast<int16_t>(n - 1), arm.square);
      for (int16_t k = 0; k < n; ++k) {
        const QPoint want = alongX ? QPoint(cell.Left + offsets[n][k], cell.Top)
                                   : QPoint(cell.Left, cell.Top + offsets[n][k]);
        EXPECT_EQ(Where(arm.color, k), want) << n << " counters, counter " << k;
      }
    }
  }
}

TEST_F(BoardViewTest, MixedStackFansInTableOrderWithTheLaterOnTop) {
  Place(1, 0, 10);
  Place(0, 3, 10);
  const TRect cell = CellRect(10);
  EXPECT_EQ(Where(0, 3), QPoint(cell.Left, cell.Top));
  EXPECT_EQ(Where(1, 0), QPoint(cell.Left, cell.Top + 13));
  // Where the two pictures overlap, Green's lies above Red's.
  const QImage green = view_->CounterPicture(1).Image();
  EXPECT_EQ(Painted().pixel(cell.Left - BoardLeft + 11, cell.Top - BoardTop + 18), green.pixel(11, 18 - 13));
}

TEST_F(BoardViewTest, CounterLeavingAStackRecentresTheOneLeft) {
  Place(0, 0, 10);
  Place(0, 1, 10);
  Place(0, 1, 12);
  const TRect cell = CellRect(10);
  EXPECT_EQ(Where(0, 0), QPoint(cell.Left, cell.Top + 7));
}

// The pictures follow the game only when it is shown: a game that changed
// and changed back between two showings leaves every picture where it was.
TEST_F(BoardViewTest, PicturesMoveOnlyWhenTheGameIsShown) {
  Place(0, 0, YardPosition(0));
  Place(0, 1, 10);
  Place(1, 0, 10);
  Place(2, 0, HomePosition);
  const QPoint before[4] = {Where(0, 0), Where(0, 1), Where(1, 0), Where(2, 0)};

  game_.Counters.Put(4 * 0 + 0, StartSquare(0));
  game_.Counters.Put(4 * 0 + 1, HomePosition);
  game_.Counters.Put(4 * 2 + 0, 10);
  EXPECT_EQ(Where(0, 0), before[0]);
  EXPECT_EQ(Where(0, 1), before[1]);
  EXPECT_EQ(Where(1, 0), before[2]);

  game_.Counters.Put(4 * 0 + 0, YardPosition(0));
  game_.Counters.Put(4 * 0 + 1, 10);
  game_.Counters.Put(4 * 2 + 0, HomePosition);
  view_->Show(game_);
  const QPoint after[4] = {Where(0, 0), Where(0, 1), Where(1, 0), Where(2, 0)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
}

TEST_F(BoardViewTest, OffTheBoardHidesTheCounterAndClosesUp) {
  Place(0, 0, 10);
  Place(0, 1, 10);
  Place(0, 1, NoPosition);
  EXPECT_FALSE(Shown(0, 1));
  EXPECT_EQ(Where(0, 0), QPoint(CellRect(10).Left, CellRect(10).Top + 7));
}

// The frame inverts the two outer pixels of the framed cell and nothing else.
TEST_F(BoardViewTest, HighlightFramesOneCell) {
  const QImage plain = Painted();
  game_.HighlightPos = 12;
  view_->Show(game_);
  const QImage framed = Painted();
  const TRect cell = PictureCellRect(12);
  const auto inverted = [&](int x, int y) { return framed.pixel(x, y) == (plain.pixel(x, y) ^ 0x00ffffffu); };
  EXPECT_TRUE(inverted(cell.Left, cell.Top));
  EXPECT_TRUE(inverted(cell.Left + 1, cell.Bottom - 1));
  EXPECT_TRUE(inverted(cell.Right, (cell.Top + cell.Bottom) / 2));
  EXPECT_EQ(framed.pixel(cell.Left + 2, cell.Top + 2), plain.pixel(cell.Left + 2, cell.Top + 2));
  EXPECT_EQ(framed.pixel(cell.Right + 1, cell.Top), plain.pixel(cell.Right + 1, cell.Top));
  game_.HighlightPos = NoPosition;
  view_->Show(game_);
  EXPECT_EQ(Painted(), plain);
}

// A click on a counter's picture is a click on the board, on the square the
// counter stands on.
TEST_F(BoardViewTest, AClickOnACounterNamesItsSquare) {
  for (const int16_t position : {int16_t{10}, StartSquare(2), HomeCell(3, 1)}) {
    SCOPED_TRACE(position);
    Place(3, 0, position);
    const QPoint at = view_->CounterPlace(3 * 4) + QPoint(5, 6);
    EXPECT_EQ(view_->PositionAt(at.x(), at.y()), position);
  }
}

}  // namespace
