// Play by keyboard: where the arrow keys take the focus frame, picking values
// with number keys and Tab, and Enter doing what a click on the square does.
#include "WindowGame.h"

#include "board/Teams.h"
#include "support/GameFixture.h"
#include "ui/Keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <ostream>
#include <vector>

namespace {

using namespace windowtest;

using Pegs::Direction;

// Checks keyboard play at two levels. Pegs::FocusToward, FocusNext and SquaresOfInterest are
// called directly, on bare square numbers or on game states built by hand; then key presses are
// sent to the real window and the focus, the hand and the counters are read back. What Tab visits
// depends on the state: with no square framed it is the side's counters, with one framed it is
// where that counter can go and then the square itself. That is why a move by keys runs Tab,
// Enter, a number, Tab, Enter.
struct TowardCase {
  const char* Name;
  int16_t Square;
  Direction Key;
  // Equal to Square where no cell lies that way: Left from 7 stays on 7.
  int16_t Expected;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the struct's
// raw bytes.
void PrintTo(const TowardCase& c, std::ostream* out) { *out << c.Name; }

class FocusToward : public testing::TestWithParam<TowardCase> {};

TEST_P(FocusToward, GoesToTheNextCellThatWayOnTheBoard) {
  EXPECT_EQ(Pegs::FocusToward(GetParam().Square, GetParam().Key), GetParam().Expected);
}

// Red's arm, on the left: 7..12 along its top row, 6 and the home column
// 52..56 in the middle, 5..0 along the bottom; the centre is 76.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, FocusToward,
    testing::Values(TowardCase{"AlongARow", 7, Direction::Right, 8},
                    TowardCase{"IntoTheHomeColumn", 6, Direction::Right, 52},
                    TowardCase{"OnRoundTheTrack", 6, Direction::Up, 7},
                    TowardCase{"BackRoundTheTrack", 6, Direction::Down, 5},
                    TowardCase{"IntoTheCentre", 56, Direction::Right, 76},
                    TowardCase{"OutOfTheCentre", 76, Direction::Up, 61},
                    TowardCase{"RoundTheOuterCorner", 0, Direction::Down, 51},
                    TowardCase{"RoundTheInnerCorner", 12, Direction::Up, 13},
                    TowardCase{"OutOfTheYard", 72, Direction::Down, 9},
                    TowardCase{"IntoTheYardAboveTheArm", 11, Direction::Up, 72},
                    TowardCase{"IntoTheCentreBelowAnArm", 13, Direction::Down, 76},
                    TowardCase{"NothingBeyondTheEdge", 7, Direction::Left, 7},
                    TowardCase{"NothingAboveAnArmsEnd", 18, Direction::Up, 18}),
    [](const testing::TestParamInfo<TowardCase>& info) { return info.param.Name; });

// Starts with nothing focused and feeds each answer back in, as repeated Tab presses would. One
// step more than there are stops shows the wrap to the first.
std::vector<int16_t> Cycle(const GameState& game, int steps, bool forward) {
  std::vector<int16_t> squares;
  int16_t square = Pegs::NoPosition;
  for (int i = 0; i < steps; ++i) squares.push_back(square = Pegs::FocusNext(game, square, forward));
  return squares;
}

// Counters 0 to 3 are Red's, 4 to 7 Green's and 8 to 11 Yellow's. The order follows the squares
// along the way and not the counters' numbers: counter 1 on 10 comes before counter 0 on 20. Going
// backward from nothing starts at the last stop.
TEST(SquaresOfInterest, TheSidesCountersFromTheYardOnwards) {
  GameState game;
  game.CurrentColor = R;
  game.Counters.Put(0, 20);
  game.Counters.Put(1, 10);
  game.Counters.Put(2, Pegs::YardPosition(R));
  game.Counters.Put(3, Pegs::HomePosition);  // never framed: left out
  game.Counters.Put(4, 15);                  // Green's: not the side's
  EXPECT_EQ(Cycle(game, 4, true), (std::vector<int16_t>{72, 10, 20, 72}));
  EXPECT_EQ(Cycle(game, 2, false), (std::vector<int16_t>{20, 10}));
  EXPECT_EQ(Pegs::FocusNext(game, 15, true), 72) << "from elsewhere Tab starts at the first";

  game.DoubleMode = 1;
  game.TeamType = Y;  // Red and Yellow play as one: Yellow's counters come after Red's
  game.Counters.Put(8, 40);
  EXPECT_EQ(Pegs::SquaresOfInterest(game), (std::vector<int16_t>{72, 10, 20, 40}));
}

TEST(SquaresOfInterest, NothingFramedTheCountersThatCanUseThePickedValue) {
  GameState game;
  game.Rules.KillForHome = 0;
  game.GameInProgress = true;
  game.PlayerTypes = {H, C, N, N};
  game.CurrentColor = R;
  game.Counters.Put(0, 10);
  game.Counters.Put(1, Pegs::YardPosition(R));
  Dice::Add(game, 6);
  Dice::Add(game, 3);
  Dice::CancelThrows(game);
  EXPECT_EQ(Pegs::SquaresOfInterest(game), (std::vector<int16_t>{72, 10})) << "the 6 moves either";
  // Picks by place in the hand, not by value: place 1 is the 3, added second. Until then the 6 at
  // place 0 is the picked one.
  Dice::Select(game.ThrowsInHand, 1);
  EXPECT_EQ(Pegs::SquaresOfInterest(game), (std::vector<int16_t>{10})) << "a 3 cannot leave the yard";
}

// From 5 the 4 leads to 9 along the track, or by 6, 52 and 53 to 54 in the home column. The 1
// reaches only 6, where the two ways have not yet parted, so that square is listed once.
TEST(SquaresOfInterest, WithASquareFramedWhereItsCounterCanGoThenTheSquareItself) {
  GameState game;
  game.Rules.KillForHome = 0;
  game.GameInProgress = true;
  game.PlayerTypes = {H, C, N, N};
  game.CurrentColor = R;
  game.Counters.Put(0, 5);  // one short of Red's turn-off square, 6
  game.Counters.Put(4, Pegs::YardPosition(G));
  Dice::Add(game, 4);
  Dice::Add(game, 1);
  // Frames the square by hand, where the window tests below get there with Enter; this turns the
  // list from counters to destinations.
  game.HighlightPos = 5;
  game.SelOwn = 1;
  EXPECT_EQ(Pegs::SquaresOfInterest(game), (std::vector<int16_t>{9, 54, 5})) << "on round the track, or home";
  Dice::Select(game.ThrowsInHand, 1);
  EXPECT_EQ(Pegs::SquaresOfInterest(game), (std::vector<int16_t>{6, 5}));
}

class KeyboardPlay : public WindowGame {
 protected:
  void Key(int key) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the caller can check the effect right after.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form, &press);
  }
  // NoPosition as long as no square has the focus.
  int16_t Focus() const { return form->Keyboard->Focus(); }
};

TEST_F(KeyboardPlay, AMoveMadeWithKeysAlone) {
  Settings.Playing = 0;
  NewGame({H, C, N, N});
  PegsAt(R, {10, Yard, Yard, Yard});
  Dice::Add(form->Game, 6);
  Dice::Add(form->Game, 3);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), 72) << "the yard comes first";
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), 10);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->Game.HighlightPos, 10) << "Enter frames as a click does";
  Key(Qt::Key_3);
  EXPECT_EQ(form->Game.ThrowsInHand.Selected, 1);
  // With 10 framed and the 3 picked, the stops are 13 and then 10 itself. The focus is on 10, the
  // last, so Tab wraps round to 13.
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), 13) << "where the 3 takes the counter";
  Key(Qt::Key_Return);
  EXPECT_EQ(form->Game.Counters.Position(R, 0), 13);
  // The 3 is used up and the 6 stays in hand.
  EXPECT_EQ(form->Game.ThrowsInHand.Count, 1);
  EXPECT_EQ(form->Game.HighlightPos, Pegs::NoPosition);
  EXPECT_EQ(Focus(), 13) << "the focus stays where the move went";
  for (const int key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up}) Key(key);
  EXPECT_EQ(Focus(), 72) << "and the arrows take it over the board";
}

// The hand holds 6, 6, 2 at places 0, 1, 2. Key 2 picks place 2, key 6 the first of the two sixes
// at place 0, and key 5, which matches nothing, leaves the pick at 0.
TEST_F(KeyboardPlay, ANumberPicksTheFirstOfItsValueInHand) {
  NewGame({H, C, N, N});
  for (const uint8_t value : {6, 6, 2}) Dice::Add(form->Game, value);
  // A reference, so it shows the hand as it stands after each key.
  const MovesList& hand = form->Game.ThrowsInHand;
  ASSERT_EQ(hand.Count, 3);
  std::vector<int16_t> picked;
  for (const int key : {Qt::Key_2, Qt::Key_6, Qt::Key_5}) {
    Key(key);
    picked.push_back(hand.Selected);
  }
  EXPECT_EQ(picked, (std::vector<int16_t>{2, 0, 0}));
  form->Game.PlayerTypes[R] = C;
  Key(Qt::Key_2);
  EXPECT_EQ(hand.Selected, 0) << "the computer's hand is not the player's to pick";
}

TEST_F(KeyboardPlay, EnterOnASquareWhileAThrowIsDueThrows) {
  NewGame({H, C, N, N});
  Key(Qt::Key_Return);  // the first Enter only shows the frame
  EXPECT_EQ(Focus(), 72);
  // Still one throw due: the first Enter did not throw.
  EXPECT_EQ(form->Game.Die.ThrowsPending, 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->Game.ThrowsInHand.Count, 1);
}

TEST_F(KeyboardPlay, NoFocusWithoutAGame) {
  Key(Qt::Key_Down);
  EXPECT_EQ(Focus(), Pegs::NoPosition);
  NewGame({H, C, N, N});
  Key(Qt::Key_Down);
  ASSERT_NE(Focus(), Pegs::NoPosition);
  // Lined up before the call, because the boxes are answered while ResetGameClick runs.
  Scripted.Answers = {platform::TModalResult::Yes, platform::TModalResult::Discard};
  form->ResetGameClick();
  // The focus must go with the game, or the frame would stay on a board with nothing to play.
  EXPECT_EQ(Focus(), Pegs::NoPosition);
}

TEST_F(KeyboardPlay, TheControlsHaveNames) {
  for (QWidget* control : std::vector<QWidget*>{form->RovuBoard, form->DiceImage, form->MovesListImage,
                                                form->CurPlayerImage, form->PlayerType, form->GroupWinners,
                                                form->Automation, form->Winner1}) {
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
  }
  NewGame({H, C, N, N});
  Key(Qt::Key_Down);
  // The description follows the focus: the first arrow key lands on Red's yard, and the text names
  // that square and then the four counters standing there.
  EXPECT_EQ(form->RovuBoard->accessibleDescription().toStdString(), "Red yard: Red, Red, Red, Red");
}

}  // namespace
