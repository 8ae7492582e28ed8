// The two byte layouts, the round trip of a game, and saving that never
// destroys the old file.
#include "FileFixture.h"

#include <QDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace filetest {
namespace {

using Fileio::Bytes;

Bytes Signed(std::initializer_list<uint8_t> rest) {
  Bytes bytes(Fileio::Signature.begin(), Fileio::Signature.end());
  bytes.insert(bytes.end(), rest);
  return bytes;
}

class FileFormat : public FileTest {};

TEST_F(FileFormat, RulesFileWithTheDefaultsHoldsTheRulesAfterTheSignature) {
  Fileio::SaveGameFile(PathOf("default.rul"), true);

  EXPECT_EQ(Contents(PathOf("default.rul")), Signed({0x01, 0x07, 0x01, 0x00, 0x00, 0x01, 0x14, 0x00, 0x04}));
  EXPECT_TRUE(script_.Messages().empty());
}

TEST_F(FileFormat, SavedGameLayout) {
  MidGame();
  Pegs::SetTeam(0, 2);
  Interface::WinnerCount = 1;
  Interface::Winners = {3, 0, -1, 0x0102};  // beyond WinnerCount: stored as the array holds them
  Interface::AutoThrow = {1, 0, 1, 1};
  Hand({4, 1, 2}, true);
  Fileio::SaveGameFile(PathOf("game.rov"), false);
  const Bytes bytes = Contents(PathOf("game.rov"));

  ASSERT_EQ(bytes.size(), 57u);
  const Bytes head(bytes.begin(), bytes.begin() + 31);
  EXPECT_EQ(head, Signed({1, 7, 1, 0, 0, 1, 20,            // rules
                          0, 2,                            // double mode, Red's partner
                          1, 2, 0, 2,                      // player types
                          1, 3, 1,                         // to move, places, taken
                          3, 0, 0, 0, 0xFF, 0xFF, 2, 1})); // winners, little-endian
  const Bytes red(bytes.begin() + 31, bytes.begin() + 36);
  EXPECT_EQ(red, (Bytes{5, 5, 54, 72, 0}));
  const Bytes yellow(bytes.begin() + 41, bytes.begin() + 46);
  EXPECT_EQ(yellow, (Bytes{255, 255, 255, 255, 0})) << "counters off the board";
  EXPECT_EQ(bytes[50], 1) << "Blue's kill count";
  EXPECT_EQ(bytes[51], 11) << "Red, Yellow and Blue thrown automatically";
  const Bytes tail(bytes.begin() + 52, bytes.end());
  EXPECT_EQ(tail, (Bytes{3, 4, 1, 2, 1}));
  EXPECT_TRUE(script_.Messages().empty());
}

TEST_F(FileFormat, SavedGameIsFiftyFourBytesPlusOnePerThrowInHand) {
  MidGame();
  Dice::ThrowsInHand->Clear();
  Fileio::SaveGameFile(PathOf("empty.rov"), false);
  EXPECT_EQ(Contents(PathOf("empty.rov")).size(), 54u);
}

struct RoundTrip {
  const char* Name;
  std::vector<uint8_t> Hand;
  bool ThrowDue;
};

class GameRoundTrip : public FileTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(GameRoundTrip, LoadingRestoresTheSavedGame) {
  MidGame();
  Pegs::SetTeam(1, 3);
  Dice::ThrowsInHand->Clear();
  Settings.Discard3Sixes = 0;  // the hand as play left it, sixes kept
  for (uint8_t v : GetParam().Hand) Dice::ThrowsInHand->Add(v);
  Settings.Discard3Sixes = 1;
  if (GetParam().ThrowDue) {
    Dice::GrantThrow();
  } else {
    Dice::CancelThrows();
  }
  const GameState saved = GameState::Now();
  Fileio::SaveGameFile(PathOf("game.rov"), false);

  // Another game in between, which the load replaces without asking.
  Pegs::PlayerTypes = {Pegs::Computer, Pegs::Computer, Pegs::Computer, Pegs::Computer};
  Pegs::ClearTeam();
  Interface::SetupGame(false);
  Moves::KillCount = {3, 3, 3, 3};
  Hand({2}, true);

  ASSERT_TRUE(Fileio::LoadGameFile(PathOf("game.rov"), false));
  EXPECT_EQ(GameState::Now(), saved);
  EXPECT_TRUE(script_.Messages().empty()) << script_.Messages().front().Text;
  EXPECT_EQ(Dice::ThrowsInHand->Selected, saved.Hand.empty() ? -1 : 0);
  EXPECT_EQ(Interface::PlayerTypeLabel->Caption(), "(Computer to play)");
}

INSTANTIATE_TEST_SUITE_P(
    Hands, GameRoundTrip,
    testing::Values(RoundTrip{"FourThrowsNoneDue", {6, 6, 3, 5}, false},
                    RoundTrip{"FourThrowsBonusDue", {6, 6, 3, 5}, true},
                    RoundTrip{"TwoThrowsNoneDue", {2, 4}, false},
                    RoundTrip{"EmptyHandThrowDue", {}, true},
                    // Left after a bonus throw; the three-sixes rule has passed them already.
                    RoundTrip{"ThreeSixesKept", {6, 6, 6}, false},
                    RoundTrip{"FullHand", {6, 6, 5, 6, 6, 4, 6, 6, 3, 6, 6, 2, 6, 6, 1, 6, 6, 5}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileFormat, HeldSixesDoNotCountTowardsThreeAfterLoading) {
  MidGame();
  Hand({6, 6}, false);
  Fileio::SaveGameFile(PathOf("game.rov"), false);
  ASSERT_TRUE(Fileio::LoadGameFile(PathOf("game.rov"), false));

  Dice::GrantThrow();  // a capture's bonus throw
  Dice::ThrowsInHand->Add(6);
  EXPECT_EQ(GameState::Now().Hand, (std::vector<uint8_t>{6, 6, 6}));
}

TEST_F(FileFormat, KillCountPastOneByteKeepsTheCapture) {
  MidGame();
  Moves::KillCount = {256, 0, 300, 255};
  Fileio::SaveGameFile(PathOf("game.rov"), false);
  EXPECT_TRUE(script_.Messages().empty());

  ASSERT_TRUE(Fileio::LoadGameFile(PathOf("game.rov"), false));
  EXPECT_EQ(Moves::KillCount, (std::array<int16_t, 4>{255, 0, 255, 255}));
}

TEST_F(FileFormat, SaveNumberWarnsOutsideOneByteAndStoresTheLowBits) {
  Bytes out;
  for (int16_t value : {0, 255, 256, -1, 300}) Fileio::SaveNumber(value, out);

  EXPECT_EQ(out, (Bytes{0, 255, 0, 255, 44}));
  ASSERT_EQ(script_.Messages().size(), 3u);
  EXPECT_EQ(script_.Messages()[0].Text, Fileio::InvalidNumber);
  EXPECT_EQ(script_.Messages()[0].Caption, "Error");
  EXPECT_EQ(script_.Messages()[0].Icon, platform::MsgIcon::Stop);
}

TEST_F(FileFormat, UnreadableFileIsReportedAndChangesNothing) {
  MidGame();
  const GameState before = GameState::Now();

  EXPECT_FALSE(Fileio::LoadGameFile(PathOf("missing.rov"), false));
  EXPECT_EQ(script_.MessageTexts(), std::vector<std::string>{Fileio::ReadDenied});
  EXPECT_EQ(GameState::Now(), before);
}

// Names that are no file the game could have written: reported at once, not
// waited on or read to their end.
TEST_F(FileFormat, NamesThatAreNoSavedGameAreRefusedAtOnce) {
  MidGame();
  const GameState before = GameState::Now();
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.rov"));
  ASSERT_EQ(mkfifo(PathOf("fifo.rov").c_str(), 0600), 0);
  ASSERT_EQ(symlink(PathOf("gone.rov").c_str(), PathOf("dangling.rov").c_str()), 0);
  {
    QFile huge(QString::fromStdString(PathOf("huge.rov")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(reinterpret_cast<const char*>(Fileio::EncodeGameFile(false).data()), 54);
    ASSERT_TRUE(huge.resize(qint64{1} << 32));  // sparse: 4 GB of zeros after a good start
  }
  const struct {
    std::string Path;
    std::string Message;
  } cases[] = {
      {PathOf("folder.rov"), Fileio::ReadDenied},  {PathOf("fifo.rov"), Fileio::ReadDenied},
      {"/dev/zero", Fileio::ReadDenied},           {PathOf("dangling.rov"), Fileio::ReadDenied},
      {PathOf(std::string(5000, 'n').c_str()), Fileio::ReadDenied}, {PathOf("huge.rov"), Fileio::NotCompatible},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.substr(0, 80));
    const size_t shown = script_.Messages().size();
    EXPECT_FALSE(Fileio::LoadGameFile(c.Path, false));
    ASSERT_EQ(script_.Messages().size(), shown + 1);
    EXPECT_EQ(script_.Messages().back().Text, c.Message);
    EXPECT_EQ(GameState::Now(), before);
  }
}

// A name is the bytes the file system holds, UTF-8 or not.
TEST_F(FileFormat, ANameThatIsNotUtf8Loads) {
  MidGame();
  const GameState saved = GameState::Now();
  const std::string path = dir_.path().toStdString() + "/partie-\xE9t\xE9.rov";  // Latin-1 bytes
  WriteBytes(path, Fileio::EncodeGameFile(false));
  Place(1, 1, 31);

  EXPECT_TRUE(Fileio::LoadGameFile(path, false));
  EXPECT_EQ(GameState::Now(), saved);
  unlink(path.c_str());  // a name Qt cannot spell is not removed with the folder
}

class SaveFailure : public FileTest {
 protected:
  std::string OldFile(const std::string& name) {
    const std::string path = PathOf(name.c_str());
    WriteBytes(path, Signed({1, 7, 1, 0, 0, 1, 20, 0, 4}));
    return path;
  }
  QStringList FolderEntries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(SaveFailure, FileThatCannotBeCreatedIsReported) {
  Fileio::SaveGameFile(PathOf("no-such-folder/game.rov"), true);
  EXPECT_EQ(script_.MessageTexts(), std::vector<std::string>{Fileio::WriteDenied});
}

// The new file is written beside the old one first; a name with no room for
// that companion makes the write fail before the old file is touched.
TEST_F(SaveFailure, OldFileIsKeptWhenTheNewOneCannotBeWritten) {
  const std::string old = OldFile(std::string(250, 'g') + ".rov");
  const Bytes before = Contents(old);
  MidGame();

  Fileio::SaveGameFile(old, false);
  EXPECT_EQ(script_.MessageTexts(), std::vector<std::string>{Fileio::WriteDenied});
  EXPECT_EQ(Contents(old), before);
}

TEST_F(SaveFailure, ShortWriteKeepsTheOldFileAndLeavesNoLitter) {
  const std::string old = OldFile("game.rov");
  const Bytes before = Contents(old);
  MidGame();

  // The file-size limit cuts the new file short, like a full disk.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 20;
  setrlimit(RLIMIT_FSIZE, &small);
  Fileio::SaveGameFile(old, false);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(script_.MessageTexts(), std::vector<std::string>{Fileio::WriteDenied});
  EXPECT_EQ(Contents(old), before);
  EXPECT_EQ(FolderEntries(), QStringList{"game.rov"});
}

TEST_F(SaveFailure, SuccessfulSaveReplacesTheOldFile) {
  const std::string old = OldFile("game.rov");
  MidGame();
  Fileio::SaveGameFile(old, false);
  EXPECT_TRUE(script_.Messages().empty());
  EXPECT_EQ(Contents(old).size(), 58u);
  EXPECT_EQ(FolderEntries(), QStringList{"game.rov"});
}

}  // namespace
}  // namespace filetest
