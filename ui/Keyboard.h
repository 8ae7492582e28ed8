// Play without a mouse: a focus frame over the board's squares that the arrow
// keys and Tab move, the values in hand picked by number, and Enter on the
// focused square doing what a click there does. The window's controls get
// names and descriptions for assistive technology.
#pragma once

#include "board/GameState.h"

#include <cstdint>
#include <string>
#include <vector>

class TRovuForm;

namespace Pegs {

enum class Direction { Left, Right, Up, Down };

// The square whose cell lies next in that direction on the board picture:
// the nearest cell within 45 degrees of it, a straight neighbour before one
// round a corner. The square itself when there is none.
int16_t FocusToward(int16_t square, Direction direction);
// The squares that matter for the next step, in turn: with a square framed,
// where its counters can go with the picked value (as the moves are listed)
// and then the framed square itself; else the squares of the side's
// counters, from the yard onwards along their way (only those that can move
// with the picked value, when any can).
std::vector<int16_t> SquaresOfInterest(const GameState& game);
// The next (or previous) of them after a square, round and round; the first
// (or last) from a square that is none of them.
int16_t FocusNext(const GameState& game, int16_t square, bool forward);
// What a square holds, in words: "square 12: Red, Red (framed)".
std::string DescribeSquare(const GameState& game, int16_t square);

}  // namespace Pegs

class FocusFrame;

class KeyboardPlay {
 public:
  // Puts the focus frame on the window's board and names the controls.
  explicit KeyboardPlay(TRovuForm& form);

  // The arrow keys move the focus to the next square that way, Tab and
  // Shift+Tab to the next and previous square of interest; 1 to 6 pick that
  // value in hand; Enter is a click on the focused square. True when the key
  // was one of these.
  bool KeyDown(int key);
  // Follows the game as it is drawn: no focus without a game.
  void Show(const GameState& game);
  // The focused square; NoPosition until a key puts the frame on the board.
  int16_t Focus() const { return focus_; }

 private:
  void MoveFocus(int16_t square);
  void PickSlot(int16_t slot);

  TRovuForm& form_;
  FocusFrame* frame_;  // a control of the window, which owns it
  int16_t focus_ = Pegs::NoPosition;
};
