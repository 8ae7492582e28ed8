// The load and save commands' file work: saving never destroys the old file,
// numbers out of range and refused files are reported, and the rule
// questions and warnings come as message boxes.
#include "WindowGame.h"

#include "files/Fileio.h"
#include "ui/GameFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace windowtest;
using Fileio::Bytes;

// Runs SaveGameFile and LoadGameFile on real files in a temporary folder and checks the result
// from three sides: the returned flag, the message boxes recorded in Scripted, and what is left on
// disk or in the game and Settings. A save test lays out an old file where it needs one, often
// puts a game in progress with MidGame, saves, and then compares bytes and folder entries. A load
// test compares the game and Settings instead. The last argument of both calls chooses rules alone
// (true) or a whole game (false).
class GameFiles : public WindowGame {
 protected:
  // A fatal failure here keeps the test body from running, so no test works with paths in a folder
  // that was never made.
  void SetUp() override {
    WindowGame::SetUp();
    ASSERT_TRUE(dir_.isValid());
  }

  std::string PathOf(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }
  // A file that cannot be opened reads as empty, just like one with no bytes.
  static Bytes Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
  }
  // Returns nothing because ASSERT_TRUE needs a void function; a failure leaves only this helper,
  // and the caller carries on. The stream closes on return, so the bytes can be read at once.
  static void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(file.is_open());
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A rules file with the default rules.
  std::string OldFile(const std::string& name) {
    // The content is rules even under a .rov name, so a game saved over it shows as a change.
    const std::string path = PathOf(name);
    WriteBytes(path, Fileio::EncodeRulesFile(GameRules{}));
    return path;
  }
  // Hidden files count too, so a leftover companion with a dot name would be seen.
  QStringList FolderEntries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

  // Red (human) against Green and Blue (computer), Yellow out; Green to move,
  // counters spread over yard, track, home column and centre, Green has captured.
  void MidGame() {
    // NewGame comes first, since the lines below overwrite what it sets up. The lists run Red,
    // Green, Yellow, Blue: the N in third place is Yellow, and KillCount gives Green 2 and Blue 1.
    NewGame({H, C, N, C});
    GameState& game = form->Game;
    game.CurrentColor = G;
    game.KillCount = {0, 2, 0, 1};
    game.AutoThrow = {1, 0, 0, 1};
    for (uint8_t v : {6, 6, 3, 5}) Dice::Add(game, v);
    PegsAt(R, {5, 5, Pegs::HomeCell(R, 2), Yard});
    PegsAt(G, {Centre, 30, Yard, Yard});
    PegsAt(B, {Yard, Yard, Yard, 47});
  }

 private:
  // Removes the folder and its files when the fixture goes; each test has a fixture of its own, so
  // no file carries over.
  QTemporaryDir dir_;
};

TEST_F(GameFiles, FileThatCannotBeCreatedIsReported) {
  EXPECT_FALSE(SaveGameFile(*form, PathOf("no-such-folder/game.rov"), true));
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{Fileio::WriteDenied + "\nUnable to write to " +
                                                              PathOf("no-such-folder/game.rov") +
                                                              ": No such file or directory."});
  EXPECT_EQ(Scripted.Messages()[0].Caption, "Error");
  EXPECT_EQ(Scripted.Messages()[0].Icon, platform::MsgIcon::Stop);
}

// The new file is written beside the old one first; a name with no room for
// that companion makes the write fail before the old file is touched.
TEST_F(GameFiles, OldFileIsKeptWhenTheNewOneCannotBeWritten) {
  // 250 letters and ".rov" make 254 bytes, just under the 255 that common Linux file systems
  // allow, so the old file itself can be created but a companion with a longer name cannot.
  const std::string old = OldFile(std::string(250, 'g') + ".rov");
  const Bytes before = Contents(old);
  MidGame();

  EXPECT_FALSE(SaveGameFile(*form, old, false));
  EXPECT_EQ(Scripted.MessageTexts(),
            std::vector<std::string>{Fileio::WriteDenied + "\nUnable to write to " + old + ": File name too long."});
  EXPECT_EQ(Contents(old), before);
}

TEST_F(GameFiles, ShortWriteKeepsTheOldFileAndLeavesNoLitter) {
  const std::string old = OldFile("game.rov");
  const Bytes before = Contents(old);
  MidGame();

  // The file-size limit cuts the new file short, like a full disk.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with EFBIG, the "File too large" expected below.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // A saved game takes 58 bytes, so 20 cuts it partway. Only the soft limit drops, which lets the
  // process raise it again afterwards.
  small.rlim_cur = 20;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = SaveGameFile(*form, old, false);
  // The limit holds for the whole process, so it is lifted before any check can fail and report to
  // a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(Scripted.MessageTexts(),
            std::vector<std::string>{Fileio::WriteDenied + "\nUnable to write to " + old + ": File too large."});
  EXPECT_EQ(Contents(old), before);
  EXPECT_EQ(FolderEntries(), QStringList{"game.rov"});
}

// Renaming onto a file needs write permission on the folder, not on the file, so mode 0444 alone
// would not stop a save that replaces by renaming. The refusal has to hold all the same.
TEST_F(GameFiles, AReadOnlySavedGameIsRefusedWithTheWriteMessageAndKept) {
  const std::string old = OldFile("game.rov");
  const Bytes before = Contents(old);
  ASSERT_EQ(chmod(old.c_str(), 0444), 0);
  MidGame();
  EXPECT_FALSE(SaveGameFile(*form, old, false));
  EXPECT_EQ(Scripted.MessageTexts(),
            std::vector<std::string>{Fileio::WriteDenied + "\nUnable to write to " + old + ": Permission denied."});
  EXPECT_EQ(Contents(old), before);
}

TEST_F(GameFiles, SuccessfulSaveReplacesTheOldFileWithTheGame) {
  const std::string old = OldFile("game.rov");
  MidGame();
  EXPECT_TRUE(SaveGameFile(*form, old, false));
  EXPECT_TRUE(Scripted.Messages().empty());
  EXPECT_EQ(Contents(old), Fileio::EncodeGameFile(form->Game));
  // The line above would follow any change in the encoder; the fixed size would not.
  EXPECT_EQ(Contents(old).size(), 58u);
  EXPECT_EQ(FolderEntries(), QStringList{"game.rov"});
}

TEST_F(GameFiles, NumberOutOfRangeIsReportedAndSavedAsItsLowByte) {
  // One byte holds the value, and 300 - 256 = 44 is what lands at offset 13. The report is only a
  // warning: the save still returns true.
  Settings.ProbOfSix = 300;
  EXPECT_TRUE(SaveGameFile(*form, PathOf("odd.rul"), true));
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{Fileio::InvalidNumber});
  EXPECT_EQ(Scripted.Messages()[0].Caption, "Error");
  EXPECT_EQ(Scripted.Messages()[0].Icon, platform::MsgIcon::Stop);
  EXPECT_EQ(Contents(PathOf("odd.rul")).at(13), 44);
}

TEST_F(GameFiles, UnreadableOrRefusedFileIsReportedAndChangesNothing) {
  MidGame();
  const GameState before = form->Game;
  const SettingsRecord settings = Settings;
  Bytes rules = Fileio::EncodeRulesFile(GameRules{});
  rules.push_back(0);  // one byte too many
  WriteBytes(PathOf("long.rul"), rules);
  ASSERT_EQ(mkdir(PathOf("folder.rov").c_str(), 0755), 0);
  // Opening a fifo to read normally waits for a writer, and there is none, so a loader that did so
  // would hang here.
  ASSERT_EQ(mkfifo(PathOf("fifo.rov").c_str(), 0644), 0);
  const struct {
    std::string Name;
    bool RulesOnly;
    std::string Message;
  } cases[] = {
      {"missing.rov", false, "The file " + PathOf("missing.rov") + " does not exist."},
      {"missing.rul", true, "The file " + PathOf("missing.rul") + " does not exist."},
      {"folder.rov", false, PathOf("folder.rov") + " is a folder, not a file."},
      {"fifo.rov", false, Fileio::ReadDenied + "\nUnable to read " + PathOf("fifo.rov") + ": Invalid argument."},
      {"long.rul", true, Fileio::NotCompatible},
      {"long.rul", false, Fileio::NotCompatible},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Messages pile up over the cases, and each case expects exactly one.
    platform::script::ClearShownMessages();
    EXPECT_FALSE(LoadGameFile(*form, PathOf(c.Name), c.RulesOnly));
    EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{c.Message});
    EXPECT_EQ(Scripted.Messages().at(0).Caption, "Error");
    EXPECT_EQ(Scripted.Messages().at(0).Icon, platform::MsgIcon::Stop);
    EXPECT_EQ(form->Game, before);
    EXPECT_EQ(Settings, settings);
  }
}

TEST_F(GameFiles, RuleQuestionsAreYesNoBoxesAndTheLoadedGameIsShown) {
  MidGame();
  const std::string game = PathOf("game.rov");
  ASSERT_TRUE(SaveGameFile(*form, game, false));
  // Changed after the save, so the file and Settings disagree on these two rules and each brings a
  // question.
  Settings.IgnoreStars = 1;
  Settings.ProbOfSix = 40;
  NewGame({H, H, N, N});
  // Used up in order: No goes to the stars question, Yes to the one about the six.
  Scripted.Answers = {platform::TModalResult::No, platform::TModalResult::Yes};

  ASSERT_TRUE(LoadGameFile(*form, game, false));
  EXPECT_EQ(Scripted.MessageTexts(),
            (std::vector<std::string>{Fileio::IgnoreStarsQuestion, Fileio::ProbOfSixQuestion}));
  for (const platform::ShownMessage& shown : Scripted.Messages()) {
    EXPECT_EQ(shown.Caption, "Rule Mismatch");
    EXPECT_EQ(shown.Icon, platform::MsgIcon::Question);
    EXPECT_EQ(shown.Buttons, platform::MsgButtons::YesNo);
  }
  EXPECT_EQ(Settings.IgnoreStars, 1) << "No keeps the rule in force";
  EXPECT_EQ(Settings.ProbOfSix, 20) << "Yes takes the file's";
  EXPECT_EQ(form->Game.Rules, RulesOf(Settings));
  EXPECT_EQ(form->Game.CurrentColor, G);
  EXPECT_EQ(form->PlayerType->Caption(), "(Computer to play)");
}

// The file differs from the running game in both GameType and TotalPegs. Only the aim stays, at 1,
// while TotalPegs becomes 2; the load still counts as a success, and the game takes its rules from
// the resulting Settings.
TEST_F(GameFiles, RulesFileDuringAGameWarnsThatTheAimIsKept) {
  GameRules other;
  other.GameType = 2;
  other.TotalPegs = 2;
  WriteBytes(PathOf("other.rul"), Fileio::EncodeRulesFile(other));
  NewGame({H, C, N, N});

  ASSERT_TRUE(LoadGameFile(*form, PathOf("other.rul"), true));
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{Fileio::GameTypeKept});
  EXPECT_EQ(Scripted.Messages().at(0).Caption, "Warning");
  EXPECT_EQ(Scripted.Messages().at(0).Icon, platform::MsgIcon::Warning);
  EXPECT_EQ(Settings.GameType, 1);
  EXPECT_EQ(Settings.TotalPegs, 2);
  EXPECT_EQ(form->Game.Rules, RulesOf(Settings));
}

}  // namespace
