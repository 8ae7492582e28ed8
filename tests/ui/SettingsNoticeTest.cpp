// A settings file too large to be a settings file: the program starts with
// what such a file can hold, tells the player once, and leaves the file as
// it is at the end, tail and all.
#include "ProgramFixture.h"

#include "platform/IniFile.h"
#include "settings/Settings.h"

#include <string>

namespace {

class SettingsNotice : public ProgramFixture {};

TEST_F(SettingsNotice, AHugeFileIsReadInPartSaidOnceAndLeftAsItIs) {
  LayOutPictures();
  std::string text = "[Skills]\nBlue=300\n";
  text += std::string(platform::TIniFile::MaxFileSize, ';') + "\n[Options]\nTotalPegs=2\n";
  WriteIni(text);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Settings.Skills[3], 300);
  EXPECT_EQ(Settings.TotalPegs, 4);
  ASSERT_EQ(Scripted.Messages().size(), 1u);
  EXPECT_EQ(Scripted.Messages()[0].Caption, "Warning");
  EXPECT_EQ(Scripted.Messages()[0].Icon, platform::MsgIcon::Warning);
  EXPECT_NE(Scripted.Messages()[0].Text.find(IniName()), std::string::npos);
  Settings.Skills[3] = 500;  // a change of this run, which cannot be kept
  End();
  EXPECT_EQ(Scripted.Messages().size(), 1u) << "said once";
  EXPECT_EQ(ReadIni(), text);
}

}  // namespace
