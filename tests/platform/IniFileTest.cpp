#include "platform/Error.h"
#include "platform/IniFile.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <chrono>
#include <climits>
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
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\nA=1\nB=0\nC=yes\n");
}

TEST_F(IniFileTest, NamesCompareWithoutCaseAndSpacesAroundThemDoNotCount) {
  const auto file = FileWith("\xEF\xBB\xBF[ OPTIONS ]\r\n  extrathrows = 0x0F \r\n[Skills]\r\nRED=12\r\n");
  EXPECT_EQ(file.ReadInteger("Options", "ExtraThrows", 7), 15);
  EXPECT_EQ(file.ReadInteger("skills", "Red", 1000), 12);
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

TEST_F(IniFileTest, FirstWriteCreatesTheFile) {
  platform::TIniFile file(PathOf("Rovu.ini"));
  file.WriteInteger("StartUp", "SingleState", 185);
  file.WriteBool("Skills", "Red", true);
  EXPECT_EQ(ReadText(file.FileName()), "[StartUp]\nSingleState=185\n\n[Skills]\nRed=1\n");
}

TEST_F(IniFileTest, FailedWriteRaisesErrorNamingTheFileAndKeepsTheOldFile) {
  const std::string old = "[Options]\nTotalPegs=2\n";

  // A folder that is a plain file: nothing can be created in it.
  WriteText(PathOf("plain"), "");
  const std::string inPlainFile = PathOf("plain") + "/Rovu.ini";

  // A name so long that no temporary file fits beside it.
  const std::string longName = PathOf(std::string(250, 'r'));
  WriteText(longName, old);

  // A read-only folder (the superuser may write there anyway; that row is then skipped).
  ASSERT_TRUE(QDir(QString::fromStdString(PathOf(""))).mkdir("locked"));
  const std::string inLocked = PathOf("locked/Rovu.ini");
  WriteText(inLocked, old);
  QFile::setPermissions(QString::fromStdString(PathOf("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool lockedHolds = access(PathOf("locked").c_str(), W_OK) != 0;

  for (const auto& path : {inPlainFile, longName, inLocked}) {
    if (path == inLocked && !lockedHolds) continue;
    SCOPED_TRACE(path);
    const bool existed = ReadText(path) == old;
    platform::TIniFile file(path);
    try {
      file.WriteInteger("Options", "TotalPegs", 4);
      ADD_FAILURE() << "no error raised";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
    if (existed) {
      EXPECT_EQ(ReadText(path), old);
    }
  }
  QFile::setPermissions(QString::fromStdString(PathOf("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

// A file far past what settings need is read up to the cap, at a line end;
// the player is told once, and a write keeps only what was read.
TEST_F(IniFileTest, ALongerFileIsReadUpToTheCapAndSaidOnce) {
  support::ScriptedPlatform script;
  std::string text = "[Skills]\nRed=7\n[Padding]\n";
  while (text.size() < platform::TIniFile::MaxFileSize - 5) text += "; padding padding padding padding\n";
  text += "[Options]\nTotalPegs=2\n";  // its header straddles the cap
  text += std::string(3 * platform::TIniFile::MaxFileSize, '\0');
  auto file = FileWith(text);
  EXPECT_EQ(file.ReadInteger("Skills", "Red", 0), 7);
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 4), 4);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].Caption, "Warning");
  EXPECT_NE(script.Messages()[0].Text.find(file.FileName()), std::string::npos);

  file.WriteInteger("Skills", "Red", 8);
  EXPECT_EQ(script.Messages().size(), 1u);
  const std::string written = ReadText(file.FileName());
  EXPECT_LE(written.size(), platform::TIniFile::MaxFileSize);
  EXPECT_EQ(written.rfind("[Skills]\nRed=8\n[Padding]\n", 0), 0u);
  EXPECT_EQ(written.find("[Options]"), std::string::npos);
}

// A folder, a FIFO or a device under the file's name is not waited on: it
// reads as empty, and writing raises the error instead of replacing it.
TEST_F(IniFileTest, ANameThatIsNoFileReadsEmptyAndIsNotWritten) {
  ASSERT_TRUE(QDir(QString::fromStdString(PathOf(""))).mkdir("folder.ini"));
  ASSERT_EQ(mkfifo(PathOf("fifo.ini").c_str(), 0600), 0);
  for (const std::string& path : {PathOf("folder.ini"), PathOf("fifo.ini"), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    platform::TIniFile file(path);
    EXPECT_FALSE(file.Usable());
    EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 3), 3);
    EXPECT_THROW(file.WriteInteger("Options", "TotalPegs", 4), platform::Error);
  }
  struct stat info {};
  ASSERT_EQ(stat(PathOf("fifo.ini").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(platform::TIniFile(PathOf("missing.ini")).Usable());
}

// Read once, but not kept past a change made by another writer.
TEST_F(IniFileTest, ReadsFollowTheFileOnDisk) {
  const auto file = FileWith("[Options]\nTotalPegs=2\n");
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 0), 2);
  WriteText(file.FileName(), "[Options]\nPegsOnStart=1\nTotalPegs=3\n");
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 0), 3);
  QFile::remove(QString::fromStdString(file.FileName()));
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 0), 0);
}

// The writes of an update reach the disk together, or not at all.
TEST_F(IniFileTest, AnUpdateIsOneRewrite) {
  auto file = FileWith("[Options]\nTotalPegs=2\n");
  file.BeginUpdate();
  file.WriteInteger("Options", "TotalPegs", 3);
  file.WriteInteger("Skills", "Red", 5);
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\nTotalPegs=2\n");
  EXPECT_EQ(file.ReadInteger("Options", "TotalPegs", 0), 3);
  file.CommitUpdate();
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\nTotalPegs=3\n\n[Skills]\nRed=5\n");

  file.BeginUpdate();
  file.WriteInteger("Options", "TotalPegs", 1);
  file.CancelUpdate();
  EXPECT_EQ(ReadText(file.FileName()), "[Options]\nTotalPegs=3\n\n[Skills]\nRed=5\n");
}

}  // namespace
