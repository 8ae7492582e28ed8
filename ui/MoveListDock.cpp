/*
 * Lists the game's turns as rows in a dockable panel and passes the player's picks on through
 * OnReplay and OnLeave. Show keeps the rows and lines_ in step, so a row number is also an index
 * into lines_; MarkEntries and Chosen depend on that. Changes of the current row made by the code
 * itself run under filling_, which makes Chosen ignore them. One event filter serves both the Esc
 * key in the list and the window that the floating panel follows.
 */
#include "ui/MoveListDock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The context goes at each call, where lupdate reads it.
QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Captures and finishes stand out in the list.
void MarkLine(QListWidgetItem* item, const History::TurnLine& line) {
  QFont font = item->font();
  font.setBold(line.Captures || line.Finishes);
  item->setFont(font);
}

}  // namespace

MoveListDock::MoveListDock(QWidget* parent) : QDockWidget(Tr("MoveListDock", "Moves"), parent) {
  setObjectName(QStringLiteral("MoveList"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  list_ = new QListWidget(body);
  list_->setObjectName(QStringLiteral("MoveListView"));
  list_->setMinimumWidth(260);
  list_->setFocusPolicy(Qt::ClickFocus);  // SPACE and the play keys stay with the board
  list_->setWordWrap(true);
  list_->installEventFilter(this);
  return_ = new QPushButton(Tr("MoveListDock", "Return to Game"), body);
  return_->setEnabled(false);
  return_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(list_);
  layout->addWidget(return_);
  setWidget(body);
  connect(list_, &QListWidget::currentRowChanged, this, &MoveListDock::Chosen);
  // A click on the row that is already current changes no row, so currentRowChanged stays silent;
  // this signal lets the same turn be chosen again.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Chosen(list_->row(item)); });
  connect(return_, &QPushButton::clicked, this, [this] {
    if (OnLeave) OnLeave();
  });
}

void MoveListDock::Show(const History::GameHistory& history) {
  std::vector<History::TurnLine> lines = History::MoveList(history);
  filling_ = true;
  // Only the turns that changed are set again: the list keeps its place while a game runs long.
  size_t same = 0;
  // Stops at the first turn that differs in text or last entry. With 10 old turns, the tenth since
  // extended and an eleventh added, same ends at 9: one row is deleted and two are appended.
  while (same < lines.size() && same < lines_.size() && lines[same].Text == lines_[same].Text &&
         lines[same].Last == lines_[same].Last) {
    ++same;
  }
  while (static_cast<size_t>(list_->count()) > same) delete list_->takeItem(list_->count() - 1);
  for (size_t i = same; i < lines.size(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(lines[i].Text), list_);
    MarkLine(item, lines[i]);
  }
  lines_ = std::move(lines);
  list_->setCurrentRow(-1);
  if (list_->count() > 0) list_->scrollToItem(list_->item(list_->count() - 1));
  filling_ = false;
}

// A row covers the entries after the previous row's Last up to its own. With Last values 3 and 7,
// the second row holds 4 to 7, so entry 5 marks it.
void MoveListDock::MarkEntries(const std::vector<size_t>& entries) {
  size_t first = 0;
  for (size_t row = 0; row < lines_.size(); ++row) {
    const size_t last = lines_[row].Last;
    const bool marked = std::any_of(entries.begin(), entries.end(), [&](size_t e) { return e >= first && e <= last; });
    QListWidgetItem* item = list_->item(static_cast<int>(row));
    // Starting from the stored text keeps a second call from adding the remark twice, and an empty
    // list of entries removes it.
    QString text = QString::fromStdString(lines_[row].Text);
    if (marked) text += Tr("MoveListDock", "  (much worse than the best move)");
    item->setText(text);
    first = last + 1;
  }
}

void MoveListDock::MarkReplay(bool replaying) {
  return_->setEnabled(replaying);
  if (!replaying) {
    filling_ = true;
    list_->setCurrentRow(-1);
    filling_ = false;
  }
}

void MoveListDock::Chosen(int row) {
  // Clearing the selection reports row -1, which has no turn.
  if (filling_ || row < 0 || static_cast<size_t>(row) >= lines_.size()) return;
  if (OnReplay) OnReplay(lines_[static_cast<size_t>(row)].Last);
}

// The window must not be null, as its frame is read at once. After a drag has cleared beside_,
// another call makes the panel follow again.
void MoveListDock::FloatBeside(QWidget* window) {
  if (beside_ != window) {
    if (beside_) beside_->removeEventFilter(this);
    beside_ = window;
    beside_->installEventFilter(this);
    installEventFilter(this);  // a press on the list's own title bar starts a drag
  }
  setFloating(true);
  PlaceBeside();
}

void MoveListDock::PlaceBeside() {
  const QRect frame = beside_->frameGeometry();
  // QRect's right() is the last column inside, hence the + 1. On a screen ending at column 1919, a
  // panel 300 wide starts at 1620 at the latest.
  int left = frame.right() + 1;
  // On a small screen it stays whole on the screen, over the window's edge.
  if (const QScreen* screen = beside_->screen()) left = std::min(left, screen->availableGeometry().right() + 1 - width());
  setGeometry(left, frame.top(), width(), frame.height());
}

bool MoveListDock::eventFilter(QObject* watched, QEvent* event) {
  if (beside_ && watched == beside_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    if (isFloating()) PlaceBeside();
    // False lets the window still handle its own move or resize.
    return false;
  }
  if (beside_ && watched == this && event->type() == QEvent::MouseButtonPress) {
    beside_->removeEventFilter(this);  // the player places it from now on
    beside_ = nullptr;
    return false;
  }
  // Esc is taken only while a replay can be left; otherwise it goes on to the list as usual.
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && return_->isEnabled()) {
    if (OnLeave) OnLeave();
    return true;
  }
  return QDockWidget::eventFilter(watched, event);
}
