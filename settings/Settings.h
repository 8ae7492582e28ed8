// The player's persistent choices, one record for the whole program, filled
// from "Rovu.ini" at start-up and written back at program end. No window
// here: what the player must be told is handed back to the caller.
#pragma once

#include "board/GameState.h"
#include "platform/IniFile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct SettingsRecord {
  // Section "Skills": the computer's tolerance per colour (0 plays a best move).
  int16_t Skills[4] = {};

  // Section "Options".
  int8_t ExtraThrows = 0;  // bit set: 1 six, 2 capture, 4 reaching home, 8 no move possible
  uint8_t Discard3Sixes = 0;
  int16_t TimeOutHuman = 0;     // ms, 0 = the die stops only on input
  int16_t TimeOutComputer = 0;  // ms
  int16_t PegsOnStart = 0;
  int16_t ProbOfSix = 0;  // chance of a six in 1/120ths; 20 is a fair die
  int16_t TotalPegs = 0;
  int8_t GameType = 0;  // 1 normal, 2 elimination
  uint8_t JumpDouble = 0;
  int8_t IgnoreStars = 0;  // bit 0 white stars, bit 1 base stars are ordinary squares
  uint8_t AutoComputer = 0;
  uint8_t Playing = 0;
  uint8_t Alert3Sixes = 0;
  uint8_t AutoHuman = 0;
  uint8_t AutoShowAutoDice = 0;
  uint8_t AutoCheckComputer = 0;
  uint8_t AutoCheckHuman = 0;
  uint8_t TipsAtStartup = 0;
  int32_t CurrentTipPos = 0;
  uint8_t SmartWinnersInfo = 0;
  uint8_t KillForHome = 0;
  // The last colour or side in play plays on to the centre, rather than the
  // game ending once its place is certain.
  uint8_t PlayOut = 0;
  // The automation as it first was: only the player's steps arm it, opening a
  // menu stops it, and the toggle shows whether it runs.
  uint8_t ClassicAutomation = 0;

  // Section "Display": how the window shows play; the rules never read it.
  uint8_t AnimateMoves = 0;  // counters travel their path square by square
  uint8_t ShowMoves = 0;     // a framed square's reachable squares and the suggested move are marked
  uint8_t ScaleBoard = 0;    // the board grows and shrinks with the window
  // The window's size (0: as designed) and maximised state as last left.
  int16_t WindowWidth = 0;
  int16_t WindowHeight = 0;
  uint8_t Maximized = 0;
  uint8_t Sounds = 0;        // the die, the moves, captures and the end are heard
  int16_t SoundVolume = 0;   // 0..100
  int8_t Look = 0;           // 0 the usual look, 1 high contrast
  int8_t CounterMarks = 0;   // 0 as the look has them, 1 shapes, 2 letters

  // Section "Files": the folder the file dialogs last left (bytes, as the
  // file system names it; empty: the current folder).
  std::string LastFolder;
  // Section "History": what the game keeps of how it was played.
  uint8_t SaveHistory = 0;   // a saved game carries its history after the plain layout
  uint8_t ShowMoveList = 0;  // the move list beside the board

  // Section "Expert": the colour plays as the Expert, beyond its Skills.
  uint8_t Expert[4] = {};

  // Section "Players": the names given to the people's seats, by colour
  // (UTF-8; empty: the seat's default name), each as PlayerName keeps it.
  std::array<std::string, 4> PlayerNames;

  bool operator==(const SettingsRecord&) const = default;
};

extern SettingsRecord Settings;

// The largest window a screen shows (an 8K screen): a stored size is never more.
constexpr int MaxWindowWidth = 7680;
constexpr int MaxWindowHeight = 4320;

// The defaults of every setting, as a fresh program without a settings file
// would have them.
SettingsRecord DefaultSettings();

// Window state stored in the same file: the check mark of "Show &Numbers",
// the timer's interval and the check mark of the winners-list item. Reading
// hands them to these hooks; writing asks them. Without a window (tools,
// tests) a hook may be left empty: reading then sets SmartWinnersInfo itself,
// and writing keeps what the file holds for "Enumerate" and "AutoInterval".
struct WindowSettingHooks {
  std::function<void()> ShowNumbers;          // "Enumerate" read as true
  std::function<void(uint32_t)> SetInterval;  // "AutoInterval"
  std::function<void()> ToggleDumbWinners;    // "SmartWinnersInfo" read as true
  std::function<bool()> NumbersShown;
  std::function<uint32_t()> Interval;
};

// Reads "Skills", "Options", "Display", "Files", "History", "Expert" then "Players" in the order of the file; values out of the
// game's ranges are clamped so they can never reach the rules.
// A file longer than a settings file can be was read only in part: the
// notice that says so is returned, for the caller to show.
std::optional<std::string> ReadSettings(const platform::TIniFile& file, const WindowSettingHooks& hooks);
// Puts every key of "Skills", "Options", "Display", "Files", "History", "Expert" then "Players" into the file object, in
// the same order; they reach the disk with the object's Commit.
void WriteSettings(platform::TIniFile& file, const WindowSettingHooks& hooks);

// For tools: fills Settings from the "Skills" and "Options" of the given
// file, with no window to take "Enumerate" and "AutoInterval". A missing file
// gives the defaults; one that is there but cannot be read (a folder, a FIFO,
// no permission) raises platform::Error; one read only in part is noted on
// standard error.
void ReadSettingsFrom(const std::string& iniFileName);

// A name as a seat keeps it: one line of printable text, its spaces
// trimmed, at most MaxPlayerName characters.
constexpr int MaxPlayerName = 40;
std::string PlayerName(std::string_view typed);

// The rules in force for a game from the settings, and back.
GameRules RulesOf(const SettingsRecord& settings);
void SetRules(SettingsRecord& settings, const GameRules& rules);
