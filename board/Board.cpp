#include "board/Board.h"

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "settings/Settings.h"
#include "platform/ProgramFolder.h"

#include <algorithm>
#include <string>

namespace Pegs {

platform::TImage* BoardPicture = nullptr;

namespace {

// The board picture control the file has been loaded into, if any.
const platform::TImage* loadedInto = nullptr;

struct ArmRect {
  int x1, y1, x2, y2;
  int turns;
};

// The cell in the orientation of arm 0, with the quarter turns that carry it
// to its own arm.
ArmRect ArmZeroRect(int p) {
  if (p <= 51) {
    const int r = p % 13;
    int x1 = 4;
    int y1 = 186;  // r = 6: outer end, middle row
    if (r <= 5) {
      x1 = 24 * (5 - r) + 4;
      y1 = 224;
    } else if (r >= 7) {
      x1 = 24 * (r - 7) + 4;
      y1 = 148;
    }
    return {x1, y1, x1 + 22, y1 + 36, p / 13};
  }
  if (p <= 71) {
    const int k = (p - 52) % 5;
    const int x1 = 24 * k + 28;
    return {x1, 186, x1 + 22, 222, (p - 52) / 5};
  }
  if (p <= 75) return {33, 33, 114, 114, p - 72};
  return {148, 148, 260, 260, 0};
}

}  // namespace

TRect PictureCellRect(int16_t position) {
  ArmRect a = ArmZeroRect(position);
  for (int t = 0; t < a.turns; ++t) {
    a = {408 - a.y1, a.x1, 408 - a.y2, a.x2, a.turns};
  }
  return {std::min(a.x1, a.x2), std::min(a.y1, a.y2), std::max(a.x1, a.x2), std::max(a.y1, a.y2)};
}

TRect CellRect(int16_t position) {
  TRect r = PictureCellRect(position);
  if (BoardPicture) {
    r.Left += BoardPicture->Left();
    r.Right += BoardPicture->Left();
    r.Top += BoardPicture->Top();
    r.Bottom += BoardPicture->Top();
  }
  return r;
}

int16_t PositionAt(int x, int y) {
  for (int16_t p = 0; p <= HomePosition; ++p) {
    const TRect r = CellRect(p);
    if (r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom) return p;
  }
  return NoPosition;
}

bool IsStar(int16_t position) {
  const int r = position % 13;
  switch (Settings.IgnoreStars) {
    case 1: return r == 8;  // white stars ignored
    case 2: return r == 3;  // base stars ignored
    case 3: return false;
    default: return r == 3 || r == 8;
  }
}

int16_t Progress(int16_t position, int16_t color) {
  if (position <= 51) return static_cast<int16_t>((position - 13 * color + 44) % 52);
  if (position <= 71) return static_cast<int16_t>(52 + (position - 52) % 5);
  if (position == HomePosition) return 57;
  return 0;
}

namespace {

void DrawNumbers() {
  platform::TCanvas& canvas = BoardPicture->Canvas();
  canvas.FontName = "Small Fonts";
  canvas.FontSize = 5;
  canvas.Brush = platform::TCanvas::BrushStyle::Clear;
  for (int16_t n = 0; n <= HomePosition; ++n) {
    const std::string text = std::to_string(n) + ".";
    const TRect r = PictureCellRect(n);
    canvas.TextOut(r.Right - canvas.TextWidth(text), r.Bottom - canvas.TextHeight(text), text);
  }
}

}  // namespace

void LoadBoard(bool withNumbers) {
  const bool loaded = loadedInto == BoardPicture;
  if (!loaded || !withNumbers) {
    const std::string file = PictureFolder() + "Board.bmp";
    if (!loaded) {
      BoardPicture->LoadPicture(file);  // a failure here goes to the start-up code
    } else {
      try {
        BoardPicture->LoadPicture(file);
      } catch (const platform::Error& error) {
        platform::ShowError(error.what());
        return;
      }
    }
  }
  loadedInto = BoardPicture;
  if (withNumbers) DrawNumbers();
}

}  // namespace Pegs
