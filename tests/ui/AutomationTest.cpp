// The window's play input: how long the die rolls for whom, and when the
// automation timer takes over, with the whole program running.
#include "WindowGame.h"

#include "platform/Clock.h"
#include "ui/Automation.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace windowtest;

// Each test sets up a position, feeds it Space, Tick or Click, and reads the outcome from
// form->Game, the timer and the platform clock. Ticks are fired by hand, so a test steps through
// the automation one action at a time and checks between steps whether the timer is still armed.
// Settings are changed before NewGame, while AutoThrow, counters and dice are set after it on the
// running game.
class Automation : public WindowGame {
 protected:
  void SetUp() override {
    WindowGame::SetUp();
    Settings.ProbOfSix = 0;  // no six: throwing ends after one throw
  }

  bool Armed() const { return form->Timer->Enabled(); }
};

struct RollCase {
  const char* Name;
  uint8_t Type;
  uint8_t AutoThrow;
  // A roll ends on the first frame at or past its time-out: for 1000, 15 frames give 975, so a
  // 16th makes 1040; for 300, five frames give 325.
  uint32_t Rolled;  // milliseconds: whole frames of 65 up to the time-out
};

// GoogleTest finds this overload by argument type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const RollCase& c, std::ostream* out) { *out << c.Name; }

class RollTimeOut : public Automation, public testing::WithParamInterface<RollCase> {};

// The two time-outs differ, so 1040 and 325 show which one was used; both automatic cases give
// 520, which neither setting yields.
TEST_P(RollTimeOut, DependsOnWhoThrowsAndHow) {
  Settings.TimeOutHuman = 1000;
  Settings.TimeOutComputer = 300;
  NewGame({GetParam().Type, C, N, N});
  form->Game.AutoThrow[R] = GetParam().AutoThrow;
  const uint32_t before = platform::GetTickCount();
  Space();
  EXPECT_EQ(platform::GetTickCount() - before, GetParam().Rolled);
  EXPECT_EQ(form->Game.Die.ThrowsPending, 0);
  EXPECT_EQ(form->Game.ThrowsInHand.Count, 1);
  EXPECT_EQ(form->Game.ThrowsInHand.Values[0], form->Game.Die.Face) << "the face shown last is thrown";
  EXPECT_EQ(form->Game.CurrentColor, R);
}

INSTANTIATE_TEST_SUITE_P(Automation, RollTimeOut,
                         testing::Values(RollCase{"Human", H, 0, 1040}, RollCase{"Computer", C, 0, 325},
                                         RollCase{"HumanThrowingAutomatically", H, 1, 520},
                                         RollCase{"ComputerThrowingAutomatically", C, 1, 520}),
                         [](const testing::TestParamInfo<RollCase>& info) { return info.param.Name; });

TEST_F(Automation, WithoutAGameATickDisarmsTheTimer) {
  Interface::EnableTimer(true);
  // Asserted first, so that the disarmed timer below is the tick's doing.
  ASSERT_TRUE(Armed());
  Tick();
  EXPECT_FALSE(form->Timer->Enabled());
}

TEST_F(Automation, HumanThrowingAutomaticallyWithNoMovePassesOnTheNextTick) {
  NewGame({H, C, N, N});
  form->Game.AutoThrow = {1, 0, 0, 0};
  Space();
  EXPECT_EQ(form->Game.ThrowsInHand.Count, 1);
  EXPECT_TRUE(Armed()) << "no counter can leave the yard: the timer passes";
  Tick();
  EXPECT_EQ(form->Game.CurrentColor, G);
  EXPECT_FALSE(Armed()) << "Green does not throw automatically";
}

TEST_F(Automation, WithPlayingOffNothingRunsByItselfButSpaceStillSteps) {
  Settings.Playing = 0;
  NewGame({H, C, N, N});
  // Green throws automatically too, so the timer staying off after the turn passes is due to
  // Playing alone.
  form->Game.AutoThrow = {1, 1, 0, 0};
  Space();
  EXPECT_EQ(form->Game.Die.ThrowsPending, 0);
  EXPECT_FALSE(Armed());
  Space();
  EXPECT_EQ(form->Game.CurrentColor, G);
  EXPECT_FALSE(form->Timer->Enabled());
}

TEST_F(Automation, AutoHumanWithoutAutomaticThrowingWaitsForSpace) {
  Settings.AutoHuman = 1;
  NewGame({H, C, N, N});
  form->Game.AutoThrow = {};
  // Only the counter on 53 can still move; the first Space highlights it, the second takes it by
  // the two in hand to 55.
  PegsAt(R, {53, Centre, Centre, Centre});
  Dice::Add(form->Game, 2);
  Space();
  EXPECT_EQ(form->Game.HighlightPos, 53);
  EXPECT_FALSE(Armed());
  Space();
  EXPECT_EQ(form->Game.Counters.Position(R, 0), 55);
  EXPECT_FALSE(Armed());
}

TEST_F(Automation, ComputerWithAutomationIsPlayedByTheTimerUntilTheHumansTurn) {
  NewGame({C, H, N, N});
  form->Game.AutoThrow = {1, 0, 0, 0};
  PegsAt(R, {20, 30, Yard, Yard});
  Tick();
  int ticks = 1;
  // The limit of 200 turns a turn that never passes into a failed check below instead of an
  // endless loop.
  while (form->Game.CurrentColor == R && ticks < 200) {
    ASSERT_TRUE(Armed()) << "tick " << ticks;
    Tick();
    ++ticks;
  }
  EXPECT_EQ(form->Game.CurrentColor, G);
  EXPECT_GE(ticks, 3) << "a roll, then the move shown, then made";
  EXPECT_FALSE(Armed());
  EXPECT_EQ(platform::ScreenCursor(), platform::TCursor::Default) << "the hour-glass of the scoring is gone";
}

TEST_F(Automation, AfterTheGameEndsInputDoesNothing) {
  NewGame({H, C, N, N});
  PegsAt(G, {Centre, Centre, Centre, Centre});
  Interface::PlayerFinished(form->Game, G);
  // Green is already finished, so bringing in Red's last counter ends the two-player game.
  PegsAt(R, {Centre, Centre, Centre, 55});
  Dice::Add(form->Game, 2);
  Dice::Add(form->Game, 3);
  Click(55);
  Click(Centre);
  ASSERT_FALSE(form->Game.GameInProgress);
  EXPECT_EQ(form->PlayerType->Caption(), "GAME OVER");

  // Comparing the whole state catches any change the ignored input makes, and the unmoved clock
  // rules out a roll.
  const GameState over = form->Game;
  const uint32_t before = platform::GetTickCount();
  Space();
  Click(Pegs::YardPosition(R));
  EXPECT_EQ(platform::GetTickCount(), before) << "no roll";
  EXPECT_EQ(form->Game, over);
  EXPECT_EQ(form->PlayerType->Caption(), "GAME OVER");
  EXPECT_FALSE(Armed());
}

}  // namespace
