// Feeds arbitrary text to the settings reader as "Rovu.ini", from memory:
// every setting must come out inside the range the game can use, and only a
// file past the size a settings file can have is read in part. (Writing
// back has a fuzzer of its own, SettingsWriteFuzz.)
#include "FuzzSupport.h"

#include "platform/IniFile.h"
#include "settings/Settings.h"

#include <string_view>

namespace {

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
bool IsFlag(uint8_t value) { return value <= 1; }

void CheckRanges(const SettingsRecord& s) {
  for (int16_t skill : s.Skills) fuzz::Require(Within(skill, 0, 1900));
  fuzz::Require(Within(s.ExtraThrows, 0, 15) && Within(s.TimeOutHuman, 0, 30000) && Within(s.TimeOutComputer, 0, 30000));
  fuzz::Require(Within(s.TotalPegs, 1, 4) && Within(s.PegsOnStart, 0, s.TotalPegs) && Within(s.ProbOfSix, 0, 60));
  fuzz::Require(Within(s.GameType, 1, 2) && Within(s.IgnoreStars, 0, 3) && s.CurrentTipPos >= 0);
  for (uint8_t flag : {s.Discard3Sixes, s.JumpDouble, s.AutoComputer, s.Playing, s.Alert3Sixes, s.AutoHuman,
                       s.AutoShowAutoDice, s.AutoCheckComputer, s.AutoCheckHuman, s.TipsAtStartup,
                       s.SmartWinnersInfo, s.KillForHome}) {
    fuzz::Require(IsFlag(flag));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Settings = {};
  const platform::TIniFile file = platform::TIniFile::FromText({reinterpret_cast<const char*>(data), size});
  const bool notice = ReadSettings(file, {}).has_value();
  fuzz::Require(notice == (size > platform::TIniFile::MaxFileSize));
  CheckRanges(Settings);
  (void)file.ReadString("StartUp", "SingleState", "");
  return 0;
}
