/*
 * Checks where counters are drawn, how they share a cell, and what the counting queries and the
 * highlight frame report. Tests put counters down with Place, or call MoveTo directly while
 * drawing is held back, then compare each picture's corner with expected pixels or with CellRect.
 * Some shift a picture by hand first, so that an unwanted redraw would show. UpdateBoard and the
 * displayless setting are shared state, so a test that flips one puts it back.
 */
#include "board/Pegs.h"
#include "platform/Display.h"
#include "support/BoardFixture.h"

#include <QPoint>

using namespace Pegs;

namespace {

constexpr int BoardLeft = 16;
constexpr int BoardTop = 8;

// The table is flat, four counters to a colour: colour 2 index 3 is entry 4 * 2 + 3 = 11. Both
// arguments must lie in 0..3.
Peg& PegOf(int16_t color, int16_t index) { return *PegTable[static_cast<size_t>(4 * color + index)]; }

QPoint Where(const Peg& peg) { return {peg.Left(), peg.Top()}; }

QPoint OnBoard(int x, int y) { return {x + BoardLeft, y + BoardTop}; }

class PegsTest : public BoardFixture {};

TEST_F(PegsTest, FinishedCountersStandInTheirRowsInTheCentre) {
  // Relative to the board's corner, in steps of 10 pixels: colour 0 climbs from y 207 to 177,
  // colour 1 runs right, colour 2 down and colour 3 left. OnBoard turns (153, 207) into (169,
  // 215).
  const QPoint expected[4][4] = {
      {{153, 207}, {153, 197}, {153, 187}, {153, 177}},
      {{179, 153}, {189, 153}, {199, 153}, {209, 153}},
      {{233, 179}, {233, 189}, {233, 199}, {233, 209}},
      {{207, 233}, {197, 233}, {187, 233}, {177, 233}},
  };
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t i = 0; i < 4; ++i) {
      Place(c, i, HomePosition);
      EXPECT_EQ(Where(PegOf(c, i)), OnBoard(expected[c][i].x(), expected[c][i].y())) << "colour " << c << " index " << i;
      EXPECT_TRUE(PegOf(c, i).Visible());
    }
  }
}

TEST_F(PegsTest, YardSlotsAreFixedAndNotTurnedWithTheArm) {
  const QPoint yardCorner[4] = {{33, 33}, {294, 33}, {294, 294}, {33, 294}};
  // One set of offsets serves all four yards. Colour 1 index 1 lands at (294 + 10, 33 + 47) =
  // (304, 80), which is (320, 88) once the board's corner is added.
  const QPoint slot[4] = {{47, 47}, {10, 47}, {47, 10}, {10, 10}};  // index 0..3
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t i = 0; i < 4; ++i) {
      Place(c, i, YardPosition(c));
      const QPoint want = OnBoard(yardCorner[c].x() + slot[i].x(), yardCorner[c].y() + slot[i].y());
      EXPECT_EQ(Where(PegOf(c, i)), want) << "colour " << c << " index " << i;
    }
  }
  // The own yard again: nothing moves, also with the other slots filled.
  PegOf(0, 2).move(0, 0);
  // The picture stands at (0, 0) instead of its slot, so staying there proves that nothing was
  // laid out again.
  Place(0, 2, YardPosition(0));
  EXPECT_EQ(Where(PegOf(0, 2)), QPoint(0, 0));
}

// Red's arm runs along y, Green's along x; a stack fans over 13 pixels.
TEST_F(PegsTest, StacksFanOutAlongTheCell) {
  // Row n holds the offsets for a stack of n, so row 0 is empty. A lone counter sits at 7; larger
  // stacks spread over 0..13 in whole pixels: for four, 13 / 3 gives 4 and 26 / 3 gives 8.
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
      // Each pass adds one counter to the same cell, so those already there must shift too.
      Place(arm.color, static_cast<int16_t>(n - 1), arm.square);
      for (int16_t k = 0; k < n; ++k) {
        const QPoint want = alongX ? QPoint(cell.Left + offsets[n][k], cell.Top)
                                   : QPoint(cell.Left, cell.Top + offsets[n][k]);
        EXPECT_EQ(Where(PegOf(arm.color, k)), want) << n << " counters, counter " << k;
      }
    }
  }
}

TEST_F(PegsTest, MixedStackFansInTableOrderWithTheLaterOnTop) {
  // Green is put down first, so Red taking the upper offset shows that table order decides, not
  // arrival.
  Place(1, 0, 10);
  Place(0, 3, 10);
  const TRect cell = CellRect(10);
  EXPECT_EQ(Where(PegOf(0, 3)), QPoint(cell.Left, cell.Top));
  EXPECT_EQ(Where(PegOf(1, 0)), QPoint(cell.Left, cell.Top + 13));
  // Where the two pictures overlap, Green's lies above Red's.
  EXPECT_EQ(Window().childAt(cell.Left + 11, cell.Top + 18), &PegOf(1, 0));
}

TEST_F(PegsTest, CounterLeavingAStackRecentresTheOneLeft) {
  Place(0, 0, 10);
  Place(0, 1, 10);
  // The two stood at offsets 0 and 13; the one left behind goes back to 7.
  Place(0, 1, 12);
  const TRect cell = CellRect(10);
  EXPECT_EQ(Where(PegOf(0, 0)), QPoint(cell.Left, cell.Top + 7));
}

TEST_F(PegsTest, MovingToTheSamePositionChangesNothing) {
  Place(0, 0, 10);
  PegOf(0, 0).move(1, 2);
  Place(0, 0, 10);
  EXPECT_EQ(Where(PegOf(0, 0)), QPoint(1, 2));
}

TEST_F(PegsTest, AnotherColoursYardIsRefused) {
  Place(0, 0, 10);
  Place(0, 0, YardPosition(2));
  EXPECT_EQ(PegOf(0, 0).Position, 10);
  EXPECT_EQ(CountAt(YardPosition(2), 0), 0);
}

TEST_F(PegsTest, WithoutBoardUpdatesOnlyPositionsChange) {
  Place(0, 0, YardPosition(0));
  Place(0, 1, 10);
  Place(1, 0, 10);
  Place(2, 0, HomePosition);
  const QPoint before[4] = {Where(PegOf(0, 0)), Where(PegOf(0, 1)), Where(PegOf(1, 0)), Where(PegOf(2, 0))};

  // With this off, MoveTo changes Position and the counts but no picture.
  UpdateBoard = false;
  PegOf(0, 0).MoveTo(StartSquare(0));
  PegOf(0, 1).MoveTo(HomePosition);
  PegOf(2, 0).MoveTo(10);
  EXPECT_EQ(CountAt(10, 2), 1);
  EXPECT_EQ(CountAt(StartSquare(0), 0), 1);
  EXPECT_EQ(Where(PegOf(0, 0)), before[0]);
  EXPECT_EQ(Where(PegOf(0, 1)), before[1]);
  EXPECT_EQ(Where(PegOf(1, 0)), before[2]);

  // The counters go back before drawing is switched on, so pictures and positions agree again.
  PegOf(0, 0).MoveTo(YardPosition(0));
  PegOf(0, 1).MoveTo(10);
  PegOf(2, 0).MoveTo(HomePosition);
  UpdateBoard = true;
  const QPoint after[4] = {Where(PegOf(0, 0)), Where(PegOf(0, 1)), Where(PegOf(1, 0)), Where(PegOf(2, 0))};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
}

// Without a display the counters and the frame keep the game's state and leave
// their pictures alone.
TEST_F(PegsTest, WithoutADisplayOnlyPositionsChange) {
  Place(0, 0, 10);
  Place(1, 0, 20);
  SetHighlight(10);
  const QPoint red = Where(PegOf(0, 0));
  const QPoint green = Where(PegOf(1, 0));
  const QRect frame = Hilight->geometry();

  platform::SetDisplayless(true);
  PegOf(0, 0).MoveTo(20);
  PegOf(1, 0).SendToYard();
  PegOf(0, 1).MoveTo(HomePosition);
  SetHighlight(20);
  // Reset before the checks, as this setting is not part of the fixture and would reach later
  // tests.
  platform::SetDisplayless(false);

  EXPECT_EQ(PegOf(0, 0).Position, 20);
  EXPECT_EQ(PegOf(1, 0).Position, YardPosition(1));
  EXPECT_EQ(CountAt(HomePosition, 0), 1);
  EXPECT_EQ(HighlightPos, 20);
  EXPECT_EQ(Where(PegOf(0, 0)), red);
  EXPECT_EQ(Where(PegOf(1, 0)), green);
  EXPECT_EQ(Hilight->geometry(), frame);
}

TEST_F(PegsTest, OffTheBoardHidesTheCounterAndClosesUp) {
  Place(0, 0, 10);
  Place(0, 1, 10);
  EXPECT_EQ(CountInPlay(0), 2);
  Place(0, 1, NoPosition);
  EXPECT_FALSE(PegOf(0, 1).Visible());
  EXPECT_EQ(CountInPlay(0), 1);
  EXPECT_EQ(Where(PegOf(0, 0)), QPoint(CellRect(10).Left, CellRect(10).Top + 7));
}

TEST_F(PegsTest, CountingQueries) {
  Place(0, 0, YardPosition(0));
  Place(0, 1, 10);
  Place(0, 2, HomeCell(0, 3));
  Place(0, 3, HomePosition);
  Place(1, 2, 10);
  Place(1, 3, 10);
  EXPECT_EQ(CountAt(10, 0), 1);
  EXPECT_EQ(CountAt(10, 1), 2);
  EXPECT_EQ(CountAllAt(10), 3);
  // The last argument counts from 0 within the colour, so 2 asks for a third counter that is not
  // there.
  EXPECT_EQ(FindPeg(10, 1, 1), &PegOf(1, 3));
  EXPECT_EQ(FindPeg(10, 1, 2), nullptr);
  EXPECT_EQ(FindPegAt(10, 0), &PegOf(0, 1));
  // Here the index runs over both colours in table order: Red's one is 0, Green's two are 1 and 2.
  EXPECT_EQ(FindPegAt(10, 2), &PegOf(1, 3));
  EXPECT_EQ(FindPegAt(10, 3), nullptr);
  EXPECT_EQ(CountInPlay(0), 4);
  EXPECT_EQ(CountOnTrack(0), 1);
  // The finished counter is counted with the home stretch, as is the one on its cell.
  EXPECT_EQ(CountHomeStretch(0), 2);
  EXPECT_EQ(CountInPlay(2), 0);
}

TEST_F(PegsTest, HighlightFramesOneCell) {
  SetHighlight(12);
  const TRect cell = CellRect(12);
  EXPECT_TRUE(Hilight->Visible());
  EXPECT_EQ(Hilight->geometry(), QRect(cell.Left, cell.Top, 23, 37));
  EXPECT_EQ(HighlightPos, 12);
  SetHighlight(NoPosition);
  EXPECT_FALSE(Hilight->Visible());
  EXPECT_EQ(HighlightPos, NoPosition);
}

}  // namespace
