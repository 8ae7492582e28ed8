// rovu-selfplay, run as the program it is: a series gives the same totals
// however it is split over threads and shards, the shards' outputs merge into
// the whole series' summary, its options reach the games, and wrong options
// are refused with exit status 2.
#include "BuiltTool.h"

#include "files/Fileio.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

namespace {

struct ToolRun {
  int ExitCode = -1;
  std::map<int, QJsonObject> Games;  // by index
  QJsonObject Summary;
  QByteArray Out;
  QByteArray Err;
};

ToolRun SelfPlay(QStringList arguments) {
  QProcess process;
  process.start(BuiltTool("rovu-selfplay"), arguments);
  ToolRun run;
  if (!process.waitForFinished(300000)) {
    ADD_FAILURE() << "rovu-selfplay did not run: " << process.errorString().toStdString();
    return run;
  }
  run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Err = process.readAllStandardError();
  run.Out = process.readAllStandardOutput();
  for (const QByteArray& line : run.Out.split('\n')) {
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (object.contains("summary")) run.Summary = object["summary"].toObject();
    if (object.contains("game")) run.Games[object["game"].toInt()] = object;
  }
  return run;
}

// The totals a split must not change: everything but the timing.
std::string Totals(QJsonObject summary) {
  summary.remove("seconds");
  summary.remove("moves_per_second");
  summary.remove("think_ms");
  return QJsonDocument(summary).toJson(QJsonDocument::Compact).toStdString();
}

// Every line reads back and prints again as it stands: the tool writes its
// lines as text, the way a JSON document prints itself.
void ExpectLinesAsJsonPrintsThem(const QByteArray& out) {
  for (const QByteArray& line : out.split('\n')) {
    if (line.isEmpty()) continue;
    EXPECT_EQ(QJsonDocument::fromJson(line).toJson(QJsonDocument::Compact), line);
  }
}

std::string WithoutTiming(QJsonObject game) {
  game.remove("seconds");
  game.remove("think");
  return QJsonDocument(game).toJson(QJsonDocument::Compact).toStdString();
}

class SelfPlayTool : public testing::Test {
 protected:
  // A short checked series of random rule sets, played once for all tests.
  static const QStringList& Series() {
    static const QStringList series{"--games", "12", "--seed", "99", "--random-rules", "--check", "--json"};
    return series;
  }
  static const ToolRun& Whole() {
    static const ToolRun whole = SelfPlay(Series() + QStringList{"--jobs", "1"});
    return whole;
  }
  // Its two halves, one of them on two threads.
  static const ToolRun& FirstShard() {
    static const ToolRun first = SelfPlay(Series() + QStringList{"--jobs", "2", "--shard", "1/2"});
    return first;
  }
  static const ToolRun& SecondShard() {
    static const ToolRun second = SelfPlay(Series() + QStringList{"--jobs", "1", "--shard", "2/2"});
    return second;
  }

  std::string Write(const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path.toStdString();
  }
  QString Path(const char* name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

TEST_F(SelfPlayTool, CheckedSeriesRunsClean) {
  const ToolRun& whole = Whole();
  ASSERT_EQ(whole.ExitCode, 0) << whole.Err.toStdString();
  EXPECT_EQ(whole.Summary["games"].toInt(), 12);
  EXPECT_EQ(whole.Summary["broken_invariants"].toInt(), 0);
  EXPECT_EQ(whole.Summary["did_not_end"].toInt(), 0);
  EXPECT_GT(whole.Summary["moves"].toInteger(), 0);
  EXPECT_GT(whole.Summary["moves_per_second"].toDouble(), 0.0);
  ASSERT_EQ(whole.Games.size(), 12u);
  ExpectLinesAsJsonPrintsThem(whole.Out);
  // Random rules really vary.
  std::set<QString> players;
  for (const auto& [index, game] : whole.Games) players.insert(game["players"].toString());
  EXPECT_GT(players.size(), 2u);
}

TEST_F(SelfPlayTool, ThreadsPlayTheSameGames) {
  const ToolRun split = SelfPlay(Series() + QStringList{"--jobs", "3"});
  ASSERT_EQ(split.ExitCode, 0) << split.Err.toStdString();
  EXPECT_EQ(Totals(split.Summary), Totals(Whole().Summary));
  ASSERT_EQ(split.Games.size(), Whole().Games.size());
  for (const auto& [index, game] : split.Games) EXPECT_EQ(WithoutTiming(game), WithoutTiming(Whole().Games.at(index)));
}

TEST_F(SelfPlayTool, ShardsAddUpToTheWholeSeries) {
  const ToolRun& first = FirstShard();
  const ToolRun& second = SecondShard();
  ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
  ASSERT_EQ(second.ExitCode, 0) << second.Err.toStdString();

  EXPECT_EQ(first.Games.size() + second.Games.size(), Whole().Games.size());
  for (const auto* shard : {&first, &second}) {
    for (const auto& [index, game] : shard->Games) EXPECT_EQ(WithoutTiming(game), WithoutTiming(Whole().Games.at(index)));
  }
  for (const char* total : {"games", "moves", "throws", "turns", "finished", "unable_to_end"}) {
    EXPECT_EQ(first.Summary[total].toInteger() + second.Summary[total].toInteger(), Whole().Summary[total].toInteger())
        << total;
  }
  for (const char* colour : {"Red", "Green", "Yellow", "Blue"}) {
    auto firsts = [colour](const ToolRun& run) { return run.Summary["first_places"].toObject()[colour].toInteger(); };
    EXPECT_EQ(firsts(first) + firsts(second), firsts(Whole()))
        << colour;
  }
}

// The shards' outputs, played anywhere, merge into the summary one run of
// the whole series prints; a game listed twice counts once.
TEST_F(SelfPlayTool, MergedShardsGiveTheWholeSeriesSummary) {
  const ToolRun& first = FirstShard();
  const ToolRun& second = SecondShard();
  ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
  ASSERT_EQ(second.ExitCode, 0) << second.Err.toStdString();
  const QString one = QString::fromStdString(Write("first.json", first.Out));
  const QString two = QString::fromStdString(Write("second.json", second.Out));

  const ToolRun merged = SelfPlay({"--json", "--merge", one, two});
  ASSERT_EQ(merged.ExitCode, 0) << merged.Err.toStdString();
  EXPECT_DOUBLE_EQ(merged.Summary["seconds"].toDouble(),
                   first.Summary["seconds"].toDouble() + second.Summary["seconds"].toDouble());
  const ToolRun again = SelfPlay({"--json", "--merge", two, one, one});
  ASSERT_EQ(again.ExitCode, 0) << again.Err.toStdString();

  for (const ToolRun* run : {&merged, &again}) {
    EXPECT_EQ(Totals(run->Summary), Totals(Whole().Summary));
    EXPECT_EQ(run->Summary["games"].toInt(), 12);
    ASSERT_EQ(run->Games.size(), Whole().Games.size());
    for (const auto& [index, game] : run->Games) {
      EXPECT_EQ(WithoutTiming(game), WithoutTiming(Whole().Games.at(index)));
    }
  }
}

// The settings file, the rules file and the command line, applied in that
// order, reach every game.
TEST_F(SelfPlayTool, SettingsRulesAndOptionsReachTheGames) {
  const std::string ini = Write("Rovu.ini", "[Skills]\nRed=700\n[Options]\nTotalPegs=3\nProbOfSix=30\n");
  // A rules file: the signature, seven rule bytes, PegsOnStart and TotalPegs.
  const std::string rul = Write("two.rul", QByteArray("Rovu311") + QByteArray("\x02\x07\x01\x00\x00\x01\x14\x01\x02", 9));
  const ToolRun run = SelfPlay({"--games", "2", "--json", "--jobs", "1", "--settings", QString::fromStdString(ini), "--rules",
                            QString::fromStdString(rul), "--players", "R+B,G+Y", "--double", "--skills", "0,100,200,300",
                            "--policy", "random,eval,eval,eval"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  ASSERT_EQ(run.Games.size(), 2u);
  const QJsonObject game = run.Games.at(0);
  EXPECT_EQ(game["players"].toString(), "R+B,G+Y");
  EXPECT_TRUE(game["double"].toBool());
  EXPECT_EQ(game["skills"].toArray(), (QJsonArray{0, 100, 200, 300}));
  EXPECT_EQ(game["policies"].toArray(), (QJsonArray{"random", "eval", "eval", "eval"}));
  const QJsonObject rules = game["rules"].toObject();
  EXPECT_EQ(rules["GameType"].toInt(), 2);      // from the rules file
  EXPECT_EQ(rules["TotalPegs"].toInt(), 2);     // the rules file over the settings file
  EXPECT_EQ(rules["PegsOnStart"].toInt(), 1);
  EXPECT_EQ(game["winners"].toArray().size(), 2);  // one place per pair
  EXPECT_TRUE(run.Summary["strengths"].toObject().contains("random"));
}

// Policies per colour rotate with the seats like the strengths; the summary
// counts each policy's seats and first places and times its decisions, and
// a merge of the output gives the same think times.
TEST_F(SelfPlayTool, PoliciesRotateAndTheirThinkTimesAddUp) {
  const ToolRun run = SelfPlay({"--games", "4", "--seed", "3", "--players", "RY", "--skills", "0", "--policies",
                                "expert,eval,eval,eval", "--rotate", "--json", "--jobs", "2"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  ExpectLinesAsJsonPrintsThem(run.Out);
  EXPECT_EQ(run.Games.at(0)["policies"].toArray(), (QJsonArray{"expert", "eval", "eval", "eval"}));
  EXPECT_EQ(run.Games.at(2)["policies"].toArray(), (QJsonArray{"eval", "eval", "expert", "eval"}));
  const QJsonObject policies = run.Summary["policies"].toObject();
  EXPECT_EQ(policies["expert"].toObject()["seats"].toInteger(), 2);  // games 1 and 3 seat it on a colour out of play
  EXPECT_EQ(policies["expert"].toObject()["seats"].toInteger() + policies["eval"].toObject()["seats"].toInteger(), 8);
  for (const char* policy : {"expert", "eval"}) {
    const QJsonObject think = run.Summary["think_ms"].toObject()[policy].toObject();
    EXPECT_GT(think["decisions"].toInteger(), 0) << policy;
    EXPECT_LE(think["p50"].toDouble(), think["p99"].toDouble()) << policy;
    EXPECT_LE(think["p99"].toDouble(), think["max"].toDouble()) << policy;
  }
  const ToolRun merged = SelfPlay({"--json", "--merge", QString::fromStdString(Write("policies.json", run.Out))});
  ASSERT_EQ(merged.ExitCode, 0) << merged.Err.toStdString();
  EXPECT_EQ(merged.Summary["policies"], run.Summary["policies"]);
  EXPECT_EQ(merged.Summary["think_ms"], run.Summary["think_ms"]);
}

// A game that does not end is a fault whichever thread played it, and when
// its shard is merged: the seed is named and the run fails. A die without
// sixes is reported, not a fault.
TEST_F(SelfPlayTool, FaultsFailTheRunAndNameTheGame) {
  for (const char* jobs : {"1", "2"}) {
    const ToolRun run = SelfPlay({"--games", "3", "--seed", "5", "--max-steps", "40", "--json", "--jobs", jobs});
    EXPECT_EQ(run.ExitCode, 1) << jobs;
    EXPECT_EQ(run.Summary["did_not_end"].toInt(), 3) << jobs;
    ExpectLinesAsJsonPrintsThem(run.Out);
    ASSERT_EQ(run.Games.count(2), 1u) << jobs;
    const QByteArray named = "(seed " + QByteArray::number(run.Games.at(2)["seed"].toInteger()) + "): did not end";
    EXPECT_TRUE(run.Err.contains(named)) << run.Err.toStdString();

    const ToolRun merged = SelfPlay({"--json", "--merge", QString::fromStdString(Write("faults.json", run.Out))});
    EXPECT_EQ(merged.ExitCode, 1) << jobs;
    EXPECT_EQ(merged.Summary["did_not_end"].toInt(), 3) << jobs;
    EXPECT_TRUE(merged.Err.contains(named)) << merged.Err.toStdString();
  }
  const std::string ini = Write("Rovu.ini", "[Options]\nProbOfSix=0\n");
  const ToolRun noSix = SelfPlay({"--games", "2", "--json", "--jobs", "1", "--check", "--settings", QString::fromStdString(ini)});
  EXPECT_EQ(noSix.ExitCode, 0) << noSix.Err.toStdString();
  EXPECT_EQ(noSix.Summary["unable_to_end"].toInt(), 2);
}

TEST_F(SelfPlayTool, WrongOptionsAreRefusedWithAMessage) {
  QDir(Path("")).mkdir("folder.ini");
  Write("bad.rul", "Rovu311 is not enough");
  const QStringList wrong[] = {
      {"--games", "many"},
      {"--games", "0"},
      {"--bogus"},
      {"stray"},
      {"--players", "RR"},
      {"--players", "RX"},
      {"--players", "R+G"},
      {"--double"},
      {"--skills", "1,2"},
      {"--skills", "2000"},
      {"--policy", "clever"},
      {"--shard", "3/2"},
      {"--jobs", "0"},
      {"--max-steps", "-1"},
      {"--random-rules", "--players", "RG"},
      {"--settings", Path("missing.ini")},
      {"--settings", Path("folder.ini")},
      {"--rules", Path("missing.rul")},
      {"--rules", Path("bad.rul"), "--jobs", "1"},
      {"--rules", Path("bad.rul"), "--jobs", "2"},
      {"--merge"},
      {"--merge", Path("missing.json")},
      {"--merge", Path("bad.rul")},
  };
  for (const QStringList& arguments : wrong) {
    const ToolRun run = SelfPlay(QStringList{"--games", "2"} + arguments);
    EXPECT_EQ(run.ExitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains("rovu-selfplay: ")) << arguments.join(' ').toStdString() << ": " << run.Err.toStdString();
    EXPECT_TRUE(run.Games.empty());
  }
}

}  // namespace

namespace {

// Every game recorded is a saved game whose history plays it to its end,
// with the faces the dice report counts.
TEST(SelfPlayRecord, EveryGameIsASavedGameWithTheHistoryToItsEnd) {
  QTemporaryDir dir;
  const ToolRun run = SelfPlay({"--games", "3", "--seed", "5", "--json", "--jobs", "2", "--record", dir.path()});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  std::array<qint64, 6> faces{};
  for (int index = 0; index < 3; ++index) {
    const auto bytes = Fileio::ReadGameFileBytes(dir.filePath(QString::number(index) + ".rov").toStdString());
    ASSERT_TRUE(bytes) << index;
    const auto file = Fileio::DecodeGameFile(*bytes, false);
    ASSERT_TRUE(file && file->History) << "game " << index << " does not load with its history";
    EXPECT_FALSE(file->History->Latest().GameInProgress);
    const QJsonArray counted = run.Games.at(index)["faces"].toArray();
    qint64 thrown = 0;
    for (const History::Entry& entry : file->History->Entries()) thrown += entry.What.Kind == History::EventKind::Throw;
    qint64 sum = 0;
    for (qsizetype f = 0; f < 6; ++f) {
      sum += counted[f].toInteger();
      faces[static_cast<size_t>(f)] += counted[f].toInteger();
    }
    EXPECT_EQ(sum, thrown) << "game " << index;
  }
  const QJsonObject dice = run.Summary["dice"].toObject();
  for (qsizetype f = 0; f < 6; ++f) EXPECT_EQ(dice["counts"].toArray()[f].toInteger(), faces[static_cast<size_t>(f)]);
  EXPECT_GT(dice["p"].toDouble(), 0.0);
  EXPECT_TRUE(dice.contains("chi2") && dice.contains("expected"));
}

}  // namespace
