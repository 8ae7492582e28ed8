// The die on the screen: a roll animates until the player's input or the
// time-out stops it, and the die is drawn plain or hatched over its face.
#include "DiceFixture.h"

#include "platform/Display.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dicetest {
namespace {

using Dice::ThrowResult;
using platform::TMouseButton;

const char* ButtonName(TMouseButton button) {
  switch (button) {
    case TMouseButton::Left:
      return "left";
    case TMouseButton::Right:
      return "right";
    default:
      return "middle";
  }
}

// Rolls with the clock driven frame by frame: input is posted after the
// sleep of a given frame, and every piece of input that reaches the window is
// written down with the state of the roll at that moment.
class DieRoll : public DiceTest {
 protected:
  static constexpr int FrameLimit = 5000;

  void SetUp() override {
    DiceTest::SetUp();
    if (HasFatalFailure()) return;
    platform::script::SetSleepHook([this](uint32_t) { NextFrame(); });
    // Two throws due: the die stays plain after the roll and shows its face.
    Game.Die.ThrowsPending = 2;
    Show();
    Watch(board_, "board");
    Watch(die_, "die");
    Watch(throws_, "throws");
    window_.OnKeyDown = [this](int key) { Delivered("key " + std::to_string(key) + " down"); };
    window_.OnKeyUp = [this](int key) { Delivered("key " + std::to_string(key) + " up"); };
  }

  void NextFrame() {
    ++frames_;
    if (const auto it = atFrame_.find(frames_); it != atFrame_.end()) it->second();
    if (frames_ == FrameLimit) {
      ADD_FAILURE() << "the die did not stop";
      PostAt(QEvent::MouseButtonPress, {600, 450}, Qt::RightButton);
    }
  }

  void Watch(platform::TImage* image, const std::string& name) {
    image->OnMouseDown = [this, name](TMouseButton b, int, int) { Delivered(name + " " + ButtonName(b) + " down"); };
    image->OnMouseUp = [this, name](TMouseButton b, int, int) { Delivered(name + " " + ButtonName(b) + " up"); };
  }

  // Input handled during a roll may ask for another one, as a click or SPACE
  // does in the game; that must be refused.
  void Delivered(const std::string& what) {
    std::string note = what;
    if (dieView_->Rolling()) {
      note += ", rolling, hand " + std::to_string(Game.ThrowsInHand.Count);
      secondRolls_.push_back(dieView_->Roll(Game, 0, board_).has_value());
    }
    delivered_.push_back(note);
  }

  // Posts a mouse message at a point of the window's client area to the
  // control that lies there.
  void PostAt(QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = window_.childAt(point);
    if (target == nullptr) target = &window_;
    support::PostMouse(target, type, target->mapFrom(&window_, point), button);
  }

  void At(int frame, std::function<void()> action) { atFrame_[frame] = std::move(action); }

  std::optional<ThrowResult> Roll(uint32_t timeout) { return dieView_->Roll(Game, timeout, board_); }

  // The roll ended with a face, which joined the hand and is shown plain.
  void ExpectFaceAdded(std::optional<ThrowResult> thrown) {
    EXPECT_EQ(thrown, ThrowResult::Added);
    const uint8_t face = Game.Die.Face;
    EXPECT_GE(face, 1);
    EXPECT_LE(face, 6);
    ASSERT_EQ(Game.ThrowsInHand.Count, 1);
    EXPECT_EQ(Game.ThrowsInHand.Values[0], face);
    EXPECT_FALSE(dieView_->Rolling());
    EXPECT_TRUE(SamePixels(DiePixels(), ExpectedSlot(face, false)));
  }

  int frames_ = 0;
  std::map<int, std::function<void()>> atFrame_;
  std::vector<std::string> delivered_;
  std::vector<bool> secondRolls_;  // whether a roll asked for during one was made
};

TEST_F(DieRoll, WithoutTimeOutRollsUntilInput) {
  At(400, [this] { PostAt(QEvent::MouseButtonPress, {600, 450}, Qt::RightButton); });
  const auto thrown = Roll(0);
  EXPECT_EQ(frames_, 400);
  EXPECT_EQ(platform::GetTickCount(), 1000U + 400 * 65);
  ExpectFaceAdded(thrown);
  EXPECT_EQ(Game.Die.ThrowsPending, Game.Die.Face == 6 ? 2 : 1);
}

struct TimeOutCase {
  uint32_t startTick;
  uint32_t timeout;
  int frames;
};

void PrintTo(const TimeOutCase& c, std::ostream* os) {
  *os << "timeout " << c.timeout << " from tick " << c.startTick;
}

class DieTimeOut : public DieRoll, public testing::WithParamInterface<TimeOutCase> {};

TEST_P(DieTimeOut, StopsAtTheFirstFrameOnOrPastIt) {
  const TimeOutCase& c = GetParam();
  platform::script::UseDrivenClock(c.startTick);
  const auto thrown = Roll(c.timeout);
  EXPECT_EQ(frames_, c.frames);
  ExpectFaceAdded(thrown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DieTimeOut,
                         testing::Values(TimeOutCase{1000, 1, 1},  // a short time-out still shows a face
                                         TimeOutCase{1000, 65, 1}, TimeOutCase{1000, 66, 2},
                                         TimeOutCase{1000, 650, 10}, TimeOutCase{1000, 651, 11},
                                         TimeOutCase{0xFFFFFF00U, 650, 10}));  // the tick count wraps

// Without a display nothing is watched and nothing can stop the die but the
// time-out (one frame without one); the faces drawn are those a roll on a
// screen draws, so a seed plays the same game with or without one.
TEST_F(DieRoll, WithoutADisplayTheSameFacesComeUp) {
  for (const uint32_t timeout : {650U, 66U, 1U}) {
    Dice::SeedRandom(Game, 77);
    frames_ = 0;
    platform::script::UseDrivenClock(1000);
    Dice::Clear(Game);
    Roll(timeout);
    const uint8_t shownFace = Game.Die.Face;
    const uint64_t shownState = Game.Die.Random;
    const int shownFrames = frames_;

    Dice::SeedRandom(Game, 77);
    frames_ = 0;
    platform::script::UseDrivenClock(1000);
    Dice::Clear(Game);
    Game.Die.Face = 6;
    Show();
    const QImage before = DiePixels();
    platform::SetDisplayless(true);
    At(1, [this] { PostAt(QEvent::MouseButtonPress, {500, 300}, Qt::RightButton); });  // nobody looks
    EXPECT_EQ(Roll(timeout), ThrowResult::Added);
    platform::SetDisplayless(false);
    atFrame_.clear();
    const uint8_t face = Game.Die.Face;
    EXPECT_EQ(face, shownFace) << timeout;
    EXPECT_EQ(Game.Die.Random, shownState) << timeout;
    EXPECT_EQ(frames_, shownFrames) << timeout;
    EXPECT_EQ(Game.ThrowsInHand.Values[0], face);
    EXPECT_TRUE(SamePixels(DiePixels(), before)) << "nothing drawn";
    platform::ProcessMessages();  // the press that was posted arrives after all
    EXPECT_EQ(delivered_, std::vector<std::string>{"throws right down"});
    delivered_.clear();
  }

  platform::SetDisplayless(true);
  Dice::Clear(Game);
  frames_ = 0;
  Roll(0);
  platform::SetDisplayless(false);
  EXPECT_EQ(frames_, 1) << "no time-out: one frame";
}

struct ClickCase {
  const char* name;
  QPoint point;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class SwallowedClick : public DieRoll, public testing::WithParamInterface<ClickCase> {};

// The press does not stop the die; the release does, and neither reaches the
// control, so the click cannot also count as a click on it.
TEST_P(SwallowedClick, StopsOnReleaseAndNeverArrives) {
  const QPoint point = GetParam().point;
  At(3, [&] { PostAt(QEvent::MouseButtonPress, point); });
  At(5, [&] { PostAt(QEvent::MouseButtonRelease, point); });
  const auto thrown = Roll(0);
  platform::ProcessMessages();
  EXPECT_EQ(frames_, 5);
  EXPECT_EQ(delivered_, std::vector<std::string>{});
  ExpectFaceAdded(thrown);
}

INSTANTIATE_TEST_SUITE_P(Points, SwallowedClick,
                         testing::Values(ClickCase{"Die", {524, 388}}, ClickCase{"DieCorner", {513, 377}},
                                         ClickCase{"Board", {220, 212}}, ClickCase{"BoardCorner", {424, 416}}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(DieRoll, OtherInputIsDroppedWithoutStopping) {
  At(2, [this] {
    PostAt(QEvent::MouseButtonPress, {524, 388}, Qt::MiddleButton);
    PostAt(QEvent::MouseButtonRelease, {220, 212}, Qt::RightButton);
    support::PostKey(&window_, QEvent::KeyRelease, Qt::Key_Space);
    PostAt(QEvent::MouseButtonRelease, {460, 300}, Qt::MiddleButton);
  });
  const auto thrown = Roll(650);
  platform::ProcessMessages();
  EXPECT_EQ(frames_, 10);
  EXPECT_EQ(delivered_, std::vector<std::string>{});
  ExpectFaceAdded(thrown);
}

struct StopCase {
  const char* name;
  QPoint point;  // a mouse press here, or the SPACE key when null
  Qt::MouseButton button;
  std::string delivered;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StoppingInput : public DieRoll, public testing::WithParamInterface<StopCase> {};

// The stopping input stays queued and is handled after the roll, while a
// second roll is still refused and before the face joins the hand.
TEST_P(StoppingInput, StopsAndTakesEffectWhileStillRolling) {
  const StopCase& c = GetParam();
  At(4, [&] {
    if (c.point.isNull()) {
      support::PostKey(&window_, QEvent::KeyPress, Qt::Key_Space);
    } else {
      PostAt(QEvent::MouseButtonPress, c.point, c.button);
    }
  });
  const auto thrown = Roll(0);
  EXPECT_EQ(frames_, 4);
  EXPECT_EQ(delivered_, std::vector<std::string>{c.delivered});
  EXPECT_EQ(secondRolls_, std::vector<bool>{false});
  ExpectFaceAdded(thrown);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StoppingInput,
    testing::Values(StopCase{"LeftPressElsewhere", {460, 300}, Qt::LeftButton, "throws left down, rolling, hand 0"},
                    StopCase{"LeftPressOnBoardEdge", {16, 100}, Qt::LeftButton, "board left down, rolling, hand 0"},
                    StopCase{"LeftPressOnDieEdge", {512, 390}, Qt::LeftButton, "die left down, rolling, hand 0"},
                    StopCase{"RightPressOnBoard", {220, 212}, Qt::RightButton, "board right down, rolling, hand 0"},
                    StopCase{"RightPressOnDie", {524, 388}, Qt::RightButton, "die right down, rolling, hand 0"},
                    StopCase{"Space", {}, Qt::NoButton, "key 32 down, rolling, hand 0"}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(DieRoll, ARollWhileHatchedDoesNothing) {
  Dice::CancelThrows(Game);
  EXPECT_EQ(Roll(0), std::nullopt);
  Dice::GrantThrow(Game);
  Game.GameInProgress = false;
  EXPECT_EQ(Roll(0), std::nullopt);
  EXPECT_EQ(frames_, 0);
  EXPECT_EQ(Game.ThrowsInHand.Count, 0);
  EXPECT_FALSE(dieView_->Rolling());
}

class DiePicture : public DiceTest {};

TEST_F(DiePicture, HatchingLiesOverTheFace) {
  ASSERT_EQ(Game.Die.Face, 6);
  const QImage face = DiePixels();
  EXPECT_TRUE(SamePixels(face, ExpectedSlot(6, false)));

  Dice::CancelThrows(Game);
  Show();
  const QImage hatched = DiePixels();
  const QRgb grey = qRgb(0x80, 0x80, 0x80);
  int greyLinePixels = 0;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 25; ++x) {
      // The lines run from (x0, 0) to (x0 + 25, 25) for x0 = -25, -22, ..., 23.
      const bool onLine = (x - y + 25) % 3 == 0;
      if (onLine) {
        greyLinePixels += hatched.pixel(x, y) == grey;
      } else {
        EXPECT_EQ(hatched.pixel(x, y), face.pixel(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(greyLinePixels, 208);  // all of the 16 diagonals that cross the picture

  Dice::GrantThrow(Game);
  Show();
  EXPECT_TRUE(SamePixels(DiePixels(), face));
}

TEST_F(DiePicture, FacesAreShownAsTheyCome) {
  for (uint8_t f : {3, 1, 6}) {
    Game.Die.Face = f;
    Show();
    EXPECT_TRUE(SamePixels(DiePixels(), ExpectedSlot(f, false))) << int(f);
  }
}

// Without "Dice.bmp" the game goes on with blank pictures and says nothing.
TEST_F(DiePicture, AMissingStripIsNotReported) {
  QTemporaryDir elsewhere;
  ProgramFolder = QDir(elsewhere.path()).absolutePath().toStdString() + "/";
  Dice::DieView blank(die_);
  EXPECT_EQ(blank.Images().Count(), 0);
  Dice::ThrowsView throws(throws_, blank.Images());
  blank.Show(Game);
  EXPECT_EQ(blank.Roll(Game, 650, board_), ThrowResult::Added);
  throws.Show(Game.ThrowsInHand);
  EXPECT_EQ(Game.ThrowsInHand.Count, 1);
  EXPECT_TRUE(platform::script::ShownMessages().empty());
}

}  // namespace
}  // namespace dicetest
