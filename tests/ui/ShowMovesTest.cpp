// What the window adds to a person's play: the framed counters' squares
// marked on the board at any size of it, a refused click explained under
// the board, the suggested move marked; and moves travelling their way on the
// clock, with input and the automation waiting on them as they should.
#include "WindowGame.h"

#include "platform/Clock.h"
#include "play/Status.h"
#include "ui/Automation.h"

#include <gtest/gtest.h>

#include <QImage>

#include <ostream>
#include <vector>

namespace Pegs {
void PrintTo(const BoardMark& m, std::ostream* out) {
  *out << "kind " << int(m.Type) << " on " << m.Position << " value " << int(m.Value);
}
}  // namespace Pegs

namespace {

using namespace windowtest;
using Kind = Pegs::BoardMark::Kind;
using Marks = std::vector<Pegs::BoardMark>;

class ShowMoves : public WindowGame {
 protected:
  void SetUp() override {
    WindowGame::SetUp();
    Settings.ProbOfSix = 0;
    Settings.KillForHome = 0;
  }

  // Red, a person, to move against the computer with these values in hand.
  void RedToMove(std::array<int16_t, 4> red, std::initializer_list<uint8_t> values) {
    NewGame({H, C, N, N});
    form->Game.AutoThrow = {};
    for (uint8_t v : values) Dice::Add(form->Game, v);
    Dice::CancelThrows(form->Game);
    PegsAt(R, red);
  }
  void SelectSlot(int slot) {
    form->ThrowsPictureClick(platform::TMouseButton::Left, 25 * (slot / 3) + 5, 25 * (slot % 3) + 5);
  }
  std::string Status() const { return form->BoardView->StatusLine().Caption(); }
  // No remark: the line says only what to do next.
  std::string Guide() const { return Interface::StatusText(form->Game, form->Timer->Enabled()); }
  QPoint Where(int16_t colour, int16_t index) const { return form->BoardView->CounterPlace(4 * colour + index); }
  bool Shown(int16_t colour, int16_t index) const { return form->BoardView->CounterShown(4 * colour + index); }
  // Where a lone counter's picture stands on a track cell: 7 pixels along the cell.
  QPoint Lone(int16_t position) const {
    const platform::TRect cell = form->BoardView->CellRect(position);
    const bool alongX = cell.Right - cell.Left > cell.Bottom - cell.Top;
    return alongX ? QPoint(cell.Left + 7, cell.Top) : QPoint(cell.Left, cell.Top + 7);
  }
  // The clock moves on and the frame timer ticks.
  void Later(uint32_t milliseconds) {
    platform::script::AdvanceClock(milliseconds);
    form->BoardView->FrameTimer().OnTimer();
  }
  // The board as it paints, in its own coordinates.
  QImage Painted() const { return form->RovuBoard->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static QPoint Middle(const platform::TRect& cell) { return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}; }
};

TEST_F(ShowMoves, TheFramedCountersSquaresAreMarkedAndARefusedClickIsExplained) {
  RedToMove({10, Yard, Yard, Yard}, {4, 3});
  EXPECT_EQ(form->BoardView->Marks(), Marks{}) << "nothing framed yet";
  Click(10);
  EXPECT_EQ(form->BoardView->Marks(), (Marks{{13, Kind::ReachOther, 3}, {14, Kind::Reach, 4}}));
  EXPECT_EQ(Status(), Guide());

  Click(13);
  EXPECT_EQ(form->Game.HighlightPos, 10) << "the rules refuse the 4 there";
  EXPECT_EQ(Status(), "A 4 cannot reach that square; a 3 can.");
  EXPECT_TRUE(form->BoardView->StatusLine().Visible());

  SelectSlot(1);
  EXPECT_EQ(Status(), Guide()) << "the position changed: the remark went";
  EXPECT_EQ(form->BoardView->Marks(), (Marks{{13, Kind::Reach, 3}, {14, Kind::ReachOther, 4}}));
  Click(13);
  EXPECT_EQ(form->Game.Counters.Position(R, 0), 13);
  EXPECT_EQ(form->BoardView->Marks(), Marks{});
}

// The marks are painted on their cells (at other scales the board's
// pictures test them); the status line lies just under the board.
TEST_F(ShowMoves, MarksArePaintedOnTheirCells) {
  RedToMove({10, Yard, Yard, Yard}, {4});
  const QImage before = Painted();
  Click(10);
  const QImage marked = Painted();
  const QPoint mark = Middle(Pegs::PictureCellRect(14));
  const QPoint bare = Middle(Pegs::PictureCellRect(20));
  EXPECT_NE(marked.pixel(mark + QPoint(3, 0)), before.pixel(mark + QPoint(3, 0))) << "the disc";
  EXPECT_EQ(marked.pixel(bare), before.pixel(bare));
  const QRect status = form->BoardView->StatusLine().geometry();
  EXPECT_EQ(status.left(), 16);
  EXPECT_EQ(status.width(), form->RovuBoard->Width());
  EXPECT_TRUE(status.top() > form->RovuBoard->geometry().bottom() + 1 &&
              status.top() <= form->RovuBoard->geometry().bottom() + 3)
      << "just under the board and its bevel";
}

TEST_F(ShowMoves, SwitchedOffTheWindowMarksAndSaysNothing) {
  Settings.ShowMoves = 0;
  RedToMove({10, Yard, Yard, Yard}, {4, 3});
  Click(10);
  Click(13);
  EXPECT_EQ(form->BoardView->Marks(), Marks{});
  EXPECT_EQ(Status(), Guide());
  form->SuggestClick();
  EXPECT_EQ(form->BoardView->Marks(), Marks{});
}

TEST_F(ShowMoves, TheSuggestedMoveIsMarkedUntilThePlayMovesOn) {
  RedToMove({10, 30, Yard, Yard}, {3});
  PegsAt(G, {13, Yard, Yard, Yard});
  const GameState before = form->Game;
  form->SuggestClick();
  EXPECT_EQ(Scripted.Messages().size(), 1u) << "the box as ever";
  EXPECT_EQ(form->Game, before) << "numbers hidden: the game is not touched";
  EXPECT_EQ(form->BoardView->Marks(), (Marks{{10, Kind::SuggestedFrom, 0}, {13, Kind::SuggestedTo, 3}}))
      << "the capture";
  Click(30);
  EXPECT_EQ(form->BoardView->Marks(), (Marks{{33, Kind::Reach, 3}})) << "the player chose otherwise";
}

TEST_F(ShowMoves, AMoveTravelsItsWaySquareBySquare) {
  RedToMove({10, Yard, Yard, Yard}, {4});
  const QPoint setOut = Where(R, 0);
  Click(10);
  Click(14);
  ASSERT_EQ(form->Game.Counters.Position(R, 0), 14) << "the game has moved at once";
  EXPECT_TRUE(form->BoardView->Animating());
  EXPECT_EQ(Where(R, 0), setOut);

  Later(150);  // half-way from square 11 to 12
  EXPECT_EQ(Where(R, 0), (Lone(11) + Lone(12)) / 2);
  Later(200);
  EXPECT_EQ(Where(R, 0), (Lone(13) + Lone(14)) / 2);
  Later(50);
  EXPECT_FALSE(form->BoardView->Animating());
  EXPECT_EQ(Where(R, 0), Lone(14));
}

TEST_F(ShowMoves, ACapturedCounterWaitsForTheMoverThenGoesHome) {
  RedToMove({10, Yard, Yard, Yard}, {2});
  PegsAt(G, {12, Yard, Yard, Yard});
  const QPoint victim = Where(G, 0);
  Click(10);
  Click(12);
  ASSERT_EQ(form->Game.Counters.Position(G, 0), Pegs::YardPosition(G));
  Later(199);
  EXPECT_EQ(Where(G, 0), victim);
  Later(76);
  EXPECT_NE(Where(G, 0), victim) << "on its way home";
  Later(75);
  EXPECT_FALSE(form->BoardView->Animating());
  const platform::TRect yard = form->BoardView->CellRect(Pegs::YardPosition(G));
  EXPECT_EQ(Where(G, 0), QPoint(yard.Left + 10 + 37, yard.Top + 10 + 37)) << "counter 0's place in the yard";
  EXPECT_EQ(Where(R, 0), Lone(12));
}

TEST_F(ShowMoves, AnEliminatedCounterFadesOffTheBoard) {
  Settings.GameType = 2;
  RedToMove({10, Yard, Yard, Yard}, {2});
  PegsAt(G, {12, 20, Yard, Yard});
  Click(10);
  Click(12);
  Later(275);
  EXPECT_TRUE(Shown(G, 0));
  const QPoint middle = Where(G, 0) - form->RovuBoard->pos() + QPoint(11, 11);
  const QRgb fading = Painted().pixel(middle);
  EXPECT_NE(fading, form->BoardView->CounterPicture(G).Image().pixel(11, 11)) << "fading";
  Later(100);
  EXPECT_FALSE(Shown(G, 0));
  EXPECT_NE(Painted().pixel(middle), fading) << "gone";
}

// A click while a counter travels lands it at once, and then does what it
// does: here it frames the square the counter went to.
TEST_F(ShowMoves, AClickDuringATravelLandsItAndThenCounts) {
  RedToMove({10, Yard, Yard, Yard}, {4, 3});
  Click(10);
  Click(14);
  Later(100);
  ASSERT_TRUE(form->BoardView->Animating());
  Click(14);
  EXPECT_FALSE(form->BoardView->Animating());
  EXPECT_EQ(Where(R, 0), Lone(14));
  EXPECT_EQ(form->Game.HighlightPos, 14);
  EXPECT_EQ(form->BoardView->Marks(), (Marks{{17, Kind::Reach, 3}}));
}

TEST_F(ShowMoves, SwitchedOffACounterJumpsAsTheSpecifiedWindowHasIt) {
  Settings.AnimateMoves = 0;
  RedToMove({10, Yard, Yard, Yard}, {4});
  Click(10);
  Click(14);
  EXPECT_FALSE(form->BoardView->Animating());
  EXPECT_EQ(Where(R, 0), Lone(14));
}

// The timer's tick that comes while a move travels makes no step: the timer
// waits, and comes back when the travel ends; Esc meanwhile keeps it off.
TEST_F(ShowMoves, TheAutomationWaitsForATravel) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc during the travel" : "left alone");
    Settings.Playing = 1;
    Settings.AutoComputer = 1;
    NewGame({C, H, N, N});
    form->Game.AutoThrow = {1, 0, 0, 0};
    Dice::Add(form->Game, 5);
    Dice::Add(form->Game, 3);  // a value left after the move: the computer goes on
    Dice::CancelThrows(form->Game);
    PegsAt(R, {10, Yard, Yard, Yard});
    form->Timer->OnTimer();  // chooses and frames
    form->Timer->OnTimer();  // moves
    ASSERT_NE(form->Game.Counters.Position(R, 0), 10);
    ASSERT_TRUE(form->BoardView->Animating());
    const GameState moved = form->Game;
    form->Timer->OnTimer();
    EXPECT_EQ(form->Game, moved) << "no step while the counter travels";
    EXPECT_FALSE(form->Timer->Enabled());
    EXPECT_TRUE(form->Automation->Down()) << "the automation is still on";
    if (escape) form->KeyDown(Qt::Key_Escape);
    Later(500);
    EXPECT_FALSE(form->BoardView->Animating());
    EXPECT_EQ(form->Timer->Enabled(), !escape);
    EXPECT_TRUE(form->Automation->Down()) << "the switch stays on";
  }
}

// Whatever the board shows, the game is the same: a game of computers played
// step by step with and without travelling counters ends up alike, and so
// do the counters' pictures.
TEST_F(ShowMoves, TravellingChangesNoGame) {
  Settings.ProbOfSix = 20;
  Settings.TotalPegs = 2;
  std::vector<GameState> games;
  std::vector<std::vector<QPoint>> pictures;
  for (const uint8_t animate : {0, 1}) {
    Settings.AnimateMoves = animate;
    Dice::SeedRandom(form->Game, 7);
    NewGame({C, C, C, C});
    int travels = 0;
    for (int step = 0; step < 400 && form->Game.GameInProgress; ++step) {
      Space();
      travels += form->BoardView->Animating() ? 1 : 0;
      if (step % 3 == 0) Later(40);  // some travels are cut short, some run on
    }
    EXPECT_EQ(travels > 50, animate == 1) << travels << " travels";
    form->BoardView->FinishAnimation();
    games.push_back(form->Game);
    std::vector<QPoint> where;
    for (int c = 0; c < CounterTable::Size; ++c) where.push_back(form->BoardView->CounterPlace(c));
    pictures.push_back(where);
  }
  EXPECT_EQ(games[0], games[1]);
  EXPECT_EQ(pictures[0], pictures[1]);
}

}  // namespace
