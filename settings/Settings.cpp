#include "settings/Settings.h"

#include "board/Colours.h"
#include "board/RuleLimits.h"
#include "platform/Error.h"
#include "platform/Text.h"

#include <QString>

#include <algorithm>
#include <iostream>
#include <limits>
#include <type_traits>

SettingsRecord Settings;

namespace {

// How a key is stored: a field of the record, or window state behind a hook.
enum class Kind { Integer, Truth, Enumerate, AutoInterval, SmartWinners, LastFolder, PlayerName };

struct FieldAccess {
  int32_t (*Get)(const SettingsRecord&) = nullptr;
  void (*Set)(SettingsRecord&, int32_t) = nullptr;  // cuts the value to the field's width
};

template <auto Member>
constexpr FieldAccess Field() {
  return {[](const SettingsRecord& r) -> int32_t { return r.*Member; },
          [](SettingsRecord& r, int32_t v) { r.*Member = static_cast<std::remove_reference_t<decltype(r.*Member)>>(v); }};
}

template <int Colour>
constexpr FieldAccess Skill() {
  return {[](const SettingsRecord& r) -> int32_t { return r.Skills[Colour]; },
          [](SettingsRecord& r, int32_t v) { r.Skills[Colour] = static_cast<int16_t>(v); }};
}

template <int Colour>
constexpr FieldAccess ExpertChosen() {
  return {[](const SettingsRecord& r) -> int32_t { return r.Expert[Colour]; },
          [](SettingsRecord& r, int32_t v) { r.Expert[Colour] = static_cast<uint8_t>(v); }};
}

struct SettingKey {
  const char* Section;
  const char* Name;
  Kind Type;
  FieldAccess Access;
  int32_t Default;
  int32_t Min;
  int32_t Max;
};

constexpr int32_t Unbounded = std::numeric_limits<int32_t>::max();

// Every key of "Skills", "Options", "Display", "Files", "History", "Expert" and "Players", in the order they are read
// and written.
// The ranges are what the dialogs produce; an edited file is clamped to them
// (a die biased past 60 could leave a counter in its home column waiting for
// an exact count that almost never comes, at 120 never).
const SettingKey Keys[] = {
    {"Skills", Colours::Names[0], Kind::Integer, Skill<0>(), 1000, 0, 1900},
    {"Skills", Colours::Names[1], Kind::Integer, Skill<1>(), 1000, 0, 1900},
    {"Skills", Colours::Names[2], Kind::Integer, Skill<2>(), 1000, 0, 1900},
    {"Skills", Colours::Names[3], Kind::Integer, Skill<3>(), 1000, 0, 1900},
    {"Options", "Enumerate", Kind::Enumerate, {}, 0, 0, 1},
    {"Options", "ExtraThrows", Kind::Integer, Field<&SettingsRecord::ExtraThrows>(), RuleLimits::ExtraThrows.Default,
     RuleLimits::ExtraThrows.Min, RuleLimits::ExtraThrows.Max},
    {"Options", "Discard3Sixes", Kind::Truth, Field<&SettingsRecord::Discard3Sixes>(), 1, 0, 1},
    {"Options", "TimeOutHuman", Kind::Integer, Field<&SettingsRecord::TimeOutHuman>(), 10000, 0, 30000},
    {"Options", "TimeOutComputer", Kind::Integer, Field<&SettingsRecord::TimeOutComputer>(), 1500, 0, 30000},
    {"Options", "PegsOnStart", Kind::Integer, Field<&SettingsRecord::PegsOnStart>(), RuleLimits::PegsOnStart.Default,
     RuleLimits::PegsOnStart.Min, RuleLimits::PegsOnStart.Max},  // and <= TotalPegs
    {"Options", "ProbOfSix", Kind::Integer, Field<&SettingsRecord::ProbOfSix>(), RuleLimits::ProbOfSix.Default,
     RuleLimits::ProbOfSix.Min, RuleLimits::ProbOfSix.Max},
    {"Options", "TotalPegs", Kind::Integer, Field<&SettingsRecord::TotalPegs>(), RuleLimits::TotalPegs.Default,
     RuleLimits::TotalPegs.Min, RuleLimits::TotalPegs.Max},
    {"Options", "GameType", Kind::Integer, Field<&SettingsRecord::GameType>(), RuleLimits::GameType.Default,
     RuleLimits::GameType.Min, RuleLimits::GameType.Max},
    {"Options", "JumpDouble", Kind::Truth, Field<&SettingsRecord::JumpDouble>(), 0, 0, 1},
    {"Options", "IgnoreStars", Kind::Integer, Field<&SettingsRecord::IgnoreStars>(), RuleLimits::IgnoreStars.Default,
     RuleLimits::IgnoreStars.Min, RuleLimits::IgnoreStars.Max},
    {"Options", "AutoInterval", Kind::AutoInterval, {}, 500, 10, 30000},
    {"Options", "AutoComputer", Kind::Truth, Field<&SettingsRecord::AutoComputer>(), 1, 0, 1},
    {"Options", "Playing", Kind::Truth, Field<&SettingsRecord::Playing>(), 1, 0, 1},
    {"Options", "Alert3Sixes", Kind::Truth, Field<&SettingsRecord::Alert3Sixes>(), 1, 0, 1},
    {"Options", "AutoHuman", Kind::Truth, Field<&SettingsRecord::AutoHuman>(), 0, 0, 1},
    {"Options", "AutoShowAutoDice", Kind::Truth, Field<&SettingsRecord::AutoShowAutoDice>(), 1, 0, 1},
    {"Options", "AutoCheckComputer", Kind::Truth, Field<&SettingsRecord::AutoCheckComputer>(), 1, 0, 1},
    {"Options", "AutoCheckHuman", Kind::Truth, Field<&SettingsRecord::AutoCheckHuman>(), 0, 0, 1},
    {"Options", "TipsAtStartup", Kind::Truth, Field<&SettingsRecord::TipsAtStartup>(), 1, 0, 1},
    {"Options", "CurrentTipPos", Kind::Integer, Field<&SettingsRecord::CurrentTipPos>(), 0, 0, Unbounded},
    {"Options", "SmartWinnersInfo", Kind::SmartWinners, Field<&SettingsRecord::SmartWinnersInfo>(), 1, 0, 1},
    {"Options", "KillForHome", Kind::Truth, Field<&SettingsRecord::KillForHome>(), 1, 0, 1},
    {"Options", "PlayOut", Kind::Truth, Field<&SettingsRecord::PlayOut>(), 0, 0, 1},
    {"Options", "ClassicAutomation", Kind::Truth, Field<&SettingsRecord::ClassicAutomation>(), 0, 0, 1},
    {"Display", "AnimateMoves", Kind::Truth, Field<&SettingsRecord::AnimateMoves>(), 1, 0, 1},
    {"Display", "ShowMoves", Kind::Truth, Field<&SettingsRecord::ShowMoves>(), 1, 0, 1},
    {"Display", "ScaleBoard", Kind::Truth, Field<&SettingsRecord::ScaleBoard>(), 1, 0, 1},
    {"Display", "WindowWidth", Kind::Integer, Field<&SettingsRecord::WindowWidth>(), 0, 0, MaxWindowWidth},
    {"Display", "WindowHeight", Kind::Integer, Field<&SettingsRecord::WindowHeight>(), 0, 0, MaxWindowHeight},
    {"Display", "Maximized", Kind::Truth, Field<&SettingsRecord::Maximized>(), 0, 0, 1},
    {"Display", "Sounds", Kind::Truth, Field<&SettingsRecord::Sounds>(), 1, 0, 1},
    {"Display", "SoundVolume", Kind::Integer, Field<&SettingsRecord::SoundVolume>(), 50, 0, 100},
    {"Display", "Look", Kind::Integer, Field<&SettingsRecord::Look>(), 0, 0, 1},
    {"Display", "CounterMarks", Kind::Integer, Field<&SettingsRecord::CounterMarks>(), 0, 0, 2},
    {"Files", "LastFolder", Kind::LastFolder, {}, 0, 0, 0},
    {"History", "SaveHistory", Kind::Truth, Field<&SettingsRecord::SaveHistory>(), 1, 0, 1},
    {"History", "ShowMoveList", Kind::Truth, Field<&SettingsRecord::ShowMoveList>(), 0, 0, 1},
    {"Expert", "Red", Kind::Truth, ExpertChosen<0>(), 0, 0, 1},
    {"Expert", "Green", Kind::Truth, ExpertChosen<1>(), 0, 0, 1},
    {"Expert", "Yellow", Kind::Truth, ExpertChosen<2>(), 0, 0, 1},
    {"Expert", "Blue", Kind::Truth, ExpertChosen<3>(), 0, 0, 1},
    {"Players", Colours::Names[0], Kind::PlayerName, {}, 0, 0, 0},
    {"Players", Colours::Names[1], Kind::PlayerName, {}, 1, 0, 0},
    {"Players", Colours::Names[2], Kind::PlayerName, {}, 2, 0, 0},
    {"Players", Colours::Names[3], Kind::PlayerName, {}, 3, 0, 0},
};

// Cut to the field's width first, as the record would store it, then clamp:
// an edited file must not hand the game a value its tables have no room for.
void StoreClamped(SettingsRecord& record, const SettingKey& key, int32_t value) {
  key.Access.Set(record, value);
  key.Access.Set(record, std::clamp(key.Access.Get(record), key.Min, key.Max));
}

void ReadKey(const platform::TIniFile& file, const SettingKey& key, const WindowSettingHooks& hooks) {
  switch (key.Type) {
    case Kind::Integer:
      StoreClamped(Settings, key, file.ReadInteger(key.Section, key.Name, key.Default));
      break;
    case Kind::Truth:
      key.Access.Set(Settings, file.ReadBool(key.Section, key.Name, key.Default != 0));
      break;
    case Kind::Enumerate:
      if (file.ReadBool(key.Section, key.Name, key.Default != 0) && hooks.ShowNumbers) hooks.ShowNumbers();
      break;
    case Kind::AutoInterval: {
      const int32_t interval = std::clamp(file.ReadInteger(key.Section, key.Name, key.Default), key.Min, key.Max);
      if (hooks.SetInterval) hooks.SetInterval(static_cast<uint32_t>(interval));
      break;
    }
    case Kind::SmartWinners:
      // The field starts false; the winners-list command turns it on and
      // clears its menu check mark in one go. Without a window, set it here.
      key.Access.Set(Settings, 0);
      if (file.ReadBool(key.Section, key.Name, key.Default != 0)) {
        if (hooks.ToggleDumbWinners) hooks.ToggleDumbWinners();
        else key.Access.Set(Settings, 1);
      }
      break;
    case Kind::LastFolder:
      Settings.LastFolder = file.ReadString(key.Section, key.Name, "");
      break;
    case Kind::PlayerName:  // Default holds the seat's colour
      Settings.PlayerNames[static_cast<size_t>(key.Default)] = PlayerName(file.ReadString(key.Section, key.Name, ""));
      break;
  }
}

// Window state without a window (a tool) writes back what the file holds,
// so the key is present and unchanged.
void WriteKey(platform::TIniFile& file, const SettingKey& key, const WindowSettingHooks& hooks) {
  switch (key.Type) {
    case Kind::Integer:
      file.WriteInteger(key.Section, key.Name, key.Access.Get(Settings));
      break;
    case Kind::Truth:
    case Kind::SmartWinners:
      file.WriteBool(key.Section, key.Name, key.Access.Get(Settings) != 0);
      break;
    case Kind::Enumerate: {
      const bool shown = hooks.NumbersShown ? hooks.NumbersShown() : file.ReadBool(key.Section, key.Name, false);
      file.WriteBool(key.Section, key.Name, shown);
      break;
    }
    case Kind::AutoInterval: {
      const uint32_t interval = hooks.Interval ? hooks.Interval()
                                               : static_cast<uint32_t>(file.ReadInteger(key.Section, key.Name, key.Default));
      file.WriteInteger(key.Section, key.Name, static_cast<int32_t>(interval));
      break;
    }
    case Kind::LastFolder:
      // Only once a dialog has left one: a settings file without it gains no empty key.
      if (!Settings.LastFolder.empty()) file.WriteString(key.Section, key.Name, Settings.LastFolder);
      break;
    case Kind::PlayerName: {
      // A name taken away is cleared in the file; a file without names gains no empty keys.
      const std::string& name = Settings.PlayerNames[static_cast<size_t>(key.Default)];
      if (!name.empty() || !file.ReadString(key.Section, key.Name, "").empty()) file.WriteString(key.Section, key.Name, name);
      break;
    }
  }
}

std::string TruncatedNotice(const platform::TIniFile& file) {
  return platform::Fill(platform::Tr("Settings",
                                     "The settings file %1 is larger than 1 MB. Only its first 1 MB is read, "
                                     "and the file is left as it is: the settings of this run are not saved."),
                        {file.FileName()});
}

void ReadKeys(const platform::TIniFile& file, const WindowSettingHooks& hooks) {
  for (const auto& key : Keys) ReadKey(file, key, hooks);
  // Counters ready on the start square cannot outnumber the colour's counters.
  Settings.PegsOnStart = std::min(Settings.PegsOnStart, Settings.TotalPegs);
}

}  // namespace

SettingsRecord DefaultSettings() {
  SettingsRecord record;
  for (const auto& key : Keys) {
    if (key.Access.Set) key.Access.Set(record, key.Default);
  }
  return record;
}

std::optional<std::string> ReadSettings(const platform::TIniFile& file, const WindowSettingHooks& hooks) {
  ReadKeys(file, hooks);
  if (file.Truncated()) return TruncatedNotice(file);
  return std::nullopt;
}

void WriteSettings(platform::TIniFile& file, const WindowSettingHooks& hooks) {
  for (const auto& key : Keys) WriteKey(file, key, hooks);
}

std::string PlayerName(std::string_view typed) {
  QString name = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
  // Control characters, and the byte-order mark a settings reader takes away from the front of a value.
  name.removeIf([](QChar c) { return (c.category() == QChar::Other_Control && !c.isSpace()) || c == QChar::ByteOrderMark; });
  name = name.simplified();
  if (name.size() > MaxPlayerName) name = name.left(MaxPlayerName).trimmed();
  return name.toStdString();
}

void ReadSettingsFrom(const std::string& iniFileName) {
  const platform::TIniFile file(iniFileName);
  // Defaults are for a file that is not there, not for one that cannot be read.
  if (!file.Usable())
    throw platform::Error(platform::Fill(platform::Tr("Settings", "Cannot read settings file %1"), {iniFileName}));
  // A tool has no message box to wait on.
  if (file.Truncated()) std::cerr << TruncatedNotice(file) << '\n';
  ReadKeys(file, {});
}
