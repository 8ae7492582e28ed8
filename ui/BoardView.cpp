#include "ui/BoardView.h"

#include "board/Pegs.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"

#include <string>

namespace Pegs {

namespace {

constexpr const char* PegFiles[4] = {"Red.bmp", "Green.bmp", "Yellow.bmp", "Blue.bmp"};

// A stack fans out over the 13 spare pixels of a 37-pixel cell.
constexpr int FanSpread = 13;
constexpr int LoneOffset = 7;

}  // namespace

Peg::Peg(QWidget* owner, int16_t color, int16_t index) : platform::TImage(owner), Color(color), Index(index) {}

BoardView::BoardView(QWidget* window, platform::TImage* board, platform::TShape* frame,
                     std::function<void(int x, int y)> onClick)
    : board_(board), frame_(frame) {
  shown_.fill(NoPosition);
  frame_->hide();
  if (frame_->parentWidget() != window) frame_->setParent(window);
  frame_->PenWidth = 2;
  for (int16_t color = 0; color < 4; ++color) {
    const std::string file = PictureFolder() + PegFiles[color];
    for (int16_t index = 0; index < 4; ++index) {
      auto* peg = new Peg(window, color, index);  // owned by the window
      pegs_[static_cast<size_t>(4 * color + index)] = peg;
      peg->Center = true;
      peg->Transparent = true;
      peg->resize(PegSize, PegSize);
      peg->hide();
      peg->LoadPicture(file);
      peg->OnMouseUp = [peg, onClick](platform::TMouseButton, int x, int y) { onClick(x + peg->Left(), y + peg->Top()); };
    }
  }
}

platform::TRect BoardView::CellRect(int16_t position) const {
  platform::TRect r = PictureCellRect(position);
  r.Left += board_->Left();
  r.Right += board_->Left();
  r.Top += board_->Top();
  r.Bottom += board_->Top();
  return r;
}

int16_t BoardView::PositionAt(int x, int y) const { return Pegs::PositionAt(x - board_->Left(), y - board_->Top()); }

void BoardView::Show(const GameState& game) {
  std::array<int16_t, 2 * CounterTable::Size> cells{};
  size_t changed = 0;
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    const int16_t position = game.Counters.Position(counter);
    const int16_t old = shown_[static_cast<size_t>(counter)];
    if (position == old) continue;
    shown_[static_cast<size_t>(counter)] = position;
    Place(counter, position);
    cells[changed++] = old;
    cells[changed++] = position;
  }
  // Every cell a counter left or reached is laid out again with what stands on it now.
  for (size_t i = 0; i < changed; ++i) LayoutCell(cells[i]);
  SetHighlight(game.HighlightPos);
}

void BoardView::Place(int counter, int16_t position) {
  Peg& peg = *pegs_[static_cast<size_t>(counter)];
  if (position >= FirstYard && position < HomePosition) {
    PlaceInYard(peg);
    return;
  }
  peg.setVisible(position != NoPosition);
  if (position == HomePosition) PlaceInCentre(peg);
}

void BoardView::PlaceInYard(Peg& peg) {
  const platform::TRect r = CellRect(YardPosition(peg.Color));
  const int j = 3 - peg.Index;
  peg.hide();
  peg.move(r.Left + 10 + 37 * (j % 2), r.Top + 10 + 37 * (j / 2));
  peg.show();
}

// Finished counters stand in a row along the side of the centre facing
// their arm; the place is worked out for Red and turned onto the arm.
void BoardView::PlaceInCentre(Peg& peg) {
  const platform::TRect centre = PictureCellRect(HomePosition);
  int x = centre.Left + 5;
  int y = (centre.Top + centre.Bottom - (20 * peg.Index - 30) - PegSize) / 2;
  for (int t = 0; t < peg.Color; ++t) {
    const int turnedX = 408 - y;
    y = x;
    x = turnedX;
  }
  const int m = peg.Color <= 1 ? peg.Color : 5 - peg.Color;
  x -= (PegSize - 1) * (m % 2);
  y -= (PegSize - 1) * (m / 2);
  peg.move(x + board_->Left(), y + board_->Top());
}

void BoardView::LayoutCell(int16_t position) {
  if (position > 71) return;
  int16_t n = 0;
  for (int16_t shown : shown_) n = static_cast<int16_t>(n + (shown == position ? 1 : 0));
  if (n == 0) return;
  const platform::TRect r = CellRect(position);
  const bool alongX = r.Right - r.Left > r.Bottom - r.Top;
  const int base = alongX ? r.Left : r.Top;
  int16_t k = 0;
  for (int counter = 0; counter < CounterTable::Size && k < n; ++counter) {
    if (shown_[static_cast<size_t>(counter)] != position) continue;
    const int offset = n == 1 ? LoneOffset : (FanSpread * k) / (n - 1);
    Peg& peg = *pegs_[static_cast<size_t>(counter)];
    if (alongX) {
      peg.move(base + offset, r.Top);
    } else {
      peg.move(r.Left, base + offset);
    }
    ++k;
  }
}

void BoardView::SetHighlight(int16_t position) {
  if (position == framed_) return;
  frame_->hide();
  if (position != NoPosition) {
    const platform::TRect r = CellRect(position);
    frame_->SetBounds(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
    frame_->show();
  }
  framed_ = position;
}

namespace {

void DrawNumbers(platform::TImage& board) {
  platform::TCanvas& canvas = board.Canvas();
  canvas.FontName = "Small Fonts";
  canvas.FontSize = 5;
  canvas.Brush = platform::TCanvas::BrushStyle::Clear;
  for (int16_t n = 0; n <= HomePosition; ++n) {
    const std::string text = std::to_string(n) + ".";
    const platform::TRect r = PictureCellRect(n);
    canvas.TextOut(r.Right - canvas.TextWidth(text), r.Bottom - canvas.TextHeight(text), text);
  }
}

}  // namespace

void BoardView::LoadBoard(bool withNumbers) {
  if (!boardLoaded_ || !withNumbers) {
    const std::string file = PictureFolder() + "Board.bmp";
    if (!boardLoaded_) {
      board_->LoadPicture(file);  // a failure here goes to the start-up code
    } else {
      try {
        board_->LoadPicture(file);
      } catch (const platform::Error& error) {
        platform::ShowError(error.what());
        return;
      }
    }
  }
  boardLoaded_ = true;
  if (withNumbers) DrawNumbers(*board_);
}

}  // namespace Pegs
