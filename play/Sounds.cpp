/*
 * Turns one step's report into an ordered list of cues, and a cue into its name through a table
 * indexed by the enum's value.
 */
#include "play/Sounds.h"

#include <array>

namespace Pegs {

const char* SoundName(GameSound sound) {
  // Names stand in the enumerators' order; a sound added to the enum needs its entry at the same
  // index here.
  static constexpr std::array<const char*, 6> Names = {"DieRoll", "Step", "Capture", "Centre", "ColourFinished",
                                                       "GameOver"};
  return Names[static_cast<size_t>(sound)];
}

std::vector<GameSound> SoundsOfStep(const Interface::StepReport& report) {
  std::vector<GameSound> sounds;
  if (report.Thrown) sounds.push_back(GameSound::DieRoll);
  if (report.MovedAny()) sounds.push_back(GameSound::Step);
  if (report.Captured[0].Counter >= 0) sounds.push_back(GameSound::Capture);
  // Two counters reaching the centre in one step still give one sound.
  for (const Interface::CounterMove& move : report.Moved) {
    if (move.Counter >= 0 && move.To == HomePosition) {
      sounds.push_back(GameSound::Centre);
      break;
    }
  }
  // The end of the game says it all: a colour's finishing is not heard beside it.
  if (report.GameOver) {
    sounds.push_back(GameSound::GameOver);
  } else if (report.Finished != 0) {
    sounds.push_back(GameSound::ColourFinished);
  }
  return sounds;
}

}  // namespace Pegs
