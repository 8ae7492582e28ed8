/*
 * Checks the tick clock twice: driven by a script, where time moves by exact amounts, then against
 * real time.
 */
#include "platform/Clock.h"

#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Clock, DrivenClockMovesOnlyWhenSleptOnAndWraps) {
  support::ScriptedPlatform scripted(0xFFFFFFF0u);
  std::vector<uint32_t> woken;
  platform::script::SetSleepHook([&](uint32_t now) { woken.push_back(now); });
  EXPECT_EQ(platform::GetTickCount(), 0xFFFFFFF0u);
  EXPECT_EQ(platform::GetTickCount(), 0xFFFFFFF0u);
  platform::Sleep(10);
  platform::Sleep(65);
  platform::script::AdvanceClock(5);
  // From 0xFFFFFFF0, sleeping 10 gives 0xFFFFFFFA, 65 more wraps to 59, and the final 5 give 64;
  // AdvanceClock adds no entry to woken.
  EXPECT_EQ(platform::GetTickCount(), 64u);
  EXPECT_EQ(woken, (std::vector<uint32_t>{0xFFFFFFFAu, 59u}));
}

TEST(Clock, RealClockRunsAndSleeps) {
  platform::script::UseRealClock();
  const uint32_t start = platform::GetTickCount();
  platform::Sleep(20);
  EXPECT_GE(platform::GetTickCount() - start, 19u);
}

}  // namespace
