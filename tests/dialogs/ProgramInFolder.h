// The whole program, started once per test suite in a temporary folder of
// its own (pictures and tips file linked in, the current directory moved
// there), for the dialogs that work with the main window. Each test starts
// from the default settings with no game and the timer stopped at its
// default interval.
#pragma once

#include "platform/Application.h"
#include "ui/Automation.h"
#include "settings/Settings.h"
#include "support/Scripted.h"
#include "ui/MainUnit.h"
#include "ui/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class ProgramInFolder : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());  // where the tips file is looked for first
    platform::script::SetExeName(Folder() + "rovu");
    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/Bitmaps"));
    ASSERT_TRUE(QDir(dir_->path()).mkdir(QStringLiteral("Bitmaps")));
    for (const QString& name : pictures.entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::link(pictures.filePath(name), dir_->filePath(QStringLiteral("Bitmaps/") + name)));
    }
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/RovuTips.tip"),
                            dir_->filePath(QStringLiteral("RovuTips.tip"))));
    QFile ini(dir_->filePath(QStringLiteral("Rovu.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\nTipsAtStartup=0\n");
    ini.close();
    ASSERT_TRUE(CreateWindows());
  }

  static void TearDownTestSuite() {
    DestroyWindows();
    platform::script::SetExeName(std::nullopt);
    QDir::setCurrent(previousDir_);
    dir_.reset();
  }

  static std::string Folder() { return dir_->path().toStdString() + "/"; }

 protected:
  void SetUp() override {
    ASSERT_NE(RovuForm, nullptr);
    Settings = DefaultSettings();
    Settings.TipsAtStartup = 0;
    RovuForm->Game = GameState{};
    RovuForm->Timer->SetEnabled(false);
    Interface::SetAutoInterval(500);
  }

  void TearDown() override {
    RovuForm->Game = GameState{};
    RovuForm->Timer->SetEnabled(false);
  }

  // Shows the dialog; `user` operates it and may close it with a button.
  template <class Dialog>
  platform::TModalResult Show(Dialog* dialog, const std::function<void(Dialog&)>& user) {
    Scripted.Driver = [&](platform::TDialog&) {
      user(*dialog);
      return platform::TModalResult::None;
    };
    return dialog->ShowModal();
  }

  support::ScriptedPlatform Scripted;

 private:
  inline static std::unique_ptr<QTemporaryDir> dir_;
  inline static QString previousDir_;
};
