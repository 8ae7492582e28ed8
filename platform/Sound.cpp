#include "platform/Sound.h"

#include "platform/ProgramFolder.h"

#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>

namespace platform {

namespace {

bool soundsOn = true;
double volume = 0.5;
bool recording = false;
std::vector<std::string> recorded;
// Each sound loaded once, on the first time it plays. The effects die with
// the program: there is no application left to tell when it ends.
std::map<std::string, QSoundEffect*>& Effects() {
  static auto* effects = new std::map<std::string, QSoundEffect*>;
  return *effects;
}

}  // namespace

void PlaySound(const std::string& name) {
  if (!soundsOn) return;
  if (recording) {
    recorded.push_back(name);
    return;
  }
  QSoundEffect*& effect = Effects()[name];
  if (effect == nullptr) {
    effect = new QSoundEffect();
    effect->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(DataFolder() + "Sounds/" + name + ".wav")));
  }
  effect->setVolume(static_cast<float>(volume));
  // Asynchronous: a missing device or file leaves the effect in its error
  // state, and the game goes on as if it had been heard.
  effect->play();
}

void SetSounds(bool on, int level) {
  soundsOn = on;
  volume = std::clamp(level, 0, 100) / 100.0;
}

namespace script {

void RecordSounds() {
  recording = true;
  recorded.clear();
}

const std::vector<std::string>& PlayedSounds() { return recorded; }

void ClearSounds() { recorded.clear(); }

void PlaySoundsAloud() { recording = false; }

}  // namespace script

}  // namespace platform
