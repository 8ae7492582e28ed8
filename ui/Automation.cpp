// The automation timer's switch and interval.
#include "ui/Automation.h"

#include "settings/Settings.h"

namespace Interface {

platform::TTimer* Timer = nullptr;
std::function<void(bool armed)> OnTimerEnabled;

namespace {
uint32_t autoInterval = 500;
}  // namespace

void EnableTimer(bool value) {
  if (!Settings.Playing) value = false;
  if (Timer) Timer->SetEnabled(value);
  // Passes on the value left after the Playing check, not the one asked for, even while Timer is
  // null.
  if (OnTimerEnabled) OnTimerEnabled(value);
}

uint32_t AutoInterval() { return autoInterval; }

void SetAutoInterval(uint32_t milliseconds) {
  // Stored even while Timer is null; assigning Timer later does not by itself apply it.
  autoInterval = milliseconds;
  if (Timer) Timer->SetInterval(milliseconds);
}

}  // namespace Interface
