// The program as a desktop runs it: an installed copy that finds its pictures
// and tips under share/ and keeps its settings in the user's configuration
// folder, and a file named on the command line.
#include "ProgramFixture.h"

#include "board/Teams.h"
#include "dialogs/Tipsunit.h"
#include "files/Fileio.h"
#include "platform/Application.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"
#include "ui/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void WriteFile(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class Desktop : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    savedCurrent_ = QDir::currentPath();
    SetConfigHome(Folder() + "config");
    QDir::setCurrent(QString::fromStdString(Folder()));  // no tips file here
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    QDir::setCurrent(savedCurrent_);
  }

  static void SetConfigHome(const std::string& folder) { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder)); }

  // An installed copy: the program in usr/bin, its pictures and tips in
  // usr/share/rovu. The folder is writable here (tests run as anyone), as
  // /usr/bin is for root, and still nothing may be written there.
  void Install() {
    platform::script::SetExeName(Folder() + "usr/bin/rovu");
    ASSERT_TRUE(QDir(QString::fromStdString(Folder())).mkpath(QStringLiteral("usr/bin")));
    ASSERT_TRUE(QDir(QString::fromStdString(Folder())).mkpath(QStringLiteral("usr/share/rovu")));
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/Bitmaps"),
                            QString::fromStdString(Folder() + "usr/share/rovu/Bitmaps")));
    WriteFile(Folder() + "usr/share/rovu/RovuTips.tip", "Installed tip one\nInstalled tip two\n");
  }

  std::string ConfigIni() const { return Folder() + "config/rovu/Rovu.ini"; }

 private:
  QByteArray savedConfigHome_;
  QString savedCurrent_;
};

TEST_F(Desktop, AnInstalledCopyKeepsItsSettingsInTheConfigFolderFromRunToRun) {
  Install();
  ASSERT_TRUE(Start());
  EXPECT_EQ(TipsForm->TipsList, (std::vector<std::string>{"Installed tip one", "Installed tip two"}));
  EXPECT_FALSE(RovuForm->ShowNumbers->isChecked());
  RovuForm->ShowNumbers->trigger();
  End();
  EXPECT_TRUE(Scripted.Messages().empty()) << Scripted.MessageTexts().front();
  const QByteArray written = ReadFile(ConfigIni());
  EXPECT_TRUE(written.startsWith("[StartUp]")) << written.toStdString();
  EXPECT_TRUE(written.contains("\nEnumerate=1\n")) << written.toStdString();
  EXPECT_TRUE(QDir(QString::fromStdString(Folder() + "usr/bin")).isEmpty());

  Settings = SettingsRecord{};
  ASSERT_TRUE(Start());
  EXPECT_TRUE(RovuForm->ShowNumbers->isChecked());
  End();
  EXPECT_TRUE(Scripted.Messages().empty());
}

TEST_F(Desktop, SettingsThatCannotBeWrittenEvenInTheConfigFolderAreReportedOnce) {
  Install();
  WriteFile(Folder() + "blocker", "a file where the configuration folder should be");
  SetConfigHome(Folder() + "blocker");
  ASSERT_TRUE(Start());
  End();
  ASSERT_EQ(Scripted.Messages().size(), 1u);
  const platform::ShownMessage& box = Scripted.Messages().front();
  EXPECT_EQ(box.Caption, "Error");
  EXPECT_EQ(box.Icon, platform::MsgIcon::Stop);
  EXPECT_NE(box.Text.find(Folder() + "blocker/rovu/Rovu.ini"), std::string::npos) << box.Text;
  EXPECT_EQ(RovuForm, nullptr);
}

TEST_F(Desktop, AFileOnTheCommandLineIsLoadedAsLoadWouldLoadIt) {
  LayOutPictures();
  const std::string quiet = "[Options]\nTipsAtStartup=0\n";
  // Files written by the game itself: a game in progress and rules with two counters.
  WriteIni(quiet);
  ASSERT_TRUE(Start());
  RovuForm->Game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::NotPlaying, Pegs::NotPlaying};
  Interface::SetupGame(RovuForm->Game, false);
  const Fileio::Bytes game = Fileio::EncodeGameFile(RovuForm->Game);
  Settings.TotalPegs = 2;
  const Fileio::Bytes rules = Fileio::EncodeRulesFile(RulesOf(Settings));
  End();
  const auto asBytes = [](const Fileio::Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
  };
  WriteFile(Folder() + "game.rov", asBytes(game));
  WriteFile(Folder() + "two.RUL", asBytes(rules));
  WriteFile(Folder() + "broken.rov", "not a game at all");
  QDir(QString::fromStdString(Folder())).mkdir("saves");
  std::ofstream(Folder() + "\xE9t\xE9.rov", std::ios::binary) << asBytes(game).toStdString();  // a Latin-1 name

  struct Case {
    std::string Argument;  // as typed, relative to the current folder
    std::string Caption;
    bool GameLoaded;
    int16_t TotalPegs;
    std::vector<std::string> Messages;
  };
  const std::vector<Case> cases = {
      {"game.rov", "Rovu - game.rov", true, 4, {}},
      {"two.RUL", "Rovu", false, 2, {}},
      {"broken.rov", "Rovu", false, 4,
       {"Specified file is not a Rovu file or its format is not compatible with current version."}},
      {"missing.rov", "Rovu", false, 4, {"The file " + Folder() + "missing.rov does not exist."}},
      {"saves", "Rovu", false, 4, {Folder() + "saves is a folder, not a file."}},
      // A Latin-1 name is shown as it is spelt, not as marks; the file is found by its bytes.
      {"./\xE9t\xE9.rov", "Rovu - \xC3\xA9t\xC3\xA9.rov", true, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Argument);
    WriteIni(quiet);
    Settings = SettingsRecord{};
    const std::vector<std::string> before = Scripted.MessageTexts();
    ASSERT_TRUE(Start());
    OpenFromCommandLine(c.Argument);
    EXPECT_EQ(RovuForm->Caption(), c.Caption);
    const std::string name = c.Argument.starts_with("./") ? c.Argument.substr(2) : c.Argument;
    EXPECT_EQ(RovuForm->GameFileName, c.GameLoaded ? Folder() + name : std::string());
    EXPECT_EQ(RovuForm->Game.GameInProgress, c.GameLoaded);
    EXPECT_EQ(Settings.TotalPegs, c.TotalPegs);
    const std::vector<std::string> after = Scripted.MessageTexts();
    EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end()),
              c.Messages);
    End();
  }
  unlink((Folder() + "\xE9t\xE9.rov").c_str());  // Qt cannot name it to remove it
}
