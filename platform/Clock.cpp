#include "platform/Clock.h"

#include <QThread>

#include <chrono>

namespace platform {

namespace {

bool driven = false;
uint32_t drivenTick = 0;
std::function<void(uint32_t)> sleepHook;


}  // namespace

uint32_t GetTickCount() {
  if (driven) return drivenTick;
  // The system's own count since it started, not since this program did: a
  // seed taken from it at start-up differs from one run to the next.
  const auto sinceBoot = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint32_t>(sinceBoot.count());  // wraps after 49.7 days, as expected
}

void Sleep(uint32_t milliseconds) {
  if (!driven) {
    QThread::msleep(milliseconds);
    return;
  }
  drivenTick += milliseconds;
  if (sleepHook) sleepHook(drivenTick);
}

namespace script {

void UseDrivenClock(uint32_t startTick) {
  driven = true;
  drivenTick = startTick;
}

void AdvanceClock(uint32_t milliseconds) { drivenTick += milliseconds; }

void SetSleepHook(std::function<void(uint32_t now)> hook) { sleepHook = std::move(hook); }

void UseRealClock() {
  driven = false;
  sleepHook = nullptr;
}

}  // namespace script

}  // namespace platform
