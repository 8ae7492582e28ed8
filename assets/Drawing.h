// Shared palette and helpers of the picture generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <array>
#include <cstdint>
#include <cmath>
#include <numbers>

namespace Drawing {

// The game treats one exact colour (a picture's bottom-left pixel) as see-through.
inline const QColor KeyColor(255, 0, 255);

// One colour family per player, in colour order Red, Green, Yellow, Blue.
struct Family {
  QColor Light;  // highlights and the yard's tint
  QColor Base;   // cells of the home column and the start square
  QColor Deep;   // counters and the centre triangles
  QColor Dark;   // outlines and shadows

  bool operator==(const Family&) const = default;
};

inline const std::array<Family, 4> UsualColours = {{
    {QColor(255, 168, 158), QColor(226, 78, 66), QColor(196, 32, 28), QColor(110, 14, 12)},
    {QColor(160, 226, 168), QColor(64, 172, 92), QColor(28, 136, 58), QColor(10, 72, 30)},
    {QColor(255, 238, 150), QColor(246, 204, 52), QColor(236, 176, 8), QColor(132, 92, 0)},
    {QColor(164, 200, 250), QColor(70, 134, 216), QColor(30, 92, 196), QColor(12, 44, 110)},
}};

// How counters are told apart besides their colour.
enum class CounterMark : uint8_t { None, Shape, Letter };

// The colours and lines the pictures are drawn with: the usual look by
// default, or the high-contrast one; either with marks on the counters.
struct Look {
  std::array<Family, 4> Colours = UsualColours;
  QColor TrackFace{255, 253, 246};
  QColor TrackShade{238, 232, 218};
  QColor TrackEdge{150, 136, 112};
  double EdgeWidth = 1;       // the cells' outlines
  double CounterOutline = 0;  // a ring round each counter; none usually
  CounterMark Mark = CounterMark::None;

  bool operator==(const Look&) const = default;
};

// Strong colours, black outlines and dark track lines, counters marked by
// shape.
Look HighContrastLook();

// The look the pictures are being drawn in.
inline Look Current;

// Device pixels per unit of the pictures being drawn: 1 for the pictures the
// game lays out, 2 for their twins on dense screens, anything in between for a
// window drawn larger. Everything is drawn in units, so all come from the
// same geometry.
inline double Scale = 1;

// A picture of width x height units, at Scale device pixels per unit; a
// fractional size is rounded to whole pixels.
inline QImage NewPicture(int width, int height, const QColor& ground) {
  QImage image(static_cast<int>(std::lround(width * Scale)), static_cast<int>(std::lround(height * Scale)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(Scale);
  image.fill(ground);
  return image;
}

// How much of each pixel of the picture the shape covers (0..255), drawn
// antialiased.
inline QImage Coverage(const QImage& picture, const QPainterPath& shape) {
  QImage mask(picture.size(), QImage::Format_ARGB32_Premultiplied);
  mask.setDevicePixelRatio(picture.devicePixelRatio());
  mask.fill(Qt::transparent);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(shape, Qt::white);
  return mask;
}

// Pixels the shape does not touch at all become the key colour exactly; its
// soft edge keeps whatever neutral ground it was drawn on, so no pixel comes
// out nearly the key colour.
inline void KeyOutside(QImage& image, const QPainterPath& shape, const QColor& key = KeyColor) {
  const QImage mask = Coverage(image, shape);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(mask.pixel(x, y)) == 0) image.setPixelColor(x, y, key);
    }
  }
}

// A five-pointed star, point upwards.
inline QPainterPath Star(const QPointF& centre, double outer, double inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double radius = (i % 2 == 0) ? outer : inner;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

// An inclusive pixel rectangle (Left..Right, Top..Bottom) as the area its
// pixels cover.
inline QRectF PixelArea(int left, int top, int right, int bottom) {
  return QRectF(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace Drawing

// The pictures, each at the size the game shows it.
QImage DrawBoard();
QImage DrawHome();
QImage DrawCounter(int color);
QImage DrawDiceStrip();
QImage DrawLogo();
