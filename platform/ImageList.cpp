#include "platform/ImageList.h"

#include "platform/Controls.h"

namespace platform {

bool TImageList::LoadStrip(const std::string& fileName, QColor maskColor) {
  QImage strip;
  if (!strip.load(QString::fromStdString(fileName))) return false;
  strip = strip.convertToFormat(QImage::Format_ARGB32);
  const QRgb mask = maskColor.rgb();
  for (int y = 0; y < strip.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x) {
      if ((line[x] | 0xFF000000u) == mask) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  std::vector<QImage> frames;
  for (int left = 0; left + width_ <= strip.width(); left += width_) {
    frames.push_back(strip.copy(left, 0, width_, height_));
  }
  frames_ = std::move(frames);
  return true;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  canvas.Draw(x, y, frames_[static_cast<size_t>(index)]);
}

}  // namespace platform
