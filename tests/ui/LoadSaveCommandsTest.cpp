// The Game menu's Load, Save and Save As: which file dialog opens, what they
// write and read, and the window's caption and file name.
#include "board/Teams.h"
#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "platform/Application.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "support/Scripted.h"
#include "ui/GameFiles.h"
#include "ui/MainUnit.h"
#include "ui/Program.h"
#include "ui/Startgameunit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using platform::FileDialogAnswer;

// Each kind is a caption and a pattern parted by a bar, and dialogs count the pairs from 1, so the
// .rov pair is 1 and the .rul pair is 2, as the two constants below have it.
constexpr const char* Filter = "Rovu Games (*.rov)|*.rov|Rovu Game Rules (*.rul)|*.rul";
constexpr int Games = 1;
constexpr int Rules = 2;

// Counts the button releases that reach a control.
struct ReleaseCounter : QObject {
  int left = 0;
  int right = 0;
  // Installed on a control, this sees each event before the control does. A release of any button
  // but the left is added to the right count.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? left : right)++;
    }
    // False passes the event on, so counting does not change what the control does with it.
    return false;
  }
};

// The whole program in a folder of its own, with every dialog answered by script.
class LoadSaveCommands : public ::testing::Test {
 protected:
  // The order matters: the program's name is moved into the temporary folder first, and the
  // pictures and Rovu.ini are put there before CreateWindows runs. A failed step ends the set-up
  // and the test body is then not run.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform::script::SetExeName(dir.filePath(QStringLiteral("rovu")).toStdString());
    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/Bitmaps"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Bitmaps")));
    for (const QString& name : pictures.entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::link(pictures.filePath(name), dir.filePath(QStringLiteral("Bitmaps/") + name)));
    }
    QFile ini(dir.filePath(QStringLiteral("Rovu.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\nTipsAtStartup=0\n");
    ini.close();
    // Settings is global and outlives a test, so a fresh record keeps one test's values out of the
    // next.
    Settings = SettingsRecord{};
    ASSERT_TRUE(CreateWindows());
    form = RovuForm;
    platform::script::ClearShownMessages();  // the tips dialog finds no tips here
  }
  // Closing the windows writes Rovu.ini, so the program's name must still point into the temporary
  // folder at that moment; only then is the override dropped.
  void TearDown() override {
    DestroyWindows();
    platform::script::SetExeName(std::nullopt);
  }

  std::string PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
  // Gives -1 for a file that does not exist, which tells a missing file from an empty one.
  static qint64 SizeOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.exists() ? file.size() : -1;
  }

  // The window's game as Save writes it, with its history.
  qint64 SavedGameSize() const {
    // Encodes the game as it stands now, so the result matches a file only if the game has not
    // changed since that file was saved.
    Fileio::Bytes bytes = Fileio::EncodeGameFile(form->Game);
    Fileio::AppendHistory(bytes, form->GameRecord, form->Game);
    return static_cast<qint64>(bytes.size());
  }

  // New Game with the dialog's first-run choices.
  void StartNewGame() {
    // The driver presses OK on the New Game dialog alone and returns None, leaving it to that
    // click to accept the dialog.
    Scripted.Driver = [](platform::TDialog& shown) {
      if (&shown == StartGameForm) StartGameForm->OkButton->click();
      return platform::TModalResult::None;
    };
    form->NewGameClick();
    Scripted.Driver = nullptr;
    ASSERT_TRUE(form->Game.GameInProgress);
  }

  // Answers queue up and each file dialog takes the next one. With the queue empty a dialog counts
  // as cancelled, which several tests use by simply adding no answer.
  void Answer(const std::string& path, int filter) { Scripted.FileAnswers.push_back(FileDialogAnswer{path, filter}); }

  QTemporaryDir dir;
  support::ScriptedPlatform Scripted;
  TRovuForm* form = nullptr;
};

TEST_F(LoadSaveCommands, SaveAsWithoutAGameOffersRulesAndRefusesToSaveAGame) {
  Answer(PathOf("early.rov"), Games);
  form->SaveAsClick();
  ASSERT_EQ(Scripted.FileRequests.size(), 1u);
  const platform::FileDialogRequest& request = Scripted.FileRequests[0];
  EXPECT_TRUE(request.Save);
  EXPECT_EQ(request.Filter, Filter);
  // With no game to save, the rules are the kind offered first, though the default extension stays
  // that of a game.
  EXPECT_EQ(request.FilterIndex, Rules);
  EXPECT_EQ(request.DefaultExt, "rov");
  ASSERT_EQ(Scripted.Messages().size(), 1u);
  EXPECT_EQ(Scripted.Messages()[0].Text, "Can't save game because game has not started.");
  EXPECT_EQ(Scripted.Messages()[0].Caption, "Error");
  EXPECT_EQ(Scripted.Messages()[0].Icon, platform::MsgIcon::Stop);
  EXPECT_EQ(SizeOf(PathOf("early.rov")), -1);
  EXPECT_EQ(form->Caption(), "Rovu");

  // Rules can be saved with no game in progress, but they give the window neither a caption nor a
  // file name.
  Answer(PathOf("house.rul"), Rules);
  form->SaveAsClick();
  EXPECT_EQ(SizeOf(PathOf("house.rul")), static_cast<qint64>(Fileio::RulesFileSize));
  EXPECT_EQ(form->Caption(), "Rovu");
  EXPECT_TRUE(form->GameFileName.empty());
}

TEST_F(LoadSaveCommands, SaveAsksForANameOnceAndForgetsItOnReset) {
  StartNewGame();
  const std::string game = PathOf("game.rov");
  Answer(game, Games);
  // The game has no file name yet, so Save asks for one just as Save As would.
  form->SaveClick();
  ASSERT_EQ(Scripted.FileRequests.size(), 1u);
  EXPECT_EQ(Scripted.FileRequests[0].FilterIndex, Games);
  EXPECT_EQ(form->Caption(), "Rovu - game.rov");
  EXPECT_EQ(form->GameFileName, game);
  EXPECT_EQ(SizeOf(game), SavedGameSize());

  // With the file gone, only a real second write can bring it back; otherwise the old file would
  // pass the size check below.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(game)));
  form->SaveClick();
  EXPECT_EQ(Scripted.FileRequests.size(), 1u) << "no dialog the second time";
  EXPECT_EQ(SizeOf(game), SavedGameSize());

  // Saving the rules on the side leaves the game's name.
  Answer(PathOf("house.rul"), Rules);
  form->SaveAsClick();
  EXPECT_EQ(form->Caption(), "Rovu - game.rov");
  EXPECT_EQ(form->GameFileName, game);

  form->ResetGameClick();
  form->SaveClick();  // cancelled
  // The three requests are the first Save, the Save As for the rules and this Save. That it asks
  // again shows that the reset dropped the name, and with no game left it offers the rules.
  ASSERT_EQ(Scripted.FileRequests.size(), 3u);
  EXPECT_TRUE(Scripted.FileRequests[2].Save);
  EXPECT_EQ(Scripted.FileRequests[2].FilterIndex, Rules);
  EXPECT_EQ(form->Caption(), "Rovu");
}

TEST_F(LoadSaveCommands, LoadingAGameNamesTheWindowButLoadingRulesDoesNot) {
  StartNewGame();
  const std::string game = PathOf("game.rov");
  // The last argument chooses what is written: false the game, true the rules alone.
  SaveGameFile(*form, game, false);
  SaveGameFile(*form, PathOf("house.rul"), true);
  form->ResetGameClick();
  // Clears whatever the steps so far have shown, so that the check at the end speaks for the three
  // loads only.
  platform::script::ClearShownMessages();

  Answer(PathOf("house.rul"), Rules);
  form->LoadClick();
  EXPECT_EQ(form->Caption(), "Rovu");
  EXPECT_TRUE(form->GameFileName.empty());
  EXPECT_FALSE(form->Game.GameInProgress);

  Answer(game, Games);
  form->LoadClick();
  EXPECT_TRUE(form->Game.GameInProgress);
  EXPECT_EQ(form->Caption(), "Rovu - game.rov");
  EXPECT_EQ(form->GameFileName, game);

  // Loading rules while a named game is open must leave that game's name alone, so a later Save
  // still goes to game.rov.
  Answer(PathOf("house.rul"), Rules);
  form->LoadClick();
  EXPECT_EQ(form->Caption(), "Rovu - game.rov");
  EXPECT_EQ(form->GameFileName, game);
  // Load offers games first whether or not one is in progress, unlike Save As, which goes by the
  // state of the game.
  for (const platform::FileDialogRequest& request : Scripted.FileRequests) {
    EXPECT_FALSE(request.Save);
    EXPECT_EQ(request.FilterIndex, Games);
    EXPECT_EQ(request.Filter, Filter);
  }
  EXPECT_TRUE(Scripted.Messages().empty());
}

TEST_F(LoadSaveCommands, AfterALoadTheLeftoverLeftReleasesAreDropped) {
  SaveGameFile(*form, PathOf("house.rul"), true);
  ReleaseCounter board;
  form->RovuBoard->installEventFilter(&board);
  bool hourglassMeanwhile = false;
  // The hook runs during the wait that follows a load, and plays a user who is still clicking. The
  // releases are posted, not sent, so they lie in the queue until messages are handled.
  platform::script::SetSleepHook([&](uint32_t) {
    hourglassMeanwhile = platform::ScreenCursor() == platform::TCursor::HourGlass;
    support::PostMouse(form->RovuBoard, QEvent::MouseButtonRelease, {30, 30}, Qt::LeftButton);
    support::PostMouse(form->RovuBoard, QEvent::MouseButtonRelease, {30, 30}, Qt::RightButton);
  });
  const uint32_t start = platform::GetTickCount();
  Answer(PathOf("house.rul"), Rules);
  form->LoadClick();
  // Delivers what is still queued. Without it both counts would be 0 and the test could not tell
  // dropped releases from waiting ones.
  platform::ProcessMessages();
  EXPECT_EQ(platform::GetTickCount() - start, 500u);
  EXPECT_TRUE(hourglassMeanwhile);
  EXPECT_EQ(platform::ScreenCursor(), platform::TCursor::Default);
  EXPECT_EQ(board.left, 0);
  EXPECT_EQ(board.right, 1);
  form->RovuBoard->removeEventFilter(&board);
  // The hook refers to locals of this test, so it is taken out before they go.
  platform::script::SetSleepHook(nullptr);
}

TEST_F(LoadSaveCommands, ARefusedOrCancelledLoadChangesNothing) {
  QFile bad(QString::fromStdString(PathOf("bad.rov")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a game at all, not at all, not at all, not at all!");
  bad.close();
  // The caption and name are set by hand so that any change by the two loads would show.
  form->SetCaption("Rovu - kept.rov");
  form->GameFileName = PathOf("kept.rov");
  const uint32_t start = platform::GetTickCount();

  Answer(PathOf("bad.rov"), Games);
  form->LoadClick();
  form->LoadClick();  // cancelled
  EXPECT_EQ(Scripted.FileRequests.size(), 2u);
  // Two loads but one message: the unreadable file is reported, the cancelled dialog ends
  // silently.
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{Fileio::NotCompatible});
  EXPECT_EQ(form->Caption(), "Rovu - kept.rov");
  EXPECT_EQ(form->GameFileName, PathOf("kept.rov"));
  EXPECT_EQ(platform::GetTickCount(), start) << "no wait";
  EXPECT_FALSE(form->Game.GameInProgress);
}

TEST_F(LoadSaveCommands, AFailedSaveAsKeepsTheWindowNamingTheOldFile) {
  StartNewGame();
  const std::string game = PathOf("game.rov");
  Answer(game, Games);
  form->SaveAsClick();
  ASSERT_EQ(form->Caption(), "Rovu - game.rov");

  Answer(PathOf("no such folder/other.rov"), Games);
  std::string captionDuringBox;
  // Reads the caption while the error box is up, which catches a caption that is changed too early
  // and put back afterwards.
  platform::script::SetMessageResponder([&](const platform::ShownMessage&) {
    captionDuringBox = form->Caption();
    return platform::TModalResult::Ok;
  });
  form->SaveAsClick();
  EXPECT_EQ(Scripted.MessageTexts(),
            std::vector<std::string>{Fileio::WriteDenied + "\nUnable to write to " + PathOf("no such folder/other.rov") +
                                     ": No such file or directory."});
  EXPECT_EQ(captionDuringBox, "Rovu - game.rov") << "the failed name is never shown";
  EXPECT_EQ(form->Caption(), "Rovu - game.rov");
  EXPECT_EQ(form->GameFileName, game);
}

TEST_F(LoadSaveCommands, LoadingAGameMakesTheGameCommandsAvailable) {
  StartNewGame();
  SaveGameFile(*form, PathOf("game.rov"), false);
  Scripted.Answers = {platform::TModalResult::Yes};
  form->ResetGameClick();
  // The items must be off before the load, or finding them on afterwards would prove nothing.
  ASSERT_FALSE(form->Save->isEnabled());
  Answer(PathOf("game.rov"), Games);
  form->LoadClick();
  ASSERT_TRUE(form->Game.GameInProgress);
  for (QAction* item : {form->Save, form->ChangeType, form->AutoDiceOptions}) {
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  }
}

}  // namespace

namespace {

// The name's extension, not the filter chosen, says what is written and read;
// the filter decides only for a name without one of the two.
TEST_F(LoadSaveCommands, TheNameSaysWhatIsWrittenAndRead) {
  StartNewGame();
  // The expected sizes are worked out once, before the first save. Size is enough to tell the
  // kinds apart: "mixed.rul" gets the rules' size despite the games filter, "Upper.RUL" shows that
  // case does not matter, and "other.dat" has neither extension, so its filter makes it a rules
  // file.
  const struct {
    const char* Name;
    int Filter;
    qint64 Size;
  } saves[] = {
      {"y.rov", Rules, SavedGameSize()},
      {"mixed.rul", Games, static_cast<qint64>(Fileio::RulesFileSize)},
      {"Upper.RUL", Games, static_cast<qint64>(Fileio::RulesFileSize)},
      {"other.dat", Rules, static_cast<qint64>(Fileio::RulesFileSize)},
      {"other.sav", Games, SavedGameSize()},
  };
  for (const auto& save : saves) {
    SCOPED_TRACE(save.Name);
    Answer(PathOf(save.Name), save.Filter);
    form->SaveAsClick();
    EXPECT_EQ(SizeOf(PathOf(save.Name)), save.Size);
  }
  EXPECT_EQ(form->GameFileName, PathOf("other.sav"));

  // Loaded by their names too: the rules file is no game, the game keeps its name.
  Scripted.Answers = {platform::TModalResult::Discard, platform::TModalResult::Discard};
  Answer(PathOf("mixed.rul"), Games);
  form->LoadClick();
  EXPECT_EQ(form->GameFileName, PathOf("other.sav")) << "a rules file names no game";
  // The reverse case: the rules filter is chosen, yet the .rov name has the file read as a game,
  // which then names the window.
  Answer(PathOf("y.rov"), Rules);
  form->LoadClick();
  EXPECT_EQ(form->Caption(), "Rovu - y.rov");
  EXPECT_EQ(Scripted.MessageTexts(), std::vector<std::string>{});
}

// The dialogs open where the last one left, in this run and the next.
TEST_F(LoadSaveCommands, FileDialogsStartInTheFolderLastUsed) {
  StartNewGame();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("saves")));
  EXPECT_EQ(Settings.LastFolder, std::string());
  Answer(PathOf("saves/game.rov"), Games);
  form->SaveAsClick();
  form->LoadClick();  // cancelled
  ASSERT_EQ(Scripted.FileRequests.size(), 2u);
  EXPECT_EQ(Scripted.FileRequests[0].Folder, std::string()) << "the current folder at first";
  EXPECT_EQ(Scripted.FileRequests[1].Folder, PathOf("saves"));

  Scripted.Answers = {platform::TModalResult::Discard};
  // The folder reaches Rovu.ini when the windows close, so the file can be checked only after
  // this.
  DestroyWindows();
  QFile ini(dir.filePath(QStringLiteral("Rovu.ini")));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("[Files]\nLastFolder=" + QByteArray::fromStdString(PathOf("saves"))));
  ini.close();
  // Empties the remembered folder in memory, so that the next run can know it only from Rovu.ini.
  Settings = SettingsRecord{};
  ASSERT_TRUE(CreateWindows());
  // The earlier window is gone, so the pointer must be taken again before it is used; TearDown
  // closes this second set.
  form = RovuForm;
  form->LoadClick();
  EXPECT_EQ(Scripted.FileRequests.back().Folder, PathOf("saves"));
}

}  // namespace
