// Board positions and their cells on the board picture.
//
// Positions: 0..51 the track (13 squares per arm, arm = p div 13), 52..71 the
// four home columns (5 cells each), 72..75 the yards, 76 the centre, 255 off
// the board. Arm 0 (Red) is the left arm; a quarter turn (x, y) -> (408 - y, x)
// carries each arm onto the next, so the track runs clockwise.
#pragma once

#include "platform/Rect.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Pegs {

using platform::TRect;

constexpr int16_t TrackLength = 52;
constexpr int16_t FirstHomeCell = 52;
constexpr int16_t FirstYard = 72;
constexpr int16_t HomePosition = 76;
constexpr int16_t NoPosition = 255;
constexpr int BoardSize = 409;  // the picture is 409 x 409, coordinates 0..408

constexpr int16_t YardPosition(int16_t color) { return static_cast<int16_t>(FirstYard + color); }
constexpr int16_t StartSquare(int16_t color) { return static_cast<int16_t>(13 * color + 8); }
constexpr int16_t TurnOffSquare(int16_t color) { return static_cast<int16_t>(13 * color + 6); }
constexpr int16_t HomeCell(int16_t color, int16_t k) { return static_cast<int16_t>(FirstHomeCell + 5 * color + k); }
// The track, the centre and off the board are open to every colour; a yard
// and a home column only to their own.
constexpr bool MayStand(int16_t position, int16_t color) {
  if (position < TrackLength || position == HomePosition || position == NoPosition) return true;
  if (position >= FirstYard && position < HomePosition) return position == YardPosition(color);
  return position >= HomeCell(color, 0) && position <= HomeCell(color, 4);
}

// Whether a square is a star: IgnoreStars 1 makes the white stars (3 past
// each arm's start) ordinary squares, 2 the base stars (the start squares),
// 3 both. Other positions read as the square of their place in an arm.
constexpr bool IsStar(int16_t position, int8_t ignoreStars) {
  const int r = position % 13;
  switch (ignoreStars) {
    case 1: return r == 8;
    case 2: return r == 3;
    case 3: return false;
    default: return r == 3 || r == 8;
  }
}

// The stars of the track as bits, square q at bit q, under each IgnoreStars.
constexpr uint64_t StarsWhenIgnoring(int8_t ignoreStars) {
  uint64_t stars = 0;
  for (int16_t q = 0; q < TrackLength; ++q) {
    if (IsStar(q, ignoreStars)) stars |= uint64_t{1} << q;
  }
  return stars;
}
inline constexpr std::array<uint64_t, 4> StarMasks = {StarsWhenIgnoring(0), StarsWhenIgnoring(1), StarsWhenIgnoring(2),
                                                       StarsWhenIgnoring(3)};
constexpr uint64_t StarSquares(int8_t ignoreStars) {
  return ignoreStars >= 0 && ignoreStars <= 3 ? StarMasks[static_cast<size_t>(ignoreStars)] : StarMasks[0];
}

// How far along the colour's own path a position lies (0 start square,
// 50 turn-off square, 52..56 home cells, 57 centre, 0 yards and off-board).
constexpr int16_t Progress(int16_t position, int16_t color) {
  if (position <= 51) {
    const int steps = position - 13 * color + 44;
    return static_cast<int16_t>(steps >= 52 ? steps - 52 : steps < 0 ? steps + 52 : steps);
  }
  if (position <= 71) return static_cast<int16_t>(52 + (position - 52) % 5);
  if (position == HomePosition) return 57;
  return 0;
}

// The cell of a position on the board picture; positions above 76
// (NoPosition among them) give the centre.
TRect PictureCellRect(int16_t position);
// The first position 0..76 whose cell contains the point of the picture,
// else NoPosition.
int16_t PositionAt(int x, int y);

}  // namespace Pegs
