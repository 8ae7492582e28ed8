#include "board/Board.h"

#include <algorithm>

namespace Pegs {

namespace {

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

int16_t PositionAt(int x, int y) {
  for (int16_t p = 0; p <= HomePosition; ++p) {
    const TRect r = PictureCellRect(p);
    if (r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom) return p;
  }
  return NoPosition;
}

}  // namespace Pegs
