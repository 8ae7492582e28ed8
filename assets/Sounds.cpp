#include "Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Sounds {

namespace {

constexpr double Pi = std::numbers::pi;

// Samples of a clip `seconds` long, every sample the sum of what is laid on it.
struct Clip {
  explicit Clip(double seconds) : Samples(static_cast<size_t>(seconds * SampleRate), 0.0) {}
  std::vector<double> Samples;

  // A tone gliding from `from` to `to` Hz, struck at `start` and dying away
  // with the time constant `decay`; a few overtones give it a body.
  void Tone(double start, double length, double from, double to, double loudness, double decay,
            double overtones = 0.3) {
    double phase = 0;
    const auto first = static_cast<size_t>(start * SampleRate);
    const auto count = static_cast<size_t>(length * SampleRate);
    for (size_t i = 0; i < count && first + i < Samples.size(); ++i) {
      const double t = static_cast<double>(i) / SampleRate;
      const double frequency = from + (to - from) * t / length;
      phase += 2 * Pi * frequency / SampleRate;
      const double attack = std::min(1.0, t / 0.004);  // no click at the start
      const double release = std::min(1.0, (length - t) / 0.01);
      const double envelope = attack * release * std::exp(-t / decay);
      const double wave = std::sin(phase) + overtones * std::sin(2 * phase) + overtones / 3 * std::sin(3 * phase);
      Samples[first + i] += loudness * envelope * wave;
    }
  }

  // A burst of filtered noise: a die's knock on the table.
  void Knock(double start, double length, double loudness, uint32_t seed) {
    uint32_t state = seed;
    double low = 0;
    const auto first = static_cast<size_t>(start * SampleRate);
    const auto count = static_cast<size_t>(length * SampleRate);
    for (size_t i = 0; i < count && first + i < Samples.size(); ++i) {
      state = state * 1664525u + 1013904223u;  // the same noise in every build
      const double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
      low += 0.35 * (noise - low);
      const double t = static_cast<double>(i) / SampleRate;
      Samples[first + i] += loudness * std::exp(-t / (length / 4)) * low;
    }
  }

  std::vector<int16_t> Pcm() const {
    const double peak = std::max(1e-9, std::abs(*std::max_element(Samples.begin(), Samples.end(), [](double a, double b) {
      return std::abs(a) < std::abs(b);
    })));
    std::vector<int16_t> pcm;
    pcm.reserve(Samples.size());
    // Every clip peaks at the same level; the volume setting does the rest.
    for (const double s : Samples) pcm.push_back(static_cast<int16_t>(std::lround(s / peak * 24000)));
    return pcm;
  }
};

std::vector<int16_t> DieRoll() {
  Clip clip(0.42);
  const std::array<double, 6> knocks = {0.0, 0.07, 0.13, 0.2, 0.28, 0.35};
  for (size_t i = 0; i < knocks.size(); ++i) {
    clip.Knock(knocks[i], 0.05, 1.0 - 0.1 * static_cast<double>(i), 17u + 31u * static_cast<uint32_t>(i));
    clip.Tone(knocks[i], 0.03, 1800 - 120.0 * static_cast<double>(i), 1500, 0.25, 0.01);
  }
  return clip.Pcm();
}

std::vector<int16_t> Step() {
  Clip clip(0.08);
  clip.Tone(0, 0.08, 880, 620, 1.0, 0.018, 0.5);
  return clip.Pcm();
}

std::vector<int16_t> Capture() {
  Clip clip(0.38);
  clip.Knock(0, 0.06, 0.8, 5);
  clip.Tone(0, 0.38, 620, 160, 1.0, 0.16, 0.6);
  return clip.Pcm();
}

std::vector<int16_t> Centre() {
  Clip clip(0.36);
  clip.Tone(0, 0.36, 1046.5, 1046.5, 1.0, 0.12);     // C
  clip.Tone(0.09, 0.27, 1318.5, 1318.5, 0.9, 0.12);  // E
  return clip.Pcm();
}

std::vector<int16_t> ColourFinished() {
  Clip clip(0.6);
  const std::array<double, 3> notes = {523.25, 659.25, 783.99};  // C E G
  for (size_t i = 0; i < notes.size(); ++i) {
    clip.Tone(0.12 * static_cast<double>(i), 0.6 - 0.12 * static_cast<double>(i), notes[i], notes[i], 1.0, 0.2);
  }
  return clip.Pcm();
}

std::vector<int16_t> GameOver() {
  Clip clip(1.1);
  const std::array<double, 4> notes = {392.0, 523.25, 659.25, 1046.5};  // G C E C
  const std::array<double, 4> starts = {0, 0.16, 0.32, 0.5};
  for (size_t i = 0; i < notes.size(); ++i) {
    clip.Tone(starts[i], 1.1 - starts[i], notes[i], notes[i], 1.0, i == 3 ? 0.35 : 0.15, 0.45);
  }
  return clip.Pcm();
}

const std::array<NamedSound, 6> Named = {{
    {"DieRoll", DieRoll},
    {"Step", Step},
    {"Capture", Capture},
    {"Centre", Centre},
    {"ColourFinished", ColourFinished},
    {"GameOver", GameOver},
}};

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::span<const NamedSound> All() { return Named; }

std::string WaveFile(const std::vector<int16_t>& samples) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);                 // the format chunk's size
  PutLittleEndian(out, 1, 2);                  // PCM
  PutLittleEndian(out, 1, 2);                  // mono
  PutLittleEndian(out, SampleRate, 4);
  PutLittleEndian(out, SampleRate * 2, 4);     // bytes a second
  PutLittleEndian(out, 2, 2);                  // bytes a frame
  PutLittleEndian(out, 16, 2);                 // bits a sample
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  for (const int16_t s : samples) PutLittleEndian(out, static_cast<uint16_t>(s), 2);
  return out;
}

}  // namespace Sounds
