// The standings: colours leaving play, the winners panel, the colour
// pictures and the end of the game.
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "play/Interface.h"
#include "platform/Display.h"
#include "settings/Settings.h"

#include <algorithm>

namespace Interface {

using namespace Pegs;

namespace {

constexpr int16_t NoRow = -1;
constexpr int8_t NormalGame = 1;
constexpr int BadgeLeft = 10;
constexpr int BadgeRight = 23;
constexpr int16_t MaxPlaces = 4;

bool IsNormalGame() { return Settings.GameType == NormalGame; }

int16_t HomeCount(int16_t colour) { return CountPlayerAt(HomePosition, colour); }

// In an elimination game more counters home rank higher; a colour with none
// home passes only entries with none home, so the one out later ranks higher.
bool RanksAbove(int16_t home, int16_t entry) {
  return home > 0 ? HomeCount(entry) < home : HomeCount(entry) == 0;
}

// The place a colour with this many counters home takes among those
// already ranked.
int16_t EliminationPlace(int16_t home) {
  int16_t place = WinnerCount;
  while (place > 0 && RanksAbove(home, Winners[place - 1])) --place;
  return place;
}

void EnterStandings(int16_t colour) {
  int16_t place = WinnerCount;
  if (!IsNormalGame()) {
    place = EliminationPlace(HomeCount(colour));
    std::copy_backward(Winners.begin() + place, Winners.begin() + WinnerCount, Winners.begin() + WinnerCount + 1);
  }
  Winners[place] = colour;
  ++WinnerCount;
}

// A pale grey between 127 and 255 keeps the last colour to move readable.
QColor Greyed(const QColor& pixel) {
  const int g = ((pixel.red() + pixel.green() + pixel.blue()) / 3 + 255) / 2;
  return QColor(g, g, g);
}

// Greys the colour picture's area of a picture kept at `scale` device pixels
// per unit.
void GreyPicture(QImage& picture, int scale) {
  const int width = std::min(ColorPictureWidth * scale, picture.width());
  const int height = std::min(ColorPictureHeight * scale, picture.height());
  if (width == 0 || height == 0) return;
  const QColor background = picture.pixelColor(0, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (pixel != background) picture.setPixelColor(x, y, Greyed(pixel));
    }
  }
}

void GreyPlayerPicture() {
  if (platform::Displayless()) return;
  platform::TCanvas& canvas = CurPlayerImage->Canvas();
  GreyPicture(canvas.Picture(), 1);
  if (QImage* sharp = canvas.Sharp()) GreyPicture(*sharp, 2);
  CurPlayerImage->Repaint();
}

void EndGame() {
  GameInProgress = false;
  GreyPlayerPicture();
  Dice::ThrowsInHand->Clear();
  Dice::SetDieEnabled(false);
  PlayerTypeLabel->SetCaption("GAME OVER");
  PlayerTypeLabel->repaint();
}

int16_t LowestColourInPlay() {
  for (int16_t c = 0; c < 4; ++c) {
    if (PlayerTypes[c] != NotPlaying) return c;
  }
  return NoPosition;
}

// The row kept for the last colour in play, whose place is already certain:
// its counters can no longer be captured.
int16_t ReservedRow(int16_t last) {
  if (IsNormalGame()) return static_cast<int16_t>(PlayerCount - 1);
  return EliminationPlace(PlayerInPlay(last));
}

void ClearRow(int16_t row) {
  platform::TCanvas& canvas = WinnerImages[row]->Canvas();
  canvas.BrushColor = platform::ButtonFace();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  canvas.FillRect({0, 0, ColorPictureWidth, ColorPictureHeight});
}

// A counter's picture as the board shows it, round on the button face.
QImage CounterPicture(int16_t colour) { return platform::TransparentCopy(PegTable[4 * colour]->Picture()); }
QImage SharpCounterPicture(int16_t colour) {
  return platform::TransparentCopy(PegTable[4 * colour]->SharpPicture());
}

}  // namespace

void PlayerFinished(int16_t colour) {
  if (WinnerCount >= MaxPlaces) return;  // every place is taken already
  if (DoubleMode && Partner(colour) < colour) colour = Partner(colour);
  PlayerTypes[colour] = NotPlaying;
  if (DoubleMode) PlayerTypes[Partner(colour)] = NotPlaying;
  EnterStandings(colour);
  if (WinnerCount == PlayerCount) EndGame();
  DrawWinners();
}

void DrawWinners() {
  const int16_t shown = std::clamp<int16_t>(WinnerCount, 0, MaxPlaces);
  int16_t last = NoPosition;
  int16_t reserved = NoRow;
  if (Settings.SmartWinnersInfo && WinnerCount == PlayerCount - 1) last = LowestColourInPlay();
  if (last != NoPosition) reserved = ReservedRow(last);

  std::array<bool, 4> filled = {};
  for (int16_t i = 0; i < shown; ++i) {
    const int16_t row = static_cast<int16_t>(reserved != NoRow && reserved <= i ? i + 1 : i);
    if (row >= MaxPlaces) continue;
    DrawColorPicture(WinnerImages[row]->Canvas(), Winners[i]);
    filled[row] = true;
  }
  for (int16_t row = 0; row < MaxPlaces; ++row) {
    if (!filled[row] && row != reserved) ClearRow(row);
  }
  if (reserved != NoRow) DrawColorPicture(WinnerImages[reserved]->Canvas(), last);
}

void DrawColorPicture(platform::TCanvas& canvas, int16_t colour) {
  if (platform::Displayless()) return;
  canvas.BrushColor = platform::ButtonFace();
  canvas.Brush = platform::TCanvas::BrushStyle::Solid;
  canvas.FillRect({0, 0, ColorPictureWidth, ColorPictureHeight});
  canvas.Draw(0, 0, CounterPicture(colour), SharpCounterPicture(colour));
  if (DoubleMode) {
    const int16_t partner = Partner(colour);
    canvas.Draw(PegSize, 0, CounterPicture(partner), SharpCounterPicture(partner));
  } else if (TeamsActive()) {
    const int16_t partner = Partner(colour);
    canvas.StretchDraw({BadgeLeft, BadgeLeft, BadgeRight, BadgeRight}, CounterPicture(partner),
                       SharpCounterPicture(partner));
  }
}

}  // namespace Interface
