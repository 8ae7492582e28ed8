// The statistics file: what is written reads back as it was; a write that
// fails keeps the old file; anything a writer would not have written is
// refused whole and the file left alone.
#include "files/StatisticsFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

using Fileio::StatisticsStatus;

// One well-filled record goes through the statistics writer and reader and must come back equal,
// survive a later failed save, and serve as the contrast to a list of texts the reader must
// refuse. Each test works in its own temporary folder, and Text and Write reach the file without
// going through Fileio, so the raw bytes can be compared or planted. The scripted write failure
// outlives a single call, so it is set only after the good save it must not harm, and cleared when
// the test ends.
Statistics::Record SomeFigures() {
  Statistics::Record record;
  Statistics::PlayerStats ann{{false, "Änne \"the fox\""}, {}, {}, {}};
  ann.All.Games = 3;
  ann.All.Places = {2, 1, 0, 0};
  ann.All.CapturesMade = 4;
  ann.All.CapturesSuffered = 5;
  ann.All.Faces = {10, 11, 12, 13, 14, 15};
  ann.ByColour[2] = ann.All;
  ann.Against["1000"] = ann.All;
  ann.Against["Expert"].Games = 1;
  record.Players.push_back(ann);
  record.Players.push_back({{true, "1000"}, {}, {}, {}});
  record.Dice.Counts = {10, 11, 12, 13, 14, 15};
  // The six counts above add up to 75, and 75 / 6 = 12.5, which a double holds exactly, so
  // comparing with == after the trip through text is sound.
  record.Dice.Expected = {12.5, 12.5, 12.5, 12.5, 12.5, 12.5};
  record.LastGame = record.Dice;
  record.LastSeed = 0xFEDCBA9876543210u;  // beyond what a double holds
  return record;
}

class StatisticsFile : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends the test early, so a scripted failure cannot leak into the next
  // test's saves.
  void TearDown() override { platform::script::FailWrites(std::nullopt); }
  std::string Path() const { return folder_.filePath("Statistics.json").toStdString(); }
  std::string Text() const {
    std::ifstream file(Path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // reader opens it.
  void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }

 private:
  QTemporaryDir folder_;
};

TEST_F(StatisticsFile, WrittenFiguresReadBackAsTheyWere) {
  EXPECT_EQ(Fileio::LoadStatistics(Path()).Status, StatisticsStatus::Missing);
  ASSERT_TRUE(Fileio::SaveStatistics(Path(), SomeFigures()).Ok());
  const Fileio::LoadedStatistics loaded = Fileio::LoadStatistics(Path());
  ASSERT_EQ(loaded.Status, StatisticsStatus::Ok);
  EXPECT_EQ(loaded.Record, SomeFigures());
  EXPECT_NE(Text().find("\"version\": 1"), std::string::npos) << "the file says what it is";
  EXPECT_EQ(Fileio::DecodeStatistics(Fileio::EncodeStatistics({})), Statistics::Record{});
}

TEST_F(StatisticsFile, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(Fileio::SaveStatistics(Path(), SomeFigures()).Ok());
  const std::string old = Text();
  Statistics::Record more = SomeFigures();
  // Makes the second record differ from the first; otherwise an overwritten file would look the
  // same as a kept one.
  more.Players.clear();
  platform::script::FailWrites(platform::WriteStep::Write, ENOSPC);
  EXPECT_FALSE(Fileio::SaveStatistics(Path(), more).Ok());
  EXPECT_EQ(Text(), old);
}

TEST_F(StatisticsFile, AnythingAWriterWouldNotWriteIsRefusedAndLeftAlone) {
  // Stops after a comma inside the object, so each fragment below brings the remaining keys and
  // the closing brace. The header is then valid and only the fragment can be the reason for a
  // refusal.
  const std::string head = R"({"format": "rovu-statistics", "version": 1, )";
  const char* const refused[] = {
      "",
      "not json at all",
      "[1, 2]",
      R"({"format": "rovu-statistics", "version": 2, "players": []})",
      R"({"format": "other", "version": 1})",
      R"("players": {}})",
      R"("players": [{"computer": false}]})",
      R"("players": [{"name": "A", "all": {"games": -1}}]})",
      R"("players": [{"name": "A", "all": {"games": 1.5}}]})",
      R"("players": [{"name": "A", "all": {"games": 1e300}}]})",
      R"("players": [{"name": "A", "all": {"places": [1, 2, 3]}}]})",
      R"("players": [{"name": "A", "all": {"faces": [1, 2, 3, 4, 5, "6"]}}]})",
      R"("players": [{"name": "A", "against": {"1000": 3}}]})",
      R"("players": [{"name": "A"}, {"name": "A"}]})",
      R"("dice": {"expected": [1, 2, 3, 4, 5, -6]}})",
      R"("last_game": {"seed": 12}})",
      R"("last_game": {"seed": "twelve"}})",
  };
  for (const char* text : refused) {
    // The first character tells whole texts from fragments: fragments begin with a quote and get
    // the head in front, while the empty text, shown by its terminating zero, and the others are
    // used as they are.
    const std::string bytes = text[0] == '{' || text[0] == '[' || text[0] == 'n' || text[0] == '\0' ? text : head + text;
    SCOPED_TRACE(bytes);
    Write(bytes);
    EXPECT_FALSE(Fileio::DecodeStatistics(bytes));
    EXPECT_EQ(Fileio::LoadStatistics(Path()).Status, StatisticsStatus::Damaged);
    EXPECT_EQ(Text(), bytes);
  }
  // The same player once as a person and once as a computer are two players.
  EXPECT_TRUE(Fileio::DecodeStatistics(head + R"("players": [{"name": "A"}, {"name": "A", "computer": true}]})"));
}

}  // namespace
