// The board's looks: the high-contrast look draws strong outlines and dark
// track lines, and counters marked by shape or letter can be told apart by
// their marks alone, with no help from their colours. With ROVU_LOOK_SHOTS
// naming a folder the boards are kept there as pictures (the README's).
#include "ProgramFixture.h"

#include "board/Pegs.h"
#include "platform/Application.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"

#include <QDir>

#include <array>
#include <cstdlib>
#include <string>

namespace {

class Looks : public ProgramFixture {
 protected:
  void StartIn(int look, int marks) {
    if (!laidOut_) LayOutPictures();
    laidOut_ = true;
    WriteIni("[Options]\nTipsAtStartup=0\nPlaying=0\n[Display]\nLook=" + std::to_string(look) +
             "\nCounterMarks=" + std::to_string(marks) + "\n");
    ASSERT_TRUE(Start());
    form = RovuForm;
    GameState& game = form->Game;
    game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::Computer, Pegs::Computer};
    Interface::SetupGame(game, false);
    for (int16_t c = 0; c < 4; ++c) game.Counters.Put(4 * c, static_cast<int16_t>(13 * c + 10));
    form->ShowNewGame();
    platform::ProcessMessages();
  }
  QImage Board() const {
    return form->RovuBoard->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  void Keep(const char* name) const {
    if (const char* folder = std::getenv("ROVU_LOOK_SHOTS")) {
      form->Client()->grab(QRect(8, 0, 425, 425)).save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
    }
  }
  // Where a counter's picture is white: its mark, if it has one.
  QImage WhiteOf(int16_t colour) const {
    const QImage picture = form->BoardView->CounterPicture(colour).Image().convertToFormat(QImage::Format_RGB32);
    QImage white(picture.size(), QImage::Format_Mono);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) white.setPixel(x, y, qGray(picture.pixel(x, y)) > 230 ? 1 : 0);
    }
    return white;
  }
  // The fewest pixels by which two colours' white marks differ.
  int LeastMarkDifference() const {
    int least = 1 << 20;
    for (int16_t a = 0; a < 4; ++a) {
      for (int16_t b = static_cast<int16_t>(a + 1); b < 4; ++b) {
        const QImage wa = WhiteOf(a);
        const QImage wb = WhiteOf(b);
        int differ = 0;
        for (int y = 0; y < wa.height(); ++y) {
          for (int x = 0; x < wa.width(); ++x) differ += wa.pixelIndex(x, y) != wb.pixelIndex(x, y);
        }
        least = std::min(least, differ);
      }
    }
    return least;
  }

  TRovuForm* form = nullptr;

 private:
  bool laidOut_ = false;
};

TEST_F(Looks, TheHighContrastLookHasDarkTrackLines) {
  StartIn(0, 0);
  Keep("board-usual.png");
  const QImage usual = Board();
  End();
  StartIn(1, 0);
  Keep("board-high-contrast.png");
  const QImage strong = Board();
  // The left edge of a plain track square, half-way down.
  const platform::TRect cell = Pegs::PictureCellRect(1);
  const QPoint edge(cell.Left, (cell.Top + cell.Bottom) / 2);
  EXPECT_GT(qGray(usual.pixel(edge)), 100) << "a light line as usual";
  EXPECT_LT(qGray(strong.pixel(edge)), 60) << "a dark line in high contrast";
}

// A mark differs from colour to colour in shape: in more than ten pixels, where
// unmarked counters do not differ at all.
TEST_F(Looks, MarkedCountersAreToldApartWithoutTheirColours) {
  struct Row {
    int look, marks;
    const char* shot;
    bool marked;
  };
  const Row rows[] = {{0, 0, nullptr, false},
                      {0, 1, "board-shapes.png", true},
                      {0, 2, "board-letters.png", true},
                      {1, 0, nullptr, true},
                      {1, 2, nullptr, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "look " << row.look << ", marks " << row.marks);
    StartIn(row.look, row.marks);
    if (row.shot != nullptr) Keep(row.shot);
    if (row.marked) {
      EXPECT_GE(LeastMarkDifference(), 10);
    } else {
      EXPECT_LT(LeastMarkDifference(), 10);
    }
    End();
  }
}

}  // namespace
