#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace platform {

namespace {

bool driven = false;
uint32_t drivenTick = 0;
std::function<void(uint32_t)> sleepHook;

QElapsedTimer& RealClock() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock;
}

}  // namespace

uint32_t GetTickCount() {
  if (driven) return drivenTick;
  return static_cast<uint32_t>(RealClock().elapsed());  // wraps after 49.7 days, as expected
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
