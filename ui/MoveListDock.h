// The move list beside the board: the game turn by turn as it is played.
// Choosing a turn (click, or the arrow keys in the list) replays the game to
// it; "Return to Game" or Esc leaves the replay.
#pragma once

#include "play/History.h"
#include "play/MoveList.h"

#include <QDockWidget>

#include <cstddef>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

class MoveListDock : public QDockWidget {
 public:
  explicit MoveListDock(QWidget* parent);

  // The turns of the game as it stands; the list follows the last turn.
  void Show(const History::GameHistory& history);
  // Marks the turns holding these entries of the history (a review's much
  // worse choices).
  void MarkEntries(const std::vector<size_t>& entries);
  // The row of the turn being replayed is selected, or none.
  void MarkReplay(bool replaying);
  // Floats the list beside the window's right edge, as high as the window,
  // and keeps it there as the window moves (the window manager places the
  // window only after it is shown), until the player drags the list away.
  void FloatBeside(QWidget* window);

  // A turn was chosen: the entry whose position to show.
  std::function<void(size_t entry)> OnReplay;
  std::function<void()> OnLeave;

  QListWidget* List() const { return list_; }
  QPushButton* ReturnButton() const { return return_; }
  const std::vector<History::TurnLine>& Lines() const { return lines_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Chosen(int row);
  void PlaceBeside();

  QListWidget* list_;
  QPushButton* return_;
  std::vector<History::TurnLine> lines_;
  bool filling_ = false;  // rows set by the program are no choice
  QWidget* beside_ = nullptr;  // the window the list follows, until dragged
};
