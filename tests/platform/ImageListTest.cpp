/*
 * Checks that a strip bitmap is cut into equal frames whose mask colour becomes transparent. The
 * test writes a small strip to a temporary folder, loads it and draws onto a white picture, then
 * tries a file that does not exist.
 */
#include "platform/ImageList.h"

#include "platform/Controls.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QColor Magenta(255, 0, 255);

// Three 4 x 3 frames on magenta, frame i marked at (1, 1) with grey i * 50.
std::string WriteStrip(const QTemporaryDir& dir) {
  QImage strip(12, 3, QImage::Format_RGB32);
  strip.fill(Magenta);
  // The marks fall at x = 1, 5 and 9, so each frame is told apart by its grey.
  for (int i = 0; i < 3; ++i) strip.setPixelColor(i * 4 + 1, 1, QColor(i * 50, i * 50, i * 50));
  const QString path = dir.filePath(QStringLiteral("Strip.bmp"));
  strip.save(path, "BMP");
  return path.toStdString();
}

TEST(ImageList, CutsTheStripAndClearsTheMaskColour) {
  QTemporaryDir dir;
  platform::TImageList list(4, 3);
  ASSERT_TRUE(list.LoadStrip(WriteStrip(dir), Magenta));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Frame(2).size(), QSize(4, 3));
  EXPECT_EQ(list.Frame(2).pixelColor(1, 1), QColor(100, 100, 100));
  EXPECT_EQ(list.Frame(2).pixelColor(0, 0).alpha(), 0);

  QImage picture(8, 3, QImage::Format_RGB32);
  picture.fill(Qt::white);
  platform::TCanvas canvas(&picture);
  // Drawn at x = 4, frame 1 puts its mark at (5, 1) with grey 50.
  list.Draw(canvas, 4, 0, 1);
  list.Draw(canvas, 0, 0, 3);   // no such frame
  list.Draw(canvas, 0, 0, -1);
  EXPECT_EQ(canvas.Pixel(5, 1), QColor(50, 50, 50));
  EXPECT_EQ(canvas.Pixel(4, 0), QColor(Qt::white));  // magenta let the white through
  EXPECT_EQ(canvas.Pixel(1, 1), QColor(Qt::white));

  // A failed load keeps the frames already there.
  EXPECT_FALSE(list.LoadStrip(dir.filePath(QStringLiteral("Missing.bmp")).toStdString(), Magenta));
  EXPECT_EQ(list.Count(), 3);
}

}  // namespace
