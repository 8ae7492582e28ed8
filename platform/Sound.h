// Sounds through one seam: the game names a sound, Qt Multimedia plays it
// from the Sounds folder without waiting. With no sound device a sound is
// simply not heard: nothing blocks and nothing is shown. Tests record the
// names instead of playing them.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts the sound "Sounds/<name>.wav" of the data folder and returns at
// once; nothing while sounds are off.
void PlaySound(const std::string& name);
// On or off, and the volume (0..100) the next sounds play at.
void SetSounds(bool on, int volume);

namespace script {
// From now on sounds are recorded, not played (and recorded only while on).
void RecordSounds();
// The names recorded since RecordSounds or the last ClearSounds.
const std::vector<std::string>& PlayedSounds();
void ClearSounds();
// Sounds are played again, as by a running program.
void PlaySoundsAloud();
}  // namespace script

}  // namespace platform
