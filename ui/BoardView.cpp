#include "ui/BoardView.h"

#include "board/Colours.h"
#include "board/Pegs.h"
#include "dice/MovesList.h"
#include "assets/Pictures.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "settings/Settings.h"
#include "ui/BoardAccessible.h"
#include "ui/Keyboard.h"

#include <QCoreApplication>

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

#include <string>
#include <utility>

namespace Pegs {

namespace {

// A stack fans out over the 13 spare pixels of a 37-pixel cell.
constexpr int FanSpread = 13;
constexpr int LoneOffset = 7;

// About sixty pictures a second while a counter travels.
constexpr uint32_t FrameInterval = 16;
// The status line sits in the strip between the board's bevel and the window's foot.
constexpr int StatusGap = 2;
constexpr int StatusHeight = 14;

// The marks, drawn in the board picture's own units.
void DrawMark(QPainter& painter, const BoardMark& mark) {
  const TRect cell = PictureCellRect(mark.Position);
  const QRectF box(cell.Left, cell.Top, cell.Right - cell.Left + 1, cell.Bottom - cell.Top + 1);
  const QPointF centre = box.center();
  const QRectF disc(centre.x() - 8, centre.y() - 8, 16, 16);
  // Dark on the light track, with a light rim for the coloured squares and counters.
  const QColor ink(30, 30, 40, 215);
  const QColor paper(255, 255, 255, 215);
  const QColor gold(255, 196, 0);
  const auto drawDisc = [&](const QColor& fill, const QColor& rim, const QColor& digit) {
    painter.setBrush(fill);
    painter.setPen(QPen(rim, 1.5));
    painter.drawEllipse(disc);
    if (mark.Value == 0) return;
    painter.setPen(digit);
    painter.drawText(disc, Qt::AlignCenter, QString::number(mark.Value));
  };
  switch (mark.Type) {
    case BoardMark::Kind::Reach:
      drawDisc(ink, paper, Qt::white);
      break;
    case BoardMark::Kind::ReachOther:
      drawDisc(paper, ink, ink);
      break;
    case BoardMark::Kind::SuggestedTo:
      drawDisc(gold, ink, QColor(30, 30, 40));
      break;
    case BoardMark::Kind::SuggestedFrom: {
      // A dark rim under the gold keeps it plain on light and dark squares alike.
      const QRectF frame = box.adjusted(1.5, 1.5, -1.5, -1.5);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(QColor(0, 0, 0, 150), 4.0));
      painter.drawRoundedRect(frame, 4, 4);
      painter.setPen(QPen(gold, 2.0));
      painter.drawRoundedRect(frame, 4, 4);
      break;
    }
  }
}

// The highlight frame: two pixels whose white in difference mode inverts
// whatever lies below.
void DrawFrame(QPainter& painter, const TRect& cell) {
  constexpr int Pen = 2;
  const int w = cell.Right - cell.Left + 1;
  const int h = cell.Bottom - cell.Top + 1;
  painter.save();
  painter.translate(cell.Left, cell.Top);
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.fillRect(0, 0, w, Pen, Qt::white);
  painter.fillRect(0, h - Pen, w, Pen, Qt::white);
  painter.fillRect(0, Pen, Pen, h - 2 * Pen, Qt::white);
  painter.fillRect(w - Pen, Pen, Pen, h - 2 * Pen, Qt::white);
  painter.restore();
}

void DrawNumbers(QPainter& painter) {
  const QFont font = platform::MakeFont("Small Fonts", 5);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (int16_t n = 0; n <= HomePosition; ++n) {
    const QString text = QString::number(n) + QLatin1Char('.');
    const TRect r = PictureCellRect(n);
    const QRect box(r.Right - metrics.horizontalAdvance(text), r.Bottom - metrics.height(),
                    metrics.horizontalAdvance(text), metrics.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  }
}

// The density of the device a painter paints on (a grab or a render into a
// twice-size image may be denser than the screen).
double Density(const QPainter& painter) {
  const QPaintDevice* device = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  return device != nullptr ? device->devicePixelRatioF() : 1.0;
}

// A picture as painted at one scale, its see-through colour cleared; made
// again only when the scale or what it shows changes.
class SeeThrough {
 public:
  // At the device's own density (scale 0) from the picture or its twin, else
  // drawn at the scale.
  const QImage& At(const platform::TPicture& picture, double scale, bool dense,
                   const std::function<void(QImage&, double)>& over = {}) {
    const double key = scale > 0 ? scale : (dense && !picture.Sharp().isNull() ? -2 : -1);
    if (key == key_ && picture.Image().cacheKey() == source_ && !image_.isNull()) return image_;
    QImage made = key == -2 ? picture.Sharp() : key == -1 ? picture.Image() : picture.At(scale);
    if (over) over(made, scale);
    image_ = platform::TransparentCopy(made);
    if (scale > 0) image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    key_ = key;
    source_ = picture.Image().cacheKey();
    return image_;
  }
  void Forget() { image_ = QImage(); }

 private:
  QImage image_;
  double key_ = 0;
  qint64 source_ = 0;
};

// A picture of the generator's in a look: at the layout's size, its twin on
// a dense screen, and drawn again at any other scale.
platform::TPicture DrawnPicture(const std::string& name, const Drawing::Look& look) {
  QImage sharp;
  if (platform::PictureScale() >= 2) {
    sharp = Drawing::DrawInLook(name, 2, look);
    sharp.setDevicePixelRatio(2);
  }
  return {Drawing::DrawInLook(name, 1, look), sharp,
          [name, look](double scale) { return Drawing::DrawInLook(name, scale, look); }};
}

void DrawAt(QPainter& painter, const QPoint& at, const QImage& picture, double scale) {
  if (scale > 0) {
    platform::DrawOnDevicePixels(painter, at, picture);
  } else {
    painter.drawImage(at, picture);
  }
}

// Calls back whenever the board control moves or changes its size.
class Follower : public QObject {
 public:
  Follower(QObject* parent, std::function<void()> follow) : QObject(parent), follow_(std::move(follow)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) follow_();
    return false;
  }

 private:
  std::function<void()> follow_;
};

}  // namespace

Drawing::Look ChosenLook(int look, int marks) {
  Drawing::Look chosen = look == 1 ? Drawing::HighContrastLook() : Drawing::Look{};
  if (marks == 1) chosen.Mark = Drawing::CounterMark::Shape;
  if (marks == 2) chosen.Mark = Drawing::CounterMark::Letter;
  return chosen;
}

struct BoardView::Shown {
  SeeThrough Board;
  std::array<SeeThrough, 4> Counters;
};

BoardView::BoardView(QWidget* window, platform::TImage* board)
    : board_(board), shownPictures_(std::make_unique<Shown>()) {
  shown_.fill(NoPosition);
  shownAt_.fill(false);
  travelling_.fill(false);
  opacity_.fill(1.0);
  for (int16_t color = 0; color < 4; ++color) {
    counterFiles_[static_cast<size_t>(color)] =
        platform::LoadBitmapPicture(PictureFolder() + Colours::Names[static_cast<size_t>(color)] + ".bmp");
  }
  counterPictures_ = counterFiles_;
  status_ = new platform::TLabel(window);
  status_->SetAutoSize(false);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status_->show();
  follower_ = new Follower(status_, [this] { FollowBoard(); });
  board_->installEventFilter(follower_);
  FollowBoard();
  frames_ = new platform::TTimer(window);
  frames_->SetInterval(FrameInterval);
  frames_->OnTimer = [this] { AnimationFrame(); };
  board_->Painter = [this](QPainter& painter) { Paint(painter); };
  status_->setAccessibleName(QCoreApplication::translate("BoardView", "Status line"));
  MakeBoardAccessible(board_, {[this](int16_t square) { return DescribeSquare(game_, square); },
                               [](int16_t square) {
                                 const TRect r = PictureCellRect(square);
                                 return QRect(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
                               }});
}

BoardView::~BoardView() {
  // The window may outlive this view (tests): it must not call back into it.
  board_->removeEventFilter(follower_);
  board_->Painter = nullptr;
  ForgetBoardAccessible(board_);
  frames_->OnTimer = nullptr;
  frames_->SetEnabled(false);
}

void BoardView::FollowBoard() {
  const QRect board = board_->geometry();
  status_->SetBounds(board.left(), board.bottom() + StatusGap, board.width(), StatusHeight);
}

const platform::TPicture& BoardView::CounterPicture(int16_t colour) const {
  return counterPictures_[static_cast<size_t>(colour)];
}

platform::TRect BoardView::CellRect(int16_t position) const {
  platform::TRect r = PictureCellRect(position);
  r.Left += board_->Left();
  r.Right += board_->Left();
  r.Top += board_->Top();
  r.Bottom += board_->Top();
  return r;
}

int16_t BoardView::PositionAt(int x, int y) const { return Pegs::PositionAt(x - board_->Left(), y - board_->Top()); }

// --- Painting ------------------------------------------------------------------

void BoardView::Paint(QPainter& painter) const {
  const QImage& picture = boardPicture_.Image();
  if (picture.isNull()) return;
  const double scale = platform::ScaleBeyondDensity(painter);
  const bool dense = Density(painter) > 1.0;
  // The picture stands in the middle of the control; everything is placed on it.
  const QPoint origin((board_->width() - picture.width()) / 2, (board_->height() - picture.height()) / 2);
  const bool numbers = numbers_;
  const QImage& ground = shownPictures_->Board.At(boardPicture_, scale, dense, [numbers](QImage& image, double at) {
    if (!numbers) return;
    QPainter over(&image);
    if (at > 0) over.scale(at, at);
    DrawNumbers(over);
  });
  DrawAt(painter, origin, ground, scale);
  painter.save();
  painter.translate(origin);
  if (framed_ != NoPosition) DrawFrame(painter, PictureCellRect(framed_));
  PaintCounters(painter, scale);
  if (!marks_.empty()) {
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (const BoardMark& mark : marks_) DrawMark(painter, mark);
  }
  painter.restore();
}

// In the counters' order, the travelling ones over the others.
void BoardView::PaintCounters(QPainter& painter, double scale) const {
  const bool dense = Density(painter) > 1.0;
  const QPoint board = board_->pos();
  const auto draw = [&](int counter) {
    const auto c = static_cast<size_t>(counter);
    if (!shownAt_[c]) return;
    const QImage& picture = shownPictures_->Counters[c / 4].At(counterPictures_[c / 4], scale, dense);
    // Cut to the counter's own square, as a picture at a fractional scale overhangs it.
    const QPoint at = places_[c] - board;
    painter.save();
    painter.setClipRect(QRect(at, QSize(PegSize, PegSize)));
    painter.setOpacity(opacity_[c]);
    DrawAt(painter, at, picture, scale);
    painter.restore();
  };
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    if (std::find(onTop_.begin(), onTop_.end(), counter) == onTop_.end()) draw(counter);
  }
  for (const int counter : onTop_) draw(counter);
}

// --- Places --------------------------------------------------------------------

void BoardView::Show(const GameState& game) {
  for (int counter = 0; counter < CounterTable::Size && Animating(); ++counter) {
    if (travelling_[static_cast<size_t>(counter)] &&
        game.Counters.Position(counter) != shown_[static_cast<size_t>(counter)]) {
      FinishAnimation();  // the game moved on (a new game, a reset, a load): no more travel
    }
  }
  std::array<int16_t, 2 * CounterTable::Size> cells{};
  size_t changed = 0;
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    const int16_t position = game.Counters.Position(counter);
    const int16_t old = shown_[static_cast<size_t>(counter)];
    if (position == old) continue;
    shown_[static_cast<size_t>(counter)] = position;
    Place(counter, position);
    cells[changed++] = old;
    cells[changed++] = position;
  }
  // Every cell a counter left or reached is laid out again with what stands on it now.
  for (size_t i = 0; i < changed; ++i) LayoutCell(cells[i]);
  SetHighlight(game.HighlightPos);
  ShowMarks(game);
  game_ = game;
  board_->update();
}

void BoardView::Announce(const std::string& text) {
  if (!text.empty()) status_->setAccessibleDescription(QString::fromStdString(text));
}

void BoardView::Place(int counter, int16_t position) {
  const auto c = static_cast<size_t>(counter);
  shownAt_[c] = position != NoPosition;
  if ((position >= FirstYard && position < HomePosition) || position == HomePosition) {
    places_[c] = LonePlace(counter, position);
  }
}

QPoint BoardView::LonePlace(int counter, int16_t position) const {
  if (position == HomePosition) return CentrePlace(counter);
  if (position == NoPosition) return places_[static_cast<size_t>(counter)];
  const platform::TRect r = CellRect(position);
  if (position >= FirstYard) {
    // Each counter has its own place in the yard, four to a yard.
    const int j = 3 - counter % 4;
    return {r.Left + 10 + 37 * (j % 2), r.Top + 10 + 37 * (j / 2)};
  }
  const bool alongX = r.Right - r.Left > r.Bottom - r.Top;
  return alongX ? QPoint(r.Left + LoneOffset, r.Top) : QPoint(r.Left, r.Top + LoneOffset);
}

// Finished counters stand in a row along the side of the centre facing
// their arm; the place is worked out for Red and turned onto the arm.
QPoint BoardView::CentrePlace(int counter) const {
  const int colour = counter / 4;
  const platform::TRect centre = PictureCellRect(HomePosition);
  int x = centre.Left + 5;
  int y = (centre.Top + centre.Bottom - (20 * (counter % 4) - 30) - PegSize) / 2;
  for (int t = 0; t < colour; ++t) {
    const int turnedX = 408 - y;
    y = x;
    x = turnedX;
  }
  const int m = colour <= 1 ? colour : 5 - colour;
  x -= (PegSize - 1) * (m % 2);
  y -= (PegSize - 1) * (m / 2);
  return {x + board_->Left(), y + board_->Top()};
}

void BoardView::LayoutCell(int16_t position) {
  if (position > 71) return;
  // A travelling counter takes its place in the cell when it lands.
  int16_t n = 0;
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    const auto c = static_cast<size_t>(counter);
    n = static_cast<int16_t>(n + (shown_[c] == position && !travelling_[c] ? 1 : 0));
  }
  if (n == 0) return;
  const platform::TRect r = CellRect(position);
  const bool alongX = r.Right - r.Left > r.Bottom - r.Top;
  const int base = alongX ? r.Left : r.Top;
  int16_t k = 0;
  for (int counter = 0; counter < CounterTable::Size && k < n; ++counter) {
    const auto c = static_cast<size_t>(counter);
    if (shown_[c] != position || travelling_[c]) continue;
    const int offset = n == 1 ? LoneOffset : (FanSpread * k) / (n - 1);
    places_[c] = alongX ? QPoint(base + offset, r.Top) : QPoint(r.Left, base + offset);
    ++k;
  }
}

void BoardView::SetHighlight(int16_t position) { framed_ = position; }

// --- Travel --------------------------------------------------------------------

void BoardView::ShowStep(const GameState& game, const Interface::StepReport& report) {
  FinishAnimation();
  std::vector<Leg> legs = PlanShowing(report);
  if (Settings.AnimateMoves == 0 || legs.empty() || platform::Displayless()) {
    Show(game);
    return;
  }
  legs_ = std::move(legs);
  stages_.assign(legs_.size(), Stage::Waiting);
  setOut_.clear();
  std::vector<int16_t> left;
  for (const Leg& leg : legs_) {
    const auto c = static_cast<size_t>(leg.Counter);
    setOut_.push_back(places_[c]);
    left.push_back(shown_[c]);
    travelling_[c] = true;
    shown_[c] = game.Counters.Position(leg.Counter);
  }
  // Those staying behind close up at once; the others follow the state.
  for (const int16_t cell : left) LayoutCell(cell);
  Show(game);
  startTick_ = platform::GetTickCount();
  frames_->SetEnabled(true);
  AnimationFrame();
}

void BoardView::AnimationFrame() {
  if (!Animating()) return;
  const uint32_t now = platform::GetTickCount() - startTick_;
  bool going = false;
  for (size_t i = 0; i < legs_.size(); ++i) {
    const Leg& leg = legs_[i];
    if (stages_[i] == Stage::Landed) continue;
    if (now >= leg.End()) {
      Land(i);
      continue;
    }
    going = true;
    if (now < leg.Start) continue;
    const auto c = static_cast<size_t>(leg.Counter);
    if (stages_[i] == Stage::Waiting) {
      stages_[i] = Stage::Moving;
      std::erase(onTop_, leg.Counter);
      onTop_.push_back(leg.Counter);  // over the counters it passes
    }
    const uint32_t t = now - leg.Start;
    if (leg.Vanishes) {
      opacity_[c] = 1.0 - static_cast<double>(t) / static_cast<double>(leg.End() - leg.Start);
      continue;
    }
    const size_t k = t / leg.StepTime;
    const double along = static_cast<double>(t % leg.StepTime) / static_cast<double>(leg.StepTime);
    const QPoint from = k == 0 ? setOut_[i] : LonePlace(leg.Counter, leg.Path[k - 1]);
    const QPoint to = LonePlace(leg.Counter, leg.Path[k]);
    places_[c] = from + (to - from) * along;
  }
  board_->update();
  if (!going) EndAnimation();
}

void BoardView::Land(size_t leg) {
  stages_[leg] = Stage::Landed;
  const auto c = static_cast<size_t>(legs_[leg].Counter);
  opacity_[c] = 1.0;
  travelling_[c] = false;
  Place(legs_[leg].Counter, shown_[c]);
  LayoutCell(shown_[c]);
}

void BoardView::FinishAnimation() {
  if (!Animating()) return;
  for (size_t i = 0; i < legs_.size(); ++i) {
    if (stages_[i] != Stage::Landed) Land(i);
  }
  EndAnimation();
}

void BoardView::EndAnimation() {
  frames_->SetEnabled(false);
  legs_.clear();
  stages_.clear();
  setOut_.clear();
  onTop_.clear();  // back in the counters' order, the later counter on top
  board_->update();
  if (whenShown_) {
    const std::function<void()> done = std::move(whenShown_);
    whenShown_ = nullptr;
    done();
  }
}

void BoardView::WhenShown(std::function<void()> done) {
  if (!Animating()) {
    done();
    return;
  }
  if (whenShown_) {
    done = [first = std::move(whenShown_), then = std::move(done)] {
      first();
      then();
    };
  }
  whenShown_ = std::move(done);
}

// --- Marks and remarks ---------------------------------------------------------

BoardView::Moment BoardView::MomentOf(const GameState& game) {
  return {game.Counters, game.ThrowsInHand, game.HighlightPos, game.CurrentColor};
}

void BoardView::Remark(const GameState& game, const std::string& text, bool always) {
  const bool say = (always || Settings.ShowMoves != 0) && !text.empty();
  if (say) {
    remarkFor_ = MomentOf(game);
  } else {
    remarkFor_.reset();
  }
  status_->SetCaption(say ? text : guide_);
}

void BoardView::Guide(const std::string& text) {
  guide_ = text;
  if (!remarkFor_) status_->SetCaption(guide_);
}

void BoardView::MarkSuggestion(const GameState& game, const MarkedMove& move) {
  suggestion_ = move;
  suggestionFor_ = MomentOf(game);
  ShowMarks(game);
}

void BoardView::ShowMarks(const GameState& game) {
  const Moment now = MomentOf(game);
  if (remarkFor_ && !(*remarkFor_ == now)) Remark(game, {});
  if (suggestionFor_ && !(*suggestionFor_ == now)) suggestionFor_.reset();
  std::vector<BoardMark> marks;
  if (Settings.ShowMoves != 0) {
    const uint8_t selected = game.ThrowsInHand.Count > 0 ? Dice::SelectedValue(game.ThrowsInHand) : 0;
    for (const Reach& reach : ReachableSquares(game)) {
      if (reach.By(selected)) {
        marks.push_back({reach.Position, BoardMark::Kind::Reach, selected});
      } else {
        uint8_t value = 1;
        while (!reach.By(value)) ++value;
        marks.push_back({reach.Position, BoardMark::Kind::ReachOther, value});
      }
    }
    if (suggestionFor_) {
      marks.push_back({suggestion_.From, BoardMark::Kind::SuggestedFrom, 0});
      marks.push_back({suggestion_.To, BoardMark::Kind::SuggestedTo, suggestion_.Value});
    }
  }
  if (marks == marks_) return;
  marks_ = std::move(marks);
  board_->update();
}

void BoardView::LoadBoard(bool withNumbers) {
  if (boardFile_.IsNull()) {
    boardFile_ = platform::LoadBitmapPicture(PictureFolder() + "Board.bmp");
    boardPicture_ = look_ == Drawing::Look{} ? boardFile_ : DrawnPicture("Board", look_);
    board_->SetPicture(boardPicture_);  // the control keeps the picture it shows
  }
  numbers_ = withNumbers;
  shownPictures_->Board.Forget();
  board_->update();
}

void BoardView::SetLook(const Drawing::Look& look) {
  // Without a display nothing is drawn, and the files are all there is.
  if (look == look_ || platform::Displayless()) return;
  look_ = look;
  const bool usual = look == Drawing::Look{};
  boardPicture_ = usual ? boardFile_ : DrawnPicture("Board", look);
  board_->SetPicture(boardPicture_);
  for (size_t c = 0; c < 4; ++c) counterPictures_[c] = usual ? counterFiles_[c] : DrawnPicture(Colours::Names[c], look);
  board_->update();
}

}  // namespace Pegs
