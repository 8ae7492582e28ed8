/*
 * Runs message boxes, modal dialogs and file dialogs both answered by a script and as real Qt
 * windows. Under a ScriptedPlatform the answers come from its queues or its Driver, and what was
 * shown is recorded for the test to read. After script::Reset the real window opens and the call
 * blocks in an event loop until it is closed. A single-shot timer therefore plays the user from
 * inside that loop: it must be queued before the call, and it must close the window.
 */
#include "platform/Dialogs.h"

#include "support/Scripted.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::TModalResult;

TEST(Messages, AreRecordedAndAnsweredByScript) {
  support::ScriptedPlatform scripted;
  // One answer for two questions: the first call uses it up and the second falls back to the
  // default.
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

// Counts activations, which shows that FormActivate runs once for each ShowModal.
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
    // This is the second showing, so a count of 2 proves that the dialog was activated before the
    // driver got it.
    EXPECT_EQ(dialog.activations, 2);
    shown.CloseWith(TModalResult::Ok);  // as the Ok button does
    // None leaves the result set by CloseWith in force; any other value, such as the No below,
    // becomes the result itself.
    return TModalResult::None;
  };
  EXPECT_EQ(dialog.ShowModal(), TModalResult::Ok);
  scripted.Driver = [](platform::TDialog&) { return TModalResult::No; };
  EXPECT_EQ(dialog.ShowModal(), TModalResult::No);
  // Every showing is recorded by its caption, the one cancelled for want of a driver included.
  EXPECT_EQ(scripted.ModalsShown, (std::vector<std::string>{"Options", "Options", "Options"}));
}

TEST(Modal, DialogsAskForOnlyACloseBox) {
  CountingDialog dialog;
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);  // the window manager adds nothing of its own
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // The two flags are tested together, so either button alone would fail this.
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(Modal, RealDialogClosesWithItsButtonsOrEscape) {
  platform::script::Reset();
  CountingDialog dialog;
  // A delay of zero fires only once an event loop runs, which here is the one inside ShowModal, so
  // the dialog is already open when it is closed.
  QTimer::singleShot(0, &dialog, [&] { dialog.CloseWith(TModalResult::Ok); });
  EXPECT_EQ(dialog.ShowModal(), TModalResult::Ok);
  QTimer::singleShot(0, &dialog, [&] {
    // The key is sent straight to the dialog, so the test does not depend on which window has the
    // keyboard focus.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
  });
  EXPECT_EQ(dialog.ShowModal(), TModalResult::Cancel);
  EXPECT_EQ(dialog.activations, 2);
}

TEST(Messages, TheSaveQuestionHasThreeAnswers) {
  support::ScriptedPlatform scripted;
  const auto ask = [] {
    return platform::MessageBox("Save?", "Save Game", platform::MsgIcon::Question,
                                platform::MsgButtons::SaveDiscardCancel);
  };
  EXPECT_EQ(ask(), TModalResult::Discard) << "unscripted: go on, as before there was a question";
  scripted.Answers = {TModalResult::Save, TModalResult::Cancel};
  EXPECT_EQ(ask(), TModalResult::Save);
  EXPECT_EQ(ask(), TModalResult::Cancel);
  EXPECT_EQ(scripted.Messages().back().Buttons, platform::MsgButtons::SaveDiscardCancel);
}

TEST(Messages, TheRealSaveQuestionCancelsOnEscape) {
  platform::script::Reset();
  QString buttons;
  QTimer::singleShot(0, [&] {
    // The box is created inside MessageBox, so the active modal widget is the only way to reach it
    // from here.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // Buttons are noted by their standard number, which does not change with the wording or
    // language of their labels.
    for (QAbstractButton* button : box->buttons()) buttons += QString::number(box->standardButton(button)) + ' ';
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
  });
  // Escape has to mean Cancel and not Discard, or a stray key would throw the game away.
  EXPECT_EQ(platform::MessageBox("Save?", "Save Game", platform::MsgIcon::Question,
                                 platform::MsgButtons::SaveDiscardCancel),
            TModalResult::Cancel);
  for (const QMessageBox::StandardButton b : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
    EXPECT_TRUE(buttons.contains(QString::number(b))) << b;
  }
}

// A name typed without extension gets that of the filter chosen with it.
TEST(FileDialog, ANameWithoutExtensionGetsTheChosenFiltersOne) {
  // An extension that was typed wins over the filter: "/tmp/r.rul" stays as it is under filter 1,
  // while "/tmp/myrules" under filter 2 becomes "/tmp/myrules.rul". Filters count from one.
  struct Row {
    std::string typed;
    int filter;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"/tmp/game", 1, "/tmp/game.rov"},     {"/tmp/myrules", 2, "/tmp/myrules.rul"},
      {"/tmp/r.rul", 1, "/tmp/r.rul"},       {"/tmp/g.rov", 2, "/tmp/g.rov"},
      {"/tmp/any", 3, "/tmp/any.rov"},  // all files: the default extension
  };
  support::ScriptedPlatform scripted;
  const platform::FileDialogRequest request{true, "Games (*.rov)|*.rov|Rules (*.rul)|*.rul|All (*.*)|*.*", 1,
                                            "rov", {}};
  for (const Row& row : rows) {
    // Refilled for each row, because every dialog takes one answer. After the loop the queue is
    // empty, which makes the last call count as cancelled and return no value.
    scripted.FileAnswers = {platform::FileDialogAnswer{row.typed, row.filter}};
    EXPECT_EQ(platform::RunFileDialog(request)->FileName, row.expected) << row.typed << ", filter " << row.filter;
  }
  EXPECT_FALSE(platform::RunFileDialog(request));  // cancelled
}

TEST(FileDialog, RealDialogsSuffixFollowsTheFilter) {
  platform::script::Reset();
  QStringList suffixes;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // The dialog opens on filter 2, so the suffix starts as "rul" and must turn to "rov" once the
    // first filter is chosen.
    suffixes << dialog->defaultSuffix();
    // Selecting a filter in code is not enough to tell listeners about it, hence the signal sent
    // by hand next.
    dialog->selectNameFilter(dialog->nameFilters()[0]);
    emit dialog->filterSelected(dialog->nameFilters()[0]);  // as the player's choice does
    suffixes << dialog->defaultSuffix();
    dialog->reject();
  });
  EXPECT_FALSE(platform::RunFileDialog({true, "Games (*.rov)|*.rov|Rules (*.rul)|*.rul", 2, "rov", {}}));
  EXPECT_EQ(suffixes, (QStringList{"rul", "rov"}));
}

TEST(FileDialog, RealDialogGetsTheFiltersInQtFormAndOpensInTheFolderAsked) {
  platform::script::Reset();
  const QTemporaryDir folder;
  QStringList filters;
  QString selected;
  QString opened;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filters = dialog->nameFilters();
    selected = dialog->selectedNameFilter();
    opened = dialog->directory().absolutePath();
    dialog->reject();
  });
  EXPECT_FALSE(platform::RunFileDialog(
      {false, "Games (*.rov)|*.rov|Rules (*.rul)|*.rul", 2, "rov", folder.path().toStdString()}));
  // The request's pairs of label and pattern, split by bars, become one Qt entry each, and the 2
  // counted from one picks the second.
  EXPECT_EQ(filters, (QStringList{"Games (*.rov)", "Rules (*.rul)"}));
  EXPECT_EQ(selected, "Rules (*.rul)");
  EXPECT_EQ(opened, folder.path());
}

}  // namespace
