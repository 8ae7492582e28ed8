// Faults of the disk at the two places the game writes, the settings at the
// end and a saved game: whichever step fails, the old file keeps its bytes,
// the player is told once, and the program goes on to its normal end.
#include "ProgramFixture.h"

#include "board/Pegs.h"
#include "files/Fileio.h"
#include "platform/FileWrite.h"
#include "play/Interface.h"
#include "ui/MainUnit.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using platform::WriteStep;

struct Fault {
  const char* Name;
  std::optional<WriteStep> Step;  // none: a real file-size limit of a few bytes
  int Error;
};

const Fault Faults[] = {
    {"NoPermission", WriteStep::Create, EACCES},
    {"DiskFullOnWrite", WriteStep::Write, ENOSPC},
    {"DiskFullOnSync", WriteStep::Sync, ENOSPC},
    {"ReadOnlyOnRename", WriteStep::Rename, EROFS},
    {"FileSizeLimit", std::nullopt, EFBIG},
};

// Runs `write` under the fault.
template <class Write>
void Under(const Fault& fault, Write write) {
  if (fault.Step) {
    platform::script::FailWrites(fault.Step, fault.Error);
    write();
    platform::script::FailWrites(std::nullopt);
    return;
  }
  rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  write();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
}

class DiskFaults : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    platform::IgnoreFileSizeSignal();  // as the program's entry does
    LayOutPictures();
  }

  // Nothing left beside the files but what the folder held before.
  QStringList Entries() const {
    return QDir(QString::fromStdString(Folder())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  std::vector<std::string> NewMessages(std::size_t before) const {
    const std::vector<std::string> all = Scripted.MessageTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
};

TEST_F(DiskFaults, TheSettingsAtTheEnd) {
  const std::string old = "[Options]\nTipsAtStartup=0\nTotalPegs=3\n; the player's own note\n";
  for (const Fault& fault : Faults) {
    SCOPED_TRACE(fault.Name);
    WriteIni(old);
    const QStringList entries = Entries();
    ASSERT_TRUE(Start());
    RovuForm->ShowNumbers->trigger();  // a change to save
    const std::size_t before = Scripted.Messages().size();
    Under(fault, [this] { End(); });
    EXPECT_EQ(RovuForm, nullptr);
    const std::vector<std::string> said = NewMessages(before);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(Scripted.Messages().back().Caption, "Error");
    EXPECT_NE(said[0].find(IniName()), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(std::strerror(fault.Error)), std::string::npos) << said[0];
    EXPECT_EQ(ReadIni(), old);
    EXPECT_EQ(Entries(), entries);
  }
  ASSERT_TRUE(Start());
  End();
  EXPECT_NE(ReadIni().find("Enumerate=0"), std::string::npos);
}

TEST_F(DiskFaults, AGameSave) {
  WriteIni("[Options]\nTipsAtStartup=0\n");
  ASSERT_TRUE(Start());
  GameState& game = RovuForm->Game;
  game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::NotPlaying, Pegs::NotPlaying};
  Interface::SetupGame(game, false);
  const std::string name = Folder() + "game.rov";
  RovuForm->GameFileName = name;
  RovuForm->SaveClick();
  QFile file(QString::fromStdString(name));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray old = file.readAll();
  file.close();
  const QStringList entries = Entries();
  game.Counters.Put(15, 20);  // something new to save

  for (const Fault& fault : Faults) {
    SCOPED_TRACE(fault.Name);
    const std::size_t before = Scripted.Messages().size();
    Under(fault, [this] { RovuForm->SaveClick(); });
    // The writer's sentence, then why, in the words the settings' report uses.
    EXPECT_EQ(NewMessages(before), std::vector<std::string>{Fileio::WriteDenied + "\nUnable to write to " + name +
                                                            ": " + std::strerror(fault.Error) + "."});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();
    EXPECT_EQ(Entries(), entries);
    EXPECT_TRUE(game.GameInProgress);
    EXPECT_EQ(RovuForm->GameFileName, name);
  }
  RovuForm->SaveClick();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_NE(file.readAll(), old);
}

// A program folder moved away while the game ran is not made again just to
// hold the settings: the player is told, and the moved folder keeps its file.
TEST_F(DiskFaults, AProgramFolderThatWentAwayIsNotMadeAgain) {
  const std::string old = "[Options]\nTipsAtStartup=0\n";
  WriteIni(old);
  ASSERT_TRUE(Start());
  RovuForm->ShowNumbers->trigger();
  const QString folder = QString::fromStdString(Folder()).chopped(1);
  const QString moved = folder + QStringLiteral("-moved");
  ASSERT_TRUE(QDir().rename(folder, moved));
  End();
  const bool madeAgain = QDir(folder).exists();
  if (madeAgain) QDir(folder).removeRecursively();
  ASSERT_TRUE(QDir().rename(moved, folder));
  EXPECT_FALSE(madeAgain);
  ASSERT_EQ(Scripted.Messages().size(), 1u);
  EXPECT_NE(Scripted.Messages()[0].Text.find(std::strerror(ENOENT)), std::string::npos) << Scripted.Messages()[0].Text;
  EXPECT_EQ(ReadIni(), old);
}

}  // namespace
