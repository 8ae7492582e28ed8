// The game's sounds, made by our own code like the pictures: short mono
// clips synthesised from tones and noise, written as WAV files at build time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Sounds {

constexpr int SampleRate = 22050;

struct NamedSound {
  const char* Name;                   // the file's name without ".wav"
  std::vector<int16_t> (*Make)();     // mono samples at SampleRate
};

// Every sound the game plays, by the names the window asks for.
std::span<const NamedSound> All();

// A 16-bit mono PCM WAV file of the samples.
std::string WaveFile(const std::vector<int16_t>& samples);

}  // namespace Sounds
