// Pictures shown at a scale other than the device's own: drawn again from
// their drawings and from what their canvas recorded, never stretched when
// there is a drawing, and the record no longer than what can still be seen.
#include "platform/Controls.h"
#include "platform/Display.h"
#include "platform/ImageList.h"
#include "platform/Picture.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::TCanvas;
using platform::TImage;
using platform::TPicture;

struct ScaleScope {
  explicit ScaleScope(int scale) { platform::SetPictureScale(scale); }
  ~ScaleScope() { platform::SetPictureScale(0); }
};

struct DrawerScope {
  explicit DrawerScope(std::function<QImage(const std::string&, double)> drawer) {
    platform::SetPictureDrawer(std::move(drawer));
  }
  ~DrawerScope() { platform::SetPictureDrawer(nullptr); }
};

QImage Filled(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// One device pixel black, the next white, across and down, at whatever scale:
// no stretched picture looks like this.
QImage Checkers(int width, int height, double scale) {
  QImage image(platform::ScaledLength(width, scale), platform::ScaledLength(height, scale), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
  }
  image.setPixel(0, image.height() - 1, 0xFFFF00FF);  // the see-through key
  return image;
}

// The window painted through a painter that scales it, as a scaled main
// window paints its client area.
QImage RenderedAt(QWidget& window, double scale) {
  QImage device(platform::ScaledLength(window.width(), scale), platform::ScaledLength(window.height(), scale),
                QImage::Format_RGB32);
  device.fill(Qt::green);
  QPainter painter(&device);
  painter.scale(scale, scale);
  window.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  return device;
}

TEST(ScaledPictures, ADrawnPictureIsDrawnAgainOnWholeDevicePixels) {
  QWidget window;
  window.resize(30, 20);
  auto* image = new TImage(&window);
  image->SetBounds(3, 5, 12, 8);
  image->SetPicture(TPicture(Checkers(12, 8, 1), QImage(), [](double scale) { return Checkers(12, 8, scale); }));
  for (const bool transparent : {false, true}) {
    image->Transparent = transparent;
    const QImage shown = RenderedAt(window, 1.5);
    const QImage expected = Checkers(12, 8, 1.5);
    const QPoint origin(std::lround(3 * 1.5), std::lround(5 * 1.5));
    int differ = 0;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const bool key = x == 0 && y == expected.height() - 1;
        const QRgb want = key && transparent ? qRgb(0, 255, 0) : expected.pixel(x, y);
        differ += shown.pixel(origin + QPoint(x, y)) == want ? 0 : 1;
      }
    }
    EXPECT_EQ(differ, 0) << "transparent " << transparent;
  }
}

TEST(ScaledPictures, APictureWithoutADrawingIsStretchedSmoothly) {
  QWidget window;
  window.resize(10, 10);
  auto* image = new TImage(&window);
  image->SetBounds(0, 0, 10, 10);
  image->SetPicture(Checkers(10, 10, 1));
  const QImage shown = RenderedAt(window, 2.5);
  // Greys between black and white: no pixel-sized checkers at this scale.
  int greys = 0;
  for (int x = 0; x < 25; ++x) greys += qGray(shown.pixel(x, 12)) > 40 && qGray(shown.pixel(x, 12)) < 215 ? 1 : 0;
  EXPECT_GT(greys, 10);
  EXPECT_EQ(image->PictureAt(2.5).size(), QSize(25, 25));
}

// What the canvas draws along the way on the twin (scale 2) is what drawing
// the record again at scale 2 gives: the two ways of drawing agree.
TEST(ScaledPictures, TheRecordDrawnAgainAtTwiceTheSizeIsTheTwinDrawnAlongTheWay) {
  ScaleScope dense(2);
  QWidget window;
  auto* image = new TImage(&window);
  image->SetBounds(0, 0, 40, 30);
  TCanvas& canvas = image->Canvas();
  ASSERT_FALSE(image->SharpPicture().isNull());
  QImage sprite(8, 8, QImage::Format_ARGB32);
  sprite.fill(Qt::transparent);
  QImage sharp(16, 16, QImage::Format_ARGB32);
  sharp.fill(Qt::transparent);
  for (int i = 0; i < 16; ++i) {
    sprite.setPixel(i / 2, i / 2, 0xFF0000FF);
    sharp.setPixel(i, i, 0xFF0000FF);  // a finer diagonal than the sprite's
  }
  sharp.setDevicePixelRatio(2);
  canvas.BrushColor = Qt::red;
  canvas.FillRect({2, 3, 20, 17});
  canvas.Draw(10, 10, sprite, sharp);
  canvas.SetPixel(35, 25, Qt::black);
  canvas.ChangePixels([](QImage& picture, double scale) {
    const int side = platform::ScaledLength(5, scale);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) picture.setPixel(x, y, ~picture.pixel(x, y) | 0xFF000000);
    }
  });
  QImage twin = image->SharpPicture().convertToFormat(QImage::Format_RGB32);
  twin.setDevicePixelRatio(1);
  EXPECT_EQ(image->PictureAt(2).convertToFormat(QImage::Format_RGB32), twin);
}

TEST(ScaledPictures, TheRecordKeepsOnlyWhatCanStillBeSeen) {
  QWidget window;
  auto* image = new TImage(&window);
  image->SetBounds(0, 0, 50, 25);
  TCanvas& canvas = image->Canvas();
  canvas.BrushColor = Qt::red;
  for (int i = 0; i < 200; ++i) canvas.FillRect({0, 0, 25, 25});
  EXPECT_EQ(canvas.Recorded().size(), 1u);
  // A round sprite drawn again and again where it was: its see-through
  // corners hide nothing, its face hides the face before.
  QImage round(20, 20, QImage::Format_ARGB32);
  round.fill(Qt::transparent);
  QPainter(&round).fillRect(QRect(2, 2, 16, 16), Qt::blue);
  for (int i = 0; i < 200; ++i) canvas.Draw(28, 2, round);
  EXPECT_EQ(canvas.Recorded().size(), 2u);
  canvas.PenColor = Qt::black;
  canvas.Lines({QLine(0, 0, 49, 24)});
  canvas.TextOut(2, 2, "7");
  EXPECT_EQ(canvas.Recorded().size(), 4u) << "lines and see-through text hide nothing";
  canvas.FillRect({0, 0, 50, 25});
  EXPECT_EQ(canvas.Recorded().size(), 1u);
  // Replacing the picture forgets the record.
  const uint64_t revision = canvas.Revision();
  image->SetPicture(Filled(50, 25, Qt::white));
  EXPECT_TRUE(canvas.Recorded().empty());
  EXPECT_NE(canvas.Revision(), revision);
}

// Three 5-unit frames, frame i grey i * 100 inside a see-through margin of
// one unit, whatever the scale.
QImage DrawStrip(double scale) {
  const int frame = platform::ScaledLength(5, scale);
  QImage strip(3 * frame, frame, QImage::Format_RGB32);
  strip.fill(QColor(255, 0, 255));
  const int margin = platform::ScaledLength(1, scale);
  for (int i = 0; i < 3; ++i) {
    QPainter(&strip).fillRect(QRect(i * frame + margin, margin, frame - 2 * margin, frame - 2 * margin),
                              QColor(i * 100, i * 100, i * 100));
  }
  return strip;
}

TEST(ScaledPictures, FramesComeFromTheStripDrawnAtAScaleOfWholePixelFrames) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Strip.bmp"));
  ASSERT_TRUE(DrawStrip(1).save(path, "BMP"));
  std::vector<double> asked;
  DrawerScope drawer([&](const std::string& name, double scale) {
    if (name != "Strip") return QImage();
    asked.push_back(scale);
    return DrawStrip(scale);
  });
  platform::TImageList list(5, 5);
  ASSERT_TRUE(list.LoadStrip(path.toStdString(), QColor(255, 0, 255)));
  for (const double scale : {1.7, 2.3}) {
    const int side = platform::ScaledLength(5, scale);
    for (int i = 0; i < 3; ++i) {
      const QImage frame = list.Picture(i).At(scale);
      ASSERT_EQ(frame.size(), QSize(side, side)) << scale;
      EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
      EXPECT_EQ(frame.pixelColor(side / 2, side / 2), QColor(i * 100, i * 100, i * 100)) << scale;
    }
  }
  EXPECT_EQ(asked, (std::vector<double>{9.0 / 5, 12.0 / 5})) << "one strip per scale, cut into whole frames";
}

}  // namespace
