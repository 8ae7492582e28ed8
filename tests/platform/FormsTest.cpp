/*
 * Checks how a main form turns posted keys, menu popups and resizes into handler calls and
 * geometry. The fixture shows a form with a 300 by 200 client area whose handlers only count or
 * record, so the keyboard tests post input, let platform::ProcessMessages deliver it and then read
 * the counters. The last two tests resize the window and compare sizes and screen positions
 * instead.
 */
#include "platform/Forms.h"

#include "platform/Application.h"
#include "platform/InputWatch.h"

#include "support/Scripted.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace {

class MainFormTest : public testing::Test {
 protected:
  void SetUp() override {
    form_.SetClientSize(300, 200);
    form_.OnKeyDown = [this](int key) { keys_.push_back(key); };
    menu_ = form_.AddMenu("&Game", [this] { ++opened_; });
    save_ = form_.AddItem(menu_, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { ++saves_; });
    form_.show();
    form_.activateWindow();
    // Shortcuts need the window active, which a real window system makes it a little later.
    for (int i = 0; i < 100 && QApplication::activeWindow() != &form_; ++i) {
      // Waits at most 100 rounds of 10 ms, about a second. If the window is still inactive the
      // setup goes on, so the shortcut tests assert the active window themselves.
      QThread::msleep(10);
      platform::ProcessMessages();
    }
  }

  platform::TMainForm form_;
  QMenu* menu_ = nullptr;
  QAction* save_ = nullptr;
  int opened_ = 0;
  int saves_ = 0;
  std::vector<int> keys_;
};

TEST_F(MainFormTest, ShortcutsRunEnabledItemsAndOtherKeysReachTheWindow) {
  ASSERT_EQ(QApplication::activeWindow(), &form_);
  support::PostKey(&form_, QEvent::KeyPress, Qt::Key_Space);
  support::PostKey(&form_, QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
  platform::ProcessMessages();
  EXPECT_EQ(saves_, 1);
  // Comparing the whole list also shows that Ctrl+S, taken as a shortcut, was not reported as a
  // key.
  EXPECT_EQ(keys_, std::vector<int>{Qt::Key_Space});

  save_->setEnabled(false);
  support::PostKey(&form_, QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
  platform::ProcessMessages();
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(opened_, 0);  // a shortcut opens no menu
}

TEST_F(MainFormTest, ShortcutPressedDuringAWatchRunsOnlyWhenHandedOn) {
  ASSERT_EQ(QApplication::activeWindow(), &form_);
  {
    // The block ends the watch before messages are processed again: while it lives the key can be
    // peeked at but saves nothing, and afterwards it still runs the item once.
    platform::InputWatch watch;
    support::PostKey(&form_, QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    const auto message = watch.Peek();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Key, Qt::Key_S);
    EXPECT_EQ(saves_, 0);
  }
  platform::ProcessMessages();
  EXPECT_EQ(saves_, 1);
}

TEST_F(MainFormTest, OpeningAMenuRunsItsHandler) {
  menu_->popup(QPoint(0, 0));
  EXPECT_EQ(opened_, 1);
  menu_->hide();
}

TEST_F(MainFormTest, ScrollBarsWhenSmallerAndNeverLargerThanTheLimit) {
  // The limit of 250 is narrower than the client's 300, so a horizontal bar must appear while the
  // client keeps its full size.
  form_.SetMaxTrackSize(250, 230);
  EXPECT_EQ(form_.maximumSize(), QSize(250, 230));
  form_.resize(400, 400);
  platform::ProcessMessages();
  EXPECT_LE(form_.width(), 250);
  auto* area = qobject_cast<QScrollArea*>(form_.centralWidget());
  ASSERT_TRUE(area);
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_EQ(form_.Client()->size(), QSize(300, 200));
}

// What a screen reader is told of a control's parts, as designed and drawn scaled.
TEST_F(MainFormTest, ScreenRectsFollowTheScaledClientArea) {
  auto* control = new QWidget(form_.Client());
  control->setGeometry(40, 30, 20, 10);
  control->show();
  const QRect cell(2, 3, 5, 4);
  for (const bool scaled : {false, true}) {
    SCOPED_TRACE(scaled);
    form_.SetScalable(scaled);
    form_.resize(scaled ? 2 * form_.DesignSize() : form_.DesignSize());
    platform::ProcessMessages();
    const int scale = scaled ? 2 : 1;
    ASSERT_DOUBLE_EQ(form_.ClientScale(), scale);
    const QRect onScreen = platform::ScreenRect(control, cell);
    EXPECT_EQ(onScreen.size(), scale * cell.size());
    EXPECT_EQ(platform::FromScreen(control, onScreen.topLeft()), cell.topLeft());
    // At scale 2 the 5 by 4 cell covers 10 by 8 screen pixels. Its last pixel lies 9 across, and 9
    // / 2 must round down to 4 to give back the cell's right edge, 2 + 4 = 6.
    EXPECT_EQ(platform::FromScreen(control, onScreen.bottomRight()), cell.bottomRight());
    // The control's neighbour at the next designed pixel is the next scaled block.
    EXPECT_EQ(platform::ScreenRect(control, cell.translated(1, 0)).left(), onScreen.left() + scale);
  }
}

}  // namespace
