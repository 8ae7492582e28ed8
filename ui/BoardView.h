// The board as the main window shows it: the board picture (with the position
// numbers when asked), the sixteen counters as pictures on it and the
// highlight frame, placed from the game's state. Clicks on a counter or the
// frame come back as points in the window's client coordinates.
#pragma once

#include "board/GameState.h"
#include "platform/Controls.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Pegs {

// One counter's picture: knows its colour and its number within the colour.
class Peg : public platform::TImage {
 public:
  Peg(QWidget* owner, int16_t color, int16_t index);

  const int16_t Color;
  const int16_t Index;
};

class BoardView {
 public:
  // Creates the counters on the window with their pictures from the Bitmaps
  // folder; throws platform::Error naming a picture that cannot be read.
  // `board` is the board picture control, `frame` the highlight frame.
  BoardView(QWidget* window, platform::TImage* board, platform::TShape* frame,
            std::function<void(int x, int y)> onClick);
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Moves the pictures of the counters that moved and frames the framed
  // square, as the state says.
  void Show(const GameState& game);

  // The cell of a position in the window's client coordinates; positions
  // above 76 (NoPosition among them) give the centre.
  platform::TRect CellRect(int16_t position) const;
  // The first position 0..76 whose cell holds the point, else NoPosition.
  int16_t PositionAt(int x, int y) const;

  // (Re)loads "Board.bmp", drawing the position numbers on it when asked.
  // Throws platform::Error the first time when the file is missing; later a
  // failure is shown.
  void LoadBoard(bool withNumbers);

  // Window pixels per designed pixel the board is shown at: 1 as designed,
  // more in a larger window. Places (cells, counters, frame) stay in designed
  // pixels, as the window scales them when it paints; what is drawn on a
  // control's canvas is drawn again at the scale.
  double Scale() const { return platform::ShownScale(board_); }

  const Peg& Counter(int counter) const { return *pegs_[static_cast<size_t>(counter)]; }
  platform::TImage& Board() const { return *board_; }
  platform::TShape& Frame() const { return *frame_; }

 private:
  void Place(int counter, int16_t position);
  void LayoutCell(int16_t position);
  void SetHighlight(int16_t position);
  void PlaceInYard(Peg& peg);
  void PlaceInCentre(Peg& peg);

  platform::TImage* board_;
  platform::TShape* frame_;
  std::array<Peg*, CounterTable::Size> pegs_{};
  // Where each counter's picture stands and which square the frame shows.
  std::array<int16_t, CounterTable::Size> shown_{};
  int16_t framed_ = NoPosition;
  bool boardLoaded_ = false;
};

}  // namespace Pegs
