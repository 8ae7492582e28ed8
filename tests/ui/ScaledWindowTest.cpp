// The main window larger than designed: the client area scaled the same in
// both directions and centred, clicks reaching the control and the square
// under them, the board drawn again at the window's scale, and the window's
// size kept in its own section of the settings file.
#include "ProgramFixture.h"

#include "assets/Pictures.h"
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int DesignWidth = 632;
constexpr int DesignHeight = 434;

// The first control inside the client area a mouse press reaches, and where.
class PressRecorder : public QObject {
 public:
  explicit PressRecorder(QWidget* client) : client_(client) { qApp->installEventFilter(this); }
  ~PressRecorder() override { qApp->removeEventFilter(this); }

  QWidget* Receiver = nullptr;
  QPoint Point;  // in the client area's designed coordinates

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || Receiver != nullptr || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!client_->isAncestorOf(widget)) return false;
    Receiver = widget;
    Point = widget->mapTo(client_, static_cast<QMouseEvent*>(event)->position().toPoint());
    return false;
  }

 private:
  QWidget* client_;
};

class ScaledWindow : public ProgramFixture {
 protected:
  void StartWith(const std::string& ini) {
    LayOutPictures();
    WriteIni(ini);
    ASSERT_TRUE(Start());
    form = RovuForm;
    form->show();
    platform::ProcessMessages();
  }
  void StartScaled() { StartWith("[Options]\nTipsAtStartup=0\nPlaying=0\n"); }

  int MenuHeight() const { return form->menuBar()->height(); }
  // Resizes the window so that its client area has this room.
  void GiveRoom(int width, int height) {
    form->resize(width, height + MenuHeight());
    platform::ProcessMessages();
  }
  QGraphicsView* View() const { return qobject_cast<QGraphicsView*>(form->centralWidget()); }

  // The scale and the centring worked out from the room, as a player sees it.
  double Scale() const {
    const QSize room = View()->viewport()->size();
    return std::min(room.width() / double(DesignWidth), room.height() / double(DesignHeight));
  }
  QPointF Offset() const {
    const QSize room = View()->viewport()->size();
    return {(room.width() - DesignWidth * Scale()) / 2, (room.height() - DesignHeight * Scale()) / 2};
  }
  // A designed point (the middle of its pixel) in the view's pixels.
  QPoint InView(QPoint design) const {
    const QPointF at = Offset() + (QPointF(design) + QPointF(0.5, 0.5)) * Scale();
    return at.toPoint();
  }

  void ClickInView(QPoint design) {
    support::PostClick(View()->viewport(), InView(design));
    platform::ProcessMessages();
  }

  // Red (a person) to move with a six and a three in hand, counters out for
  // Red, Green and Blue.
  void ShowGameInProgress() {
    GameState& game = form->Game;
    game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::NotPlaying, Pegs::Computer};
    Interface::SetupGame(game, false);
    game.CurrentColor = 0;
    game.Counters.Put(0, 12);
    game.Counters.Put(1, Pegs::HomeCell(0, 2));
    game.Counters.Put(4, 30);
    game.Counters.Put(12, 44);
    Dice::Clear(game);
    Dice::Add(game, 6);
    Dice::Add(game, 3);
    Dice::CancelThrows(game);
    form->ShowNewGame();
    platform::ProcessMessages();
  }

  TRovuForm* form = nullptr;
};

QImage Shot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Rooms of the client area: as designed, one and a half times, wider than
// tall (centred across) and taller than wide (centred down).
const QSize Rooms[] = {{DesignWidth, DesignHeight}, {948, 651}, {1500, 700}, {700, 1000}};

TEST_F(ScaledWindow, AtTheDesignedSizeTheWindowLooksExactlyAsWithoutScaling) {
  StartScaled();
  ShowGameInProgress();
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(form->ClientScale(), 1.0);
  const QImage scaled = Shot(form);
  form->SetBoardScaling(false);
  platform::ProcessMessages();
  ASSERT_NE(qobject_cast<QScrollArea*>(form->centralWidget()), nullptr);
  EXPECT_EQ(Settings.ScaleBoard, 0);
  EXPECT_EQ(Shot(form), scaled);
}

TEST_F(ScaledWindow, ClicksReachTheControlAndTheSquareUnderThemAtEveryScale) {
  StartScaled();
  ShowGameInProgress();
  form->Game.HighlightPos = 12;  // the frame shows and takes its clicks
  form->ShowGame();
  const Pegs::Peg& counter = form->BoardView->Counter(4);  // Green's, on square 30
  struct Row {
    const char* name;
    QWidget* control;
    QPoint point;  // designed
  };
  const platform::TRect frame = form->BoardView->CellRect(12);
  const std::vector<Row> controls = {
      {"die", form->DiceImage, {514, 399}},
      {"throws", form->MovesListImage, {597, 290}},
      {"player type", form->PlayerType, {520, 410}},
      {"logo", form->Logo, {500, 30}},
      {"automation", form->Automation, {577, 32}},
      {"credit", form->Note, {320, 398}},
      {"frame", form->Hilight, {frame.Left, frame.Top}},  // beside the counter it frames
      {"counter", const_cast<Pegs::Peg*>(&counter), {counter.Left() + 11, counter.Top() + 11}},
      {"winner row", form->Winner2, {448 + 88 + 40, 72 + 48 + 20}},
  };
  // Squares by their cells' corners, each 2 designed pixels inside: the
  // track on every arm, home columns, yards and the centre.
  const std::vector<int16_t> squares = {0, 6, 13, 25, 38, 51, 52, 60, 66, 71, 72, 73, 74, 75, Pegs::HomePosition};

  for (const QSize room : Rooms) {
    SCOPED_TRACE(testing::Message() << "room " << room.width() << "x" << room.height());
    GiveRoom(room.width(), room.height());
    ASSERT_NEAR(form->ClientScale(), Scale(), 1e-9);
    EXPECT_NEAR(form->BoardView->Scale(), Scale(), 1e-9);
    for (const Row& row : controls) {
      PressRecorder pressed(form->Client());
      ClickInView(row.point);
      EXPECT_EQ(pressed.Receiver, row.control) << row.name;
      EXPECT_LE((pressed.Point - row.point).manhattanLength(), 2) << row.name;
    }
    // Without a game nothing covers the board but the credit line.
    form->Game = GameState{};
    form->ShowNewGame();
    form->PanelView->Clear();
    for (const int16_t square : squares) {
      const platform::TRect cell = form->BoardView->CellRect(square);
      for (const QPoint corner : {QPoint(cell.Left + 2, cell.Top + 2), QPoint(cell.Right - 2, cell.Bottom - 2)}) {
        PressRecorder pressed(form->Client());
        ClickInView(corner);
        ASSERT_EQ(pressed.Receiver, form->RovuBoard) << "square " << square;
        EXPECT_EQ(form->BoardView->PositionAt(pressed.Point.x(), pressed.Point.y()), square);
      }
    }
    ShowGameInProgress();
    form->Game.HighlightPos = 12;
    form->ShowGame();
  }
}

TEST_F(ScaledWindow, ClicksOnScaledSquaresAndThrowsMoveTheCounterMeant) {
  StartScaled();
  for (const QSize room : Rooms) {
    SCOPED_TRACE(testing::Message() << "room " << room.width() << "x" << room.height());
    GiveRoom(room.width(), room.height());
    ShowGameInProgress();
    Interface::AllMoves moves;
    ASSERT_GT(Interface::ListAllMoves(form->Game, moves), 0);
    // The last move listed: the three, when the six comes first.
    const MoveRecord move = moves.Moves[static_cast<size_t>(moves.Count - 1)];
    const int slot = moves.MoveThrow[static_cast<size_t>(moves.Count - 1)];
    const GameState before = form->Game;
    auto centre = [this](int16_t square) {
      const platform::TRect cell = form->BoardView->CellRect(square);
      return QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    };
    ClickInView(centre(move.From));
    ClickInView({449 + 25 * (slot / 3) + 12, 289 + 25 * (slot % 3) + 12});
    ClickInView(centre(move.To));
    int moved = 0;
    for (int counter = 0; counter < 4; ++counter) {
      if (form->Game.Counters.Position(counter) == before.Counters.Position(counter)) continue;
      ++moved;
      EXPECT_EQ(before.Counters.Position(counter), move.From);
      EXPECT_EQ(form->Game.Counters.Position(counter), move.To);
    }
    EXPECT_EQ(moved, 1) << "from " << move.From << " to " << move.To;
  }
}

// The die rolls on through a press on the board or the die and stops at a
// press anywhere else: the roll finds the point through the scaled view.
TEST_F(ScaledWindow, ARollStopsAtAPressBesideTheBoardNotOnIt) {
  StartScaled();
  GiveRoom(948, 651);
  struct Row {
    const char* where;
    QPoint point;  // designed
    bool stops;
  };
  for (const Row& row : {Row{"board", {200, 300}, false}, Row{"die", {524, 388}, false},
                         Row{"logo", {500, 30}, true}, Row{"beside the board", {437, 200}, true}}) {
    ShowGameInProgress();
    form->Game.Die.ThrowsPending = 1;
    form->ShowGame();
    support::PostMouse(View()->viewport(), QEvent::MouseButtonPress, InView(row.point));
    const uint32_t start = platform::GetTickCount();
    form->ProcessClick(524, 388);  // on the die
    const uint32_t rolled = platform::GetTickCount() - start;
    EXPECT_EQ(rolled < 1000, row.stops) << row.where << ": rolled " << rolled << " ms";
    support::PostMouse(View()->viewport(), QEvent::MouseButtonRelease, InView(row.point));
    platform::ProcessMessages();
  }
}

// The colour of a pixel against a picture's see-through key.
bool IsKey(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFF00FF; }

TEST_F(ScaledWindow, TheBoardIsDrawnAtTheScaleFromItsGeometryNotStretched) {
  StartScaled();
  GiveRoom(1011, 900);  // a scale of 1.6, limited by the width
  const double scale = Scale();
  ASSERT_NEAR(scale, 1.6, 0.01);
  const QImage shown = Shot(View()->viewport());
  const QImage drawn = Drawing::DrawAt("Board", scale).convertToFormat(QImage::Format_RGB32);
  const QImage stretched =
      Drawing::DrawAt("Board", 1).scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawn.width(), std::lround(409 * scale));
  // The board lies where its designed place falls, give or take the rounding.
  const QPoint origin = InView({16, 8});
  const QRect credit(InView({form->Note->Left(), form->Note->Top()}),
                     InView({form->Note->Left() + form->Note->Width(), form->Note->Top() + form->Note->Height()}));
  int best = -1;
  int stretchedDiffers = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int same = 0;
      int other = 0;
      for (int y = 0; y < drawn.height(); y += 2) {
        for (int x = 0; x < drawn.width(); x += 2) {
          const QPoint at = origin + QPoint(dx + x, dy + y);
          if (IsKey(drawn.pixel(x, y)) || credit.contains(at)) continue;
          same += shown.pixel(at) == drawn.pixel(x, y) ? 1 : 0;
          other += shown.pixel(at) != stretched.pixel(x, y) ? 1 : 0;
        }
      }
      if (same > best) {
        best = same;
        stretchedDiffers = other;
      }
    }
  }
  int compared = 0;
  for (int y = 0; y < drawn.height(); y += 2) {
    for (int x = 0; x < drawn.width(); x += 2) compared += IsKey(drawn.pixel(x, y)) ? 0 : 1;
  }
  // Every pixel but the credit line's is the generator's at that scale; the
  // board stretched from its designed size differs along every soft edge.
  EXPECT_GT(best, compared * 97 / 100);
  EXPECT_GT(stretchedDiffers, compared / 10);
}

TEST_F(ScaledWindow, TextIsDrawnAtTheScaledFontSize) {
  StartScaled();
  // The size of the letters: the box round every pixel clearly darker than the ground.
  auto ink = [](const QImage& shot, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (qGray(shot.pixel(x, y)) < 170) box |= QRect(x, y, 1, 1);
      }
    }
    return box.size();
  };
  const QRect label = form->Label1->geometry();
  const QImage small = Shot(View()->viewport()).copy(label);
  GiveRoom(2 * DesignWidth, 2 * DesignHeight);
  const QImage large = Shot(View()->viewport()).copy(QRect(2 * label.topLeft(), 2 * label.size()));
  const QSize designed = ink(small, small.rect());
  const QSize twice = ink(large, large.rect());
  EXPECT_NEAR(twice.width(), 2 * designed.width(), 3);
  EXPECT_NEAR(twice.height(), 2 * designed.height(), 3);
  // Letters drawn at the larger size, not the small ones' pixels doubled.
  EXPECT_NE(large, small.scaled(large.size()));
}

TEST_F(ScaledWindow, SizeAndMaximisedStateComeBackFromTheirOwnSection) {
  StartScaled();
  EXPECT_EQ(form->size(), form->DesignSize());
  EXPECT_EQ(form->minimumSize(), form->DesignSize());
  form->resize(760, 560);
  End();
  const std::string ini = ReadIni();
  EXPECT_NE(ini.find("ShowMoves=1\nScaleBoard=1\nWindowWidth=760\nWindowHeight=560\nMaximized=0\n"), std::string::npos)
      << ini;
  EXPECT_NE(ini.find("[Options]\n"), std::string::npos);
  EXPECT_NE(ini.find("TipsAtStartup=0\n"), std::string::npos);

  ASSERT_TRUE(Start());
  form = RovuForm;
  EXPECT_EQ(form->size(), QSize(760, 560));
  form->showMaximized();
  platform::ProcessMessages();
  End();
  EXPECT_NE(ReadIni().find("WindowWidth=760\nWindowHeight=560\nMaximized=1\n"), std::string::npos) << ReadIni();

  ASSERT_TRUE(Start());
  EXPECT_TRUE(RovuForm->windowState() & Qt::WindowMaximized);
}

// A size kept from a larger screen, or typed into the file, is fitted to the
// screen the window opens on (frame and all) and placed on it; the fitted
// size is what is kept, so it does not come back.
TEST_F(ScaledWindow, AStoredSizeLargerThanTheScreenIsFittedToIt) {
  LayOutPictures();
  for (const char* stored : {"WindowWidth=16384\nWindowHeight=16384\n", "WindowWidth=3000\nWindowHeight=2000\n",
                             "WindowWidth=3000\nWindowHeight=500\n"}) {
    SCOPED_TRACE(stored);
    WriteIni(std::string("[Options]\nTipsAtStartup=0\n[Display]\n") + stored);
    ASSERT_TRUE(Start());
    form = RovuForm;
    form->show();
    platform::ProcessMessages();
    const QRect room = form->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(form->geometry())) << form->geometry().width() << "x" << form->geometry().height();
    EXPECT_GE(form->width(), room.width() - 16);
    EXPECT_GE(form->height(), std::min(room.height() - 48, 500));
    End();
    EXPECT_EQ(ReadIni().find("WindowWidth=3000"), std::string::npos) << ReadIni();
    EXPECT_EQ(ReadIni().find("WindowWidth=16384"), std::string::npos) << ReadIni();
  }
}

TEST_F(ScaledWindow, WithoutScalingTheWindowIsAsDesignedAndKeepsTheStoredSize) {
  StartWith("[Options]\nTipsAtStartup=0\n[Display]\nScaleBoard=0\nWindowWidth=1000\nWindowHeight=700\n");
  EXPECT_NE(qobject_cast<QScrollArea*>(form->centralWidget()), nullptr);
  EXPECT_EQ(form->size(), form->DesignSize());
  EXPECT_EQ(form->maximumSize(), form->DesignSize());
  EXPECT_EQ(form->ClientScale(), 1.0);

  // Switched on and off again while running, as the options do.
  form->SetBoardScaling(true);
  EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  GiveRoom(2 * DesignWidth, 2 * DesignHeight);
  EXPECT_EQ(form->ClientScale(), 2.0);
  form->SetBoardScaling(false);
  platform::ProcessMessages();
  EXPECT_EQ(form->size(), form->DesignSize());
  EXPECT_EQ(form->ClientScale(), 1.0);
  EXPECT_TRUE(form->RovuBoard->isVisible());
  End();
  EXPECT_NE(ReadIni().find("[Display]\nScaleBoard=0\nWindowWidth=1000\nWindowHeight=700\n"), std::string::npos)
      << ReadIni();
}

}  // namespace
