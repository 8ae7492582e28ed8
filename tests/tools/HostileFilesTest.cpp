// rovu-analyze given files no game wrote, or names that are no file: each
// run ends at once with the game's message and exit status 1 for a refused
// game, 2 for settings it cannot read, instead of hanging or reading on.
#include "../files/FileFixture.h"
#include "BuiltTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace filetest {
namespace {

struct Outcome {
  int ExitCode = -1;
  std::string Err;
  qint64 Milliseconds = 0;
};

// Through the shell, so a name can be any bytes (printf makes them): "$1" is
// the tool, "$2" the folder of the files.
Outcome RunTool(const QString& commandLine, const QString& folder) {
  QProcess process;
  QElapsedTimer clock;
  clock.start();
  process.start("/bin/sh", {"-c", commandLine, "sh", BuiltTool("rovu-analyze"), folder});
  Outcome outcome;
  // Far past a normal run of the sanitized tool; a wait on a FIFO or a read
  // to the end of a huge file never finishes at all.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "still running after 30 s: " << commandLine.toStdString();
    return outcome;
  }
  outcome.Milliseconds = clock.elapsed();
  outcome.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  outcome.Err = process.readAllStandardError().toStdString();
  return outcome;
}

class HostileFiles : public FileTest {
 protected:
  QString Folder() const { return dir_.path(); }
};

TEST_F(HostileFiles, EndAtOnceWithAMessageAndTheirExitStatus) {
  const std::string folder = dir_.path().toStdString();
  WriteBytes(PathOf("empty.rov"), {});
  {
    QFile huge(QString::fromStdString(PathOf("huge.rov")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64{1} << 32));  // 4 GB, sparse
  }
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.rov"));
  ASSERT_EQ(mkfifo(PathOf("fifo.rov").c_str(), 0600), 0);
  ASSERT_EQ(symlink(PathOf("gone.rov").c_str(), PathOf("dangling.rov").c_str()), 0);
  ASSERT_EQ(mkfifo(PathOf("fifo.ini").c_str(), 0600), 0);
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.ini"));
  // A saved game to go with the settings cases.
  NewGame({C, C, N, N});
  Hand({6}, false);
  WriteBytes(PathOf("game.rov"), Saved());
  // The same game under a name in Latin-1: its bytes must reach the reader.
  const std::string latin1 = folder + "/\xE9t\xE9.rov";
  WriteBytes(latin1, Contents(PathOf("game.rov")));

  const struct {
    const char* Name;
    const char* CommandLine;
    int ExitCode;
    std::string Message;
    std::string OrMessage = {};
  } cases[] = {
      {"empty", R"("$1" "$2/empty.rov")", 1, Fileio::NotCompatible},
      {"huge", R"("$1" "$2/huge.rov")", 1, Fileio::NotCompatible},
      {"folder", R"("$1" "$2/folder.rov")", 1, Fileio::ReadDenied},
      {"fifo", R"("$1" "$2/fifo.rov")", 1, Fileio::ReadDenied},
      {"device", R"("$1" /dev/zero)", 1, Fileio::ReadDenied},
      {"dangling link", R"("$1" "$2/dangling.rov")", 1, Fileio::ReadDenied},
      {"over-long path", R"("$1" "$2/$(printf '%05000d' 0).rov")", 1, Fileio::ReadDenied},
      {"name not UTF-8", R"("$1" "$2/$(printf '\351t\351').rov")", 0, "", {}},
      {"settings folder", R"("$1" --settings "$2/folder.ini" "$2/game.rov")", 2, "folder.ini"},
      {"settings fifo", R"("$1" --settings "$2/fifo.ini" "$2/game.rov")", 2, "fifo.ini"},
      {"no game", R"("$1")", 2, "Usage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Outcome outcome = RunTool(c.CommandLine, Folder());
    EXPECT_EQ(outcome.ExitCode, c.ExitCode);
    const bool said = outcome.Err.find(c.Message) != std::string::npos ||
                      (!c.OrMessage.empty() && outcome.Err.find(c.OrMessage) != std::string::npos);
    EXPECT_TRUE(said) << outcome.Err;
  }
  unlink(latin1.c_str());  // a name Qt cannot spell is not removed with the folder

  // Only without the superuser's rights does a file without permissions stay unreadable.
  WriteBytes(PathOf("locked.rov"), Contents(PathOf("game.rov")));
  ASSERT_EQ(chmod(PathOf("locked.rov").c_str(), 0), 0);
  if (access(PathOf("locked.rov").c_str(), R_OK) != 0) {
    const Outcome outcome = RunTool(R"("$1" "$2/locked.rov")", Folder());
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Err.find(Fileio::ReadDenied), std::string::npos) << outcome.Err;
  }
}

}  // namespace
}  // namespace filetest
