// Pictures of the die and the throws compared pixel by pixel, and a
// main-window stand-in with the board picture, the die and the throws picture
// where the game places them, the die and throws views drawing a game of its
// own: a game in progress with every bonus throw and an empty hand with one
// throw due.
#pragma once

#include "board/Board.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "play/Interface.h"
#include "support/Scripted.h"
#include "ui/GameView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dicetest {

inline QImage Normalised(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// A slot of the throws picture as a fresh view draws it: button face, the
// value's face, the selection mark over it.
inline QImage ExpectedSlot(const platform::TImageList& dieImages, uint8_t value, bool selected) {
  QImage slot(Dice::DieSize, Dice::DieSize, QImage::Format_ARGB32);
  slot.fill(platform::ButtonFace());
  QPainter painter(&slot);
  if (value != 0) painter.drawImage(0, 0, dieImages.Frame(value));
  if (selected) painter.drawImage(0, 0, dieImages.Frame(0));
  return slot;
}

// Slot `index` of a throws picture: three to a column.
inline QImage SlotOf(const platform::TImage& throwsPicture, int index) {
  return Normalised(throwsPicture.Picture().copy((index / 3) * 25, (index % 3) * 25, 25, 25));
}

// Pictures compared pixel by pixel, naming the first that differs.
inline testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << actual.pixel(x, y)
                                           << ", expected " << expected.pixel(x, y);
      }
    }
  }
  return testing::AssertionSuccess();
}

// Receives the key presses the window gets, as the main window does.
class KeyWindow : public QWidget {
 public:
  std::function<void(int key)> OnKeyDown;
  std::function<void(int key)> OnKeyUp;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (OnKeyDown) OnKeyDown(event->key());
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (OnKeyUp) OnKeyUp(event->key());
  }
};

class DiceTest : public testing::Test {
 protected:
  void SetUp() override {
    Game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::Human, Pegs::Computer};
    Game.Rules.ExtraThrows = 1 | 2 | 4 | 8;
    Interface::SetupGame(Game, false);

    window_.resize(640, 480);
    board_ = new platform::TImage(&window_);
    board_->SetBounds(16, 8, 409, 409);
    die_ = new platform::TImage(&window_);
    die_->SetBounds(512, 376, 25, 25);
    throws_ = new platform::TImage(&window_);
    throws_->SetBounds(449, 289, 150, 75);
    platform::SetMainWindow(&window_, &window_);
    window_.show();

    ProgramFolder = platform::ExeFolder();
    dieView_ = std::make_unique<Dice::DieView>(die_);
    ASSERT_GE(Images().Count(), 7) << "Dice.bmp not found in " << PictureFolder();
    throwsView_ = std::make_unique<Dice::ThrowsView>(throws_, Images());
    Show();
  }

  void TearDown() override { platform::SetMainWindow(nullptr, nullptr); }

  const platform::TImageList& Images() const { return dieView_->Images(); }
  // Draws the game as the window does after a step.
  void Show() {
    dieView_->Show(Game);
    throwsView_->Show(Game.ThrowsInHand);
  }

  QImage ExpectedSlot(uint8_t value, bool selected) const { return dicetest::ExpectedSlot(Images(), value, selected); }
  QImage Slot(int index) const { return SlotOf(*throws_, index); }
  QImage DiePixels() const { return Normalised(die_->Picture().copy(0, 0, 25, 25)); }

  support::ScriptedPlatform scripted_{1000};  // boxes answered Ok, the clock driven
  GameState Game;
  KeyWindow window_;
  platform::TImage* board_ = nullptr;
  platform::TImage* die_ = nullptr;
  platform::TImage* throws_ = nullptr;
  std::unique_ptr<Dice::DieView> dieView_;
  std::unique_ptr<Dice::ThrowsView> throwsView_;
};

}  // namespace dicetest
