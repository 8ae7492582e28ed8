/*
 * Turns key presses into moves of a focus square and into the calls a mouse click would make.
 * KeyDown finds a square with FocusToward or FocusNext, MoveFocus stores it, and Show places the
 * frame and refreshes the spoken descriptions. The game is only read here: changes to it go
 * through the form's ProcessClick and ThrowsPictureClick, so a key meets the same rules as the
 * mouse. The stored focus is the one piece of state kept between keys, and Show drops it whenever
 * no game is in progress.
 */
#include "ui/Keyboard.h"

#include "board/Colours.h"
#include "board/Teams.h"
#include "dice/Dice.h"
#include "platform/Text.h"
#include "play/AllMoves.h"
#include "platform/Controls.h"
#include "ui/MainUnit.h"

#include <QPainter>
#include <QPoint>
#include <QPen>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using platform::Fill;
using platform::Tr;

namespace Pegs {

namespace {

// Squares are numbered track first, then home columns, yards and the centre, so half-open ranges
// tell them apart.
bool InHomeColumn(int16_t square) { return square >= FirstHomeCell && square < FirstYard; }
bool InYard(int16_t square) { return square >= FirstYard && square < HomePosition; }

// A cell's centre, doubled to stay in whole pixels.
QPoint Centre2(int16_t square) {
  // The sum of two opposite edges is twice the middle: edges 10 and 33 give 43, where halving
  // would lose the half pixel.
  const TRect r = PictureCellRect(square);
  return {r.Left + r.Right, r.Top + r.Bottom};
}

// The point of a cell nearest to a (doubled) point, doubled: a yard or the
// centre lies that way as soon as any of it does.
QPoint Nearest2(int16_t square, QPoint point) {
  const TRect r = PictureCellRect(square);
  // A coordinate already within the cell's span is left as it is, so the distance on that axis
  // becomes 0 and a wide cell counts as straight ahead.
  return {std::clamp(point.x(), 2 * r.Left, 2 * r.Right), std::clamp(point.y(), 2 * r.Top, 2 * r.Bottom)};
}

// How far along its colour's way a square lies; the yard comes first.
int16_t WayIndex(int16_t square, int16_t colour) { return InYard(square) ? -1 : Progress(square, colour); }

}  // namespace

// Tries every cell, home columns, yards and centre included, and keeps the lowest score. The
// square must be a real cell, since its rectangle is looked up first; KeyDown replaces NoPosition
// before calling.
int16_t FocusToward(int16_t square, Direction direction) {
  const QPoint from = Centre2(square);
  int16_t best = square;
  int bestScore = 0;
  for (int16_t p = 0; p <= HomePosition; ++p) {
    if (p == square) continue;
    const QPoint d = Nearest2(p, from) - from;
    const int ahead = direction == Direction::Right ? d.x()
                      : direction == Direction::Left ? -d.x()
                      : direction == Direction::Down ? d.y()
                                                     : -d.y();
    const int aside = std::abs(direction == Direction::Left || direction == Direction::Right ? d.y() : d.x());
    // Cells behind or level with the start have no positive distance ahead, and those more than 45
    // degrees off have more aside than ahead.
    if (ahead <= 0 || aside > ahead) continue;
    // With 40 ahead, a straight cell scores 40 and one 20 aside scores 80, so a straight cell wins
    // until it is twice as far away.
    const int score = ahead + 2 * aside;  // straight on before round a corner
    // The start square is skipped above, so best still equal to it means nothing has been found
    // yet. On equal scores the lower-numbered cell stays.
    if (best == square || score < bestScore) {
      best = p;
      bestScore = score;
    }
  }
  return best;
}

std::vector<int16_t> SquaresOfInterest(const GameState& game) {
  std::vector<int16_t> squares;
  // Several counters can share a square and several moves a target; a repeated entry would trap
  // FocusNext, which looks up the first match.
  const auto add = [&squares](int16_t square) {
    if (std::find(squares.begin(), squares.end(), square) == squares.end()) squares.push_back(square);
  };
  const MovesList& hand = game.ThrowsInHand;
  if (game.HighlightPos != NoPosition && hand.Count > 0) {
    const auto moves = std::make_unique<Interface::AllMoves>();
    const int32_t n = Interface::ListAllMoves(game, *moves);
    const uint8_t value = Dice::SelectedValue(hand);
    for (int32_t i = 0; i < n; ++i) {
      const auto k = static_cast<size_t>(i);
      // Moves are matched by the value of their throw, not its slot, so one listed under another
      // slot of the same value still counts.
      if (moves->Moves[k].From == game.HighlightPos && hand.Values[moves->MoveThrow[k]] == value) {
        add(moves->Moves[k].To);
      }
    }
    // Coming last, the framed square is reached after its targets, and the list is not empty even
    // when no move fits.
    add(game.HighlightPos);
    return squares;
  }
  std::vector<std::pair<int, int16_t>> counters;  // (side's colour first, way index; square)
  const int16_t current = game.CurrentColor;
  // Outside double mode both entries are the same colour; the repeats are dropped by add.
  for (const int16_t colour : {current, game.DoubleMode ? Partner(game, current) : current}) {
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t p = game.Counters.Position(colour, k);
      if (p == NoPosition || p == HomePosition) continue;  // the centre is never framed
      // The 100 puts the partner's counters behind the side's own: way index 12 sorts as 12 for
      // the current colour and 112 for the partner, whose yard gives 99. This relies on way
      // indices staying below 99.
      counters.emplace_back(100 * (colour == current ? 0 : 1) + WayIndex(p, colour), p);
    }
  }
  std::sort(counters.begin(), counters.end());
  for (const auto& counter : counters) add(counter.second);
  return squares;
}

// With no squares of interest the given square comes back, so a caller passing NoPosition must be
// ready to receive it.
int16_t FocusNext(const GameState& game, int16_t square, bool forward) {
  const std::vector<int16_t> order = SquaresOfInterest(game);
  if (order.empty()) return square;
  const auto at = std::find(order.begin(), order.end(), square);
  if (at == order.end()) return forward ? order.front() : order.back();
  const auto i = static_cast<size_t>(at - order.begin());
  // Adding size minus one steps back without going below zero in an unsigned index: from 0 of 3,
  // (0 + 2) % 3 is 2.
  return order[(i + (forward ? 1 : order.size() - 1)) % order.size()];
}

std::string DescribeSquare(const GameState& game, int16_t square) {
  std::string text;
  if (square == HomePosition) {
    text = Tr("Keyboard", "the centre");
  } else if (InYard(square)) {
    text = Fill(Tr("Keyboard", "%1 yard"), {Colours::Name(static_cast<size_t>(square - FirstYard))});
  } else if (InHomeColumn(square)) {
    // Each colour has five consecutive home cells: offset 7 is colour 1, cell 3.
    text =
        Fill(Tr("Keyboard", "%1 home column, cell %2"), {Colours::Name(static_cast<size_t>((square - FirstHomeCell) / 5)),
                                                         std::to_string((square - FirstHomeCell) % 5 + 1)});
  } else {
    text = Fill(Tr("Keyboard", "square %1"), {std::to_string(square)});
  }
  std::string counters;
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    if (game.Counters.Position(counter) != square) continue;
    // Counters are numbered four to a colour, so counter 6 belongs to colour 1. A colour is named
    // once for each of its counters on the square.
    counters += (counters.empty() ? ": " : ", ") + Colours::Name(static_cast<size_t>(counter / 4));
  }
  return square == game.HighlightPos ? Fill(Tr("Keyboard", "%1 (framed)"), {text + counters}) : text + counters;
}

}  // namespace Pegs

// Dark and light dashes, so the frame shows on every colour of the board and
// apart from the highlight frame, which it surrounds on the same square.
class FocusFrame : public platform::TControl<QWidget> {
 public:
  explicit FocusFrame(QWidget* parent) : TControl(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the board and counters below
    setAccessibleName(QString::fromStdString(Tr("Keyboard", "Keyboard focus")));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Half the pen's width, so the 3-pixel stroke stays inside the widget and is not clipped.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(r);
    // Dash lengths count in pen widths, so dashes and gaps are 6 pixels each. Flat caps keep the
    // dashes from growing into the gaps where the black line shows.
    QPen dashes(Qt::white, 3, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(r);
  }
};

namespace {

// Grows the cell so the frame lies outside the highlight frame.
constexpr int FocusMargin = 3;
// The throws picture holds three slots to a column.
constexpr int SlotsPerColumn = 3;

void Name(QWidget* control, const std::string& name) { control->setAccessibleName(QString::fromStdString(name)); }

}  // namespace

// The form's controls must exist by now, as each is dereferenced to be named. The frame starts
// hidden until Show has a focus to place it on.
KeyboardPlay::KeyboardPlay(TRovuForm& form) : form_(form), frame_(new FocusFrame(form.Client())) {
  Name(form.RovuBoard, Tr("Keyboard", "Board"));
  Name(form.Hilight, Tr("Keyboard", "Framed square"));
  Name(form.DiceImage, Tr("Keyboard", "Die"));
  Name(form.MovesListImage, Tr("Keyboard", "Throws in your hand"));
  Name(form.CurPlayerImage, Tr("Keyboard", "Player to move"));
  Name(form.PlayerType, Tr("Keyboard", "Player type"));
  Name(form.GroupWinners, Tr("Keyboard", "Winners"));
  const std::array<std::string, 4> places = {Tr("Keyboard", "First place"), Tr("Keyboard", "Second place"),
                                             Tr("Keyboard", "Third place"), Tr("Keyboard", "Fourth place")};
  const std::array<platform::TImage*, 4> winners = {form.Winner1, form.Winner2, form.Winner3, form.Winner4};
  for (size_t i = 0; i < 4; ++i) Name(winners[i], places[i]);
  Name(form.Automation, Tr("Keyboard", "Automation"));
  Name(form.Logo, "Rovu");
}

bool KeyboardPlay::KeyDown(int key) {
  const GameState& game = form_.Game;
  if (!game.GameInProgress) return false;
  // Before any key has put it on the board, the frame starts on the first square of interest.
  const auto start = [&game] {
    // When no counter is left to visit, FocusNext hands NoPosition back and the current colour's
    // start square serves instead.
    const int16_t square = Pegs::FocusNext(game, Pegs::NoPosition, true);
    return square != Pegs::NoPosition ? square : Pegs::StartSquare(game.CurrentColor);
  };
  const auto toward = [this, &start](Pegs::Direction direction) {
    // The first arrow key only brings up the frame; its direction counts from the second press on.
    MoveFocus(focus_ == Pegs::NoPosition ? start() : Pegs::FocusToward(focus_, direction));
  };
  switch (key) {
    case Qt::Key_Left: toward(Pegs::Direction::Left); return true;
    case Qt::Key_Right: toward(Pegs::Direction::Right); return true;
    case Qt::Key_Up: toward(Pegs::Direction::Up); return true;
    case Qt::Key_Down: toward(Pegs::Direction::Down); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      const int16_t square = Pegs::FocusNext(game, focus_, key == Qt::Key_Tab);
      MoveFocus(square != Pegs::NoPosition ? square : start());
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focus_ == Pegs::NoPosition) {
        MoveFocus(start());  // the first Enter shows where the next one acts
      } else {
        const platform::TRect cell = form_.BoardView->CellRect(focus_);
        // The middle of the cell lands the click on the focused square, using the same rectangle
        // that places the frame.
        form_.ProcessClick((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
      }
      return true;
    default:
      break;
  }
  if (key < Qt::Key_1 || key > Qt::Key_6) return false;
  const MovesList& hand = game.ThrowsInHand;
  const auto value = static_cast<uint8_t>(key - Qt::Key_0);
  // The first slot with the value is picked. A value not in hand does nothing, yet the key still
  // counts as handled.
  for (int16_t slot = 0; slot < hand.Count; ++slot) {
    if (hand.Values[static_cast<size_t>(slot)] == value) {
      PickSlot(slot);
      break;
    }
  }
  return true;
}

void KeyboardPlay::PickSlot(int16_t slot) {
  // Slots run down the columns: slot 4 is column 1, row 1, giving the point 37, 37, which
  // ThrowsView::SlotAt turns back into 4.
  const int x = (slot / SlotsPerColumn) * Dice::DieSize + Dice::DieSize / 2;
  const int y = (slot % SlotsPerColumn) * Dice::DieSize + Dice::DieSize / 2;
  form_.ThrowsPictureClick(platform::TMouseButton::Left, x, y);  // as a click on the slot
}

void KeyboardPlay::MoveFocus(int16_t square) {
  focus_ = square;
  Show(form_.Game);
}

void KeyboardPlay::Show(const GameState& game) {
  if (!game.GameInProgress) focus_ = Pegs::NoPosition;
  if (focus_ == Pegs::NoPosition) {
    frame_->hide();
    form_.RovuBoard->setAccessibleDescription(QString());
  } else {
    const platform::TRect r = form_.BoardView->CellRect(focus_);
    // The cell's right and bottom edges count as part of it, hence the extra 1: edges 10 to 32 are
    // 23 pixels wide, and the frame starts at 7 and is 29 wide.
    frame_->SetBounds(r.Left - FocusMargin, r.Top - FocusMargin, r.Right - r.Left + 1 + 2 * FocusMargin,
                      r.Bottom - r.Top + 1 + 2 * FocusMargin);
    frame_->show();
    frame_->raise();
    frame_->update();
    const QString where = QString::fromStdString(Pegs::DescribeSquare(game, focus_));
    frame_->setAccessibleDescription(where);
    form_.RovuBoard->setAccessibleDescription(where);
  }
  // The die and the hand in words, as a screen reader reads them out.
  QString hand;
  for (int16_t i = 0; i < game.ThrowsInHand.Count; ++i) {
    if (!hand.isEmpty()) hand += QStringLiteral(", ");
    hand += QString::number(game.ThrowsInHand.Values[static_cast<size_t>(i)]);
    // The text so far is wrapped right after the selected value joins it: 3, 5, 6 with the 5
    // selected reads "3, 5 (picked), 6".
    if (i == game.ThrowsInHand.Selected)
      hand = QString::fromStdString(Fill(Tr("Keyboard", "%1 (picked)"), {hand.toStdString()}));
  }
  form_.MovesListImage->setAccessibleDescription(hand);
  form_.DiceImage->setAccessibleDescription(
      Dice::DieEnabled(game) ? QString::fromStdString(Tr("Keyboard", "A throw is due")) : QString());
}
