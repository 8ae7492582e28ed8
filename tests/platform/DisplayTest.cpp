// Drawing nobody sees costs nothing; drawing somebody sees takes one painter
// per repaint and, on a dense screen, lands on a twice-size twin as well.
#include "platform/Controls.h"
#include "platform/Display.h"
#include "platform/Error.h"
#include "platform/ImageList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::TCanvas;
using platform::TImage;

// The mask colour: pixels of it are to become see-through.
const QColor Magenta(255, 0, 255);

// Width and height are in the game's units. With a scale of 2, a 2 by 2 image holds 4 by 4 pixels,
// and its pixel ratio of 2 makes painters still treat it as 2 by 2.
QImage Filled(int width, int height, QColor color, int scale = 1) {
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(color);
  return image;
}

std::string Write(const QTemporaryDir& dir, const QString& name, const QImage& image) {
  const QString path = dir.filePath(name);
  image.save(path, "BMP");
  return path.toStdString();
}

// The switch is global, so it is undone in the destructor: a test that leaves early through a
// failed ASSERT would otherwise pass it on to the tests after it.
struct DisplaylessScope {
  DisplaylessScope() { platform::SetDisplayless(true); }
  ~DisplaylessScope() { platform::SetDisplayless(false); }
};

// Leaving sets the scale to 0 and not to the value found on entry, so an inner scope would end an
// outer one too.
struct ScaleScope {
  explicit ScaleScope(int scale) { platform::SetPictureScale(scale); }
  ~ScaleScope() { platform::SetPictureScale(0); }
};

// A bit of everything a canvas draws, overlapping.
void DrawSample(TCanvas& canvas) {
  QImage stamp = Filled(6, 6, Qt::blue);
  stamp.setPixelColor(0, 5, Magenta);  // see-through where the bottom-left colour is
  // Only pixel (0, 5) holds the bottom-left colour, so the copy is opaque blue but for that
  // corner.
  stamp = platform::TransparentCopy(stamp);
  canvas.BrushColor = Qt::yellow;
  canvas.FillRect({1, 1, 30, 20});
  canvas.Draw(3, 4, stamp);
  canvas.StretchDraw({20, 2, 32, 14}, stamp);
  canvas.TextOut(2, 12, "3.");
  canvas.PenColor = Qt::red;
  canvas.MoveTo(0, 0);
  canvas.LineTo(39, 29);
  // The first line starts left of the picture, so clipping is part of the sample.
  canvas.Lines({QLine(-5, 0, 20, 25), QLine(0, 28, 39, 28)});
  canvas.SetPixel(38, 1, Qt::green);
  canvas.BrushColor = Qt::cyan;
  // Lies on the yellow rectangle drawn first, so primitives carried out in the wrong order would
  // show.
  canvas.FillRect({10, 10, 14, 14});
}

TEST(Displayless, CanvasesKeepNoBitmapAndPicturesAreOnlyChecked) {
  QTemporaryDir dir;
  const std::string good = Write(dir, QStringLiteral("Good.bmp"), Filled(4, 2, Qt::blue));
  const std::string broken = dir.filePath(QStringLiteral("Broken.bmp")).toStdString();
  {
    QFile file(QString::fromStdString(broken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM not a bitmap at all");
  }
  const std::string missing = dir.filePath(QStringLiteral("Missing.bmp")).toStdString();

  DisplaylessScope displayless;
  TImage image(nullptr);
  image.resize(40, 30);
  DrawSample(image.Canvas());
  // Sizing the control and drawing on it have left no bitmap behind, neither plain nor sharp.
  EXPECT_TRUE(image.Picture().isNull());
  EXPECT_TRUE(image.SharpPicture().isNull());

  EXPECT_NO_THROW(image.LoadPicture(good));
  EXPECT_TRUE(image.Picture().isNull()) << "checked, not decoded";
  // Damaged and missing files are still reported by name, so a run without a display finds them as
  // a normal one would.
  for (const std::string& bad : {broken, missing}) {
    try {
      image.LoadPicture(bad);
      ADD_FAILURE() << bad << " was taken";
    } catch (const platform::Error& error) {
      EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
    }
  }

  platform::TImageList strip(2, 2);
  EXPECT_TRUE(strip.LoadStrip(good, Magenta));
  // The strip was accepted but holds no frames, so without a display Count does not tell whether
  // loading worked; the result of LoadStrip does.
  EXPECT_EQ(strip.Count(), 0);
  EXPECT_FALSE(strip.LoadStrip(missing, Magenta));

  // A bare canvas over a picture someone else keeps draws nothing either.
  QImage picture = Filled(40, 30, Qt::white);
  TCanvas bare(&picture);
  DrawSample(bare);
  EXPECT_EQ(picture, Filled(40, 30, Qt::white));
}

TEST(Canvas, KeepingThePainterOpenDrawsTheSamePixels) {
  QImage expected = Filled(40, 30, Qt::white);
  // The canvas over a bare picture is the reference; the control's canvas, which may keep its
  // painter open between primitives, has to match it pixel for pixel.
  TCanvas bare(&expected);  // one painter per primitive
  DrawSample(bare);

  TImage image(nullptr);
  image.resize(40, 30);
  DrawSample(image.Canvas());
  EXPECT_EQ(image.Picture(), expected);

  // A copy taken between primitives keeps what it showed then.
  const QImage before = image.Picture();
  image.Canvas().BrushColor = Qt::black;
  image.Canvas().FillRect({0, 0, 40, 30});
  // Pixel must see the fill made just before it, even if a painter is still open on the picture.
  EXPECT_EQ(image.Canvas().Pixel(5, 5), QColor(Qt::black));
  // QImage shares its data between copies, so drawing after the copy was taken must go to data of
  // its own, or the copy would turn black too.
  EXPECT_EQ(before, expected);
}

TEST(Canvas, LinesDrawAsMoveToAndLineToDo) {
  // On a picture of 25 by 25 the first line passes just outside the bottom-left corner, the second
  // enters at the left edge, and the last leaves at the right after (23, 0) and (24, 1). The
  // fourth runs upwards, so its left-out end pixel is the top one.
  const std::vector<QLine> lines = {QLine(-25, 0, 0, 25), QLine(-1, 0, 24, 25), QLine(2, 3, 20, 3),
                                    QLine(5, 24, 5, 6), QLine(23, 0, 48, 25)};
  // A wider pen also reaches pixels beside the line, which matters for lines running just outside
  // the edge.
  for (const int width : {1, 2}) {
    QImage oneByOne = Filled(25, 25, Qt::white);
    QImage together = Filled(25, 25, Qt::white);
    TCanvas a(&oneByOne);
    TCanvas b(&together);
    a.PenWidth = b.PenWidth = width;
    for (const QLine& line : lines) {
      a.MoveTo(line.x1(), line.y1());
      a.LineTo(line.x2(), line.y2());
    }
    b.Lines(lines);
    EXPECT_EQ(together, oneByOne) << "pen width " << width;
  }
}

TEST(SharpPictures, TwinFileNames) {
  const struct {
    const char* file;
    const char* twin;
  } cases[] = {{"/x/Bitmaps/Board.bmp", "/x/Bitmaps/Board@2x.bmp"},
               {"Dice.bmp", "Dice@2x.bmp"},
               {"/x.y/Bitmaps/Red", "/x.y/Bitmaps/Red@2x"},
               {"C:\\Game\\Bitmaps\\Home.bmp", "C:\\Game\\Bitmaps\\Home@2x.bmp"}};
  // The mark goes before the extension, or at the end if there is none. The dot in "/x.y/" belongs
  // to a folder and must not be taken for one, and backslashes part folders as well.
  for (const auto& c : cases) EXPECT_EQ(platform::SharpFileName(c.file), c.twin) << c.file;
}

TEST(SharpPictures, ADenseScreenKeepsATwinDrawnInTheGamesUnits) {
  ScaleScope dense(2);
  TImage image(nullptr);
  image.resize(10, 8);
  TCanvas& canvas = image.Canvas();
  ASSERT_EQ(image.SharpPicture().size(), QSize(20, 16));
  EXPECT_EQ(image.SharpPicture().devicePixelRatio(), 2.0);

  canvas.BrushColor = Qt::red;
  canvas.FillRect({2, 1, 5, 3});
  const QImage sharp = image.SharpPicture();
  // Units 2 to 4 across and 1 to 2 down become pixels 4 to 9 and 2 to 5 on the twin; the probes
  // are the first and last pixel inside and the neighbours just past the right and bottom edges.
  EXPECT_EQ(sharp.pixelColor(4, 2), QColor(Qt::red));
  EXPECT_EQ(sharp.pixelColor(9, 5), QColor(Qt::red));
  EXPECT_EQ(sharp.pixelColor(10, 5), QColor(Qt::white));
  EXPECT_EQ(sharp.pixelColor(9, 6), QColor(Qt::white));
  EXPECT_EQ(image.Picture().pixelColor(4, 2), QColor(Qt::red));
  EXPECT_EQ(image.Picture().pixelColor(5, 2), QColor(Qt::white));

  // A source with a twin gives the twin; one without is stretched.
  canvas.Draw(6, 0, Filled(2, 2, Qt::blue), Filled(2, 2, Qt::green, 2));
  // Without a twin, the 2 by 2 source at (0, 5) is stretched to pixels 0 to 3 across and 10 to 13
  // down.
  canvas.Draw(0, 5, Filled(2, 2, Qt::blue));
  // One pixel in the game's units is a block of four on the twin, from (18, 14) to (19, 15).
  canvas.SetPixel(9, 7, Qt::black);
  const QImage drawn = image.SharpPicture();
  EXPECT_EQ(drawn.pixelColor(12, 0), QColor(Qt::green));
  EXPECT_EQ(drawn.pixelColor(15, 3), QColor(Qt::green));
  EXPECT_EQ(drawn.pixelColor(16, 3), QColor(Qt::white));
  EXPECT_EQ(drawn.pixelColor(0, 10), QColor(Qt::blue));
  EXPECT_EQ(drawn.pixelColor(3, 13), QColor(Qt::blue));
  EXPECT_EQ(drawn.pixelColor(18, 14), QColor(Qt::black));
  EXPECT_EQ(drawn.pixelColor(19, 15), QColor(Qt::black));
  EXPECT_EQ(image.Picture().pixelColor(6, 0), QColor(Qt::blue));
  EXPECT_EQ(image.Picture().pixelColor(9, 7), QColor(Qt::black));
}

TEST(SharpPictures, LoadedBesideThePictureWhenTheScreenIsDense) {
  QTemporaryDir dir;
  const std::string paired = Write(dir, QStringLiteral("P.bmp"), Filled(3, 2, Qt::blue));
  Write(dir, QStringLiteral("P@2x.bmp"), Filled(6, 4, Qt::green));
  const std::string alone = Write(dir, QStringLiteral("Q.bmp"), Filled(3, 2, Qt::blue));
  const std::string misfit = Write(dir, QStringLiteral("R.bmp"), Filled(3, 2, Qt::blue));
  // The twin of a picture 3 wide has to be 6 wide; with 5 it does not fit.
  Write(dir, QStringLiteral("R@2x.bmp"), Filled(5, 4, Qt::green));
  const std::string strip = Write(dir, QStringLiteral("S.bmp"), Filled(4, 2, Magenta));
  QImage sharpStrip = Filled(8, 4, Qt::green);
  // The bottom-right pixel of the whole strip is (3, 3) within the second frame, which is where
  // the mask is looked for below.
  sharpStrip.setPixelColor(7, 3, Magenta);
  Write(dir, QStringLiteral("S@2x.bmp"), sharpStrip);

  for (const int scale : {1, 2}) {
    ScaleScope chosen(scale);
    TImage image(nullptr);
    image.LoadPicture(paired);
    EXPECT_EQ(image.Picture().size(), QSize(3, 2));
    // On an ordinary screen the twin's file is left alone, and a null image has the size (0, 0).
    EXPECT_EQ(image.SharpPicture().size(), scale == 2 ? QSize(6, 4) : QSize(0, 0)) << scale;
    // Loaded over a picture that had a twin, so this also shows that the old twin does not linger
    // beside the new picture.
    image.LoadPicture(alone);
    EXPECT_TRUE(image.SharpPicture().isNull());
    image.LoadPicture(misfit);
    EXPECT_TRUE(image.SharpPicture().isNull()) << "a twin of the wrong size is ignored";

    platform::TImageList list(2, 2);
    ASSERT_TRUE(list.LoadStrip(strip, Magenta));
    ASSERT_EQ(list.Count(), 2);
    const QImage twin = list.SharpFrame(1);
    if (scale == 1) {
      EXPECT_TRUE(twin.isNull());
      continue;
    }
    ASSERT_EQ(twin.size(), QSize(4, 4));
    EXPECT_EQ(twin.devicePixelRatio(), 2.0);
    EXPECT_EQ(twin.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(qAlpha(twin.pixel(3, 3)), 0) << "the mask colour is see-through in the twin too";
  }
}

// The control shows the twin on a device denser than one pixel per unit, and
// the picture itself otherwise, at the same place in the game's units.
TEST(SharpPictures, ShownAtTheDensityOfTheDevice) {
  ScaleScope dense(2);
  QWidget parent;
  parent.resize(12, 12);
  auto* image = new TImage(&parent);
  image->SetBounds(0, 0, 12, 12);
  image->Center = true;
  // Picture and twin differ in colour only to reveal which of them was painted.
  image->SetPicture(Filled(4, 4, Qt::blue), Filled(4, 4, Qt::green, 2));
  for (const int density : {1, 2}) {
    QImage shown = Filled(12, 12, Qt::white, density);
    image->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);  // no background
    const QColor expected = density == 2 ? QColor(Qt::green) : QColor(Qt::blue);
    // Centred, the picture covers units 4 to 7, which are pixels 4 to 7 at density 1 and 8 to 15
    // at density 2. The probes are its first and last pixel and one neighbour beyond each.
    EXPECT_EQ(shown.pixelColor(4 * density, 4 * density), expected) << density;
    EXPECT_EQ(shown.pixelColor(8 * density - 1, 8 * density - 1), expected) << density;
    EXPECT_EQ(shown.pixelColor(8 * density, 8 * density), QColor(Qt::white)) << density;
    EXPECT_EQ(shown.pixelColor(4 * density - 1, 4 * density), QColor(Qt::white)) << density;
  }
}

}  // namespace
