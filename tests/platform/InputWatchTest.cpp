/*
 * Posts mouse and key events at a widget inside a main window while a platform::InputWatch exists,
 * then checks what the watch holds and what the receivers get afterwards. The recorder and the
 * form's key handler write to one shared log, so its order shows the order of delivery across
 * both. Tests about handing on close a block to end the watch and only then call ProcessMessages,
 * because delivery waits for the message loop.
 */
#include "platform/InputWatch.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include "support/Scripted.h"

#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = platform::InputMessage::Kind;
using support::PostMouse;

// Writes down the input it gets, as "press 3,4" and so on.
class Recorder : public QWidget {
 public:
  Recorder(QWidget* parent, std::vector<std::string>* log) : QWidget(parent), log_(log) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override { Note("press", event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Note("release", event); }

 private:
  // Points are in the recorder's own coordinates, so the log says 2,2 where the watch reports an X
  // of 102.
  void Note(const char* what, QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    log_->push_back(std::string(what) + " " + std::to_string(p.x()) + "," + std::to_string(p.y()));
  }
  std::vector<std::string>* log_;
};

class InputWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    form_.SetClientSize(300, 200);
    form_.OnKeyDown = [this](int key) { log_.push_back("key " + std::to_string(key)); };
    target_ = new Recorder(form_.Client(), &log_);
    // The offset tells the two coordinate systems apart: a press at 5,6 in here is 105,56 in the
    // client area.
    target_->setGeometry(100, 50, 40, 40);
    platform::ProcessMessages();
  }

  // Peek leaves the message at the front, so it is removed here once it has been read. Empty when
  // nothing is held, and then Remove is not called.
  static std::optional<platform::InputMessage> Take(platform::InputWatch& watch) {
    auto message = watch.Peek();
    if (message) watch.Remove();
    return message;
  }

  // Declared before the form so that it is destroyed after it: the key handler and the recorder, a
  // child of the client area, both write to it.
  std::vector<std::string> log_;
  platform::TMainForm form_;
  Recorder* target_ = nullptr;
};

TEST_F(InputWatchTest, HoldsPressesReleasesAndKeysAndDropsMoves) {
  platform::InputWatch watch;
  PostMouse(target_, QEvent::MouseMove, {1, 1}, Qt::NoButton);
  PostMouse(target_, QEvent::MouseButtonPress, {5, 6});
  PostMouse(target_, QEvent::MouseButtonRelease, {7, 8});
  support::PostKey(&form_, QEvent::KeyPress, Qt::Key_Space);
  PostMouse(target_, QEvent::MouseButtonPress, {0, 0}, Qt::RightButton);

  auto press = Take(watch);
  ASSERT_TRUE(press);
  EXPECT_EQ(press->kind, Kind::LeftDown);
  EXPECT_EQ(press->X, 105);  // client coordinates of the main window
  EXPECT_EQ(press->Y, 56);
  auto release = Take(watch);
  ASSERT_TRUE(release);
  EXPECT_EQ(release->kind, Kind::LeftUp);
  EXPECT_EQ(release->X, 107);
  auto key = Take(watch);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->kind, Kind::KeyDown);
  EXPECT_EQ(key->Key, Qt::Key_Space);
  EXPECT_EQ(Take(watch)->kind, Kind::RightDown);
  EXPECT_FALSE(watch.Peek());
  EXPECT_TRUE(log_.empty());  // nothing reached the window while watched
}

TEST_F(InputWatchTest, WhatIsStillHeldIsHandedOnInOrderToItsReceivers) {
  {
    platform::InputWatch watch;
    PostMouse(target_, QEvent::MouseButtonPress, {1, 1});  // removed below: never delivered
    PostMouse(target_, QEvent::MouseButtonPress, {2, 2});
    support::PostKey(&form_, QEvent::KeyPress, Qt::Key_Escape);
    PostMouse(target_, QEvent::MouseButtonRelease, {3, 3});
    ASSERT_EQ(watch.Peek()->X, 101);
    watch.Remove();
    EXPECT_EQ(watch.Peek()->X, 102);
    EXPECT_TRUE(log_.empty());
  }
  EXPECT_TRUE(log_.empty());  // handed on to the message loop, not called at once
  platform::ProcessMessages();
  EXPECT_EQ(log_, (std::vector<std::string>{"press 2,2", "key " + std::to_string(Qt::Key_Escape), "release 3,3"}));
}

TEST_F(InputWatchTest, HandedOnClickStillClicksAButton) {
  auto* button = new platform::TSpeedButton(form_.Client());
  button->SetBounds(10, 10, 20, 20);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  {
    platform::InputWatch watch;
    support::PostClick(button, {5, 5});
    // Only looked at, not removed, so the press is still held when the block ends and goes on with
    // its release.
    EXPECT_EQ(watch.Peek()->kind, Kind::LeftDown);
  }
  platform::ProcessMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->Down());
}

TEST_F(InputWatchTest, ReceiverGoneMeanwhileAndTimersRun) {
  bool ticked = false;
  {
    platform::InputWatch watch;
    PostMouse(target_, QEvent::MouseButtonPress, {2, 2});
    QTimer::singleShot(0, [&] { ticked = true; });
    // Peek lets the event loop run: the zero timer set just above fires before the next line,
    // while the press stays held.
    ASSERT_TRUE(watch.Peek());
    EXPECT_TRUE(ticked);
    delete target_;
  }
  platform::ProcessMessages();  // no crash, nothing delivered
  EXPECT_TRUE(log_.empty());
}

TEST_F(InputWatchTest, RemoveAllDropsOneKindAndKeepsTheRest) {
  {
    platform::InputWatch watch;
    support::PostClick(target_, {1, 1});
    support::PostClick(target_, {2, 2});
    // Held are press, release, press, release; both releases go and the presses keep their order.
    watch.RemoveAll(Kind::LeftUp);
  }
  platform::ProcessMessages();
  EXPECT_EQ(log_, (std::vector<std::string>{"press 1,1", "press 2,2"}));
}

TEST(InputWatchAlone, WithoutMainWindowPointsAreTheControls) {
  QWidget window;
  // With no main window there is no client area to map to, so 4,9 stays as posted.
  platform::SetMainWindow(nullptr, nullptr);
  platform::InputWatch watch;
  PostMouse(&window, QEvent::MouseButtonRelease, {4, 9}, Qt::MiddleButton);
  const auto message = watch.Peek();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->kind, Kind::MiddleUp);
  EXPECT_EQ(message->X, 4);
  EXPECT_EQ(message->Y, 9);
}

}  // namespace
