#include "ui/GameView.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/InputWatch.h"
#include "platform/ProgramFolder.h"
#include "platform/Text.h"
#include "play/Interface.h"

#include <algorithm>
#include <vector>

using platform::Tr;

namespace Dice {

namespace {

constexpr uint32_t FrameMilliseconds = 65;
const QColor HatchColor(0x80, 0x80, 0x80);
constexpr int SlotsPerColumn = 3;
constexpr int PictureWidth = 6 * DieSize;
constexpr int PictureHeight = SlotsPerColumn * DieSize;

// Strictly inside: a press on the very border counts as outside.
bool StrictlyInside(const platform::TImage* control, int x, int y) {
  if (control == nullptr) return false;
  return control->Left() < x && x < control->Left() + control->Width() && control->Top() < y &&
         y < control->Top() + control->Height();
}

}  // namespace

DieView::DieView(platform::TImage* die) : die_(die), images_(DieSize, DieSize) {
  images_.LoadStrip(PictureFolder() + "Dice.bmp", QColor(255, 0, 255));
  ShowFace(6);
  // Drawn ready to throw, then hatched over: no game yet.
  ShowEnabled(true);
  ShowEnabled(false);
}

void DieView::Show(const GameState& game) {
  ShowFace(game.Die.Face);
  ShowEnabled(DieEnabled(game));
}

void DieView::ShowFace(uint8_t face) {
  if (face == face_) return;
  face_ = face;
  if (platform::Displayless()) return;
  images_.Draw(die_->Canvas(), 0, 0, face);
  die_->Repaint();
}

void DieView::ShowEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (platform::Displayless()) return;
  platform::TCanvas& canvas = die_->Canvas();
  if (enabled) {
    canvas.BrushColor = platform::ButtonFace();
    canvas.Brush = platform::TCanvas::BrushStyle::Solid;
    canvas.FillRect({0, 0, die_->Width(), die_->Height()});
    images_.Draw(canvas, 0, 0, face_);
  } else {
    // Grey diagonals over the face, which stays visible under them.
    canvas.PenColor = HatchColor;
    canvas.PenWidth = 1;
    std::vector<QLine> hatching;
    for (int x = -DieSize; x <= 23; x += 3) hatching.emplace_back(x, 0, x + DieSize, DieSize);
    canvas.Lines(hatching);
  }
  die_->Repaint();
}

// Without a display nothing can stop the die but the time: it turns for the
// time-out, or for one frame when there is none.
void DieView::AnimateWithoutDisplay(GameState& game, uint32_t timeout) {
  const uint32_t start = platform::GetTickCount();
  do {
    platform::Sleep(FrameMilliseconds);
    ShowFace(RollFrame(game));
  } while (timeout != 0 && platform::GetTickCount() - start < timeout);
}

// Animates the die until a message stops it or the time is up. What the roll
// looks at is dropped unless it is a stopping press or key: clicks on the
// board or the die, and the release that stops the roll, never arrive.
void DieView::AnimateUntilStopped(GameState& game, uint32_t timeout, const platform::TImage* board) {
  auto stops = [this, board](const platform::InputMessage& message) {
    using Kind = platform::InputMessage::Kind;
    switch (message.kind) {
      case Kind::LeftDown:
        return !StrictlyInside(board, message.X, message.Y) && !StrictlyInside(die_, message.X, message.Y);
      case Kind::LeftUp:
      case Kind::RightDown:
      case Kind::KeyDown:
        return true;
      default:
        return false;
    }
  };
  const uint32_t start = platform::GetTickCount();
  platform::InputWatch watch;
  for (;;) {
    platform::Sleep(FrameMilliseconds);
    ShowFace(RollFrame(game));
    bool stopped = false;
    if (const auto message = watch.Peek()) {
      stopped = stops(*message);
      if (!stopped || message->kind == platform::InputMessage::Kind::LeftUp) watch.Remove();
    }
    if (stopped) return;
    // Elapsed time rather than a deadline, so a tick count that wraps mid-roll
    // does not cut the roll short.
    if (timeout != 0 && platform::GetTickCount() - start >= timeout) return;
  }
}

std::optional<ThrowResult> DieView::Roll(GameState& game, uint32_t timeout, const platform::TImage* board) {
  if (rolling_ || !DieEnabled(game)) return std::nullopt;
  rolling_ = true;
  if (platform::Displayless()) {
    AnimateWithoutDisplay(game, timeout);
  } else {
    AnimateUntilStopped(game, timeout, board);  // the watch ends here, handing on the stopping input
    // The stopping input takes effect now, while the roll refuses a second one.
    platform::ProcessMessages();
  }
  rolling_ = false;
  return EndRoll(game);
}

ThrowsView::ThrowsView(platform::TImage* picture, const platform::TImageList& dieImages)
    : picture_(picture), dieImages_(dieImages) {
  Invalidate();
  Show(MovesList{});
}

void ThrowsView::Invalidate() { shown_.fill(Unknown); }

// A slot drawn again the same way comes out the same (the die pictures are
// either opaque or see-through, pixel by pixel), so leaving it alone shows
// exactly what drawing every slot would.
void ThrowsView::Show(const MovesList& hand) {
  if (platform::Displayless()) {
    Invalidate();  // a screen switched on later gets every slot
    return;
  }
  platform::TCanvas& canvas = picture_->Canvas();
  canvas.BrushColor = platform::ButtonFace();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  for (int16_t i = 0; i < MovesList::MaxThrows; ++i) {
    const auto slot = static_cast<size_t>(i);
    const int16_t content =
        i < hand.Count ? static_cast<int16_t>((hand.Values[slot] + 1) | (i == hand.Selected ? SelectedBit : 0)) : Empty;
    if (shown_[slot] == content) continue;
    shown_[slot] = content;
    const int x = (i / SlotsPerColumn) * DieSize;
    const int y = (i % SlotsPerColumn) * DieSize;
    if (i < hand.Count) {
      dieImages_.Draw(canvas, x, y, hand.Values[slot]);
      if (i == hand.Selected) dieImages_.Draw(canvas, x, y, 0);
    } else {
      canvas.FillRect({x, y, x + DieSize, y + DieSize});
    }
  }
}

int16_t ThrowsView::SlotAt(int x, int y) {
  if (x < 0 || x >= PictureWidth || y < 0 || y >= PictureHeight) return -1;
  return static_cast<int16_t>((x / DieSize) * SlotsPerColumn + y / DieSize);
}

}  // namespace Dice

namespace Interface {

namespace {

constexpr int BadgeLeft = 10;
constexpr int BadgeRight = 23;
constexpr int WinnerRowHeight = 32;
constexpr int WinnerPanelMargin = 17;

// A pale grey between 127 and 255 keeps the last colour to move readable.
QColor Greyed(const QColor& pixel) {
  const int g = ((pixel.red() + pixel.green() + pixel.blue()) / 3 + 255) / 2;
  return QColor(g, g, g);
}

// Greys the colour picture's area of a picture kept at `scale` device pixels
// per unit.
void GreyPicture(QImage& picture, double scale) {
  const int width = std::min(platform::ScaledLength(ColorPictureWidth, scale), picture.width());
  const int height = std::min(platform::ScaledLength(ColorPictureHeight, scale), picture.height());
  if (width == 0 || height == 0) return;
  const QColor background = picture.pixelColor(0, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (pixel != background) picture.setPixelColor(x, y, Greyed(pixel));
    }
  }
}

void ClearPicture(platform::TImage& image) {
  platform::TCanvas& canvas = image.Canvas();
  canvas.BrushColor = platform::ButtonFace();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  canvas.FillRect({0, 0, ColorPictureWidth, ColorPictureHeight});
}

}  // namespace

PanelView::PanelView(const Controls& controls, std::function<const platform::TImage&(int16_t)> counterPicture)
    : c_(controls), counterPicture_(std::move(counterPicture)) {}

void PanelView::DrawColorPicture(platform::TCanvas& canvas, const GameState& game, int16_t colour) const {
  if (platform::Displayless()) return;
  // A counter's picture as the board shows it, round on the button face.
  auto picture = [this](int16_t c) { return counterPicture_(c).Scalable().Changed(platform::TransparentCopy); };
  canvas.BrushColor = platform::ButtonFace();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  canvas.FillRect({0, 0, ColorPictureWidth, ColorPictureHeight});
  canvas.Draw(0, 0, picture(colour));
  const int16_t partner = Pegs::Partner(game, colour);
  if (game.DoubleMode) {
    canvas.Draw(Pegs::PegSize, 0, picture(partner));
  } else if (Pegs::TeamsActive(game)) {
    canvas.StretchDraw({BadgeLeft, BadgeLeft, BadgeRight, BadgeRight}, picture(partner));
  }
}

void PanelView::ShowPlayerType(const GameState& game) {
  const bool human = game.PlayerTypes[static_cast<size_t>(game.CurrentColor)] == Pegs::Human;
  c_.PlayerTypeLabel->SetCaption(human ? Tr("GameView", "(Human to play)") : Tr("GameView", "(Computer to play)"));
  c_.PlayerTypeLabel->repaint();
}

void PanelView::ShowStart(const GameState& game, bool smartWinners) {
  for (size_t row = 0; row < 4; ++row) {
    c_.WinnerLabels[row]->SetVisible(static_cast<int>(row) < game.PlayerCount);
    c_.WinnerImages[row]->SetVisible(static_cast<int>(row) < game.PlayerCount);
  }
  shownRows_.fill(-2);
  DrawWinners(game, smartWinners);
  c_.GroupWinners->SetHeight(game.PlayerCount * WinnerRowHeight + WinnerPanelMargin);
  c_.GroupWinners->SetVisible(true);
  DrawColorPicture(c_.CurPlayerImage->Canvas(), game, game.CurrentColor);
  ShowPlayerType(game);
  shownColour_ = game.CurrentColor;
  shownInProgress_ = game.GameInProgress;
}

void PanelView::Show(const GameState& game, bool smartWinners) {
  DrawWinners(game, smartWinners);
  if (!game.GameInProgress) {
    if (shownInProgress_) {
      GreyPlayerPicture();
      c_.PlayerTypeLabel->SetCaption(Tr("GameView", "GAME OVER"));
      c_.PlayerTypeLabel->repaint();
      shownInProgress_ = false;
    }
    return;
  }
  if (game.CurrentColor != shownColour_) {
    DrawColorPicture(c_.CurPlayerImage->Canvas(), game, game.CurrentColor);
    ShowPlayerType(game);
    shownColour_ = game.CurrentColor;
  }
}

void PanelView::Clear() {
  c_.GroupWinners->SetVisible(false);
  platform::TCanvas& canvas = c_.CurPlayerImage->Canvas();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  canvas.BrushColor = Qt::black;
  canvas.FillRect({0, 0, c_.CurPlayerImage->Width(), c_.CurPlayerImage->Height()});
  c_.PlayerTypeLabel->SetCaption("");
  shownColour_ = -1;
  shownInProgress_ = false;
}

void PanelView::DrawWinners(const GameState& game, bool smartWinners) {
  const std::array<int16_t, 4> rows = WinnerRows(game, smartWinners);
  if (rows == shownRows_) return;
  shownRows_ = rows;
  if (platform::Displayless()) return;
  for (size_t row = 0; row < 4; ++row) {
    if (rows[row] < 0) {
      ClearPicture(*c_.WinnerImages[row]);
    } else {
      DrawColorPicture(c_.WinnerImages[row]->Canvas(), game, rows[row]);
    }
  }
}

void PanelView::GreyPlayerPicture() {
  if (platform::Displayless()) return;
  c_.CurPlayerImage->Canvas().ChangePixels(GreyPicture);
  c_.CurPlayerImage->Repaint();
}

}  // namespace Interface
