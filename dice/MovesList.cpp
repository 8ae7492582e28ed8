#include "dice/MovesList.h"

#include "board/Teams.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "settings/Settings.h"

namespace Dice {

MovesList* ThrowsInHand = nullptr;

namespace {

constexpr int SlotsPerColumn = 3;
constexpr int PictureWidth = 6 * DieSize;
constexpr int PictureHeight = SlotsPerColumn * DieSize;

bool SixEarnsThrow() { return (Settings.ExtraThrows & 1) != 0; }

}  // namespace

MovesList::MovesList(platform::TCanvas& canvas) : Canvas(canvas) {
  Invalidate();
  Clear();
}

void MovesList::Add(uint8_t value) {
  if (Count < 0 || Count > MaxThrows) {
    platform::MessageBox("MovesList out of bounds in MovesList::Add().", "Error", platform::MsgIcon::Stop);
    platform::Terminate();
    return;
  }
  if (Count == MaxThrows) {
    // A full hand ends the throwing rather than the game: the value is lost,
    // and the player moves with the eighteen held.
    SixCount = 0;
    CancelThrows();
    return;
  }
  Values[static_cast<size_t>(Count)] = value;
  ++Count;
  if (Selected == -1) Selected = 0;
  Draw();

  if (value == 6 && SixEarnsThrow()) {
    ++SixCount;
    if (SixCount == 3 && Settings.Discard3Sixes != 0) DiscardThreeSixes();
    return;  // the throw stays due, also after three sixes were dropped
  }
  SixCount = 0;
  if (ThrowsPending > 0) --ThrowsPending;
  if (ThrowsPending == 0) SetDieEnabled(false);
}

void MovesList::DiscardThreeSixes() {
  if (Settings.Alert3Sixes != 0) {
    platform::MessageBox("Three sixes! Will be discarded.", "Message", platform::MsgIcon::Information);
  }
  // Only trailing sixes go, so values held before the run are kept even if the
  // run was cut short by a removal.
  for (int dropped = 0; dropped < 3 && Count > 0 && Values[static_cast<size_t>(Count - 1)] == 6; ++dropped) {
    --Count;
  }
  if (Count == 0) {
    Selected = -1;
  } else if (Selected >= Count) {
    Selected = 0;
  }
  SixCount = 0;
  Draw();
}

void MovesList::Remove(int16_t index) {
  if (index < 0 || index >= Count) return;
  --Count;
  // A removal below the selection keeps its index, but never past the end.
  if (Count == 0) {
    Selected = -1;
  } else if (index == Selected || Selected >= Count) {
    Selected = 0;
  }
  for (int16_t i = index; i < Count; ++i) Values[static_cast<size_t>(i)] = Values[static_cast<size_t>(i + 1)];
  Draw();
}

void MovesList::Select(int16_t index) {
  if (index < 0 || index >= Count || index == Selected) return;
  Selected = index;
  Draw();
}

void MovesList::Clear() {
  Count = 0;
  Selected = -1;
  SixCount = 0;
  GrantThrow();
  Draw();
}

void MovesList::Invalidate() { shown_.fill(Unknown); }

// A slot drawn again the same way comes out the same (the die pictures are
// either opaque or see-through, pixel by pixel), so leaving it alone shows
// exactly what drawing every slot would.
void MovesList::Draw() {
  if (platform::Displayless()) {
    Invalidate();  // a screen switched on later gets every slot
    return;
  }
  Canvas.BrushColor = platform::ButtonFace();
  Canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  for (int16_t i = 0; i < MaxThrows; ++i) {
    const auto slot = static_cast<size_t>(i);
    const int16_t content = i < Count ? static_cast<int16_t>((Values[slot] + 1) | (i == Selected ? SelectedBit : 0)) : Empty;
    if (shown_[slot] == content) continue;
    shown_[slot] = content;
    const int x = (i / SlotsPerColumn) * DieSize;
    const int y = (i % SlotsPerColumn) * DieSize;
    if (i < Count) {
      DieImages.Draw(Canvas, x, y, Values[static_cast<size_t>(i)]);
      if (i == Selected) DieImages.Draw(Canvas, x, y, 0);
    } else {
      Canvas.FillRect({x, y, x + DieSize, y + DieSize});
    }
  }
}

void ThrowsPictureClick(platform::TMouseButton button, int x, int y) {
  if (button != platform::TMouseButton::Left || ThrowsInHand == nullptr) return;
  if (Pegs::PlayerTypes[static_cast<size_t>(Pegs::CurrentColor)] != Pegs::Human) return;
  // A release dragged off the picture picks nothing.
  if (x < 0 || x >= PictureWidth || y < 0 || y >= PictureHeight) return;
  ThrowsInHand->Select(static_cast<int16_t>((x / DieSize) * SlotsPerColumn + y / DieSize));
}

}  // namespace Dice
