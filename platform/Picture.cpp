/*
 * Gives a picture at a requested scale, preferring a fresh drawing to a stretched bitmap.
 * TPicture::At calls the picture's drawing, which for one made by DrawingOf leads through a cache
 * keyed by name and scale to the installed drawer; a null result falls back to stretching. The
 * drawer and its cache are shared by all pictures, so replacing the drawer also empties the cache.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace platform {

int ScaledLength(int units, double scale) { return static_cast<int>(std::lround(units * scale)); }

QImage Stretched(const QImage& bitmap, QSize size) {
  if (bitmap.isNull() || size.isEmpty()) return QImage();
  QImage stretched = bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  stretched.setDevicePixelRatio(1);
  return stretched;
}

TPicture::TPicture(QImage image, QImage sharp, PictureDrawing drawing)
    : image_(std::move(image)), sharp_(std::move(sharp)), drawing_(std::move(drawing)) {}

QImage TPicture::At(double scale) const {
  if (image_.isNull()) return QImage();
  if (scale == 1) return image_;
  const QSize size(ScaledLength(image_.width(), scale), ScaledLength(image_.height(), scale));
  if (drawing_) {
    QImage drawn = drawing_(scale);
    if (!drawn.isNull()) {
      drawn.setDevicePixelRatio(1);
      return drawn;
    }
  }
  // The size comes from image_ even when the twin is the source: 101 units at scale 1.5 give 152
  // pixels either way.
  return Stretched(sharp_.isNull() ? image_ : sharp_, size);
}

TPicture TPicture::Changed(const std::function<QImage(const QImage&)>& change) const {
  PictureDrawing drawing;
  if (drawing_) {
    // Holds its own copies of the old drawing and of the change, so the new picture does not need
    // this one to live on.
    drawing = [original = drawing_, change](double scale) {
      const QImage drawn = original(scale);
      return drawn.isNull() ? drawn : change(drawn);
    };
  }
  return TPicture(change(image_), sharp_.isNull() ? QImage() : change(sharp_), std::move(drawing));
}

namespace {

std::function<QImage(const std::string&, double)> pictureDrawer;
// The sixteen counters share four drawings: what was drawn is kept for the
// few scales last asked for (the window's, a badge's, the die's whole-pixel
// frames), and forgotten as a resized window moves on to others.
constexpr size_t KeptScales = 6;
std::vector<double> keptScales;
std::map<std::pair<std::string, double>, QImage> drawn;

QImage CachedDrawing(const std::string& name, double scale) {
  const auto key = std::make_pair(name, scale);
  if (const auto found = drawn.find(key); found != drawn.end()) return found->second;
  // A seventh scale pushes out the one added first, with all its images; asking for a scale again
  // does not renew its place.
  if (std::find(keptScales.begin(), keptScales.end(), scale) == keptScales.end()) {
    if (keptScales.size() == KeptScales) {
      const double oldest = keptScales.front();
      keptScales.erase(keptScales.begin());
      std::erase_if(drawn, [oldest](const auto& entry) { return entry.first.second == oldest; });
    }
    keptScales.push_back(scale);
  }
  QImage image = pictureDrawer ? pictureDrawer(name, scale) : QImage();
  // A null image is kept too, so a name the drawer does not know is not asked for again while its
  // scale is kept.
  drawn.emplace(key, image);
  return image;
}

// Cuts at the last dot only: "Bitmaps/Board.old.bmp" gives "Board.old".
std::string PictureName(const std::string& fileName) {
  const auto slash = fileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

void SetPictureDrawer(std::function<QImage(const std::string& name, double scale)> drawer) {
  pictureDrawer = std::move(drawer);
  drawn.clear();
  keptScales.clear();
}

PictureDrawing DrawingOf(const std::string& fileName) {
  if (!pictureDrawer) return {};
  // The drawer is looked up when the drawing runs, so drawings handed out earlier follow a later
  // SetPictureDrawer.
  return [name = PictureName(fileName)](double scale) { return CachedDrawing(name, scale); };
}

}  // namespace platform
