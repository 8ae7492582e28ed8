// The automation: the main window's timer. The window hands it over at
// start-up; the options dialog sets the interval. The window's Automation
// toggle shows the switch (Settings.Playing), not whether a step is due.
#pragma once

#include "platform/Controls.h"

#include <cstdint>
#include <functional>

namespace Interface {

// Handed over by the main window (null before and after it lives).
extern platform::TTimer* Timer;
// The one switch of the automation timer: arms or disarms it; never arms
// while Settings.Playing is off.
void EnableTimer(bool value);
// Told what EnableTimer made of its request (the classic toggle shows it).
extern std::function<void(bool armed)> OnTimerEnabled;
// The timer's interval in milliseconds, stored as "AutoInterval"; also how
// long an automatic throw rolls.
uint32_t AutoInterval();
void SetAutoInterval(uint32_t milliseconds);

}  // namespace Interface
