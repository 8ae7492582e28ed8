// The whole program in a folder of its own: the executable "placed" in a
// temporary folder with the game's pictures, its settings file beside it,
// message boxes and modal dialogs answered by script.
#pragma once

#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Gives the folder every picture of the game but `missing`.
  void LayOutPictures(const std::string& missing = {});
  std::string Folder() const;  // with its trailing separator
  std::string IniName() const { return Folder() + "Rovu.ini"; }
  void WriteIni(const std::string& text) const;
  std::string ReadIni() const;  // empty when there is no file
  bool IniExists() const;

  // Starts the program as its entry does (the eight windows), and ends it.
  bool Start();
  void End();

  support::ScriptedPlatform Scripted;

 private:
  QTemporaryDir dir_;
};
