// On a dense screen the board is shown from its twice-size picture: an edge
// goes from one colour to the next within one device pixel, where the small
// picture stretched to the same size takes two.
#include "board/Board.h"
#include "platform/Controls.h"
#include "platform/Display.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct ScaleScope {
  explicit ScaleScope(int scale) { platform::SetPictureScale(scale); }
  ~ScaleScope() { platform::SetPictureScale(0); }
};

// The control painted on a device with two pixels per unit.
QImage ShownAtScaleTwo(platform::TImage& image) {
  QImage device(2 * image.Width(), 2 * image.Height(), QImage::Format_RGB32);
  device.setDevicePixelRatio(2);
  device.fill(Qt::black);
  image.render(&device);
  return device;
}

bool Near(QRgb pixel, QRgb colour, int tolerance) {
  return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
         std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// Device pixels in a row between a star's dark outline and its white face:
// from the left of its square, the first white pixel, and back to the outline.
int StarEdgeWidth(const QImage& shown, int y, int left) {
  const QRgb outline = qRgb(110, 14, 12);
  const QRgb white = qRgb(255, 255, 255);
  int x = left;
  while (x < shown.width() && !Near(shown.pixel(x, y), white, 15)) ++x;
  int between = 0;
  for (--x; x > left && !Near(shown.pixel(x, y), outline, 24); --x) ++between;
  return between;
}

TEST(SharpBoard, AnEdgeTakesOneDevicePixelAtScaleTwo) {
  ScaleScope dense(2);
  QWidget window;
  auto* board = new platform::TImage(&window);
  board->SetBounds(0, 0, Pegs::BoardSize, Pegs::BoardSize);
  board->LoadPicture((QCoreApplication::applicationDirPath() + QStringLiteral("/Bitmaps/Board.bmp")).toStdString());
  ASSERT_FALSE(board->SharpPicture().isNull()) << "Board@2x.bmp beside Board.bmp";
  auto* stretched = new platform::TImage(&window);
  stretched->SetBounds(0, 0, Pegs::BoardSize, Pegs::BoardSize);
  stretched->SetPicture(board->Picture());

  const QImage sharp = ShownAtScaleTwo(*board);
  const QImage blurred = ShownAtScaleTwo(*stretched);
  // The star on Red's start square, along the rows through its middle.
  const platform::TRect square = Pegs::PictureCellRect(Pegs::StartSquare(0));
  const int middle = 2 * ((square.Top + square.Bottom) / 2);
  for (const int y : {middle, middle + 1}) {
    EXPECT_EQ(StarEdgeWidth(sharp, y, 2 * square.Left + 4), 1) << "row " << y;
    EXPECT_EQ(StarEdgeWidth(blurred, y, 2 * square.Left + 4), 2) << "row " << y;
  }
}

}  // namespace
