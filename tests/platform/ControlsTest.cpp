/*
 * Draws with the canvas and the picture and shape controls, then reads single pixels back, so that
 * positions and edges are checked exactly. The drawing tests fill a small picture with one colour,
 * draw in another and probe both sides of a border. Scene puts a green parent under the picture
 * control, so green in a grab means that nothing covered that spot. Loading is tested on bitmap
 * files written to a temporary folder. The last tests check fonts, labels, timers and buttons by
 * their properties instead of by pixels.
 */
#include "platform/Controls.h"
#include "platform/Error.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::TCanvas;
using platform::TImage;

QImage Filled(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// A parent painted green with a picture control on top of it.
struct Scene {
  QWidget parent;
  // Owned by parent as its Qt child, so nothing here deletes it. It must stay declared after
  // parent, because members are initialised in that order and the constructor hands it &parent.
  TImage* image;
  Scene() : image(new TImage(&parent)) {
    parent.resize(20, 20);
    parent.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::green);
    parent.setPalette(palette);
    image->SetBounds(0, 0, 20, 20);
  }
  // Each call renders the parent and its children anew, so it sees drawing done since the last
  // call, and the window need not be shown.
  QColor At(int x, int y) { return parent.grab().toImage().pixelColor(x, y); }
};

TEST(Image, TransparentPictureShowsWhatLiesBelowWhereItsBottomLeftColourIs) {
  for (bool transparent : {false, true}) {
    Scene scene;
    QImage picture = Filled(20, 20, Qt::white);
    // The blue pixel differs from the bottom-left one at (0, 19), so it has to stay visible in
    // both rounds, while the white around it gives way to green only when the picture is
    // transparent.
    picture.setPixelColor(10, 10, Qt::blue);
    scene.image->SetPicture(picture);
    scene.image->Transparent = transparent;
    EXPECT_EQ(scene.At(10, 10), QColor(Qt::blue));
    EXPECT_EQ(scene.At(0, 19), transparent ? QColor(Qt::green) : QColor(Qt::white)) << transparent;
    // Drawing on the picture shows at the next paint, also through the cache of the transparent one.
    TCanvas& canvas = scene.image->Canvas();
    canvas.BrushColor = Qt::red;
    canvas.FillRect({2, 2, 4, 4});
    EXPECT_EQ(scene.At(3, 3), QColor(Qt::red));
  }
}

TEST(Image, CentredPictureAndEmptyCanvas) {
  Scene scene;
  scene.image->Center = true;
  scene.image->SetPicture(Filled(10, 6, Qt::blue));
  // Centring gives (20 - 10) / 2 = 5 and (20 - 6) / 2 = 7, so the picture covers x 5 to 14 and y 7
  // to 12; the probes are two corners and their neighbours just outside.
  EXPECT_EQ(scene.At(5, 7), QColor(Qt::blue));
  EXPECT_EQ(scene.At(4, 7), QColor(Qt::green));
  EXPECT_EQ(scene.At(5, 6), QColor(Qt::green));
  EXPECT_EQ(scene.At(14, 12), QColor(Qt::blue));
  EXPECT_EQ(scene.At(15, 12), QColor(Qt::green));

  TImage empty(nullptr);
  empty.resize(7, 5);
  // With no picture set, the canvas works on a white one of the control's own size, so (6, 4) is
  // its last pixel.
  EXPECT_EQ(empty.Canvas().Pixel(6, 4), QColor(Qt::white));
  EXPECT_EQ(empty.Picture().size(), QSize(7, 5));
}

TEST(Canvas, DrawsOnThePicture) {
  QImage picture = Filled(30, 30, Qt::white);
  TCanvas canvas(&picture);

  canvas.Brush = TCanvas::BrushStyle::Clear;
  // A clear brush makes FillRect leave the picture alone, whatever the brush colour.
  canvas.FillRect({0, 0, 30, 30});
  EXPECT_EQ(canvas.Pixel(0, 0), QColor(Qt::white));
  canvas.Brush = TCanvas::BrushStyle::Solid;
  canvas.BrushColor = Qt::black;
  canvas.FillRect({1, 1, 3, 3});
  EXPECT_EQ(canvas.Pixel(2, 2), QColor(Qt::black));
  EXPECT_EQ(canvas.Pixel(3, 3), QColor(Qt::white));  // right and bottom edges excluded

  canvas.PenColor = Qt::red;
  canvas.MoveTo(5, 10);
  canvas.LineTo(10, 10);
  EXPECT_EQ(canvas.Pixel(5, 10), QColor(Qt::red));
  EXPECT_EQ(canvas.Pixel(9, 10), QColor(Qt::red));
  EXPECT_EQ(canvas.Pixel(10, 10), QColor(Qt::white));  // the end pixel is left out
  canvas.MoveTo(0, 20);
  canvas.LineTo(5, 25);
  // The slanted line passes through (2, 22) and, like the level one, stops short of its end point.
  EXPECT_EQ(canvas.Pixel(2, 22), QColor(Qt::red));
  EXPECT_EQ(canvas.Pixel(5, 25), QColor(Qt::white));

  QImage sprite(2, 1, QImage::Format_ARGB32);
  sprite.setPixel(0, 0, qRgba(0, 0, 255, 255));
  // An alpha of zero keeps this pixel out of the picture: Draw blends the sprite, so (21, 0) stays
  // white.
  sprite.setPixel(1, 0, qRgba(0, 0, 0, 0));
  canvas.Draw(20, 0, sprite);
  EXPECT_EQ(canvas.Pixel(20, 0), QColor(Qt::blue));
  EXPECT_EQ(canvas.Pixel(21, 0), QColor(Qt::white));

  canvas.SetPixel(29, 29, Qt::green);
  canvas.SetPixel(30, 30, Qt::green);  // outside: ignored
  EXPECT_EQ(canvas.Pixel(29, 29), QColor(Qt::green));
  // Reading outside the picture gives an invalid colour, which callers can tell from any real one.
  EXPECT_FALSE(canvas.Pixel(-1, 0).isValid());
}

TEST(Canvas, TextWithAndWithoutBackground) {
  for (auto brush : {TCanvas::BrushStyle::Solid, TCanvas::BrushStyle::Clear}) {
    QImage picture = Filled(60, 30, Qt::white);
    TCanvas canvas(&picture);
    canvas.Brush = brush;
    canvas.BrushColor = Qt::yellow;
    canvas.FontName = "Small Fonts";
    canvas.FontSize = 7;
    canvas.TextOut(2, 2, "  ");  // no ink: only the background, if any
    const int width = canvas.TextWidth("  ");
    ASSERT_GT(width, 0);
    EXPECT_GT(canvas.TextHeight("  "), 5);
    const QColor background = brush == TCanvas::BrushStyle::Solid ? QColor(Qt::yellow) : QColor(Qt::white);
    EXPECT_EQ(canvas.Pixel(2, 2), background);
    // The background box starts at (2, 2) and is exactly as large as the measured text, so its
    // last column is 1 + width and the first column past it is 2 + width.
    EXPECT_EQ(canvas.Pixel(1 + width, 1 + canvas.TextHeight("  ")), background);
    EXPECT_EQ(canvas.Pixel(2 + width, 2), QColor(Qt::white));

    canvas.TextOut(30, 2, "W");
    // The box of the letter is compared with a plain box of the same size and background, so one
    // pixel of ink is enough, whatever the font looks like.
    EXPECT_NE(picture.copy(30, 2, canvas.TextWidth("W"), canvas.TextHeight("W")),
              Filled(canvas.TextWidth("W"), canvas.TextHeight("W"), background));
  }
}

TEST(Image, LoadPictureReadsBitmapsAndNamesAMissingFile) {
  QTemporaryDir dir;
  const std::string good = dir.filePath("Good.bmp").toStdString();
  ASSERT_TRUE(Filled(3, 2, Qt::blue).save(QString::fromStdString(good), "BMP"));
  TImage image(nullptr);
  image.LoadPicture(good);
  EXPECT_EQ(image.Picture().size(), QSize(3, 2));

  const std::string missing = dir.filePath("Bitmaps/Board.bmp").toStdString();
  try {
    image.LoadPicture(missing);
    FAIL() << "no error";
  } catch (const platform::Error& error) {
    // The message must carry the whole path in quotes, so that the user can tell which file is
    // missing.
    EXPECT_NE(std::string(error.what()).find("\"" + missing + "\""), std::string::npos) << error.what();
  }
  EXPECT_EQ(image.Picture().size(), QSize(3, 2));  // the old picture stays
}

// A bitmap shorter than its header says is refused as a bad picture, by
// both readers, whether its pixels or only its stated size are missing.
TEST(Image, ABitmapShorterThanItsHeaderSaysIsRefused) {
  QTemporaryDir dir;
  const QString whole = dir.filePath("Whole.bmp");
  ASSERT_TRUE(Filled(40, 30, Qt::blue).save(whole, "BMP"));
  QFile file(whole);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  QByteArray statedLonger = bytes;
  // The stated file size begins at byte 2 with its lowest byte. The whole file has 54 + 30 * 120 =
  // 3654 bytes, whose low byte is 70, so adding one carries nothing into the next byte.
  statedLonger[2] = static_cast<char>(static_cast<unsigned char>(statedLonger[2]) + 1);  // one byte more than there is
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"Truncated.bmp", bytes.left(bytes.size() / 2)},
      {"LastRowMissing.bmp", bytes.left(bytes.size() - 40 * 3)},
      {"HeaderOnly.bmp", bytes.left(54)},
      {"StatedLonger.bmp", statedLonger},
  };
  TImage image(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = dir.filePath(c.Name).toStdString();
    QFile out(QString::fromStdString(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.Bytes);
    out.close();
    try {
      // The three entry points refuse in their own ways: LoadPicture throws, LoadImageFile gives a
      // null image and IsImageFile says false.
      image.LoadPicture(name);
      ADD_FAILURE() << "loaded";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()), "The file \"" + name + "\" is not a valid bitmap.");
    }
    EXPECT_TRUE(platform::LoadImageFile(name).isNull());
    EXPECT_FALSE(platform::IsImageFile(name));
  }
  // The uncut file still loads, so the refusals above come from the damage and leave the control
  // usable.
  image.LoadPicture(whole.toStdString());
  EXPECT_EQ(image.Picture().size(), QSize(40, 30));
}

TEST(Shape, FrameInvertsWhatLiesBelowOnly) {
  Scene scene;
  scene.image->SetPicture(Filled(20, 20, Qt::white));
  // Created after the picture, so it lies above it among the parent's children; the parent owns
  // it.
  auto* shape = new platform::TShape(&scene.parent);
  shape->SetBounds(2, 2, 10, 10);
  shape->PenWidth = 2;
  // The bounds cover 2 to 11 and the two-pixel pen stays inside them, so the frame takes 2 and 3
  // on one side and 10 and 11 on the other. White inverted is black.
  EXPECT_EQ(scene.At(2, 2), QColor(Qt::black));
  EXPECT_EQ(scene.At(3, 6), QColor(Qt::black));
  EXPECT_EQ(scene.At(11, 11), QColor(Qt::black));
  EXPECT_EQ(scene.At(4, 4), QColor(Qt::white));  // inside the frame
  EXPECT_EQ(scene.At(12, 12), QColor(Qt::white));
}

TEST(Fonts, DesignedNamesMapToInstalledFontsAtNinetySixDpi) {
  const QFont comic = platform::MakeFont("Comic Sans MS", 8, true);
  // At 96 dots per inch, 8 points are 8 * 96 / 72 = 10.67, rounded to 11 pixels; 7 points are
  // 9.33, rounded to 9.
  EXPECT_EQ(comic.pixelSize(), 11);
  EXPECT_TRUE(comic.bold());
  EXPECT_EQ(QFontInfo(comic).family(), QStringLiteral("Comic Neue"));
  EXPECT_EQ(platform::MakeFont("Small Fonts", 7).pixelSize(), 9);
  // A font made without MakeFont is mapped as well, so the substitution holds for the whole
  // application.
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Comic Sans MS"))).family(), QStringLiteral("Comic Neue"));
}

TEST(Controls, LabelTimerAndSpeedButton) {
  QWidget parent;
  platform::TLabel label(&parent, "<b>x</b>");
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  const int shortWidth = label.Width();
  label.SetCaption("<b>a much longer caption</b>");
  EXPECT_GT(label.Width(), shortWidth);
  // From here on the width belongs to the caller: a new caption no longer changes it.
  label.SetAutoSize(false);
  label.SetWidth(10);
  label.SetCaption("<b>x</b>");
  EXPECT_EQ(label.Width(), 10);

  platform::TTimer timer(nullptr);
  timer.SetInterval(500);
  EXPECT_FALSE(timer.Enabled());
  timer.SetEnabled(true);
  // A new interval neither starts a stopped timer, as seen above, nor stops a running one.
  timer.SetInterval(300);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 300u);

  platform::TSpeedButton button(&parent);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  // The button latches: each click flips Down, and OnClick runs for both directions.
  button.click();
  EXPECT_TRUE(button.Down());
  button.click();
  EXPECT_FALSE(button.Down());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
