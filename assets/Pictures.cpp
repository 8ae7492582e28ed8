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

QImage DrawAt(const std::string& name, double scale) {
  for (const NamedPicture& picture : Named) {
    if (name != picture.Name) continue;
    const double saved = Scale;
    Scale = scale;
    QImage image = picture.Draw();
    Scale = saved;
    image.setDevicePixelRatio(1);
    return image;
  }
  return QImage();
}

}  // namespace Drawing
