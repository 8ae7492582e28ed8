// The drawn pictures: the sizes the game shows them at, and see-through colours
// that cover exactly what should be see-through and nothing nearly like them.
#include "board/Board.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <string>

namespace {

// Loads the bitmaps and checks their sizes and colours, in places pixel by pixel. The tests
// compare what Picture reads with Magenta, the key colour of the board, counters and dice, or with
// black for the logo, while NearlyMagenta catches blended edge pixels that would not match the
// key. They look for the key in the bottom-left pixel. The last test holds the @2x twins to the
// same layout with coordinates doubled.
const QColor Magenta(255, 0, 255);

QImage Picture(const char* name) {
  // A file that cannot be loaded gives a null image and no exception, so the tests check isNull
  // before they rely on pixels.
  return QImage(QCoreApplication::applicationDirPath() + QStringLiteral("/Bitmaps/") + QLatin1String(name));
}

// A blend of the key colour into some edge: pink or purple, yet not the key.
bool NearlyMagenta(const QColor& c) {
  // For example (200, 40, 200) counts, while (100, 0, 100) is too dark and the exact key is left
  // out.
  return c != Magenta && c.red() >= 128 && c.blue() >= 128 && c.green() < 64;
}

TEST(Pictures, EachHasTheSizeTheGameShowsItAt) {
  // Dice.bmp is seven cells of 25 across, 7 * 25 = 175: the selection mark, then faces 1 to 6.
  const struct {
    const char* name;
    int width, height;
  } pictures[] = {{"Board.bmp", 409, 409}, {"Home.bmp", 113, 113},  {"Red.bmp", 23, 23},
                  {"Green.bmp", 23, 23},   {"Yellow.bmp", 23, 23}, {"Blue.bmp", 23, 23},
                  {"Dice.bmp", 175, 25},   {"Logo.bmp", 106, 49}};
  for (const auto& p : pictures) {
    const QImage image = Picture(p.name);
    ASSERT_FALSE(image.isNull()) << p.name;
    EXPECT_EQ(image.size(), QSize(p.width, p.height)) << p.name;
  }
}

TEST(Pictures, BoardIsSeeThroughExactlyOverTheCentre) {
  const QImage board = Picture("Board.bmp");
  ASSERT_FALSE(board.isNull());
  const QColor key = board.pixelColor(0, 408);
  EXPECT_EQ(key, Magenta);
  const platform::TRect centre = Pegs::PictureCellRect(Pegs::HomePosition);
  // Counted instead of asserted one by one, so a failure tells how many pixels are wrong.
  int strayKeyPixels = 0;
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      // Right and Bottom count as inside, so the last column and row of the centre must be
      // see-through too.
      const bool inCentre = centre.Left <= x && x <= centre.Right && centre.Top <= y && y <= centre.Bottom;
      // The four corner pixels are exempt from the stray count: the one at (0, 408) has to hold
      // the key itself.
      const bool corner = (x == 0 || x == 408) && (y == 0 || y == 408);
      const QColor pixel = board.pixelColor(x, y);
      if (inCentre) {
        ASSERT_EQ(pixel, key) << x << "," << y;
      } else if (!corner && (pixel == key || NearlyMagenta(pixel))) {
        ++strayKeyPixels;
      }
    }
  }
  EXPECT_EQ(strayKeyPixels, 0);
}

TEST(Pictures, CountersAndDiceHaveHardEdgesAgainstTheirKey) {
  for (const char* name : {"Red.bmp", "Green.bmp", "Yellow.bmp", "Blue.bmp", "Dice.bmp"}) {
    const QImage image = Picture(name);
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_EQ(image.pixelColor(0, image.height() - 1), Magenta) << name;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_FALSE(NearlyMagenta(image.pixelColor(x, y))) << name << " " << x << "," << y;
      }
    }
  }
  const QImage dice = Picture("Dice.bmp");
  EXPECT_NE(Picture("Red.bmp").pixelColor(11, 11), Magenta);
  EXPECT_EQ(dice.pixelColor(12, 12), Magenta) << "the selection mark shows the value below";
  // Face n starts at x = 25 * n, so face 6 is scanned from 152 to 172. Only the middle row and
  // middle column of each face are read, which keeps clear of the corners.
  for (int face = 1; face <= 6; ++face) {
    for (int i = 2; i <= 22; ++i) {  // faces are solid inside their rounded corners
      ASSERT_NE(dice.pixelColor(25 * face + i, 12), Magenta) << face;
      ASSERT_NE(dice.pixelColor(25 * face + 12, i), Magenta) << face;
    }
  }
}

TEST(Pictures, TheLogoIsSeeThroughBlackAroundItsPatch) {
  for (const char* name : {"Logo.bmp"}) {
    const QImage image = Picture(name);
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_EQ(image.pixelColor(0, 48), QColor(Qt::black)) << name;
    EXPECT_NE(image.pixelColor(image.width() - 10, 24), QColor(Qt::black)) << name;
  }
  // black inside the patch would punch holes in the title
  const QImage logo = Picture("Logo.bmp");
  for (int y = 10; y <= 38; ++y) {
    for (int x = 8; x <= 100; ++x) ASSERT_NE(logo.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
  }
}

// The twins for dense screens come from the same geometry at twice the size:
// the same see-through colour, exactly over the doubled area, with hard edges.
TEST(Pictures, TwinsAreTwiceTheSizeAndSeeThroughWhereTheirPicturesAre) {
  for (const char* name : {"Board", "Home", "Red", "Green", "Yellow", "Blue", "Dice", "Logo"}) {
    const QImage picture = Picture((std::string(name) + ".bmp").c_str());
    const QImage twin = Picture((std::string(name) + "@2x.bmp").c_str());
    ASSERT_FALSE(twin.isNull()) << name;
    EXPECT_EQ(twin.size(), picture.size() * 2) << name;
    if (std::string(name) == "Home") continue;  // shown whole, no see-through colour
    EXPECT_EQ(twin.pixelColor(0, twin.height() - 1), picture.pixelColor(0, picture.height() - 1)) << name;
  }
  const QImage board = Picture("Board@2x.bmp");
  const platform::TRect centre = Pegs::PictureCellRect(Pegs::HomePosition);
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      // Pixel p becomes 2p and 2p + 1, hence the + 1 on the inclusive right and bottom edges.
      const bool inCentre =
          2 * centre.Left <= x && x <= 2 * centre.Right + 1 && 2 * centre.Top <= y && y <= 2 * centre.Bottom + 1;
      // The twin is 818 wide, so a corner pixel becomes a 2 by 2 block at 0 to 1 or 816 to 817.
      // Here all four corners must be the key, where the plain board is held to it only at the
      // bottom left.
      const bool corner = (x < 2 || x >= 816) && (y < 2 || y >= 816);
      const QColor pixel = board.pixelColor(x, y);
      if (inCentre || corner) {
        ASSERT_EQ(pixel, Magenta) << x << "," << y;
      } else {
        ASSERT_FALSE(pixel == Magenta || NearlyMagenta(pixel)) << x << "," << y;
      }
    }
  }
  // The Green, Yellow and Blue twins are checked above for size and corner colour only.
  for (const char* name : {"Red@2x.bmp", "Dice@2x.bmp"}) {
    const QImage image = Picture(name);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ASSERT_FALSE(NearlyMagenta(image.pixelColor(x, y))) << name;
    }
  }
}

}  // namespace
