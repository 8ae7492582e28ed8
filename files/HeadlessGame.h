// A game without a screen: the counters, the die, the throws list and the
// player and winners panel on a hidden window, placed as the main window
// places them. Enough to load a saved game and study it from a tool or a test.
#pragma once

#include <QWidget>

#include <memory>

namespace Dice {
class MovesList;
}

namespace Fileio {

class HeadlessGame {
 public:
  // Sets ProgramFolder to the executable's folder and loads the pictures from
  // there; throws platform::Error naming a picture that cannot be read. Nobody
  // sees the game, so by default it runs without a display (no pixel work,
  // pictures only checked); the earlier mode returns with the game's end.
  explicit HeadlessGame(bool displayless = true);
  // Leaves no pointer of the game at the controls it owned.
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  QWidget& Window() { return *window_; }

 private:
  void Release();

  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Dice::MovesList> throws_;
  bool wasDisplayless_;
};

}  // namespace Fileio
