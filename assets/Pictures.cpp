/*
 * Pairs each picture's name with the function that draws it, and hands the table out whole or
 * draws one entry by name. The drawing functions take no arguments: scale and look reach them
 * through Drawing::Scale and Drawing::Current, which DrawInLook sets for one call and then puts
 * back. Two such drawings must therefore not run at the same time.
 */
#include "Pictures.h"

#include "Drawing.h"

#include <array>

namespace Drawing {

namespace {

QImage DrawRed() { return DrawCounter(0); }
QImage DrawGreen() { return DrawCounter(1); }
QImage DrawYellow() { return DrawCounter(2); }
QImage DrawBlue() { return DrawCounter(3); }

const std::array<NamedPicture, 8> Named = {{
    {"Board", DrawBoard},
    {"Home", DrawHome},
    {"Red", DrawRed},
    {"Green", DrawGreen},
    {"Yellow", DrawYellow},
    {"Blue", DrawBlue},
    {"Dice", DrawDiceStrip},
    {"Logo", DrawLogo},
}};

}  // namespace

std::span<const NamedPicture> Pictures() { return Named; }

Look HighContrastLook() {
  Look look;
  look.Colours = {{
      {QColor(255, 150, 140), QColor(230, 20, 10), QColor(190, 0, 0), QColor(0, 0, 0)},
      {QColor(140, 230, 150), QColor(0, 160, 40), QColor(0, 115, 25), QColor(0, 0, 0)},
      {QColor(255, 240, 120), QColor(255, 210, 0), QColor(235, 170, 0), QColor(0, 0, 0)},
      {QColor(150, 190, 255), QColor(20, 90, 240), QColor(0, 50, 200), QColor(0, 0, 0)},
  }};
  look.TrackFace = Qt::white;
  look.TrackShade = Qt::white;
  look.TrackEdge = Qt::black;
  look.EdgeWidth = 2;
  look.CounterOutline = 1.4;
  look.Mark = CounterMark::Shape;
  return look;
}

QImage DrawInLook(const std::string& name, double scale, const Look& look) {
  for (const NamedPicture& picture : Named) {
    if (name != picture.Name) continue;
    const double saved = Scale;
    const Look savedLook = Current;
    Scale = scale;
    Current = look;
    QImage image = picture.Draw();
    Scale = saved;
    Current = savedLook;
    // At scale 1.5 a counter of 23 units is 35 pixels wide; ratio 1 makes those pixels its plain
    // size.
    image.setDevicePixelRatio(1);
    return image;
  }
  return QImage();
}

}  // namespace Drawing
