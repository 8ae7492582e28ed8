// A saved game's history section: written after the plain layout, read back
// to the same events, and refused whole when it is damaged or leads anywhere
// but to the position the file holds.
#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "play/SelfPlay.h"

#include <gtest/gtest.h>

namespace {

using Fileio::Bytes;

// A computer game played for a while, every step kept.
struct Played {
  GameState Game;
  History::GameHistory Record;
};

Played PlaySteps(int steps, uint32_t seed = 9) {
  SelfPlay::GameSetup setup;
  setup.Seed = seed;
  Played p{SelfPlay::StartGame(setup), {}};
  p.Record = History::GameHistory(p.Game);
  Interface::StepOptions options;
  for (int i = 0; i < steps && p.Game.GameInProgress; ++i) {
    const GameState before = p.Game;
    const Interface::StepReport report = Interface::AdvanceGame(p.Game, Pegs::NoPosition, options);
    p.Record.Record(before, p.Game, report);
  }
  return p;
}

Bytes SavedWithHistory(const Played& p) {
  Bytes bytes = Fileio::EncodeGameFile(p.Game);
  Fileio::AppendHistory(bytes, p.Record, p.Game);
  return bytes;
}

TEST(HistoryFile, ASavedGameReadsBackWithEveryEventAfterThePlainLayout) {
  const Played p = PlaySteps(300);
  ASSERT_TRUE(p.Game.GameInProgress);
  const Bytes plain = Fileio::EncodeGameFile(p.Game);
  const Bytes bytes = SavedWithHistory(p);
  ASSERT_GT(bytes.size(), plain.size());
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), bytes.begin())) << "the plain layout comes first, unchanged";

  const std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(bytes, false);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->History);
  EXPECT_EQ(file->History->Events(), p.Record.Events());
  EXPECT_EQ(History::Position(file->History->Latest()), History::Position(p.Game));

  const std::optional<Fileio::GameFile> withoutHistory = Fileio::DecodeGameFile(plain, false);
  ASSERT_TRUE(withoutHistory);
  EXPECT_FALSE(withoutHistory->History) << "a file of the plain layout loads as it always did";
}

TEST(HistoryFile, SettingsChangedSinceTheLastStepAreSavedAsAChange) {
  Played p = PlaySteps(40);
  p.Game.Rules.JumpDouble = 1;
  p.Game.AutoThrow = {1, 0, 0, 1};
  const std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(SavedWithHistory(p), false);
  ASSERT_TRUE(file && file->History);
  EXPECT_EQ(file->History->Events().back().Kind, History::EventKind::Change);
  EXPECT_EQ(file->History->Latest().Rules, p.Game.Rules);
}

TEST(HistoryFile, ADamagedSectionOrOneLeadingElsewhereRefusesTheFile) {
  const Played p = PlaySteps(200);
  const Bytes good = SavedWithHistory(p);
  const size_t plain = Fileio::EncodeGameFile(p.Game).size();
  // The mark, the start (a new game, no throw in hand) with what its layout leaves out, the count.
  const size_t events = plain + Fileio::HistoryMark.size() + Fileio::GameFileSize + 21 + 4;

  std::vector<std::pair<const char*, Bytes>> refused;
  for (size_t cut : {plain + 1, plain + 5, events - 2, good.size() - 1}) {
    refused.emplace_back("cut short", Bytes(good.begin(), good.begin() + static_cast<long>(cut)));
  }
  Bytes longer = good;
  longer.push_back(2);
  refused.emplace_back("a byte past the last event", longer);
  Bytes otherMark = good;
  otherMark[plain] ^= 1;
  refused.emplace_back("not the history mark", otherMark);
  Bytes otherFace = good;
  otherFace[events + 1] = otherFace[events + 1] == 6 ? 5 : 6;  // the first event: a throw and its face
  refused.emplace_back("another first throw", otherFace);
  Bytes elsewhere = good;
  elsewhere[31] = elsewhere[31] == 72 ? 76 : 72;  // Red's first counter in the plain part
  refused.emplace_back("a position the events do not lead to", elsewhere);
  Bytes badKind = good;
  badKind[events] = 9;
  refused.emplace_back("an event of no kind", badKind);

  ASSERT_TRUE(Fileio::DecodeGameFile(good, false));
  ASSERT_EQ(good[events], static_cast<uint8_t>(History::EventKind::Throw));
  for (const auto& [why, bytes] : refused) EXPECT_FALSE(Fileio::DecodeGameFile(bytes, false)) << why;
}

TEST(HistoryFile, ALoadedGameTakesItsHistorysLatestStateAndKeepsItsGenerator) {
  const Played p = PlaySteps(120);
  const std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(SavedWithHistory(p), false);
  ASSERT_TRUE(file && file->History);
  GameState loaded;
  loaded.Rules = p.Game.Rules;
  Fileio::RestoreGame(loaded, *file);
  loaded.Die.Random = 42;
  const History::GameHistory record = Fileio::ResumeHistory(loaded, file->History);
  EXPECT_EQ(loaded.Die.Random, 42u);
  EXPECT_EQ(History::Position(loaded), History::Position(p.Game));
  EXPECT_EQ(record.Played(), p.Record.Played());
}

}  // namespace
