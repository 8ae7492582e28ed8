// Start-up and shutdown of the whole program: the windows, the pictures and
// the settings file.
#include "ProgramFixture.h"

#include "dialogs/Aboutunit.h"
#include "dialogs/Autodiceunit.h"
#include "dialogs/Gameoptions.h"
#include "dialogs/Setbrunit.h"
#include "dialogs/Tipsunit.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Display.h"
#include "platform/ProgramFolder.h"
#include "dialogs/Askwhichcolors.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"
#include "ui/Startgameunit.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

class Lifecycle : public ProgramFixture {
 protected:
  // The program refuses to start without the picture, tells which file is
  // missing, and reads nothing.
  void ExpectStartFailsWithout(const std::string& picture) {
    EXPECT_FALSE(Start());
    ASSERT_EQ(Scripted.Messages().size(), 1u);
    const platform::ShownMessage& box = Scripted.Messages().front();
    EXPECT_EQ(box.Caption, "Error");
    EXPECT_EQ(box.Icon, platform::MsgIcon::Stop);
    EXPECT_NE(box.Text.find(Folder() + "Bitmaps/" + picture), std::string::npos) << box.Text;
    EXPECT_TRUE(platform::TerminateRequested());
    EXPECT_EQ(StartGameForm, nullptr);  // the dialogs that would use the settings never come
    EXPECT_EQ(TipsForm, nullptr);
    EXPECT_EQ(Settings.TotalPegs, 0);
  }
};

// First in this file: the board unit raises the error only for its first load in a process.
TEST_F(Lifecycle, MissingBoardPictureEndsTheProgramAndKeepsTheSettingsFile) {
  LayOutPictures("Board.bmp");
  const std::string before = "[Options]\nTotalPegs=2\nSomethingElse=1\n";
  WriteIni(before);
  ExpectStartFailsWithout("Board.bmp");
  End();
  EXPECT_EQ(Scripted.Messages().size(), 1u);
  EXPECT_EQ(ReadIni(), before);
}

TEST_F(Lifecycle, MissingCounterPictureCreatesNoSettingsFile) {
  LayOutPictures("Yellow.bmp");
  ExpectStartFailsWithout("Yellow.bmp");
  End();
  EXPECT_FALSE(IniExists());
}

TEST_F(Lifecycle, FirstRunStartsFromDefaultsAndWritesTheThreeSectionsInOrder) {
  LayOutPictures();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Scripted.Messages().empty());
  EXPECT_EQ(RovuForm->Caption(), "Rovu");
  EXPECT_TRUE(RovuForm->GameFileName.empty());
  EXPECT_FALSE(RovuForm->Game.GameInProgress);
  EXPECT_EQ(Settings.TotalPegs, 4);
  EXPECT_EQ(RovuForm->Timer->Interval(), 500u);
  EXPECT_EQ(RovuForm->Game.ThrowsInHand.Count, 0);
  EXPECT_FALSE(Dice::DieEnabled(RovuForm->Game));
  EXPECT_FALSE(RovuForm->GroupWinners->Visible());
  EXPECT_EQ(RovuForm->PlayerType->Caption(), "");
  EXPECT_FALSE(RovuForm->ShowNumbers->isChecked());
  EXPECT_FALSE(RovuForm->DumbWList->isChecked());
  End();

  const std::string ini = ReadIni();
  const size_t startUp = ini.find("[StartUp]");
  const size_t skills = ini.find("[Skills]");
  const size_t options = ini.find("[Options]");
  ASSERT_NE(startUp, std::string::npos);
  EXPECT_LT(startUp, skills);
  EXPECT_LT(skills, options);
  EXPECT_NE(options, std::string::npos);
  for (const char* line : {"SingleState=185", "DoubleState=8", "Red=1000", "Enumerate=0", "AutoInterval=500",
                           "TipsAtStartup=1", "SmartWinnersInfo=1", "KillForHome=1"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
}

TEST_F(Lifecycle, TheEightWindowsExistWithTheirCaptions) {
  LayOutPictures();
  ASSERT_TRUE(Start());
  const std::vector<std::pair<QWidget*, const char*>> windows = {
      {RovuForm, "Rovu"},
      {StartGameForm, "Select Game Type"},
      {WhichColors, "Colors to move"},
      {SetBR, "Computer's Playing Strength"},
      {AboutForm, "About Rovu"},
      {OptionsForm, "Game Options"},
      {AutoDice, "Automatic Dice"},
      {TipsForm, "Today's Tip"},
  };
  for (const auto& [window, caption] : windows) {
    ASSERT_NE(window, nullptr) << caption;
    EXPECT_EQ(window->windowTitle().toStdString(), caption);
  }
}

// The new-game dialog reads and writes its section through the main window's
// file, and the tips dialog stores its choice before the main window writes.
TEST_F(Lifecycle, WindowsComeAndGoInAnOrderThatKeepsEveryonesSettings) {
  LayOutPictures();
  WriteIni("[StartUp]\nMode=1\nSingleState=1023\nDoubleState=5\n[Options]\nTipsAtStartup=0\n");
  ASSERT_TRUE(Start());
  Settings.TipsAtStartup = 1;  // the tips dialog's check box still says no
  End();
  const std::string ini = ReadIni();
  for (const char* line : {"Mode=1", "SingleState=1023", "DoubleState=5", "TipsAtStartup=0"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
}

TEST_F(Lifecycle, StoredWindowStateIsRestoredAndWrittenBack) {
  LayOutPictures();
  WriteIni("[Options]\nEnumerate=1\nAutoInterval=1234\nSmartWinnersInfo=0\n");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(RovuForm->ShowNumbers->isChecked());
  EXPECT_EQ(RovuForm->Timer->Interval(), 1234u);
  EXPECT_TRUE(RovuForm->DumbWList->isChecked());
  EXPECT_EQ(Settings.SmartWinnersInfo, 0);

  RovuForm->ShowNumbers->trigger();
  RovuForm->DumbWList->trigger();
  EXPECT_FALSE(RovuForm->DumbWList->isChecked());
  EXPECT_EQ(Settings.SmartWinnersInfo, 1);
  End();
  const std::string ini = ReadIni();
  for (const char* line : {"Enumerate=0", "AutoInterval=1234", "SmartWinnersInfo=1"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
}

TEST_F(Lifecycle, ShowNumbersDrawsTheNumbersAndTakesThemAway) {
  LayOutPictures();
  ASSERT_TRUE(Start());
  const auto shown = [] { return RovuForm->RovuBoard->grab().toImage(); };
  const QImage plain = shown();
  RovuForm->ShowNumbers->trigger();
  EXPECT_TRUE(RovuForm->ShowNumbers->isChecked());
  EXPECT_NE(shown(), plain);
  RovuForm->ShowNumbers->trigger();
  EXPECT_FALSE(RovuForm->ShowNumbers->isChecked());
  EXPECT_EQ(shown(), plain);
}

TEST_F(Lifecycle, SettingsThatCannotBeWrittenAreReportedAndTheProgramStillEnds) {
  LayOutPictures();
  ASSERT_TRUE(QDir(QString::fromStdString(Folder())).mkdir(QStringLiteral("Rovu.ini")));  // no file can go there
  ASSERT_TRUE(Start());
  End();
  ASSERT_EQ(Scripted.Messages().size(), 1u);  // all sections go in one write, told once
  const platform::ShownMessage& box = Scripted.Messages().front();
  EXPECT_EQ(box.Caption, "Error");
  EXPECT_EQ(box.Text, "Unable to write to " + IniName() + ": " + std::strerror(EISDIR) +
                          ".\nThe settings of this run could not be saved.");
  EXPECT_EQ(RovuForm, nullptr);
}

// A folder whose name is not UTF-8 (Latin-1 here) holds the program as any
// other: its pictures, its tips and its settings are found and written.
TEST_F(Lifecycle, AProgramFolderNamedInLatin1Starts) {
  const std::string folder = Folder() + "\xE9t\xE9/";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string built = QCoreApplication::applicationDirPath().toStdString() + "/";
  for (const char* name : {"Bitmaps", "RovuTips.tip"}) {
    ASSERT_EQ(symlink((built + name).c_str(), (folder + name).c_str()), 0);
  }
  std::ofstream(folder + "Rovu.ini") << "[Options]\nTipsAtStartup=0\nTotalPegs=3\n";
  platform::script::SetExeName(folder + "rovu");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Settings.TotalPegs, 3);
  EXPECT_FALSE(TipsForm->TipsList.empty());
  RovuForm->ShowNumbers->trigger();
  End();
  EXPECT_TRUE(Scripted.Messages().empty()) << Scripted.MessageTexts().front();
  std::ifstream written(folder + "Rovu.ini");
  const std::string text{std::istreambuf_iterator<char>(written), {}};
  EXPECT_NE(text.find("Enumerate=1"), std::string::npos) << text;
  // Qt cannot name these to remove them.
  for (const char* name : {"Bitmaps", "RovuTips.tip", "Rovu.ini"}) unlink((folder + name).c_str());
  EXPECT_EQ(rmdir(folder.c_str()), 0);
}

// Started from another folder (as from the repository's root), every picture
// still comes from the program's own folder: the logo and the switch's glyph
// too, which the window loads as its controls are made.
TEST_F(Lifecycle, PicturesComeFromTheProgramFolderWhateverTheCurrentFolder) {
  LayOutPictures();
  WriteIni("[Options]\nTipsAtStartup=0\n");
  QTemporaryDir elsewhere;
  const QString current = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  ProgramFolder.clear();  // as when the program starts
  const bool started = Start();
  QDir::setCurrent(current);
  ASSERT_TRUE(started);
  EXPECT_FALSE(RovuForm->Logo->Picture().isNull());
  EXPECT_FALSE(RovuForm->RovuBoard->Picture().isNull());
}

// On a dense screen the logo comes from its twin, as every other picture
// does; at scale 1 no twin is kept.
TEST_F(Lifecycle, TheLogoUsesItsTwinOnADenseScreen) {
  LayOutPictures();
  WriteIni("[Options]\nTipsAtStartup=0\n");
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    platform::SetPictureScale(scale);
    const bool started = Start();
    platform::SetPictureScale(0);
    ASSERT_TRUE(started);
    const QImage& logo = RovuForm->Logo->Picture();
    const QImage& sharpLogo = RovuForm->Logo->SharpPicture();
    if (scale == 1) {
      EXPECT_TRUE(sharpLogo.isNull());
    } else {
      const QImage twin(QString::fromStdString(Folder() + "Bitmaps/Logo@2x.bmp"));
      ASSERT_FALSE(twin.isNull());
      EXPECT_EQ(sharpLogo.size(), logo.size() * 2);
      EXPECT_EQ(sharpLogo.devicePixelRatio(), 2.0);
      EXPECT_EQ(sharpLogo.pixel(sharpLogo.width() / 2, sharpLogo.height() / 2),
                twin.pixel(twin.width() / 2, twin.height() / 2));
    }
    End();
  }
}
