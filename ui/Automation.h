// The automation: the main window's timer and its toggle button. The window
// hands them over at start-up; the options dialog sets the interval.
#pragma once

#include "platform/Controls.h"

#include <cstdint>

namespace Interface {

// Handed over by the main window (null before and after it lives).
extern platform::TTimer* Timer;
extern platform::TSpeedButton* AutomationButton;
// The one switch of the automation: arms the timer and shows the button down,
// or disarms it and shows the button up; never arms while Settings.Playing is
// off.
void EnableTimer(bool value);
// The timer's interval in milliseconds, stored as "AutoInterval"; also how
// long an automatic throw rolls.
uint32_t AutoInterval();
void SetAutoInterval(uint32_t milliseconds);

}  // namespace Interface
