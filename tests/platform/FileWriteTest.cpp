// Replacing a file whole: a failure at any step keeps the old bytes and
// leaves nothing beside them; a file-size limit is an error, not the end of
// the program; what a killed writer left is cleared by the next write.
#include "platform/FileWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::WriteStep;

class FileWriteTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::script::FailWrites(std::nullopt); }

  std::string PathOf(const std::string& name) const { return folder_.path().toStdString() + "/" + name; }

  static void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  static std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "<missing>";
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const QString& name : QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
      names.push_back(name.toStdString());
    }
    return names;
  }

  // Dated back past the age at which a temporary counts as abandoned.
  static void MakeOld(const std::string& path) {
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  QTemporaryDir folder_;
};

TEST_F(FileWriteTest, ReplacesAFileWithItsPermissionsAndMakesANewOneByTheUmask) {
  const std::string path = PathOf("game.rov");
  WriteText(path, "old contents");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(platform::WriteFileAtomically(path, std::string("new\0bytes", 9)).Ok());
  EXPECT_EQ(ReadText(path), std::string("new\0bytes", 9));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"game.rov"});

  // A new file gets what the umask leaves, as any file made by the player's programs.
  const mode_t mask = umask(027);
  ASSERT_TRUE(platform::WriteFileAtomically(PathOf("new.rov"), "new").Ok());
  umask(mask);
  ASSERT_EQ(stat(PathOf("new.rov").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Each step as a full disk or a failing medium breaks it.
TEST_F(FileWriteTest, AFailedStepKeepsTheOldFileByteForByte) {
  const struct {
    WriteStep Step;
    int Error;
  } cases[] = {
      {WriteStep::Create, EACCES}, {WriteStep::Write, ENOSPC}, {WriteStep::Sync, ENOSPC},
      {WriteStep::Close, EIO},     {WriteStep::Rename, EROFS},
  };
  const std::string path = PathOf("Rovu.ini");
  const std::string old = "[Options]\nTotalPegs=2\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Step));
    WriteText(path, old);
    platform::script::FailWrites(c.Step, c.Error);
    const platform::WriteResult result = platform::WriteFileAtomically(path, std::string(100000, 'x'));
    EXPECT_EQ(result.Error, c.Error);
    EXPECT_EQ(result.Step, c.Step);
    EXPECT_EQ(ReadText(path), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"Rovu.ini"});
  }
  // Past the rename the new file stands, but it may not outlive a crash: said too.
  platform::script::FailWrites(WriteStep::SyncFolder, EIO);
  EXPECT_EQ(platform::WriteFileAtomically(path, "new").Error, EIO);
  EXPECT_EQ(ReadText(path), "new");
}

TEST_F(FileWriteTest, AFileSizeLimitIsAnErrorNotASignal) {
  const std::string path = PathOf("game.rov");
  WriteText(path, "old");
  platform::IgnoreFileSizeSignal();
  rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const platform::WriteResult result = platform::WriteFileAtomically(path, std::string(54, 'x'));
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_EQ(result.Error, EFBIG);
  EXPECT_EQ(result.Cause(), std::strerror(EFBIG));
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"game.rov"});
}

// Only an abandoned temporary of this very file goes: not one still being
// written (locked, or too fresh to be locked yet), not another file's, not
// a player's file that merely looks alike.
TEST_F(FileWriteTest, TheNextWriteRemovesWhatAKilledWriterLeft) {
  const std::string path = PathOf("game.rov");
  const std::string abandoned = PathOf("game.rov.rovu-Ab12Cd");
  const std::string locked = PathOf("game.rov.rovu-Xy34Zw");
  const std::vector<std::string> kept = {PathOf("game.rov.rovu-fresh1"), PathOf("other.rov.rovu-Ab12Cd"),
                                         PathOf("game.rov.backup"), PathOf("game.rov.rovu-toolong")};
  for (const std::string& name : kept) WriteText(name, "x");
  for (const std::string& name : {abandoned, locked, kept[1], kept[2], kept[3]}) {
    WriteText(name, "x");
    MakeOld(name);
  }
  const int lock = open(locked.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);

  ASSERT_TRUE(platform::WriteFileAtomically(path, "game").Ok());
  close(lock);
  EXPECT_EQ(ReadText(abandoned), "<missing>");
  EXPECT_EQ(ReadText(locked), "x");
  for (const std::string& name : kept) EXPECT_EQ(ReadText(name), "x") << name;
}

// A link is written through: the file it names is replaced, the link stays.
// Names are bytes, in whatever encoding.
TEST_F(FileWriteTest, WritesThroughALinkAndByTheBytesOfTheName) {
  ASSERT_EQ(mkdir(PathOf("\xE9t\xE9").c_str(), 0700), 0);
  const std::string real = PathOf("\xE9t\xE9/Rovu.ini");
  WriteText(real, "old");
  ASSERT_EQ(symlink(real.c_str(), PathOf("link.ini").c_str()), 0);
  ASSERT_TRUE(platform::WriteFileAtomically(PathOf("link.ini"), "new").Ok());
  EXPECT_EQ(ReadText(real), "new");
  struct stat info {};
  ASSERT_EQ(lstat(PathOf("link.ini").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  // Qt cannot name these to remove them.
  unlink(real.c_str());
  EXPECT_EQ(rmdir(PathOf("\xE9t\xE9").c_str()), 0);
}

// The writer respects what the player made of the file: a read-only file is
// refused and kept (even for root), a file with a second name is written in
// place so both names agree, and a link to a file not yet there creates it.
TEST_F(FileWriteTest, AReadOnlyFileIsRefusedAndKept) {
  const std::string path = PathOf("game.rov");
  WriteText(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  const platform::WriteResult result = platform::WriteFileAtomically(path, "new");
  EXPECT_EQ(result.Error, EACCES);
  EXPECT_EQ(result.Step, WriteStep::Create);
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"game.rov"});
}

TEST_F(FileWriteTest, AHardLinkedFileIsWrittenInPlaceSoBothNamesAgree) {
  const std::string path = PathOf("game.rov");
  const std::string other = PathOf("copy.rov");
  WriteText(path, "old contents");
  ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
  ASSERT_TRUE(platform::WriteFileAtomically(path, "new").Ok());
  EXPECT_EQ(ReadText(other), "new");
  struct stat first {}, second {};
  ASSERT_EQ(stat(path.c_str(), &first), 0);
  ASSERT_EQ(stat(other.c_str(), &second), 0);
  EXPECT_EQ(first.st_ino, second.st_ino);
  EXPECT_EQ(first.st_nlink, 2u);

  // A write that fails half-way puts the old bytes back under both names.
  platform::script::FailWrites(WriteStep::Write, ENOSPC);
  EXPECT_EQ(platform::WriteFileAtomically(other, std::string(10000, 'x')).Error, ENOSPC);
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"copy.rov", "game.rov"}));
}

TEST_F(FileWriteTest, ADanglingLinkGetsItsTargetCreated) {
  ASSERT_EQ(mkdir(PathOf("saves").c_str(), 0700), 0);
  // Relative to the link's own folder, through a second link.
  ASSERT_EQ(symlink("saves/middle.rov", PathOf("game.rov").c_str()), 0);
  ASSERT_EQ(symlink("real.rov", PathOf("saves/middle.rov").c_str()), 0);
  ASSERT_TRUE(platform::WriteFileAtomically(PathOf("game.rov"), "new").Ok());
  EXPECT_EQ(ReadText(PathOf("saves/real.rov")), "new");
  for (const char* name : {"game.rov", "saves/middle.rov"}) {
    struct stat info {};
    ASSERT_EQ(lstat(PathOf(name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << name;
  }
}

}  // namespace
