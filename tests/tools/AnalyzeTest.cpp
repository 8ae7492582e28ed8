// rovu-analyze, run as the program it is, against the scores the game gives
// the same saved position in this process.
#include "../files/FileFixture.h"
#include "BuiltTool.h"
#include "files/HistoryFile.h"
#include "play/AllMoves.h"
#include "play/Review.h"
#include "play/SelfPlay.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <memory>

namespace filetest {
namespace {

struct ToolRun {
  int ExitCode = -1;
  QByteArray Out;
  QByteArray Err;
};

ToolRun Analyze(const QStringList& arguments) {
  QProcess process;
  process.start(BuiltTool("rovu-analyze"), arguments);
  ToolRun run;
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "rovu-analyze did not run: " << process.errorString().toStdString()
                  << " (it is built with the game, beside this test)";
    return run;
  }
  run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = process.readAllStandardOutput();
  run.Err = process.readAllStandardError();
  return run;
}

class AnalyzeTool : public FileTest {
 protected:
  // Green to move with 6 and 3 in hand: a counter to bring out, counters on
  // the track near Red's and Blue's, one a step before its home column.
  void SaveGreenToMove(const char* name) {
    NewGame({H, C, N, C});
    Game.CurrentColor = 1;
    Place(1, 0, Pegs::HomePosition);
    Place(1, 1, Pegs::HomeCell(1, 2));
    Place(1, 2, 17);
    Place(0, 0, 20);
    Place(0, 1, 23);
    Place(3, 2, 12);
    Game.KillCount = {0, 1, 0, 0};
    Hand({6, 3}, false);
    WriteBytes(PathOf(name), Saved());
  }

  // The scores this process gives after loading the file as the tool does.
  QJsonObject InProcess(const char* name) {
    EXPECT_EQ(LoadFile(PathOf(name), false), Loaded::Yes);
    const auto all = std::make_unique<Interface::AllMoves>();
    const int32_t count = Interface::GetAllMoves(Game, *all);
    const MovesList& hand = Game.ThrowsInHand;
    QJsonArray throws;
    for (int16_t i = 0; i < hand.Count; ++i) throws.append(hand.Values[static_cast<size_t>(i)]);
    QJsonArray moves;
    for (int32_t i = 0; i < count; ++i) {
      const MoveRecord& move = all->Moves[static_cast<size_t>(i)];
      const int throwIndex = all->MoveThrow[static_cast<size_t>(i)];
      moves.append(QJsonObject{{"from", move.From},
                               {"to", move.To},
                               {"pegs", move.NumPegs},
                               {"which", move.Which},
                               {"throw_index", throwIndex},
                               {"throw", hand.Values[static_cast<size_t>(throwIndex)]},
                               {"advantage", move.Advantage}});
    }
    return {{"current", Game.CurrentColor}, {"throws", throws}, {"moves", moves}};
  }

  static QJsonObject Parsed(const ToolRun& run) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.Out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out.toStdString();
    return document.object();
  }

  std::string WriteIni(const char* name, const char* text) {
    const std::string path = PathOf(name);
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
};

TEST_F(AnalyzeTool, PrintsTheScoresOfTheComputersFirstStep) {
  SaveGreenToMove("game.rov");
  Game.Rules.IgnoreStars = 3;  // the file's rules are taken, as if answered Yes
  const ToolRun run = Analyze({QString::fromStdString(PathOf("game.rov"))});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

  const QJsonObject printed = Parsed(run);
  EXPECT_EQ(printed, InProcess("game.rov")) << run.Out.toStdString();
  EXPECT_EQ(printed["current"].toInt(), 1);
  EXPECT_EQ(printed["throws"].toArray(), (QJsonArray{6, 3}));
  EXPECT_GE(printed["moves"].toArray().size(), 3);
}

// TotalPegs is in no saved game, so only the settings file can change it; with
// three counters Green's last one reaching its home column is worth more.
TEST_F(AnalyzeTool, SettingsFileRulesTheScoresTheGameDoesNotStore) {
  SaveGreenToMove("game.rov");
  // ProbOfSix is in the saved game too, and the file's 20 wins over 500.
  const std::string ini = WriteIni("Rovu.ini", "[Skills]\nGreen=0\n[Options]\nTotalPegs=3\nProbOfSix=500\n");
  const QString game = QString::fromStdString(PathOf("game.rov"));
  const ToolRun defaults = Analyze({game});
  const ToolRun threePegs = Analyze({"--settings", QString::fromStdString(ini), game});
  ASSERT_EQ(threePegs.ExitCode, 0) << threePegs.Err.toStdString();

  Game.Rules.TotalPegs = 3;
  EXPECT_EQ(Parsed(threePegs), InProcess("game.rov"));
  EXPECT_NE(Parsed(threePegs), Parsed(defaults));
}

TEST_F(AnalyzeTool, RefusedFileIsReportedOnStandardError) {
  WriteBytes(PathOf("broken.rov"), Fileio::Bytes{'R', 'o', 'v', 'u', '3', '1', '1', 1});
  const ToolRun run = Analyze({QString::fromStdString(PathOf("broken.rov"))});

  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Out.isEmpty());
  // The platform may have its own say before it.
  EXPECT_TRUE(run.Err.trimmed().endsWith(QByteArray::fromStdString(Fileio::NotCompatible))) << run.Err.toStdString();
}

TEST_F(AnalyzeTool, HelpSaysWhatItIsFor) {
  const ToolRun help = Analyze({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Out.contains("what the computer player thinks of a saved")) << help.Out.toStdString();
}

// A wrong command line, or a settings file that is a folder or missing, is
// refused before any game is loaded.
TEST_F(AnalyzeTool, UsageErrorsExitWithTwoAndSayWhy) {
  SaveGreenToMove("game.rov");
  const QString game = QString::fromStdString(PathOf("game.rov"));
  QDir(QString::fromStdString(PathOf(""))).mkdir("folder.ini");
  const QStringList wrong[] = {
      {},
      {game, game},
      {"--bogus", game},
      {"--settings", QString::fromStdString(PathOf("folder.ini")), game},
      {"--settings", QString::fromStdString(PathOf("missing.ini")), game},
  };
  for (const QStringList& arguments : wrong) {
    const ToolRun run = Analyze(arguments);
    EXPECT_EQ(run.ExitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.contains("rovu-analyze: ")) << run.Err.toStdString();
  }
}

}  // namespace
}  // namespace filetest

namespace filetest {
namespace {

// --review: one entry per move of the history with the review's own scores;
// a saved game without a history has nothing to review.
TEST_F(AnalyzeTool, ReviewGivesEveryDecisionOfTheHistory) {
  SelfPlay::GameSetup setup;
  setup.Plays = {true, true, false, false};
  History::GameHistory record;
  SelfPlay::PlayGame(setup, &record);
  Fileio::Bytes bytes = Fileio::EncodeGameFile(record.Latest());
  Fileio::AppendHistory(bytes, record, record.Latest());
  WriteBytes(PathOf("played.rov"), bytes);

  const ToolRun run = Analyze({"--review", QString::fromStdString(PathOf("played.rov"))});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.Out).object();
  const History::Review review = History::ReviewGame(record, 0b1111);
  const QJsonArray decisions = json["decisions"].toArray();
  ASSERT_EQ(decisions.size(), static_cast<qsizetype>(review.Decisions.size()));
  const QJsonObject first = decisions[0].toObject();
  EXPECT_EQ(first["colour"].toString(), "Red");
  EXPECT_EQ(first["move"].toObject()["score"].toInt(), review.Decisions[0].Made.Advantage);
  EXPECT_EQ(first["best"].toObject()["score"].toInt(), review.Decisions[0].Best.Advantage);
  EXPECT_EQ(json["players"].toObject()["Green"].toObject()["decisions"].toInt(), review.Players[1].Decisions);

  SaveGreenToMove("plain.rov");
  EXPECT_EQ(Analyze({"--review", QString::fromStdString(PathOf("plain.rov"))}).ExitCode, 1);
}

}  // namespace
}  // namespace filetest
