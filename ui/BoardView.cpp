/*
 * Shows a game on the board window with one child control per counter, a frame for the highlighted
 * square, an overlay for marks and a status line. Show compares the game with the positions last
 * shown and moves only what differs. ShowStep instead plans legs and lets a timer move the
 * counters until each has landed. Both rest on shown_, which already holds a travelling counter's
 * destination, and travelling_, which keeps that counter out of cell layout until it lands. Marks,
 * remarks and suggestions are checked against the game at each Show and dropped once the position
 * they were made for has changed.
 */
#include "ui/BoardView.h"

#include "board/Colours.h"
#include "board/Pegs.h"
#include "dice/MovesList.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "settings/Settings.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>

#include <string>
#include <utility>

namespace Pegs {

namespace {

// A stack fans out over the 13 spare pixels of a 37-pixel cell.
constexpr int FanSpread = 13;
// About half of the 13 spare pixels, so a counter alone in its cell stands in the middle.
constexpr int LoneOffset = 7;

// About sixty pictures a second while a counter travels.
constexpr uint32_t FrameInterval = 16;
// The status line sits in the strip between the board's bevel and the window's foot.
constexpr int StatusGap = 2;
constexpr int StatusHeight = 14;

// The marks, drawn in the board picture's own units and scaled with the
// board control, so they stay on their cells at any size of the board.
class MarksOverlay : public QWidget {
 public:
  explicit MarksOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the board and the counters below
  }
  std::vector<BoardMark> Marks;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Marks.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on one unit is one pixel of the board picture, so cell rectangles can be used
    // unscaled whatever the overlay's size.
    painter.scale(width() / static_cast<double>(BoardSize), height() / static_cast<double>(BoardSize));
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (const BoardMark& mark : Marks) Draw(painter, mark);
  }

 private:
  static void Draw(QPainter& painter, const BoardMark& mark) {
    const TRect cell = PictureCellRect(mark.Position);
    // Right and Bottom are the last pixels inside the cell, hence the added 1: a cell from 10 to
    // 46 is 37 wide.
    const QRectF box(cell.Left, cell.Top, cell.Right - cell.Left + 1, cell.Bottom - cell.Top + 1);
    const QPointF centre = box.center();
    const QRectF disc(centre.x() - 8, centre.y() - 8, 16, 16);
    // Dark on the light track, with a light rim for the coloured squares and counters.
    const QColor ink(30, 30, 40, 215);
    const QColor paper(255, 255, 255, 215);
    const QColor gold(255, 196, 0);
    switch (mark.Type) {
      case BoardMark::Kind::Reach:
        Disc(painter, disc, ink, paper, Qt::white, mark.Value);
        break;
      case BoardMark::Kind::ReachOther:
        // The colours of Reach swapped, light disc and dark digit, so squares needing another
        // value stand apart from those of the selected one.
        Disc(painter, disc, paper, ink, ink, mark.Value);
        break;
      case BoardMark::Kind::SuggestedTo:
        Disc(painter, disc, gold, ink, QColor(30, 30, 40), mark.Value);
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

  static void Disc(QPainter& painter, const QRectF& disc, const QColor& fill, const QColor& rim, const QColor& digit,
                   uint8_t value) {
    painter.setBrush(fill);
    painter.setPen(QPen(rim, 1.5));
    painter.drawEllipse(disc);
    // Zero stands for no value, and the disc stays blank.
    if (value == 0) return;
    painter.setPen(digit);
    painter.drawText(disc, Qt::AlignCenter, QString::number(value));
  }
};

// Calls back whenever the board control moves or changes its size.
class Follower : public QObject {
 public:
  Follower(QObject* parent, std::function<void()> follow) : QObject(parent), follow_(std::move(follow)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) follow_();
    // False lets the board control handle the event as well.
    return false;
  }

 private:
  std::function<void()> follow_;
};

}  // namespace

Peg::Peg(QWidget* owner, int16_t color, int16_t index) : platform::TImage(owner), Color(color), Index(index) {}

BoardView::BoardView(QWidget* window, platform::TImage* board, platform::TShape* frame,
                     std::function<void(int x, int y)> onClick)
    : board_(board), frame_(frame) {
  // With every counter off the board to begin with, the first Show finds each one that stands
  // somewhere changed and places it.
  shown_.fill(NoPosition);
  travelling_.fill(false);
  frame_->hide();
  // The frame is placed in window coordinates, so it has to be a direct child of the window.
  if (frame_->parentWidget() != window) frame_->setParent(window);
  frame_->PenWidth = 2;
  for (int16_t color = 0; color < 4; ++color) {
    const std::string file = PictureFolder() + Colours::Names[static_cast<size_t>(color)] + ".bmp";
    for (int16_t index = 0; index < 4; ++index) {
      auto* peg = new Peg(window, color, index);  // owned by the window
      // Counters are numbered by colour and then index, as in the game's counter table: colour 2,
      // index 3 is counter 11.
      pegs_[static_cast<size_t>(4 * color + index)] = peg;
      peg->Center = true;
      peg->Transparent = true;
      peg->resize(PegSize, PegSize);
      peg->hide();
      peg->LoadPicture(file);
      // The mouse point is relative to the counter; adding the counter's place turns it into
      // window coordinates, so x 5 on a counter at 120 is reported as 125.
      peg->OnMouseUp = [peg, onClick](platform::TMouseButton, int x, int y) { onClick(x + peg->Left(), y + peg->Top()); };
    }
  }
  // Above the counters, so a mark on an occupied square shows.
  layer_ = new MarksOverlay(window);
  layer_->show();
  status_ = new platform::TLabel(window);
  status_->SetAutoSize(false);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status_->show();
  follower_ = new Follower(layer_, [this] { FollowBoard(); });
  board_->installEventFilter(follower_);
  // The filter hears only of later changes, so the first placing is done by hand.
  FollowBoard();
  frames_ = new platform::TTimer(window);
  frames_->SetInterval(FrameInterval);
  frames_->OnTimer = [this] { AnimationFrame(); };
}

BoardView::~BoardView() {
  // The window may outlive this view (tests): it must not call back into it.
  board_->removeEventFilter(follower_);
  frames_->OnTimer = nullptr;
  frames_->SetEnabled(false);
}

void BoardView::FollowBoard() {
  layer_->setGeometry(board_->geometry());
  const QRect board = board_->geometry();
  // QRect's bottom is the last row inside it. For a board at top 0 and 400 high that is 399, so
  // the status line starts at 401 and leaves row 400 clear.
  status_->SetBounds(board.left(), board.bottom() + StatusGap, board.width(), StatusHeight);
}

platform::TRect BoardView::CellRect(int16_t position) const {
  platform::TRect r = PictureCellRect(position);
  r.Left += board_->Left();
  r.Right += board_->Left();
  r.Top += board_->Top();
  r.Bottom += board_->Top();
  return r;
}

// The counterpart of CellRect: window coordinates are brought back to the board's before the cell
// is looked up.
int16_t BoardView::PositionAt(int x, int y) const { return Pegs::PositionAt(x - board_->Left(), y - board_->Top()); }

void BoardView::Show(const GameState& game) {
  for (int counter = 0; counter < CounterTable::Size && Animating(); ++counter) {
    // shown_ holds where a traveller is going, so a difference here means the game no longer
    // agrees with the travel. Finishing it empties legs_, which also ends this loop.
    if (travelling_[static_cast<size_t>(counter)] &&
        game.Counters.Position(counter) != shown_[static_cast<size_t>(counter)]) {
      FinishAnimation();  // the game moved on (a new game, a reset, a load): no more travel
    }
  }
  // Room for two cells per counter, the one it left and the one it reached, even if all of them
  // moved at once. A cell may be listed twice; laying it out again gives the same result.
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
}

// Settles visibility, and the place of counters in a yard or the centre. For other squares the
// place depends on who else stands there, so LayoutCell must follow.
void BoardView::Place(int counter, int16_t position) {
  Peg& peg = *pegs_[static_cast<size_t>(counter)];
  if (position >= FirstYard && position < HomePosition) {
    PlaceInYard(peg);
    return;
  }
  peg.setVisible(position != NoPosition);
  if (position == HomePosition) peg.move(CentrePlace(peg));
}

void BoardView::PlaceInYard(Peg& peg) {
  peg.hide();
  peg.move(LonePlace(peg, YardPosition(peg.Color)));
  peg.show();
}

QPoint BoardView::LonePlace(const Peg& peg, int16_t position) const {
  if (position == HomePosition) return CentrePlace(peg);
  // No square to stand on, so the counter keeps its present place.
  if (position == NoPosition) return peg.pos();
  const platform::TRect r = CellRect(position);
  if (position >= FirstYard) {
    // Each counter has its own place in the yard, four to a yard.
    const int j = 3 - peg.Index;
    return {r.Left + 10 + 37 * (j % 2), r.Top + 10 + 37 * (j / 2)};
  }
  // A cell wider than high has its spare room sideways, otherwise it lies up and down.
  const bool alongX = r.Right - r.Left > r.Bottom - r.Top;
  return alongX ? QPoint(r.Left + LoneOffset, r.Top) : QPoint(r.Left, r.Top + LoneOffset);
}

// Finished counters stand in a row along the side of the centre facing
// their arm; the place is worked out for Red and turned onto the arm.
QPoint BoardView::CentrePlace(const Peg& peg) const {
  const platform::TRect centre = PictureCellRect(HomePosition);
  int x = centre.Left + 5;
  // Index 0 stands 15 pixels below the middle of the centre and index 3 the same above it, each 10
  // pixels from the next.
  int y = (centre.Top + centre.Bottom - (20 * peg.Index - 30) - PegSize) / 2;
  // Each pass is a quarter turn about the point (204, 204): (10, 200) becomes (208, 10).
  for (int t = 0; t < peg.Color; ++t) {
    const int turnedX = 408 - y;
    y = x;
    x = turnedX;
  }
  // The turn carries the picture's top-left corner to another corner, but move() needs the
  // top-left. Colours 0 to 3 give m = 0, 1, 3, 2, so x is corrected for colours 1 and 2, and y for
  // colours 2 and 3.
  const int m = peg.Color <= 1 ? peg.Color : 5 - peg.Color;
  x -= (PegSize - 1) * (m % 2);
  y -= (PegSize - 1) * (m / 2);
  return {x + board_->Left(), y + board_->Top()};
}

void BoardView::LayoutCell(int16_t position) {
  // Positions beyond 71 are not fanned out, and NoPosition, being above them all, ends here too.
  // Show can therefore pass in old cells unchecked.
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
    if (shown_[static_cast<size_t>(counter)] != position || travelling_[static_cast<size_t>(counter)]) continue;
    // The first counter stands at 0 and the last at 13: two take 0 and 13, three 0, 6 and 13, four
    // 0, 4, 8 and 13. The case of one counter also keeps n - 1 from being a zero divisor.
    const int offset = n == 1 ? LoneOffset : (FanSpread * k) / (n - 1);
    Peg& peg = *pegs_[static_cast<size_t>(counter)];
    if (alongX) {
      peg.move(base + offset, r.Top);
    } else {
      peg.move(r.Left, base + offset);
    }
    ++k;
  }
}

void BoardView::SetHighlight(int16_t position) {
  // The same square is not laid out again, so the frame is moved only by a change of position.
  if (position == framed_) return;
  frame_->hide();
  if (position != NoPosition) {
    const platform::TRect r = CellRect(position);
    frame_->SetBounds(r.Left, r.Top, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
    frame_->show();
  }
  framed_ = position;
}

// --- Travel --------------------------------------------------------------------

void BoardView::ShowStep(const GameState& game, const Interface::StepReport& report) {
  // An earlier travel lands first, and its WhenShown callback runs, before its legs are replaced.
  FinishAnimation();
  std::vector<Leg> legs = PlanShowing(report);
  // Without a travel, Show puts the counters straight into place, and Animating() stays false.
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
    // The present pixel place is kept because the counter may be part of a fanned stack; starting
    // from its lone place would make it jump.
    setOut_.push_back(pegs_[c]->pos());
    // Must be read before shown_ is overwritten below, or the cell left behind could not be closed
    // up.
    left.push_back(shown_[c]);
    travelling_[c] = true;
    // With the destination entered already, Show sees the travellers as unchanged: it neither ends
    // the travel nor puts them down early.
    shown_[c] = game.Counters.Position(leg.Counter);
  }
  // Those staying behind close up at once; the others follow the state.
  for (const int16_t cell : left) LayoutCell(cell);
  Show(game);
  startTick_ = platform::GetTickCount();
  frames_->SetEnabled(true);
  // Draws the first picture now instead of one timer interval later.
  AnimationFrame();
}

void BoardView::AnimationFrame() {
  if (!Animating()) return;
  // Unsigned 32-bit subtraction gives the right elapsed time even when the tick count wraps past
  // zero in between.
  const uint32_t now = platform::GetTickCount() - startTick_;
  bool going = false;
  for (size_t i = 0; i < legs_.size(); ++i) {
    const Leg& leg = legs_[i];
    if (stages_[i] == Stage::Landed) continue;
    // Tested before the stage, so a leg whose whole time passed between two frames still lands
    // without ever having moved.
    if (now >= leg.End()) {
      Land(i);
      continue;
    }
    // Set for waiting legs too, so the travel does not end in a pause before a later leg.
    going = true;
    if (now < leg.Start) continue;
    Peg& peg = *pegs_[static_cast<size_t>(leg.Counter)];
    if (stages_[i] == Stage::Waiting) {
      stages_[i] = Stage::Moving;
      peg.stackUnder(layer_);  // over the counters it passes
      // The counter owns the effect, and Land removes it by setting none.
      if (leg.Vanishes) peg.setGraphicsEffect(new QGraphicsOpacityEffect(&peg));
    }
    const uint32_t t = now - leg.Start;
    if (leg.Vanishes) {
      auto* fading = static_cast<QGraphicsOpacityEffect*>(peg.graphicsEffect());
      // A quarter of the way through its time the counter is at opacity 0.75. It stays where it is
      // while it fades.
      fading->setOpacity(1.0 - static_cast<double>(t) / static_cast<double>(leg.End() - leg.Start));
      continue;
    }
    // With a StepTime of 100 and t = 250, k is 2 and along is 0.5: halfway from Path[1] to
    // Path[2].
    const size_t k = t / leg.StepTime;
    const double along = static_cast<double>(t % leg.StepTime) / static_cast<double>(leg.StepTime);
    const QPoint from = k == 0 ? setOut_[i] : LonePlace(peg, leg.Path[k - 1]);
    const QPoint to = LonePlace(peg, leg.Path[k]);
    // Worked out from the clock and not from the last place, so late or lost frames do not slow
    // the travel.
    peg.move(from + (to - from) * along);
  }
  if (!going) EndAnimation();
}

void BoardView::Land(size_t leg) {
  stages_[leg] = Stage::Landed;
  const auto c = static_cast<size_t>(legs_[leg].Counter);
  pegs_[c]->setGraphicsEffect(nullptr);
  // Cleared before LayoutCell, which passes over travelling counters and would leave this one out
  // of its cell.
  travelling_[c] = false;
  Place(legs_[leg].Counter, shown_[c]);
  LayoutCell(shown_[c]);
}

void BoardView::FinishAnimation() {
  if (!Animating()) return;
  for (size_t i = 0; i < legs_.size(); ++i) {
    // Legs still waiting are landed as well, so no counter is left at its starting place.
    if (stages_[i] != Stage::Landed) Land(i);
  }
  EndAnimation();
}

void BoardView::EndAnimation() {
  frames_->SetEnabled(false);
  // Emptying the legs makes Animating() false before the callback runs, so the callback may start
  // a new travel.
  legs_.clear();
  stages_.clear();
  setOut_.clear();
  // Back in table order, the later counter on top, all under the marks.
  for (Peg* peg : pegs_) peg->stackUnder(layer_);
  if (whenShown_) {
    // Taken out of the member before it is called: whatever the callback registers through
    // WhenShown is then kept and not wiped afterwards.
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
    // A callback already waiting is joined with the new one, and they run in the order they were
    // given.
    done = [first = std::move(whenShown_), then = std::move(done)] {
      first();
      then();
    };
  }
  whenShown_ = std::move(done);
}

// --- Marks and remarks ---------------------------------------------------------

BoardView::Moment BoardView::MomentOf(const GameState& game) {
  // Copies taken by value, so a later change in the game shows up as a difference when two moments
  // are compared.
  return {game.Counters, game.ThrowsInHand, game.HighlightPos, game.CurrentColor};
}

// An empty text, or ShowMoves being off, clears both the status line and the moment it belonged
// to.
void BoardView::Remark(const GameState& game, const std::string& text) {
  const bool say = Settings.ShowMoves != 0 && !text.empty();
  if (say) {
    remarkFor_ = MomentOf(game);
  } else {
    remarkFor_.reset();
  }
  status_->SetCaption(say ? text : std::string());
}

void BoardView::MarkSuggestion(const GameState& game, const MarkedMove& move) {
  suggestion_ = move;
  // Kept even while ShowMoves is off; the marks appear if it is switched on before the position
  // changes.
  suggestionFor_ = MomentOf(game);
  ShowMarks(game);
}

void BoardView::ShowMarks(const GameState& game) {
  const Moment now = MomentOf(game);
  // Switching ShowMoves off drops a remark for good, whereas a suggestion is only left undrawn
  // until its position changes.
  if (remarkFor_ && (!(*remarkFor_ == now) || Settings.ShowMoves == 0)) Remark(game, {});
  if (suggestionFor_ && !(*suggestionFor_ == now)) suggestionFor_.reset();
  std::vector<BoardMark> marks;
  if (Settings.ShowMoves != 0) {
    const uint8_t selected = game.ThrowsInHand.Count > 0 ? Dice::SelectedValue(game.ThrowsInHand) : 0;
    for (const Reach& reach : ReachableSquares(game)) {
      if (reach.By(selected)) {
        marks.push_back({reach.Position, BoardMark::Kind::Reach, selected});
      } else {
        // Finds the smallest value that reaches the square: one reached by 3 and 5, with 2
        // selected, is marked 3. The search has no upper limit, so it counts on every listed
        // square being reachable by some value.
        uint8_t value = 1;
        while (!reach.By(value)) ++value;
        marks.push_back({reach.Position, BoardMark::Kind::ReachOther, value});
      }
    }
    // Added last, so a suggestion is painted over a reach mark on the same square.
    if (suggestionFor_) {
      marks.push_back({suggestion_.From, BoardMark::Kind::SuggestedFrom, 0});
      marks.push_back({suggestion_.To, BoardMark::Kind::SuggestedTo, suggestion_.Value});
    }
  }
  // An unchanged list costs no repaint.
  if (marks == marks_) return;
  marks_ = std::move(marks);
  static_cast<MarksOverlay*>(layer_)->Marks = marks_;
  layer_->update();
}

namespace {

// Writes each position's number into the lower right corner of its cell. The digits become part of
// the board's picture, so only loading the picture again takes them off.
void DrawNumbers(platform::TImage& board) {
  platform::TCanvas& canvas = board.Canvas();
  canvas.FontName = "Small Fonts";
  canvas.FontSize = 5;
  canvas.Brush = platform::TCanvas::BrushStyle::Clear;
  for (int16_t n = 0; n <= HomePosition; ++n) {
    const std::string text = std::to_string(n) + ".";
    const platform::TRect r = PictureCellRect(n);
    canvas.TextOut(r.Right - canvas.TextWidth(text), r.Bottom - canvas.TextHeight(text), text);
  }
}

}  // namespace

void BoardView::LoadBoard(bool withNumbers) {
  // The picture is read the first time, and again whenever the numbers are to go. Turning them on
  // later just draws over what is loaded.
  if (!boardLoaded_ || !withNumbers) {
    const std::string file = PictureFolder() + "Board.bmp";
    if (!boardLoaded_) {
      board_->LoadPicture(file);  // a failure here goes to the start-up code
    } else {
      // Once the program is running, a failed read is reported in a message and ends the call,
      // instead of being thrown to the caller.
      try {
        board_->LoadPicture(file);
      } catch (const platform::Error& error) {
        platform::ShowError(error.what());
        return;
      }
    }
  }
  boardLoaded_ = true;
  if (withNumbers) DrawNumbers(*board_);
}

}  // namespace Pegs
