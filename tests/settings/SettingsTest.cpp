/*
 * Checks how the game's options travel between an ini file, the global Settings record and the
 * main window's controls. A test typically writes text to an ini file in its own temporary folder,
 * lets ReadSettings fill Settings and call the window hooks, then lets WriteSettings put the
 * values back into the open TIniFile. That object holds them in memory until Commit, so some tests
 * query the object and others the bytes on disk. Settings is shared by the whole process, so each
 * test starts by clearing it, and loops clear it again where leftovers could pass for a result.
 */
#include "settings/Settings.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// Stands in for the main window: the "Show &Numbers" and winners-list check
// marks and the timer's interval.
struct FakeWindow {
  int ShowNumbersCalls = 0;
  int ToggleCalls = 0;
  bool NumbersChecked = false;
  uint32_t TimerInterval = 0;

  // The lambdas capture this, so the hooks work on the live window and must not outlive it. The
  // toggle flips the global Settings.SmartWinnersInfo itself, as a click would, so calling it
  // twice undoes it.
  WindowSettingHooks Hooks() {
    return {[this] { ++ShowNumbersCalls, NumbersChecked = true; },
            [this](uint32_t interval) { TimerInterval = interval; },
            [this] { ++ToggleCalls, Settings.SmartWinnersInfo = !Settings.SmartWinnersInfo; },
            [this] { return NumbersChecked; },
            [this] { return TimerInterval; }};
  }
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings = {}; }

  std::string IniPath() const { return folder_.filePath("Rovu.ini").toStdString(); }

  // Opening with WriteOnly truncates, so a second call in the same test replaces the earlier text.
  // Without the Text flag the bytes land on disk exactly as given.
  platform::TIniFile FileWith(const std::string& text) const {
    QFile file(QString::fromStdString(IniPath()));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();  // the settings file is read when it is opened
    return platform::TIniFile(IniPath());
  }

  // Reads the disk and not an open TIniFile, so changes that are not yet committed do not show
  // here.
  std::string FileText() const {
    QFile file(QString::fromStdString(IniPath()));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
  }

  QTemporaryDir folder_;
  FakeWindow window_;
};

// The defaults are spelled out as literals instead of being taken from DefaultSettings, so an
// accidental change of a default fails a test. Fields not listed keep the value a new
// SettingsRecord gives them, such as the empty player names.
SettingsRecord ExpectedDefaults() {
  SettingsRecord r;
  for (auto& skill : r.Skills) skill = 1000;
  r.ExtraThrows = 7;
  r.Discard3Sixes = 1;
  r.TimeOutHuman = 10000;
  r.TimeOutComputer = 1500;
  r.PegsOnStart = 0;
  r.ProbOfSix = 20;
  r.TotalPegs = 4;
  r.GameType = 1;
  r.JumpDouble = 0;
  r.IgnoreStars = 0;
  r.AutoComputer = 1;
  r.Playing = 1;
  r.Alert3Sixes = 1;
  r.AutoHuman = 0;
  r.AutoShowAutoDice = 1;
  r.AutoCheckComputer = 1;
  r.AutoCheckHuman = 0;
  r.TipsAtStartup = 1;
  r.CurrentTipPos = 0;
  r.SmartWinnersInfo = 1;
  r.KillForHome = 1;
  r.AnimateMoves = 1;
  r.ShowMoves = 1;
  r.ScaleBoard = 1;
  r.Sounds = 1;
  r.SoundVolume = 50;
  r.SaveHistory = 1;
  return r;
}

TEST_F(SettingsTest, FirstRunWithoutFileUsesDefaultsAndCreatesEveryKeyInOrder) {
  EXPECT_EQ(DefaultSettings(), ExpectedDefaults());

  platform::TIniFile file(IniPath());
  EXPECT_EQ(ReadSettings(file, window_.Hooks()), std::nullopt);
  EXPECT_EQ(Settings, ExpectedDefaults());
  EXPECT_EQ(window_.ShowNumbersCalls, 0);
  // SmartWinnersInfo is 0 in the cleared record and 1 by default, and the change is made by one
  // call of the toggle hook.
  EXPECT_EQ(window_.ToggleCalls, 1);
  EXPECT_EQ(window_.TimerInterval, 500u);

  file.WriteInteger("StartUp", "Mode", 0);  // the new-game dialog writes its section first
  WriteSettings(file, window_.Hooks());
  ASSERT_TRUE(file.Commit().Ok());
  // Sections and keys stand in the order they were first written, which is why StartUp leads.
  // There is no [Players] section because no seat has a name.
  EXPECT_EQ(FileText(),
            "[StartUp]\nMode=0\n\n"
            "[Skills]\nRed=1000\nGreen=1000\nYellow=1000\nBlue=1000\n\n"
            "[Options]\nEnumerate=0\nExtraThrows=7\nDiscard3Sixes=1\nTimeOutHuman=10000\nTimeOutComputer=1500\n"
            "PegsOnStart=0\nProbOfSix=20\nTotalPegs=4\nGameType=1\nJumpDouble=0\nIgnoreStars=0\nAutoInterval=500\n"
            "AutoComputer=1\nPlaying=1\nAlert3Sixes=1\nAutoHuman=0\nAutoShowAutoDice=1\nAutoCheckComputer=1\n"
            "AutoCheckHuman=0\nTipsAtStartup=1\nCurrentTipPos=0\nSmartWinnersInfo=1\nKillForHome=1\nPlayOut=0\nClassicAutomation=0\n\n"
            "[Display]\nAnimateMoves=1\nShowMoves=1\nScaleBoard=1\nWindowWidth=0\nWindowHeight=0\nMaximized=0\n"
            "Sounds=1\nSoundVolume=50\nLook=0\nCounterMarks=0\n\n"
            "[History]\nSaveHistory=1\nShowMoveList=0\n\n"
            "[Expert]\nRed=0\nGreen=0\nYellow=0\nBlue=0\n");
}

TEST_F(SettingsTest, WindowStateGoesThroughTheHooks) {
  // A missing key takes its default: 1 for SmartWinnersInfo in the first row, 500 for AutoInterval
  // in the second. In the third row 7 and 3 both count as plain true, so each hook is called once
  // and the field ends as 1, while 0x64 is read as hexadecimal 100.
  const struct {
    const char* Options;
    int ShowNumbersCalls;
    int ToggleCalls;
    uint8_t SmartWinnersInfo;
    uint32_t Interval;
  } cases[] = {
      {"Enumerate=1\nAutoInterval=1234\n", 1, 1, 1, 1234},
      {"Enumerate=0\nSmartWinnersInfo=0\n", 0, 0, 0, 500},
      {"Enumerate=7\nSmartWinnersInfo=3\nAutoInterval=0x64\n", 1, 1, 1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Options);
    Settings = {};
    // The call counters add up over reads, so without a new window the second row would still show
    // the first row's calls.
    window_ = {};
    ReadSettings(FileWith(std::string("[Options]\n") + c.Options), window_.Hooks());
    EXPECT_EQ(window_.ShowNumbersCalls, c.ShowNumbersCalls);
    EXPECT_EQ(window_.ToggleCalls, c.ToggleCalls);
    EXPECT_EQ(Settings.SmartWinnersInfo, c.SmartWinnersInfo);
    EXPECT_EQ(window_.TimerInterval, c.Interval);
  }
}

TEST_F(SettingsTest, WindowStateIsWrittenFromTheHooks) {
  auto file = FileWith("[Options]\nSmartWinnersInfo=0\n");
  ReadSettings(file, window_.Hooks());
  window_.Hooks().ToggleDumbWinners();  // one click on the winners-list item
  // Set on the window directly and different from what the read left there, so the values found
  // below can only have come through the query hooks.
  window_.NumbersChecked = true;
  window_.TimerInterval = 1230;
  WriteSettings(file, window_.Hooks());

  // Asks the open object, as nothing has been committed. The fallbacks false and 0 differ from the
  // expected values, so a key that was not written would fail.
  EXPECT_TRUE(file.ReadBool("Options", "Enumerate", false));
  EXPECT_EQ(file.ReadInteger("Options", "AutoInterval", 0), 1230);
  EXPECT_TRUE(file.ReadBool("Options", "SmartWinnersInfo", false));
}

TEST_F(SettingsTest, ValuesFromAnEditedFileAreCutToWidthAndClamped) {
  // A number is first cut to the width of its field and then clamped to the field's range.
  // TimeOutHuman=70000 keeps its low 16 bits, 70000 - 65536 = 4464, which is in range and stays.
  // ProbOfSix=500 is not cut to 8 bits, which would leave -12 and clamp to 0, so it ends at the
  // upper limit 60. PegsOnStart is also limited by TotalPegs, even when its line comes first: 3
  // with two pegs becomes 2. Text that is no number gives the default.
  const struct {
    const char* Lines;
    int32_t (*Field)();
    int32_t Expected;
  } cases[] = {
      {"Red=5000", [] { return int32_t{Settings.Skills[0]}; }, 1900},
      {"Blue=-3", [] { return int32_t{Settings.Skills[3]}; }, 0},
      {"ExtraThrows=271", [] { return int32_t{Settings.ExtraThrows}; }, 15},  // 8 bits hold 15
      {"ExtraThrows=200", [] { return int32_t{Settings.ExtraThrows}; }, 0},   // 8 bits hold -56
      {"TimeOutHuman=70000", [] { return int32_t{Settings.TimeOutHuman}; }, 4464},
      {"TimeOutComputer=-1", [] { return int32_t{Settings.TimeOutComputer}; }, 0},
      {"TotalPegs=9", [] { return int32_t{Settings.TotalPegs}; }, 4},
      {"TotalPegs=0", [] { return int32_t{Settings.TotalPegs}; }, 1},
      {"PegsOnStart=-1", [] { return int32_t{Settings.PegsOnStart}; }, 0},
      {"PegsOnStart=3\nTotalPegs=2", [] { return int32_t{Settings.PegsOnStart}; }, 2},
      {"ProbOfSix=500", [] { return int32_t{Settings.ProbOfSix}; }, 60},
      {"ProbOfSix=120", [] { return int32_t{Settings.ProbOfSix}; }, 60},
      {"ProbOfSix=0", [] { return int32_t{Settings.ProbOfSix}; }, 0},  // a die without sixes is the player's choice
      {"GameType=5", [] { return int32_t{Settings.GameType}; }, 2},
      {"GameType=0", [] { return int32_t{Settings.GameType}; }, 1},
      {"IgnoreStars=7", [] { return int32_t{Settings.IgnoreStars}; }, 3},
      {"CurrentTipPos=-5", [] { return Settings.CurrentTipPos; }, 0},
      {"Playing=abc", [] { return int32_t{Settings.Playing}; }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Lines);
    Settings = {};
    // The lines go under both headings, so a row need not say which section its key belongs to.
    // The empty hooks show that reading needs no window.
    ReadSettings(FileWith(std::string("[Skills]\n") + c.Lines + "\n[Options]\n" + c.Lines + "\n"), {});
    EXPECT_EQ(c.Field(), c.Expected);
  }

  // The interval is kept by the window's timer and not in Settings, so its limits, 10 and 30000,
  // are checked through the hook.
  const struct {
    const char* Line;
    uint32_t Interval;
  } intervals[] = {{"AutoInterval=1", 10}, {"AutoInterval=99999", 30000}};
  for (const auto& c : intervals) {
    SCOPED_TRACE(c.Line);
    ReadSettings(FileWith(std::string("[Options]\n") + c.Line + "\n"), window_.Hooks());
    EXPECT_EQ(window_.TimerInterval, c.Interval);
  }
}

TEST_F(SettingsTest, EditedValuesAreWrittenBackPlainly) {
  // The flag 5 is held as 1 and 0x0F as 15, and both are written back in that plain form. A key
  // the program does not know passes through unchanged.
  auto file = FileWith("[Options]\nDiscard3Sixes=5\nExtraThrows=0x0F\nMine=kept\n");
  ReadSettings(file, window_.Hooks());
  WriteSettings(file, window_.Hooks());
  EXPECT_EQ(file.ReadString("Options", "Discard3Sixes", ""), "1");
  EXPECT_EQ(file.ReadString("Options", "ExtraThrows", ""), "15");
  EXPECT_EQ(file.ReadString("Options", "Mine", ""), "kept");
}

TEST_F(SettingsTest, WhatIsWrittenReadsBackTheSame) {
  // Each value set here differs from its default, so a field that is not stored would come back
  // wrong. Each is also within its limits, with PegsOnStart 2 below TotalPegs 3, so clamping
  // cannot alter it. 123456 needs more than 16 bits, and the name holds a space and letters
  // outside ASCII.
  SettingsRecord changed = ExpectedDefaults();
  changed.Skills[2] = 0;
  changed.ExtraThrows = 15;
  changed.Discard3Sixes = 0;
  changed.TimeOutHuman = 0;
  changed.PegsOnStart = 2;
  changed.ProbOfSix = 60;
  changed.TotalPegs = 3;
  changed.GameType = 2;
  changed.JumpDouble = 1;
  changed.IgnoreStars = 3;
  changed.AutoHuman = 1;
  changed.TipsAtStartup = 0;
  changed.CurrentTipPos = 123456;
  changed.KillForHome = 0;
  changed.PlayerNames[1] = "Änne Müller";
  Settings = changed;
  platform::TIniFile file(IniPath());
  WriteSettings(file, window_.Hooks());
  ASSERT_TRUE(file.Commit().Ok());

  // Cleared so that the match can only come from the file, which a new TIniFile reads from disk.
  Settings = {};
  ReadSettings(platform::TIniFile(IniPath()), window_.Hooks());
  EXPECT_EQ(Settings, changed);
}

TEST_F(SettingsTest, SeatNamesAreOneTrimmedLineAndANameTakenAwayIsCleared) {
  // A run of blanks and tabs shrinks to one space, a long name is cut to MaxPlayerName, and
  // control characters and a byte order mark are dropped. The literal is split before Bob because
  // B is a hexadecimal digit and would otherwise join the escape \xbf.
  auto file = FileWith("[Players]\nRed=Ann \t  Lee\nGreen=" + std::string(60, 'x') + "\nBlue=\x01\xef\xbb\xbf" "Bob\x7f\n");
  ReadSettings(file, window_.Hooks());
  EXPECT_EQ(Settings.PlayerNames, (std::array<std::string, 4>{"Ann Lee", std::string(MaxPlayerName, 'x'), "", "Bob"}));
  Settings.PlayerNames[0].clear();
  WriteSettings(file, window_.Hooks());
  // The fallback "gone" would come back if the key were missing, so the empty result shows that
  // the key stays with an empty value.
  EXPECT_EQ(file.ReadString("Players", "Red", "gone"), "");
  EXPECT_EQ(file.ReadString("Players", "Blue", ""), "Bob");
  EXPECT_EQ(file.ReadString("Players", "Yellow", "none"), "none") << "no empty key for a seat never named";
}

TEST_F(SettingsTest, ToolsReadAndWriteWithoutAWindow) {
  auto file = FileWith("[Skills]\nGreen=300\n[Options]\nEnumerate=1\nAutoInterval=1234\nSmartWinnersInfo=1\n");
  ReadSettingsFrom(IniPath());
  EXPECT_EQ(Settings.Skills[1], 300);
  EXPECT_EQ(Settings.SmartWinnersInfo, 1);

  WriteSettings(file, {});  // the window state in the file is left as it was
  EXPECT_TRUE(file.ReadBool("Options", "Enumerate", false));
  EXPECT_EQ(file.ReadInteger("Options", "AutoInterval", 0), 1234);
}

// Nothing reaches the disk before the commit, which writes the whole set at
// once: a failure half-way through leaves the file as it was.
TEST_F(SettingsTest, WritingIsOneRewriteOrNone) {
  // A value is replaced in its place, new keys go to the end of their existing section, ahead of
  // [Other], and new sections follow at the end of the file. Comments and foreign sections stay.
  const std::string old = "[Skills]\nRed=5\n; kept\n[Other]\nZ=1\n";
  auto file = FileWith(old);
  Settings = ExpectedDefaults();
  WriteSettings(file, window_.Hooks());
  EXPECT_EQ(FileText(), old);
  ASSERT_TRUE(file.Commit().Ok());
  EXPECT_EQ(FileText().rfind("[Skills]\nRed=1000\n; kept\nGreen=1000\nYellow=1000\nBlue=1000\n[Other]\nZ=1\n\n[Options]\n", 0), 0u);
}

// Two runs of the game on one file: each writes what it changed onto what
// the other left, whichever ends first. A value this run read in another
// spelling (0x0F) and never changed is no change of its own.
TEST_F(SettingsTest, TwoRunsKeepEachOthersChanges) {
  const std::string start = "[Options]\nExtraThrows=0x0F\n";
  for (bool firstEndsFirst : {true, false}) {
    SCOPED_TRACE(firstEndsFirst);
    FileWith(start);
    std::vector<platform::TIniFile> runs;
    // Writing before MarkBaseline turns 0x0F into 15 in the run's own copy, so the new spelling
    // belongs to the baseline and does not count as a change at Commit.
    for (int i = 0; i < 2; ++i) {
      runs.emplace_back(IniPath());
      ReadSettings(runs.back(), {});
      WriteSettings(runs.back(), {});
      runs.back().MarkBaseline();
    }
    Settings.Skills[0] = 111;  // the first run's change
    WriteSettings(runs[0], {});
    // Both runs share the global Settings, so the first run's change is taken back before the
    // second run writes. Its Red then equals its baseline, and its Commit leaves the 111 alone.
    Settings.Skills[0] = 1000;
    Settings.TotalPegs = 2;  // the second run's
    WriteSettings(runs[1], {});
    {
      auto editor = platform::TIniFile(IniPath());  // and an editor's, meanwhile
      // Both runs still hold 15, equal to their baselines, so neither Commit overwrites this 3.
      editor.WriteInteger("Options", "ExtraThrows", 3);
      ASSERT_TRUE(editor.Commit().Ok());
    }
    ASSERT_TRUE(runs[firstEndsFirst ? 0 : 1].Commit().Ok());
    ASSERT_TRUE(runs[firstEndsFirst ? 1 : 0].Commit().Ok());
    Settings = {};
    ReadSettings(platform::TIniFile(IniPath()), {});
    EXPECT_EQ(Settings.Skills[0], 111);
    EXPECT_EQ(Settings.TotalPegs, 2);
    EXPECT_EQ(Settings.ExtraThrows, 3);
  }
}

// A tool told to read a settings file that is there but is no readable file
// says so instead of playing on with the defaults.
TEST_F(SettingsTest, ToolsRefuseASettingsFileThatCannotBeRead) {
  // A folder with the file's name exists at the path but cannot be read as a file. A path with
  // nothing there is no error and gives the defaults.
  ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.ini"));
  EXPECT_THROW(ReadSettingsFrom(folder_.filePath("folder.ini").toStdString()), platform::Error);
  Settings = {};
  ReadSettingsFrom(folder_.filePath("missing.ini").toStdString());
  EXPECT_EQ(Settings, ExpectedDefaults());
}

// A huge settings file starts the game with what a settings file can hold,
// and the reader hands back the notice for the player.
TEST_F(SettingsTest, AHugeFileIsReadInPartWithANotice) {
  std::string text = "[Skills]\nBlue=300\n";
  // The semicolons form one comment line as long as the size limit, which pushes [Options] beyond
  // it. Blue, ahead of the line, is read as 300, while TotalPegs keeps its default 4 instead of 2.
  text += std::string(platform::TIniFile::MaxFileSize, ';') + "\n[Options]\nTotalPegs=2\n";
  const auto file = FileWith(text);
  const std::optional<std::string> notice = ReadSettings(file, window_.Hooks());
  EXPECT_EQ(Settings.Skills[3], 300);
  EXPECT_EQ(Settings.TotalPegs, 4);
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->find(IniPath()), std::string::npos);
}

// The rules a game is played by are the settings' rule fields, both ways;
// a fresh game's rules are those of the default settings.
TEST_F(SettingsTest, RulesFollowTheSettingsBothWays) {
  EXPECT_EQ(RulesOf(DefaultSettings()), GameRules{});

  SettingsRecord settings = ExpectedDefaults();
  // All nine rules differ from their defaults, so one forgotten by SetRules or RulesOf would break
  // a comparison below.
  GameRules rules;
  rules.GameType = 2;
  rules.ExtraThrows = 9;
  rules.Discard3Sixes = 0;
  rules.JumpDouble = 1;
  rules.IgnoreStars = 3;
  rules.KillForHome = 0;
  rules.ProbOfSix = 45;
  rules.TotalPegs = 3;
  rules.PegsOnStart = 2;
  SetRules(settings, rules);
  EXPECT_EQ(RulesOf(settings), rules);
  // Nothing but the rules changes.
  SettingsRecord expected = ExpectedDefaults();
  expected.GameType = 2;
  expected.ExtraThrows = 9;
  expected.Discard3Sixes = 0;
  expected.JumpDouble = 1;
  expected.IgnoreStars = 3;
  expected.KillForHome = 0;
  expected.ProbOfSix = 45;
  expected.TotalPegs = 3;
  expected.PegsOnStart = 2;
  EXPECT_EQ(settings, expected);
}

}  // namespace
