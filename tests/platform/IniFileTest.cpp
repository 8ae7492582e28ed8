#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return folder_.filePath(QString::fromStdString(name)).toStdString(); }

  static void WriteText(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  static std::string ReadText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }

  platform::TIniFile FileWith(const std::string& text) {
    WriteText(PathOf("Rovu.ini"), text);
    return platform::TIniFile(PathOf("Rovu.ini"));
  }

  QTemporaryDir folder_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyYieldsTheDefault) {
  const platform::TIniFile missingFile(PathOf("none.ini"));
  EXPECT_EQ(missingFile.ReadInteger("Options", "TotalPegs", 4), 4);
  EXPECT_EQ(missingFile.ReadString("Options", "TotalPegs", "x"), "x");

  const auto file = FileWith("[Options]\nTotalPegs=2\n");
  EXPECT_EQ(file.ReadInteger("Skills", "TotalPegs", 4), 4);
  EXPECT_EQ(file.ReadInteger("Options", "PegsOnStart", 3), 3);
  EXPECT_TRUE(file.ReadBool("Options", "Playing", true));
  EXPECT_EQ(ReadText(PathOf("none.ini")), "<missing>");  // reading never creates the file
}

TEST_F(IniFileTest, ReadsIntegersAsTheWindowsFunctionTakesThem) {
  const struct {
    const char* Text;
    int32_t Expected;
  } cases[] = {
      {"15", 15},
      {"0x0F", 15},
      {"0X1f", 31},
      {"   -12", -12},
      {"+8", 8},
      {"12abc", 12},  // the leading number counts
      {"0x", 0},      // a bare prefix is the number 0 followed by text
      {"-0x10", -16},
      {"0xFFFFFFFF", -1},
      {"-2147483648", INT32_MIN},
      {"2147483648", -7},  // too large: not an integer
      {"0x100000000", -7},
      {"abc", -7},
      {"", -7},
      {"-", -7},
      {"\"42\"", 42},  // quotes around a value are not part of it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const auto file = FileWith(std::string("[Options]\nValue=") + c.Text + "\n");
    EXPECT_EQ(file.ReadInteger("Options", "Value", -7), c.Expected);
  }
}

TEST_F(IniFileTest, TruthValuesAreIntegersAndAreWrittenAsOneOrZero) {
  auto file = FileWith("[Options]\nA=5\nB=0\nC=yes\n");
  EXPECT_TRUE(file.ReadBool("Options", "A", false));
  EXPECT_FALSE(file.ReadBool("Options", "B", true));
  EXPECT_TRUE(file.ReadBool("Options", "C", true));  // not an integer: the default
  EXPECT_FALSE(file.ReadBool("Options", "C", false));

  file.WriteBool("Options", "A", file.ReadBool("Options", "A", false));
  file.WriteBool("Options", "B", false);
  ASSERT_TRUE(file.Commit().Ok());
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\nA=1\nB=0\nC=yes\n");
}

TEST_F(IniFileTest, NamesCompareWithoutCaseAndSpacesAroundThemDoNotCount) {
  const auto file = FileWith("\xEF\xBB\xBF[ OPTIONS ]\r\n  extrathrows = 0x0F \r\n[Skills]\r\nRED=12\r\n");
  EXPECT_EQ(file.ReadInteger("Options", "ExtraThrows", 7), 15);
  EXPECT_EQ(file.ReadInteger("skills", "Red", 1000), 12);
}

// Written back without the marks, a file must still open with the header it
// opened with when read.
TEST_F(IniFileTest, ByteOrderMarksBeforeTheFirstHeaderAreNotPartOfIt) {
  for (const char* marks : {"\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF"}) {
    const auto file = FileWith(std::string(marks) + "[Skills]\nBlue=3\n[Skills]\nBlue=5\n");
    EXPECT_EQ(file.ReadInteger("Skills", "Blue", 1000), 3);
    EXPECT_EQ(platform::TIniFile::FromText(file.Text()).ReadInteger("Skills", "Blue", 1000), 3);
  }
}

// Read again, a file written back means what it meant: a header or a value
// followed by stray carriage returns is the header or value without them.
TEST_F(IniFileTest, CarriageReturnsBeforeALineEndAreNotPartOfTheLine) {
  const auto file = FileWith("[Options\r\r\nTotalPegs=3\r\r\r\n[Options]\nTotalPegs=2\n");
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 4), 3);
  EXPECT_EQ(platform::TIniFile::FromText(file.Text()).ReadInteger("Options", "TotalPegs", 4), 3);
}

TEST_F(IniFileTest, WritesKeepOrderCommentsAndUnknownKeys) {
  auto file = FileWith(
      "; kept\n"
      "[StartUp]\n"
      "Mode=1\n"
      "\n"
      "[Options]\n"
      "Unknown=x\n"
      "extrathrows=3\n"
      "; also kept\n"
      "\n"
      "[Other]\n"
      "Z=9\n");
  file.WriteInteger("Options", "ExtraThrows", 15);  // replaced where it stands, spelling kept
  file.WriteInteger("Options", "TotalPegs", -2);    // last in its section
  file.WriteInteger("Skills", "Red", 1000);         // new section at the end
  file.WriteString("startup", "Mode", "0");
  ASSERT_TRUE(file.Commit().Ok());
  EXPECT_EQ(ReadText(file.FileName()),
            "; kept\n"
            "[StartUp]\n"
            "Mode=0\n"
            "\n"
            "[Options]\n"
            "Unknown=x\n"
            "extrathrows=15\n"
            "; also kept\n"
            "TotalPegs=-2\n"
            "\n"
            "[Other]\n"
            "Z=9\n"
            "\n"
            "[Skills]\n"
            "Red=1000\n");
}

// Writes wait in memory; the commit writes them all, creating the file.
TEST_F(IniFileTest, NothingReachesTheDiskBeforeTheCommit) {
  platform::TIniFile file(PathOf("Rovu.ini"));
  file.WriteInteger("StartUp", "SingleState", 185);
  file.WriteBool("Skills", "Red", true);
  EXPECT_EQ(file.ReadInteger("StartUp", "SingleState", 0), 185);
  EXPECT_EQ(ReadText(file.FileName()), "<missing>");
  ASSERT_TRUE(file.Commit().Ok());
  EXPECT_EQ(ReadText(file.FileName()), "[StartUp]\nSingleState=185\n\n[Skills]\nRed=1\n");
}

// A commit that would change nothing leaves the file alone: the same inode,
// not even a rewrite of the same bytes.
TEST_F(IniFileTest, ACommitThatChangesNothingDoesNotWrite) {
  auto file = FileWith("[Options]\r\nTotalPegs=2\r\n");
  struct stat before {};
  ASSERT_EQ(stat(file.FileName().c_str(), &before), 0);
  file.WriteInteger("Options", "TotalPegs", 2);
  ASSERT_TRUE(file.Commit().Ok());
  struct stat after {};
  ASSERT_EQ(stat(file.FileName().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\r\nTotalPegs=2\r\n");
}

TEST_F(IniFileTest, AFailedCommitSaysWhyAndKeepsTheOldFile) {
  const std::string old = "[Options]\nTotalPegs=2\n";

  // A folder that is a plain file: nothing can be created in it.
  WriteText(PathOf("plain"), "");
  const std::string inPlainFile = PathOf("plain") + "/Rovu.ini";

  // A name so long that no temporary file fits beside it.
  const std::string longName = PathOf(std::string(250, 'r'));
  WriteText(longName, old);

  // A folder gone since the file was read.
  ASSERT_TRUE(QDir(QString::fromStdString(PathOf(""))).mkdir("gone"));
  const std::string inGone = PathOf("gone/Rovu.ini");

  const struct {
    std::string Path;
    int Error;
  } cases[] = {{inPlainFile, ENOTDIR}, {longName, ENAMETOOLONG}, {inGone, ENOENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    const bool existed = ReadText(c.Path) == old;
    platform::TIniFile file(c.Path);
    file.WriteInteger("Options", "TotalPegs", 4);
    if (c.Path == inGone) {
      ASSERT_TRUE(QDir(QString::fromStdString(PathOf("gone"))).removeRecursively());
    }
    const platform::WriteResult result = file.Commit();
    EXPECT_EQ(result.Error, c.Error) << result.Cause();
    EXPECT_EQ(result.Cause(), std::strerror(c.Error));
    if (existed) {
      EXPECT_EQ(ReadText(c.Path), old);
    }
  }
  EXPECT_FALSE(QDir(QString::fromStdString(PathOf("gone"))).exists());  // not made again
}

// Reading is one pass over the file, whatever the number of keys asked for.
TEST_F(IniFileTest, AMegabyteFileReadsInOnePass) {
  std::string text = "[Options]\n";
  for (int i = 0; text.size() < platform::TIniFile::MaxFileSize - 100; ++i) text += "Unknown" + std::to_string(i) + "=x\n";
  text += "[Skills]\nRed=7\n";
  const auto start = std::chrono::steady_clock::now();
  const auto file = FileWith(text);
  int32_t sum = 0;
  for (int i = 0; i < 2000; ++i) sum += file.ReadInteger("Skills", "Red", 0) + file.ReadInteger("Options", "Missing", 0);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(sum, 2000 * 7);
  EXPECT_EQ(file.ReadString("options", "unknown77", ""), "x");
  EXPECT_LT(elapsed, std::chrono::seconds(10));  // even sanitized; a pass per read takes an hour
}

// A file far past what settings need is read up to the cap, at a line end,
// and left as it is: writing back what was read would cut off its tail.
TEST_F(IniFileTest, ALongerFileIsReadUpToTheCapAndNeverWritten) {
  std::string text = "[Skills]\nRed=7\n[Padding]\n";
  while (text.size() < platform::TIniFile::MaxFileSize - 5) text += "; padding padding padding padding\n";
  text += "[Options]\nTotalPegs=2\n";  // its header straddles the cap
  text += std::string(3 * platform::TIniFile::MaxFileSize, '\0');
  auto file = FileWith(text);
  EXPECT_TRUE(file.Truncated());
  EXPECT_EQ(file.ReadInteger("Skills", "Red", 0), 7);
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 4), 4);

  file.WriteInteger("Skills", "Red", 8);
  EXPECT_EQ(file.Commit().Error, EFBIG);
  EXPECT_EQ(ReadText(file.FileName()), text);

  // Grown past the cap since it was read: left alone too.
  auto small = FileWith("[Skills]\nRed=7\n");
  small.WriteInteger("Skills", "Red", 8);
  WriteText(small.FileName(), text);
  EXPECT_EQ(small.Commit().Error, EFBIG);
  EXPECT_EQ(ReadText(small.FileName()), text);
}

// A folder, a FIFO or a device under the file's name is not waited on: it
// reads as empty, and the commit fails instead of replacing it.
TEST_F(IniFileTest, ANameThatIsNoFileReadsEmptyAndIsNotWritten) {
  ASSERT_TRUE(QDir(QString::fromStdString(PathOf(""))).mkdir("folder.ini"));
  ASSERT_EQ(mkfifo(PathOf("fifo.ini").c_str(), 0600), 0);
  for (const std::string& path : {PathOf("folder.ini"), PathOf("fifo.ini"), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    platform::TIniFile file(path);
    EXPECT_FALSE(file.Usable());
    EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 3), 3);
    file.WriteInteger("Options", "TotalPegs", 4);
    EXPECT_FALSE(file.Commit().Ok());
  }
  struct stat info {};
  ASSERT_EQ(stat(PathOf("fifo.ini").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(platform::TIniFile(PathOf("missing.ini")).Usable());
}

// Read once: what another writer does afterwards is not seen until the
// commit, which merges onto it.
TEST_F(IniFileTest, ReadsComeFromTheFileAsItWasOpened) {
  const auto file = FileWith("[Options]\nTotalPegs=2\n");
  WriteText(file.FileName(), "[Options]\nTotalPegs=3\n");
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 0), 2);
  EXPECT_EQ(platform::TIniFile::FromText("[Options]\nTotalPegs=3\n").ReadInteger("Options", "TotalPegs", 0), 3);
}

// Two copies of the game on one file, each starting from what it read: the
// keys one changed reach the file whichever commits last; a key both changed
// holds the last one's value; a key neither changed keeps a third writer's.
TEST_F(IniFileTest, CommitsMergeOntoTheFileAsItIsNow) {
  const std::string start = "[Options]\nA=1\nB=1\nC=0x01\nD=1\n; mine\n";
  for (bool firstEndsFirst : {true, false}) {
    SCOPED_TRACE(firstEndsFirst);
    WriteText(PathOf("Rovu.ini"), start);
    platform::TIniFile copies[] = {platform::TIniFile(PathOf("Rovu.ini")), platform::TIniFile(PathOf("Rovu.ini"))};
    for (auto& copy : copies) {
      for (const char* key : {"A", "B", "C", "D"}) copy.WriteInteger("Options", key, copy.ReadInteger("Options", key, 0));
      copy.MarkBaseline();
    }
    // The first changes A and D, the second B and D; neither touches C.
    const std::pair<int32_t, int32_t> changes[] = {{2, 1}, {1, 3}};
    for (int i = 0; i < 2; ++i) {
      copies[i].WriteInteger("Options", "A", changes[i].first);
      copies[i].WriteInteger("Options", "B", changes[i].second);
      copies[i].WriteInteger("Options", "C", 1);
      copies[i].WriteInteger("Options", "D", 10 + i);
    }
    WriteText(PathOf("Rovu.ini"), "[Options]\nA=1\nB=1\nC=7\nD=1\n; mine\nNew=x\n");  // an editor meanwhile
    const int first = firstEndsFirst ? 0 : 1;
    ASSERT_TRUE(copies[first].Commit().Ok());
    ASSERT_TRUE(copies[1 - first].Commit().Ok());
    const std::string d = std::to_string(10 + (1 - first));
    EXPECT_EQ(ReadText(PathOf("Rovu.ini")), "[Options]\nA=2\nB=3\nC=7\nD=" + d + "\n; mine\nNew=x\n");
  }
}

// Alone on the file, the merge writes every key written, as if no one else
// were there: the values this run started with in their plain form too.
TEST_F(IniFileTest, AloneOnTheFileEveryKeyWrittenIsWritten) {
  auto file = FileWith("[Options]\nC=0x01\n");
  file.WriteInteger("Options", "C", 1);
  file.WriteInteger("Options", "E", 5);
  file.MarkBaseline();
  file.WriteInteger("Options", "C", 1);
  file.WriteInteger("Options", "E", 5);
  EXPECT_EQ(file.MergedOnto("[Options]\nC=0x01\n"), file.Text());
  ASSERT_TRUE(file.Commit().Ok());
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\nC=1\nE=5\n");
  // A file removed meanwhile comes back whole.
  QFile::remove(QString::fromStdString(file.FileName()));
  file.WriteInteger("Options", "E", 5);
  ASSERT_TRUE(file.Commit().Ok());
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\nE=5\n");
}

}  // namespace
