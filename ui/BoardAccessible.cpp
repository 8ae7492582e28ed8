/*
 * Presents a board control to screen readers as a list with one focusable item per square. A map
 * shared by all boards holds the callbacks that describe and place the squares, and the square in
 * focus. Qt calls the factory, which builds a list interface for a registered board; the list
 * creates its square items, and these look the board up again whenever they are asked. A board has
 * to be registered before it gets such an interface or can report focus.
 */
#include "ui/BoardAccessible.h"

#include "board/Board.h"
#include "platform/Forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <array>
#include <map>
#include <memory>

namespace Pegs {

namespace {

constexpr int SquareCount = HomePosition + 1;

struct BoardEntry {
  SquareAnswers Answers;
  int16_t Focused = NoPosition;
};

// The boards that answer for their squares. The interfaces ask here on every
// question, so a board whose view went answers nothing.
std::map<const QWidget*, BoardEntry>& Boards() {
  static std::map<const QWidget*, BoardEntry> boards;
  return boards;
}

// The pointer leads into the map itself. Adding or erasing other boards leaves it good, but
// erasing this board ends it, so callers fetch it anew for each question.
const BoardEntry* EntryOf(const QWidget* board) {
  const auto found = Boards().find(board);
  return found == Boards().end() ? nullptr : &found->second;
}

class SquareInterface : public QAccessibleInterface {
 public:
  SquareInterface(QWidget* board, int16_t square) : board_(board), square_(square) {}

  bool isValid() const override { return EntryOf(board_) != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_->window()->windowHandle(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    const BoardEntry* entry = EntryOf(board_);
    if (entry == nullptr || kind != QAccessible::Name) return {};
    return QString::fromStdString(entry->Answers.Describe(square_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const BoardEntry* entry = EntryOf(board_);
    if (entry == nullptr) return {};
    return platform::ScreenRect(board_, entry->Answers.Cell(square_));
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    const BoardEntry* entry = EntryOf(board_);
    // Worked out from the map at each question, so moving the focus needs no change to the square
    // objects.
    state.focused = entry != nullptr && entry->Focused == square_;
    return state;
  }

 private:
  QWidget* board_;
  int16_t square_;
};

class BoardInterface : public QAccessibleWidget {
 public:
  explicit BoardInterface(QWidget* board) : QAccessibleWidget(board, QAccessible::List) {
    for (int16_t square = 0; square < SquareCount; ++square) {
      auto* child = new SquareInterface(board, square);
      // Qt takes the new object over and hands back an id. An id's index in the array is its
      // square's position number, which child() and focusChild() rely on.
      ids_[static_cast<size_t>(square)] = QAccessible::registerAccessibleInterface(child);
    }
  }
  ~BoardInterface() override {
    // The squares belong to Qt's cache, so they are deleted through it by id.
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return SquareCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= SquareCount) return nullptr;
    return QAccessible::accessibleInterface(ids_[static_cast<size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < SquareCount; ++i) {
      if (QAccessible::accessibleInterface(ids_[static_cast<size_t>(i)]) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const BoardEntry* entry = EntryOf(widget());
    return entry != nullptr && entry->Focused != NoPosition ? child(entry->Focused) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt asks in screen coordinates, while PositionAt works in the board's own.
    const QPoint point = platform::FromScreen(widget(), QPoint(x, y));
    const int16_t square = PositionAt(point.x(), point.y());
    return square == NoPosition ? nullptr : child(square);
  }

 private:
  std::array<QAccessible::Id, SquareCount> ids_{};
};

// Null means this factory has no answer, so widgets that are not registered boards are left to
// Qt's other ways of finding an interface.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  return EntryOf(widget) != nullptr ? new BoardInterface(widget) : nullptr;
}

}  // namespace

void MakeBoardAccessible(QWidget* board, SquareAnswers answers) {
  // A static is initialised once, so the factory is installed once however many boards are
  // registered.
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
  // Registering a board again replaces its callbacks and drops its focused square.
  Boards()[board] = BoardEntry{std::move(answers), NoPosition};
}

void ForgetBoardAccessible(QWidget* board) { Boards().erase(board); }

void FocusSquare(QWidget* board, int16_t square) {
  const auto found = Boards().find(board);
  // An unchanged square stops here, so the same focus is not announced twice in a row.
  if (found == Boards().end() || found->second.Focused == square) return;
  // Stored before asking whether a reader is active, so one that starts later still finds the
  // right square focused.
  found->second.Focused = square;
  if (square == NoPosition || !QAccessible::isActive()) return;
  QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(board);
  if (boardInterface == nullptr) return;
  QAccessibleEvent event(boardInterface->child(square), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace Pegs
