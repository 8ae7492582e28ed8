// The board for assistive technology: a list of its 77 squares, each named
// by what stands on it, the square under the keyboard's focus frame focused.
#pragma once

#include <QRect>

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace Pegs {

// Makes `board` answer for its squares from now on: `describe` says what a
// square holds, `cell` where its cell lies in the board control.
struct SquareAnswers {
  std::function<std::string(int16_t square)> Describe;
  std::function<QRect(int16_t square)> Cell;
};
void MakeBoardAccessible(QWidget* board, SquareAnswers answers);
// The board no longer answers for its squares (its view is going).
void ForgetBoardAccessible(QWidget* board);
// The keyboard's focus frame went to a square (NoPosition: off the board).
void FocusSquare(QWidget* board, int16_t square);

}  // namespace Pegs
