// A list of equal-sized pictures cut from a strip, one colour transparent.
#pragma once

#include "platform/Picture.h"

#include <QColor>
#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TCanvas;

class TImageList {
 public:
  TImageList(int width, int height) : width_(width), height_(height) {}

  // Cuts the strip in the file into frames; the mask colour becomes
  // transparent. On a dense screen the strip's "@2x" twin, when there, gives
  // each frame a twice-size twin. Returns false (and keeps the list) when the
  // file cannot be read. Without a display the file is only checked, and the
  // list stays empty.
  bool LoadStrip(const std::string& fileName, QColor maskColor);
  int Count() const { return static_cast<int>(frames_.size()); }
  const QImage& Frame(int index) const { return frames_.at(static_cast<size_t>(index)); }
  // A frame's twin (device pixel ratio 2), or a null image.
  QImage SharpFrame(int index) const;
  // A frame with its twin and, when the strip has a drawing, the frame cut
  // from the strip drawn at any scale.
  TPicture Picture(int index) const;
  // Draws a frame; an index the list does not hold draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index) const;

 private:
  int width_;
  int height_;
  QColor mask_;
  std::vector<QImage> frames_;
  std::vector<QImage> sharpFrames_;  // empty, or one per frame
  PictureDrawing stripDrawing_;
  // The frames of the strip drawn at a scale, by scale; shared with the
  // pictures handed out, which may outlive a reload.
  std::shared_ptr<std::map<double, std::vector<QImage>>> scaledFrames_;
};

}  // namespace platform
