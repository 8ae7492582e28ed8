#include "platform/Dialogs.h"

#include "support/Scripted.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::TModalResult;

TEST(Messages, AreRecordedAndAnsweredByScript) {
  support::ScriptedPlatform scripted;
  scripted.Answers = {TModalResult::No};
  EXPECT_EQ(platform::MessageBox("Are you sure?", "Reset Game", platform::MsgIcon::Question,
                                 platform::MsgButtons::YesNo),
            TModalResult::No);
  EXPECT_EQ(platform::MessageBox("Again?", "Reset Game", platform::MsgIcon::Question, platform::MsgButtons::YesNo),
            TModalResult::Yes);  // the queue is empty: the default answer
  platform::ShowError("Cannot open file.");
  ASSERT_EQ(scripted.Messages().size(), 3u);
  const platform::ShownMessage& error = scripted.Messages()[2];
  EXPECT_EQ(error.Text, "Cannot open file.");
  EXPECT_EQ(error.Caption, "Error");
  EXPECT_EQ(error.Icon, platform::MsgIcon::Stop);
  EXPECT_EQ(error.Buttons, platform::MsgButtons::Ok);
}

struct CountingDialog : platform::TDialog {
  int activations = 0;
  void FormActivate() override { ++activations; }
};

TEST(Modal, DriverRunsAfterActivationAndGivesTheResult) {
  support::ScriptedPlatform scripted;
  CountingDialog dialog;
  dialog.SetCaption("Options");
  EXPECT_EQ(dialog.ShowModal(), TModalResult::Cancel);  // no driver: cancelled
  scripted.Driver = [&](platform::TDialog& shown) {
    EXPECT_EQ(dialog.activations, 2);
    shown.CloseWith(TModalResult::Ok);  // as the Ok button does
    return TModalResult::None;
  };
  EXPECT_EQ(dialog.ShowModal(), TModalResult::Ok);
  scripted.Driver = [](platform::TDialog&) { return TModalResult::No; };
  EXPECT_EQ(dialog.ShowModal(), TModalResult::No);
  EXPECT_EQ(scripted.ModalsShown, (std::vector<std::string>{"Options", "Options", "Options"}));
}

TEST(Modal, RealDialogClosesWithItsButtonsOrEscape) {
  platform::script::Reset();
  CountingDialog dialog;
  QTimer::singleShot(0, &dialog, [&] { dialog.CloseWith(TModalResult::Ok); });
  EXPECT_EQ(dialog.ShowModal(), TModalResult::Ok);
  QTimer::singleShot(0, &dialog, [&] {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
  });
  EXPECT_EQ(dialog.ShowModal(), TModalResult::Cancel);
  EXPECT_EQ(dialog.activations, 2);
}

TEST(FileDialog, ScriptedAnswerGetsTheDefaultExtension) {
  support::ScriptedPlatform scripted;
  const platform::FileDialogRequest request{true, "Games (*.rov)|*.rov|Rules (*.rul)|*.rul", 2, "rov"};
  scripted.FileAnswers = {platform::FileDialogAnswer{"/tmp/game", 1}, platform::FileDialogAnswer{"/tmp/r.rul", 2},
                          std::nullopt};
  EXPECT_EQ(platform::RunFileDialog(request)->FileName, "/tmp/game.rov");
  EXPECT_EQ(platform::RunFileDialog(request)->FileName, "/tmp/r.rul");
  EXPECT_FALSE(platform::RunFileDialog(request));
  ASSERT_EQ(scripted.FileRequests.size(), 3u);
  EXPECT_EQ(scripted.FileRequests[0].FilterIndex, 2);
}

TEST(FileDialog, RealDialogGetsTheFiltersInQtForm) {
  platform::script::Reset();
  QStringList filters;
  QString selected;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filters = dialog->nameFilters();
    selected = dialog->selectedNameFilter();
    dialog->reject();
  });
  EXPECT_FALSE(platform::RunFileDialog({false, "Games (*.rov)|*.rov|Rules (*.rul)|*.rul", 2, "rov"}));
  EXPECT_EQ(filters, (QStringList{"Games (*.rov)", "Rules (*.rul)"}));
  EXPECT_EQ(selected, "Rules (*.rul)");
}

}  // namespace
