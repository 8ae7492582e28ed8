// A main-window stand-in with the board picture, the die and the throws
// picture where the game places them, the die pictures loaded, a throws list
// of its own and the rules the game starts with.
#pragma once

#include "board/Board.h"
#include "board/Teams.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "support/Scripted.h"
#include "platform/ProgramFolder.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dicetest {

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
    savedSettings_ = Settings;
    Settings.ExtraThrows = 1 | 2 | 4 | 8;
    Settings.Discard3Sixes = 1;
    Settings.Alert3Sixes = 1;
    Settings.ProbOfSix = 20;
    Pegs::PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::Human, Pegs::Computer};
    Pegs::CurrentColor = 0;
    Dice::DieFace = 0;
    Dice::DieEnabled = false;
    Dice::Rolling = false;
    Dice::ThrowsPending = 0;

    window_.resize(640, 480);
    board_ = new platform::TImage(&window_);
    board_->SetBounds(16, 8, 409, 409);
    die_ = new platform::TImage(&window_);
    die_->SetBounds(512, 376, 25, 25);
    throws_ = new platform::TImage(&window_);
    throws_->SetBounds(449, 289, 150, 75);
    Pegs::BoardPicture = board_;
    platform::SetMainWindow(&window_, &window_);
    window_.show();

    ProgramFolder = platform::ExeFolder();
    Dice::LoadDieImages(die_);
    ASSERT_GE(Dice::DieImages.Count(), 7) << "Dice.bmp not found in " << PictureFolder();
    list_ = std::make_unique<Dice::MovesList>(throws_->Canvas());
    Dice::ThrowsInHand = list_.get();
  }

  void TearDown() override {
    Dice::ThrowsInHand = nullptr;
    Dice::LoadDieImages(nullptr);  // the die control dies with the window
    Pegs::BoardPicture = nullptr;
    platform::SetMainWindow(nullptr, nullptr);
    Settings = savedSettings_;
  }

  Dice::MovesList& List() { return *list_; }

  void AddAll(std::initializer_list<uint8_t> values) {
    for (uint8_t v : values) List().Add(v);
  }

  std::vector<uint8_t> Held() const {
    return {list_->Values.begin(), list_->Values.begin() + std::max<int16_t>(list_->Count, 0)};
  }

  static QImage Normalised(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

  // A slot of the throws picture as a fresh list draws it: button face, the
  // value's face, the selection mark over it.
  static QImage ExpectedSlot(uint8_t value, bool selected) {
    QImage slot(Dice::DieSize, Dice::DieSize, QImage::Format_ARGB32);
    slot.fill(platform::ButtonFace());
    QPainter painter(&slot);
    if (value != 0) painter.drawImage(0, 0, Dice::DieImages.Frame(value));
    if (selected) painter.drawImage(0, 0, Dice::DieImages.Frame(0));
    return slot;
  }

  // Pictures compared pixel by pixel, naming the first that differs.
  static testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected) {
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

  QImage Slot(int index) const {
    return Normalised(throws_->Picture().copy((index / 3) * 25, (index % 3) * 25, 25, 25));
  }

  QImage DiePixels() const { return Normalised(die_->Picture().copy(0, 0, 25, 25)); }

  support::ScriptedPlatform scripted_{1000};  // boxes answered Ok, the clock driven
  KeyWindow window_;
  platform::TImage* board_ = nullptr;
  platform::TImage* die_ = nullptr;
  platform::TImage* throws_ = nullptr;
  std::unique_ptr<Dice::MovesList> list_;

 private:
  SettingsRecord savedSettings_;
};

}  // namespace dicetest
