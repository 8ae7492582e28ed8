// What a player hears of a step: the die, a counter stepping, a capture, a
// counter reaching the centre, a colour finishing, the game ending.
#pragma once

#include "play/Interface.h"

#include <vector>

namespace Pegs {

enum class GameSound : uint8_t { DieRoll, Step, Capture, Centre, ColourFinished, GameOver };

// The name of a sound's file, without folder and extension.
const char* SoundName(GameSound sound);

// The sounds of a step, in the order they are heard; none for a step that
// did nothing to see.
std::vector<GameSound> SoundsOfStep(const Interface::StepReport& report);

}  // namespace Pegs
