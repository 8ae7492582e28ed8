// The tips dialog (one tip per showing, continuing where the last run
// stopped) and the About box's links.
#include "ProgramInFolder.h"

#include "dialogs/Aboutunit.h"
#include "dialogs/Tipsunit.h"
#include "platform/Shell.h"
#include "ui/MainUnit.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

using platform::TModalResult;
using Lines = std::vector<std::string>;

TEST(SplitTips, OneTipPerLineWhateverTheLineEnd) {
  const std::vector<std::pair<std::string, Lines>> table = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}},
      {"one\n\nthree\n", {"one", "", "three"}},
      {"\n", {""}},
      {"Fish & chips <b>\n", {"Fish & chips <b>"}},
      {"caf\xE9\n", {"caf\xC3\xA9"}},  // an 8-bit code page, not UTF-8
  };
  for (const auto& [contents, tips] : table) EXPECT_EQ(SplitTips(contents), tips) << contents;
}

// The tips dialog on its own, in a current directory and a program folder
// of its own.
class Tips : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(current_.path());
    previousFolder_ = ProgramFolder;
    ProgramFolder = folder_.path().toStdString() + "/";
    Settings = SettingsRecord{};
    Settings.TipsAtStartup = 1;
  }
  void TearDown() override {
    form.reset();
    ProgramFolder = previousFolder_;
    QDir::setCurrent(previousDir_);
  }

  static void Write(const QTemporaryDir& dir, const std::string& text) {
    QFile file(dir.filePath(QStringLiteral("RovuTips.tip")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  // Shows the dialog and reports the tip it opened with.
  std::string ShowAndRead(const std::function<void(TTipsForm&)>& user = {}) {
    std::string shown;
    script.Driver = [&](platform::TDialog&) {
      shown = form->LabelTip->Caption();
      if (user) user(*form);
      return TModalResult::None;
    };
    form->ShowModal();
    return shown;
  }

  support::ScriptedPlatform script;
  QTemporaryDir current_;
  QTemporaryDir folder_;
  std::unique_ptr<TTipsForm> form;

 private:
  QString previousDir_;
  std::string previousFolder_;
};

TEST_F(Tips, TipsFollowInFileOrderAndWrapAround) {
  struct Row {
    int32_t startPos;
    std::string first;
    int32_t posAfter;
    std::string next;
  };
  const std::vector<Row> table = {
      {2, "three", 3, "one"},
      {0, "one", 1, ""},  // the empty second line is a tip of its own
      {7, "one", 1, ""},
      {-4, "one", 1, ""},
  };
  Write(current_, "one\n\nthree\n");
  form = std::make_unique<TTipsForm>();
  for (const Row& row : table) {
    SCOPED_TRACE(row.startPos);
    Settings.CurrentTipPos = row.startPos;
    std::string next;
    EXPECT_EQ(ShowAndRead([&](TTipsForm& d) {
                EXPECT_EQ(Settings.CurrentTipPos, row.posAfter);
                d.NextTip->click();
                next = d.LabelTip->Caption();
              }),
              row.first);
    EXPECT_EQ(next, row.next);
  }
  ShowAndRead([](TTipsForm& d) {
    d.ResetTips->click();
    EXPECT_EQ(d.LabelTip->Caption(), "one");
    EXPECT_EQ(Settings.CurrentTipPos, 1);
  });
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Tips, TheCurrentDirectoryComesBeforeTheProgramFolder) {
  Write(folder_, "beside the program\n");
  form = std::make_unique<TTipsForm>();
  EXPECT_EQ(ShowAndRead(), "beside the program");
  Write(current_, "in the current directory\n");
  form = std::make_unique<TTipsForm>();
  Settings.CurrentTipPos = 0;
  EXPECT_EQ(ShowAndRead(), "in the current directory");
}

TEST_F(Tips, WithoutTheFileTheDialogSaysSoAndOnlyTheResetWorks) {
  form = std::make_unique<TTipsForm>();
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].Text, "Cannot open file RovuTips.tip");
  EXPECT_EQ(script.Messages()[0].Caption, "Rovu");
  EXPECT_EQ(script.Messages()[0].Icon, platform::MsgIcon::Warning);
  Settings.CurrentTipPos = 5;
  ShowAndRead([](TTipsForm& d) {
    EXPECT_FALSE(d.NextTip->isEnabled());
    d.ResetTips->click();
  });
  EXPECT_EQ(form->LabelTip->Caption(), "NO TIPS LOADED!");
  EXPECT_EQ(Settings.CurrentTipPos, 0);
}

// A folder or a FIFO of that name is no tips file: not waited on, and the one
// beside the program is taken instead.
TEST_F(Tips, ANameThatIsNoFileIsPassedOver) {
  Write(folder_, "beside the program\n");
  ASSERT_TRUE(QDir(current_.path()).mkdir(QStringLiteral("RovuTips.tip")));
  form = std::make_unique<TTipsForm>();
  EXPECT_EQ(ShowAndRead(), "beside the program");

  ASSERT_TRUE(QDir(current_.path()).rmdir(QStringLiteral("RovuTips.tip")));
  ASSERT_EQ(mkfifo(current_.filePath(QStringLiteral("RovuTips.tip")).toLocal8Bit().constData(), 0600), 0);
  QFile::remove(folder_.filePath(QStringLiteral("RovuTips.tip")));
  form = std::make_unique<TTipsForm>();
  EXPECT_EQ(script.MessageTexts(), Lines{"Cannot open file RovuTips.tip"});
}

// A tips file past the cap gives the whole tips before it, and says so once.
TEST_F(Tips, AHugeFileIsCutAtATip) {
  std::string text;
  Lines tips;
  while (text.size() < (1u << 20) - 40) {
    tips.push_back("a tip of some length, " + std::to_string(text.size()));
    text += tips.back() + "\n";
  }
  text += std::string(8u << 20, 'x');  // one endless line past the cap
  Write(current_, text);
  form = std::make_unique<TTipsForm>();
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].Icon, platform::MsgIcon::Warning);
  EXPECT_EQ(form->TipsList, tips);
}

TEST_F(Tips, TheStartUpChoiceIsStoredWhenTheDialogEnds) {
  Write(current_, "one\n");
  form = std::make_unique<TTipsForm>();
  ShowAndRead([](TTipsForm& d) {
    EXPECT_TRUE(d.ShowTips->Checked());
    d.ShowTips->click();
  });
  EXPECT_EQ(Settings.TipsAtStartup, 1);  // the box counts only at the end
  form.reset();
  EXPECT_EQ(Settings.TipsAtStartup, 0);
}

class StartUpTips : public ProgramInFolder {};

// The first activation of the main window in its run offers the tips, once.
TEST_F(StartUpTips, ComeOnceWhenWanted) {
  Settings.TipsAtStartup = 1;
  RovuForm->FormActivate();
  RovuForm->FormActivate();
  EXPECT_EQ(Scripted.ModalsShown, Lines{"Today's Tip"});
}

class About : public ProgramInFolder {};

TEST_F(About, TheLinksOpenThePageAndAMail) {
  Lines opened;
  platform::script::SetShellOpener([&](const std::string& address) { opened.push_back(address); });
  Show<TAboutForm>(AboutForm, [](TAboutForm& d) {
    for (platform::TLabel* link : {d.WebSite, d.EMail, d.Label1}) {
      support::PostClick(link, {3, 3});
    }
    platform::ProcessMessages();
  });
  platform::script::SetShellOpener(nullptr);
  EXPECT_EQ(opened, (Lines{"https://example.org/rovu", "mailto:rovu@example.org"}));
}

}  // namespace
