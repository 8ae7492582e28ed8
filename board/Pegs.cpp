/*
 * Keeps the sixteen counters of the game, their pictures and the frame that marks a cell. A
 * counter's Position is the state: the counting and finding functions read it through PegTable,
 * and the pictures are placed from it. MoveTo sets the position first and then lays out the cell
 * left and the cell reached, while yard and centre have arrangements of their own. CreatePegs must
 * have filled the table before counters are counted, found or laid out, since the entries are used
 * without a null test.
 */
#include "board/Pegs.h"

#include "play/Interface.h"
#include "platform/Display.h"
#include "platform/ProgramFolder.h"

#include <string>

namespace Pegs {

// Slot 4 * color + index holds a counter, so each colour has four slots in a row: Yellow's are 8
// to 11. The loops over one colour rely on this order.
std::array<Peg*, 16> PegTable = {};
platform::TShape* Hilight = nullptr;
int16_t HighlightPos = NoPosition;
// Turning this back on redraws nothing by itself: pictures stay where they were until their cells
// are laid out again.
bool UpdateBoard = true;

namespace {

constexpr const char* PegFiles[4] = {"Red.bmp", "Green.bmp", "Yellow.bmp", "Blue.bmp"};

// A stack fans out over the 13 spare pixels of a 37-pixel cell.
constexpr int FanSpread = 13;
constexpr int LoneOffset = 7;

void PlaceInYard(Peg& peg) {
  const TRect r = CellRect(YardPosition(peg.Color));
  // Index 0 gives j = 3, the lower right place of the two-by-two block; index 3 gives the upper
  // left one.
  const int j = 3 - peg.Index;
  peg.hide();
  peg.move(r.Left + 10 + 37 * (j % 2), r.Top + 10 + 37 * (j / 2));
  peg.show();
}

// Finished counters stand in a row along the side of the centre facing
// their arm; the place is worked out for Red and turned onto the arm.
void PlaceInCentre(Peg& peg) {
  const TRect centre = PictureCellRect(HomePosition);
  int x = centre.Left + 5;
  // For index 0 to 3 the counter is shifted 15, 5, -5 and -15 pixels from the middle of the cell,
  // so the four overlap in a centred row.
  int y = (centre.Top + centre.Bottom - (20 * peg.Index - 30) - PegSize) / 2;
  // Each pass is a quarter turn clockwise, (x, y) to (408 - y, x): none for Red, three for Blue.
  for (int t = 0; t < peg.Color; ++t) {
    const int turnedX = 408 - y;
    y = x;
    x = turnedX;
  }
  // The turn carries the top left corner to another corner, but move needs the top left one. For
  // colours 0 to 3, m is 0, 1, 3, 2: its low bit takes 22 pixels off x and its high bit 22 off y,
  // so Yellow is shifted both ways.
  const int m = peg.Color <= 1 ? peg.Color : 5 - peg.Color;
  x -= (PegSize - 1) * (m % 2);
  y -= (PegSize - 1) * (m / 2);
  const int originX = BoardPicture ? BoardPicture->Left() : 0;
  const int originY = BoardPicture ? BoardPicture->Top() : 0;
  peg.move(x + originX, y + originY);
}

}  // namespace

Peg::Peg(QWidget* owner, int16_t color, int16_t index) : platform::TImage(owner), Color(color), Index(index) {
  // The mouse point is relative to the counter, so the counter's own place is added to get the
  // point in its parent.
  OnMouseUp = [this](platform::TMouseButton, int x, int y) { Interface::ProcessClick(x + Left(), y + Top()); };
}

void Peg::MoveTo(int16_t position) {
  const int16_t old = Position;
  if (position == old) return;
  if (position == YardPosition(Color)) {
    SendToYard();
  } else if (position >= FirstYard && position < HomePosition) {
    return;  // another colour's yard
  }
  Position = position;
  // The position is the game's state; the rest is the picture, which neither
  // a run without a display nor the computer's trial moves touch.
  if (platform::Displayless() || !UpdateBoard) return;
  setVisible(position != NoPosition);
  // Position has already changed, so this arranges only the counters left behind: of a former
  // pair, the remaining one moves to the lone offset.
  LayoutCell(old);
  if (position == HomePosition) {
    PlaceInCentre(*this);
  } else {
    LayoutCell(position);
  }
}

void Peg::SendToYard() {
  if (Position == YardPosition(Color)) return;
  const int16_t old = Position;
  Position = YardPosition(Color);
  if (!UpdateBoard || platform::Displayless()) return;
  LayoutCell(old);
  PlaceInYard(*this);
}

void CreatePegs(QWidget* window) {
  Hilight->hide();
  if (Hilight->parentWidget() != window) Hilight->setParent(window);
  Hilight->PenWidth = 2;
  for (int16_t color = 0; color < 4; ++color) {
    const std::string file = PictureFolder() + PegFiles[color];
    for (int16_t index = 0; index < 4; ++index) {
      auto* peg = new Peg(window, color, index);  // owned by the window
      PegTable[static_cast<size_t>(4 * color + index)] = peg;
      peg->Center = true;
      peg->Transparent = true;
      peg->resize(PegSize, PegSize);
      peg->hide();
      peg->LoadPicture(file);
    }
  }
}

void ReleasePegs() {
  // The counters are forgotten here, not deleted, because the window owns them.
  PegTable.fill(nullptr);
  // Without this, framing the same cell in the next game would be taken for no change by
  // SetHighlight and skipped.
  HighlightPos = NoPosition;
}

void LayoutCell(int16_t position) {
  if (!UpdateBoard || position > 71) return;
  const int16_t n = CountAllAt(position);
  if (n == 0) return;
  const TRect r = CellRect(position);
  const bool alongX = r.Right - r.Left > r.Bottom - r.Top;
  const int base = alongX ? r.Left : r.Top;
  int16_t k = 0;
  for (Peg* peg : PegTable) {
    if (peg->Position != position) continue;
    // Two counters get offsets 0 and 13, three get 0, 6 and 13, four get 0, 4, 8 and 13. The lone
    // case also keeps n - 1 from being a zero divisor.
    const int offset = n == 1 ? LoneOffset : (FanSpread * k) / (n - 1);
    if (alongX) {
      peg->move(base + offset, r.Top);
    } else {
      peg->move(r.Left, base + offset);
    }
    if (++k == n) break;
  }
}

void SetHighlight(int16_t position) {
  if (position == HighlightPos) return;
  if (platform::Displayless()) {
    HighlightPos = position;
    return;
  }
  Hilight->hide();
  if (position != NoPosition) {
    const TRect r = CellRect(position);
    // The added 1 makes the frame take in the right and bottom edge pixels.
    Hilight->SetBounds(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
    Hilight->show();
  }
  HighlightPos = position;
}

namespace {

template <class Predicate>
int16_t CountOfColor(int16_t color, Predicate matches) {
  int16_t n = 0;
  for (int i = 4 * color; i < 4 * color + 4; ++i) {
    if (matches(PegTable[static_cast<size_t>(i)]->Position)) ++n;
  }
  return n;
}

}  // namespace

int16_t CountAt(int16_t position, int16_t color) {
  return CountOfColor(color, [position](int16_t p) { return p == position; });
}

int16_t CountAllAt(int16_t position) {
  int16_t n = 0;
  for (const Peg* peg : PegTable) {
    if (peg->Position == position) ++n;
  }
  return n;
}

// k counts matches from 0 in table order and drops only when the position fits, so k = 1 passes
// over the first match and returns the second. With too few matches the result is null.
Peg* FindPeg(int16_t position, int16_t color, int16_t k) {
  for (int i = 4 * color; i < 4 * color + 4; ++i) {
    Peg* peg = PegTable[static_cast<size_t>(i)];
    if (peg->Position == position && k-- == 0) return peg;
  }
  return nullptr;
}

Peg* FindPegAt(int16_t position, int16_t k) {
  for (Peg* peg : PegTable) {
    if (peg->Position == position && k-- == 0) return peg;
  }
  return nullptr;
}

int16_t CountInPlay(int16_t color) {
  // Counters that have reached the centre still count here.
  return CountOfColor(color, [](int16_t p) { return p != NoPosition; });
}

int16_t CountOnTrack(int16_t color) {
  return CountOfColor(color, [](int16_t p) { return p < TrackLength; });
}

int16_t CountHomeStretch(int16_t color) {
  return CountOfColor(color, [](int16_t p) { return (p >= FirstHomeCell && p < FirstYard) || p == HomePosition; });
}

bool AllCountersHome(int16_t color) {
  for (int16_t k = 0; k < 4; ++k) {
    const int16_t p = PegTable[4 * color + k]->Position;
    if (p != HomePosition && p != NoPosition) return false;
  }
  return true;
}

bool SideAllHome(int16_t color) { return AllCountersHome(color) && (!DoubleMode || AllCountersHome(Partner(color))); }

}  // namespace Pegs
