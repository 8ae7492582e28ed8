#include "platform/ImageList.h"

#include "platform/Controls.h"
#include "platform/Display.h"


namespace platform {

namespace {

// The strip cut into frames of a size, the mask colour made see-through.
std::vector<QImage> CutStrip(QImage strip, QColor maskColor, int width, int height) {
  strip = strip.convertToFormat(QImage::Format_ARGB32);
  const QRgb mask = maskColor.rgb();
  for (int y = 0; y < strip.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x) {
      if ((line[x] | 0xFF000000u) == mask) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  std::vector<QImage> frames;
  for (int left = 0; left + width <= strip.width(); left += width) {
    frames.push_back(strip.copy(left, 0, width, height));
  }
  return frames;
}

}  // namespace

bool TImageList::LoadStrip(const std::string& fileName, QColor maskColor) {
  if (Displayless()) {
    if (!IsImageFile(fileName)) return false;
    frames_.clear();
    sharpFrames_.clear();
    return true;
  }
  const QImage strip = LoadImageFile(fileName);
  if (strip.isNull()) return false;
  sharpFrames_.clear();
  frames_ = CutStrip(strip, maskColor, width_, height_);
  const QImage sharpStrip = PictureScale() > 1 ? LoadImageFile(SharpFileName(fileName)) : QImage();
  if (!sharpStrip.isNull() && sharpStrip.size() == strip.size() * 2) {
    sharpFrames_ = CutStrip(sharpStrip, maskColor, 2 * width_, 2 * height_);
    for (QImage& frame : sharpFrames_) frame.setDevicePixelRatio(2);
    if (sharpFrames_.size() != frames_.size()) sharpFrames_.clear();
  }
  return true;
}

QImage TImageList::SharpFrame(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= sharpFrames_.size()) return QImage();
  return sharpFrames_[static_cast<size_t>(index)];
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  canvas.Draw(x, y, frames_[static_cast<size_t>(index)], SharpFrame(index));
}

}  // namespace platform
