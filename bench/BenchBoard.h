// The counters on a hidden window, as the tests' board fixture has them,
// and a hand of throws, without the test framework.
#pragma once

#include "dice/MovesList.h"

#include <QWidget>

#include <memory>

namespace bench {

class BenchBoard {
 public:
  BenchBoard();
  ~BenchBoard();
  BenchBoard(const BenchBoard&) = delete;
  BenchBoard& operator=(const BenchBoard&) = delete;

  QWidget& Window() { return *window_; }

 private:
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Dice::MovesList> hand_;  // becomes ThrowsInHand
};

}  // namespace bench
