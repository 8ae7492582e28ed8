// The two byte layouts, the round trip of a game, and reading only what can
// be a saved game.
#include "FileFixture.h"
#include "files/HistoryFile.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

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
  int invalid = -1;
  EXPECT_EQ(Fileio::EncodeRulesFile(GameRules{}, &invalid),
            Signed({0x01, 0x07, 0x01, 0x00, 0x00, 0x01, 0x14, 0x00, 0x04}));
  EXPECT_EQ(invalid, 0);
}

TEST_F(FileFormat, SavedGameLayout) {
  MidGame();
  Game.TeamType = Pegs::TeamOf(R, Y);
  Game.WinnerCount = 1;
  Game.Winners = {3, 0, -1, 0x0102};  // beyond WinnerCount: stored as the array holds them
  Game.AutoThrow = {1, 0, 1, 1};
  Hand({4, 1, 2}, true);
  const Bytes bytes = Saved();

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
}

TEST_F(FileFormat, SavedGameIsFiftyFourBytesPlusOnePerThrowInHand) {
  MidGame();
  Dice::Clear(Game);
  EXPECT_EQ(Saved().size(), 54u);
}

struct RoundTrip {
  const char* Name;
  std::vector<uint8_t> Hand;
  bool ThrowDue;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.Name; }

class GameRoundTrip : public FileTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(GameRoundTrip, LoadingRestoresTheSavedGame) {
  MidGame();
  Game.PlayerTypes[Y] = C;  // teams need all four colours
  PutAll(Y, {Yard, Yard, Yard, Yard});
  Game.PlayerCount = 4;
  Game.TeamType = Pegs::TeamOf(G, B);
  Dice::Clear(Game);
  Game.Rules.Discard3Sixes = 0;  // the hand as play left it, sixes kept
  for (uint8_t v : GetParam().Hand) Dice::Add(Game, v);
  Game.Rules.Discard3Sixes = 1;
  if (GetParam().ThrowDue) {
    Dice::GrantThrow(Game);
  } else {
    Dice::CancelThrows(Game);
  }
  GameState saved = Game;
  const Bytes bytes = Saved();
  // The throwing that left no throw due ended the run of sixes (see
  // HeldSixesDoNotCountTowardsThreeAfterLoading).
  if (!GetParam().ThrowDue) saved.ThrowsInHand.SixCount = 0;

  // Another game in between, which the load replaces without asking.
  Game.TeamType = Pegs::NoTeam;
  NewGame({C, C, C, C});
  Game.KillCount = {3, 3, 3, 3};
  Hand({2}, true);

  ASSERT_EQ(Load(bytes, false), Loaded::Yes);
  EXPECT_EQ(Game, saved);
  EXPECT_TRUE(Asked.empty()) << Asked.front();
  EXPECT_EQ(Game.ThrowsInHand.Selected, GetParam().Hand.empty() ? -1 : 0);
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
  ASSERT_EQ(Load(Saved(), false), Loaded::Yes);

  Dice::GrantThrow(Game);  // a capture's bonus throw
  Dice::Add(Game, 6);
  EXPECT_EQ(HandValues(), (std::vector<int>{6, 6, 6}));
}

TEST_F(FileFormat, KillCountPastOneByteKeepsTheCapture) {
  MidGame();
  Game.KillCount = {256, 300, 0, 255};
  const Bytes bytes = Saved();

  ASSERT_EQ(Load(bytes, false), Loaded::Yes);
  EXPECT_EQ(Game.KillCount, (std::array<int16_t, 4>{255, 255, 0, 255}));
}

TEST_F(FileFormat, SaveNumberFlagsOutsideOneByteAndStoresTheLowBits) {
  Bytes out;
  std::vector<bool> inRange;
  for (int16_t value : {0, 255, 256, -1, 300}) inRange.push_back(Fileio::SaveNumber(value, out));

  EXPECT_EQ(out, (Bytes{0, 255, 0, 255, 44}));
  EXPECT_EQ(inRange, (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(FileFormat, RuleOutOfRangeIsCountedAsInvalid) {
  Game.Rules.ProbOfSix = 300;
  int invalid = 0;
  const Bytes rules = Fileio::EncodeRulesFile(Game.Rules, &invalid);
  EXPECT_EQ(invalid, 1);
  EXPECT_EQ(rules.at(13), 44);
  Fileio::EncodeGameFile(Game, &invalid);
  EXPECT_EQ(invalid, 1);
}

// Names that are no file the game could have written: given up on at once,
// not waited on or read to their end.
TEST_F(FileFormat, NamesThatAreNoSavedGameAreRefusedAtOnce) {
  MidGame();
  const GameState before = Game;
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.rov"));
  ASSERT_EQ(mkfifo(PathOf("fifo.rov").c_str(), 0600), 0);
  ASSERT_EQ(symlink(PathOf("gone.rov").c_str(), PathOf("dangling.rov").c_str()), 0);
  {
    QFile huge(QString::fromStdString(PathOf("huge.rov")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(reinterpret_cast<const char*>(Saved().data()), 54);
    ASSERT_TRUE(huge.resize(qint64{1} << 32));  // sparse: 4 GB of zeros after a good start
  }
  const struct {
    std::string Path;
    Loaded Outcome;
  } cases[] = {
      {PathOf("missing.rov"), Loaded::Unreadable},
      {PathOf("folder.rov"), Loaded::Unreadable},
      {PathOf("fifo.rov"), Loaded::Unreadable},
      {"/dev/zero", Loaded::Unreadable},
      {PathOf("dangling.rov"), Loaded::Unreadable},
      {PathOf(std::string(5000, 'n').c_str()), Loaded::Unreadable},
      {PathOf("huge.rov"), Loaded::Refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.substr(0, 80));
    EXPECT_EQ(LoadFile(c.Path, false), c.Outcome);
    EXPECT_EQ(Game, before);
  }
  const std::optional<Bytes> huge = Fileio::ReadGameFileBytes(PathOf("huge.rov"));
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->size(), Fileio::MaxFileSize + Fileio::MaxHistorySize + 1)
      << "one byte past the longest saved game with its history, no more";
}

// A name is the bytes the file system holds, UTF-8 or not.
TEST_F(FileFormat, ANameThatIsNotUtf8Loads) {
  MidGame();
  const GameState saved = Game;
  const std::string path = dir_.path().toStdString() + "/partie-\xE9t\xE9.rov";  // Latin-1 bytes
  WriteBytes(path, Saved());
  Put(G, 1, 31);

  EXPECT_EQ(LoadFile(path, false), Loaded::Yes);
  EXPECT_EQ(Game, saved);
  unlink(path.c_str());  // a name Qt cannot spell is not removed with the folder
}

}  // namespace
}  // namespace filetest
