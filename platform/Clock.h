// The tick count and sleeping, through one seam tests can drive, so that timed
// behaviour (a rolling die) is tested without real waiting.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since the system started, wrapping at 2^32.
uint32_t GetTickCount();
void Sleep(uint32_t milliseconds);

namespace script {
// A clock that stands still until slept on: Sleep(ms) advances it by ms at
// once and then calls the hook (tests use it to post input at a given time).
void UseDrivenClock(uint32_t startTick = 0);
void AdvanceClock(uint32_t milliseconds);
void SetSleepHook(std::function<void(uint32_t now)> hook);
void UseRealClock();
}  // namespace script

}  // namespace platform
