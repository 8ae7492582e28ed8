// A picture as the layout has it (and its twice-size twin), together with the
// way to have it at any other scale. The game's pictures are drawn from the
// board geometry, so a window shown larger than designed draws them again at
// its own size instead of stretching the bitmaps.
#pragma once

#include <QImage>

#include <functional>
#include <string>

namespace platform {

// Draws a picture at `scale` device pixels per layout unit, its size rounded to
// whole pixels; a null image when it cannot.
using PictureDrawing = std::function<QImage(double scale)>;

class TPicture {
 public:
  TPicture() = default;
  // `sharp` is the twice-size twin (device pixel ratio 2) or null.
  TPicture(QImage image, QImage sharp = QImage(), PictureDrawing drawing = {});

  const QImage& Image() const { return image_; }
  const QImage& Sharp() const { return sharp_; }
  bool IsNull() const { return image_.isNull(); }
  bool Drawn() const { return static_cast<bool>(drawing_); }
  const PictureDrawing& Drawing() const { return drawing_; }

  // The picture at `scale`: width and height times the scale rounded to whole
  // pixels, device pixel ratio 1. Drawn again when it has a drawing; else its
  // largest bitmap, stretched smoothly.
  QImage At(double scale) const;
  // The same picture passed through `change` at every scale.
  TPicture Changed(const std::function<QImage(const QImage&)>& change) const;

 private:
  QImage image_;
  QImage sharp_;
  PictureDrawing drawing_;
};

// Pixels a length of layout units covers at a scale.
int ScaledLength(int units, double scale);

// The bitmap stretched smoothly to a size, device pixel ratio 1.
QImage Stretched(const QImage& bitmap, QSize size);

// Where the drawings of picture files come from: a function of the file's
// name without folder and extension ("Board" for "Bitmaps/Board.bmp") and the
// scale, giving a null image for a name it does not know. The window installs
// the generator's; without one, pictures are stretched.
void SetPictureDrawer(std::function<QImage(const std::string& name, double scale)> drawer);
// The drawing of a picture file; empty when no drawer is installed.
PictureDrawing DrawingOf(const std::string& fileName);

}  // namespace platform
