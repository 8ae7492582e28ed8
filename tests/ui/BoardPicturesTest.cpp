// The board as a player sees it, pixel for pixel: counters alone, in stacks,
// in the yards and in the centre, the frame, the marks and the numbers, and a
// counter half-way along its travel, as the window shows them at its design
// size, on a twice-dense screen and in a window one and a half times as large.
// The checksums are those of the pictures the window drew before the board
// was painted in one piece; any change of them is a change a player sees.
#include "ProgramFixture.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGraphicsView>
#include <QMenuBar>

#include <cmath>
#include <string>

namespace {

constexpr int DesignWidth = 632;
constexpr int DesignHeight = 434;
const QRect BoardArea(16, 8, Pegs::BoardSize, Pegs::BoardSize);

struct DensityScope {
  explicit DensityScope(int scale) { platform::SetPictureScale(scale); }
  ~DensityScope() { platform::SetPictureScale(0); }
};

std::string Checksum(const QImage& picture) {
  const QImage plain = picture.convertToFormat(QImage::Format_RGB32);
  QCryptographicHash hash(QCryptographicHash::Md5);
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(plain.constBits()), plain.sizeInBytes()));
  return QString::fromLatin1(hash.result().toHex()).toStdString();
}

class BoardPictures : public ProgramFixture {
 protected:
  void StartWindow() {
    LayOutPictures();
    WriteIni("[Options]\nTipsAtStartup=0\nPlaying=0\n");
    ASSERT_TRUE(Start());
    form = RovuForm;
    form->show();
    platform::ProcessMessages();
  }

  // Red, a person, to move with a six and a three, its counters two on a
  // square (framed, its reaches marked) and one in its home column; Green
  // out and finished; Blue three on one square; Yellow left out; a
  // suggestion marked and the numbers shown.
  void ShowScene() {
    GameState& game = form->Game;
    game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::NotPlaying, Pegs::Computer};
    Interface::SetupGame(game, false);
    game.CurrentColor = 0;
    game.Counters.Put(0, 12);
    game.Counters.Put(1, Pegs::HomeCell(0, 2));
    game.Counters.Put(2, 12);
    game.Counters.Put(4, 30);
    game.Counters.Put(5, Pegs::HomePosition);
    game.Counters.Put(12, 44);
    game.Counters.Put(13, 44);
    game.Counters.Put(14, 44);
    Dice::Clear(game);
    Dice::Add(game, 6);
    Dice::Add(game, 3);
    Dice::CancelThrows(game);
    game.HighlightPos = 12;
    form->ShowNewGame();
    form->BoardView->MarkSuggestion(game, {30, 36, 6});
    if (!form->ShowNumbers->isChecked()) form->ShowNumbersClick();
    platform::ProcessMessages();
  }

  QImage BoardAtDesignSize() const { return form->Client()->grab(BoardArea).toImage(); }

  QImage BoardOnDenseScreen() const {
    QImage device(2 * BoardArea.size(), QImage::Format_RGB32);
    device.setDevicePixelRatio(2);
    device.fill(Qt::black);
    form->Client()->render(&device, QPoint(), QRegion(BoardArea));
    return device;
  }

  // The window given half as much room again; the board's pixels cut out of the view.
  QImage BoardInLargerWindow() {
    form->resize(DesignWidth * 3 / 2, DesignHeight * 3 / 2 + form->menuBar()->height());
    platform::ProcessMessages();
    auto* view = qobject_cast<QGraphicsView*>(form->centralWidget());
    if (view == nullptr) return {};
    const QSize room = view->viewport()->size();
    const double scale = std::min(room.width() / double(DesignWidth), room.height() / double(DesignHeight));
    const QPointF offset((room.width() - DesignWidth * scale) / 2, (room.height() - DesignHeight * scale) / 2);
    const QPoint topLeft = (offset + QPointF(BoardArea.topLeft()) * scale).toPoint();
    const QSize size(static_cast<int>(std::lround(BoardArea.width() * scale)),
                     static_cast<int>(std::lround(BoardArea.height() * scale)));
    return view->viewport()->grab(QRect(topLeft, size)).toImage();
  }

  // What failed to match is kept for a look.
  static void Expect(const QImage& picture, const std::string& checksum, const char* name) {
    ASSERT_FALSE(picture.isNull()) << name;
    const std::string got = Checksum(picture);
    if (got != checksum) picture.save(QDir::temp().filePath(QStringLiteral("rovu-board-%1.png").arg(name)));
    EXPECT_EQ(got, checksum) << name << " (kept in the temporary folder)";
  }

  TRovuForm* form = nullptr;
};

TEST_F(BoardPictures, TheSceneLooksAsBeforeAtEveryScale) {
  StartWindow();
  ShowScene();
  Expect(BoardAtDesignSize(), "4d10790ecc76d8333f2e03e939cb9bfc", "design");
  Expect(BoardInLargerWindow(), "fa76e6d8aac876fd4942b92d614efef9", "larger");
}

TEST_F(BoardPictures, TheSceneLooksAsBeforeOnADenseScreen) {
  DensityScope dense(2);
  StartWindow();
  ShowScene();
  Expect(BoardOnDenseScreen(), "921b7f1c609c5deb8e969e0abf53dcdd", "dense");
}

TEST_F(BoardPictures, ATravellingCounterLooksAsBefore) {
  StartWindow();
  Settings.AnimateMoves = 1;
  ShowScene();
  form->ShowNumbersClick();
  // The framed counters go where the selected value takes them.
  int16_t target = Pegs::NoPosition;
  for (const Pegs::BoardMark& mark : form->BoardView->Marks()) {
    if (mark.Type == Pegs::BoardMark::Kind::Reach) target = mark.Position;
  }
  const platform::TRect to = form->BoardView->CellRect(target);
  form->ClickAt((to.Left + to.Right) / 2, (to.Top + to.Bottom) / 2);
  ASSERT_TRUE(form->BoardView->Animating());
  platform::script::AdvanceClock(170);
  form->BoardView->FrameTimer().OnTimer();
  platform::ProcessMessages();
  Expect(BoardAtDesignSize(), "e6d03c9a3a5a125b82ba17843fc749b3", "travel");
}

}  // namespace
