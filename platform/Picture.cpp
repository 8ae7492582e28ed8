#include "platform/Picture.h"

#include <cmath>
#include <map>
#include <utility>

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
  return Stretched(sharp_.isNull() ? image_ : sharp_, size);
}

TPicture TPicture::Changed(const std::function<QImage(const QImage&)>& change) const {
  PictureDrawing drawing;
  if (drawing_) {
    drawing = [original = drawing_, change](double scale) {
      const QImage drawn = original(scale);
      return drawn.isNull() ? drawn : change(drawn);
    };
  }
  return TPicture(change(image_), sharp_.isNull() ? QImage() : change(sharp_), std::move(drawing));
}

namespace {

std::function<QImage(const std::string&, double)> pictureDrawer;
// The sixteen counters share four drawings, and a window being resized asks
// for a few scales in a row: the latest drawings are kept.
std::map<std::pair<std::string, double>, QImage> drawn;

QImage CachedDrawing(const std::string& name, double scale) {
  const auto key = std::make_pair(name, scale);
  if (const auto found = drawn.find(key); found != drawn.end()) return found->second;
  if (drawn.size() >= 48) drawn.clear();
  QImage image = pictureDrawer ? pictureDrawer(name, scale) : QImage();
  drawn.emplace(key, image);
  return image;
}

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
}

PictureDrawing DrawingOf(const std::string& fileName) {
  if (!pictureDrawer) return {};
  return [name = PictureName(fileName)](double scale) { return CachedDrawing(name, scale); };
}

}  // namespace platform
