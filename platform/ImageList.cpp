/*
 * Cuts a one-row strip of pictures into equal frames and hands them out by index, for drawing on a
 * canvas or as pictures. Loading fills the plain frames, the twice-size ones and the drawing
 * function; the later calls only read these. Frames for other scales are cut when a picture is
 * first asked for them, and kept in a map that all pictures of one load share.
 */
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
      // The alpha is forced to opaque for the comparison, so a pixel matches by its colour alone.
      if ((line[x] | 0xFF000000u) == mask) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  std::vector<QImage> frames;
  // Columns left over at the right that do not fill a frame are dropped: a strip 70 wide gives two
  // frames of 32.
  for (int left = 0; left + width <= strip.width(); left += width) {
    frames.push_back(strip.copy(left, 0, width, height));
  }
  return frames;
}

}  // namespace

bool TImageList::LoadStrip(const std::string& fileName, QColor maskColor) {
  mask_ = maskColor;
  stripDrawing_ = {};
  // A new map, not a cleared one: pictures from the previous load still hold the old one.
  scaledFrames_ = std::make_shared<std::map<double, std::vector<QImage>>>();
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
    // All or none, so an index means the same frame in both lists.
    if (sharpFrames_.size() != frames_.size()) sharpFrames_.clear();
  }
  stripDrawing_ = DrawingOf(fileName);
  return true;
}

QImage TImageList::SharpFrame(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= sharpFrames_.size()) return QImage();
  return sharpFrames_[static_cast<size_t>(index)];
}

TPicture TImageList::Picture(int index) const {
  if (index < 0 || index >= Count()) return TPicture();
  PictureDrawing drawing;
  if (stripDrawing_) {
    // The strip is drawn at a scale that makes a frame whole pixels wide, so
    // it cuts into frames exactly.
    drawing = [strip = stripDrawing_, frames = scaledFrames_, mask = mask_, width = width_, height = height_,
               count = Count(), index](double scale) {
      const int frameWidth = ScaledLength(width, scale);
      // With a width of 20 and a frameWidth of 27, the strip is drawn at 1.35, whatever scale was
      // asked for; scales giving the same frameWidth share one entry.
      const double exact = static_cast<double>(frameWidth) / width;
      auto found = frames->find(exact);
      if (found == frames->end()) {
        if (frames->size() >= 8) frames->clear();
        const QImage drawn = strip(exact);
        std::vector<QImage> cut;
        if (!drawn.isNull()) cut = CutStrip(drawn, mask, frameWidth, ScaledLength(height, exact));
        // A wrong count is stored as an empty list, so this scale gives a null image from then on
        // without drawing again.
        if (static_cast<int>(cut.size()) != count) cut.clear();
        for (QImage& frame : cut) frame.setDevicePixelRatio(1);
        found = frames->emplace(exact, std::move(cut)).first;
      }
      return found->second.empty() ? QImage() : found->second[static_cast<size_t>(index)];
    };
  }
  return TPicture(frames_[static_cast<size_t>(index)], SharpFrame(index), std::move(drawing));
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  canvas.Draw(x, y, Picture(index));
}

}  // namespace platform
