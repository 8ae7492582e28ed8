#include "dice/Dice.h"

#include "board/Board.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/InputWatch.h"
#include "platform/ProgramFolder.h"

#include <vector>

namespace Dice {

platform::TImageList DieImages(DieSize, DieSize);
uint8_t DieFace = 0;
bool DieEnabled = false;
bool Rolling = false;
int16_t ThrowsPending = 0;

namespace {

platform::TImage* dieImage = nullptr;

constexpr uint32_t FrameMilliseconds = 65;
const QColor HatchColor(0x80, 0x80, 0x80);

void DrawEnabledDie(platform::TCanvas& canvas) {
  canvas.BrushColor = platform::ButtonFace();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  canvas.FillRect({0, 0, dieImage->Width(), dieImage->Height()});
  DieImages.Draw(canvas, 0, 0, DieFace);
}

// Grey diagonals over the face, which stays visible under them.
void DrawHatching(platform::TCanvas& canvas) {
  canvas.PenColor = HatchColor;
  canvas.PenWidth = 1;
  std::vector<QLine> hatching;
  for (int x = -DieSize; x <= 23; x += 3) hatching.emplace_back(x, 0, x + DieSize, DieSize);
  canvas.Lines(hatching);
}

// Strictly inside: a press on the very border counts as outside.
bool StrictlyInside(const platform::TImage* control, int x, int y) {
  if (control == nullptr) return false;
  return control->Left() < x && x < control->Left() + control->Width() && control->Top() < y &&
         y < control->Top() + control->Height();
}

bool StopsRoll(const platform::InputMessage& message) {
  using Kind = platform::InputMessage::Kind;
  switch (message.kind) {
    case Kind::LeftDown:
      return !StrictlyInside(Pegs::BoardPicture, message.X, message.Y) &&
             !StrictlyInside(dieImage, message.X, message.Y);
    case Kind::LeftUp:
    case Kind::RightDown:
    case Kind::KeyDown:
      return true;
    default:
      return false;
  }
}

// Without a display nothing can stop the die but the time: it turns for the
// time-out, or for one frame when there is none, drawing faces as it would on
// a screen so a seed plays the same game either way.
void AnimateWithoutDisplay(uint32_t timeout) {
  const uint32_t start = platform::GetTickCount();
  do {
    platform::Sleep(FrameMilliseconds);
    ShowDieFace(ChooseFace());
  } while (timeout != 0 && platform::GetTickCount() - start < timeout);
}

// Animates the die until a message stops it or the time is up. What the roll
// looks at is dropped unless it is a stopping press or key: clicks on the
// board or the die, and the release that stops the roll, never arrive.
void AnimateUntilStopped(uint32_t timeout) {
  const uint32_t start = platform::GetTickCount();
  platform::InputWatch watch;
  for (;;) {
    platform::Sleep(FrameMilliseconds);
    ShowDieFace(ChooseFace());
    bool stopped = false;
    if (const auto message = watch.Peek()) {
      stopped = StopsRoll(*message);
      if (!stopped || message->kind == platform::InputMessage::Kind::LeftUp) watch.Remove();
    }
    if (stopped) return;
    // Elapsed time rather than a deadline, so a tick count that wraps mid-roll
    // does not cut the roll short.
    if (timeout != 0 && platform::GetTickCount() - start >= timeout) return;
  }
}

}  // namespace

void LoadDieImages(platform::TImage* image) {
  dieImage = image;
  DieImages = platform::TImageList(DieSize, DieSize);
  DieImages.LoadStrip(PictureFolder() + "Dice.bmp", QColor(255, 0, 255));
  ShowDieFace(6);
}

platform::TImage* DiePicture() { return dieImage; }

void ShowDieFace(uint8_t face) {
  if (face == DieFace) return;
  DieFace = face;
  if (dieImage == nullptr || platform::Displayless()) return;
  DieImages.Draw(dieImage->Canvas(), 0, 0, face);
  dieImage->Repaint();
}

void SetDieEnabled(bool enabled) {
  if (enabled == DieEnabled) return;
  DieEnabled = enabled;
  if (dieImage == nullptr || platform::Displayless()) return;
  if (enabled) {
    DrawEnabledDie(dieImage->Canvas());
  } else {
    DrawHatching(dieImage->Canvas());
  }
  dieImage->Repaint();
}

void GrantThrow() {
  ThrowsPending = 1;
  SetDieEnabled(true);
}

void CancelThrows() {
  ThrowsPending = 0;
  SetDieEnabled(false);
}

uint8_t RollDie(uint32_t timeout) {
  if (Rolling || !DieEnabled) return 0;
  Rolling = true;
  if (platform::Displayless()) {
    AnimateWithoutDisplay(timeout);
  } else {
    AnimateUntilStopped(timeout);  // the watch ends here, handing on the stopping input
    // The stopping input takes effect now, while Rolling refuses a second roll.
    platform::ProcessMessages();
  }
  Rolling = false;
  if (ThrowsInHand != nullptr) ThrowsInHand->Add(DieFace);
  return DieFace;
}

}  // namespace Dice
