// Picking up where the player left off: a window closed during a game keeps
// it, history and all, and the next run continues it; the games saved or
// loaded last are listed under Recent, also in the next run.
#include "WindowGame.h"

#include "files/Fileio.h"
#include "play/History.h"
#include "platform/ProgramFolder.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>

namespace {

using namespace windowtest;

class LastGames : public WindowGame {
 protected:
  void TearDown() override {
    std::remove((StateFolder() + "LastGame.rov").c_str());
    WindowGame::TearDown();
  }
  support::ScriptedPlatform Scripted;
  // Some steps of a game between two computers.
  void PlaySome() {
    NewGame({C, C, N, N});
    for (int i = 0; i < 30; ++i) Space();
  }
};

TEST_F(LastGames, AGameClosedDuringPlayContinuesInTheNextRunWithItsHistory) {
  PlaySome();
  ASSERT_TRUE(form->Game.GameInProgress);
  const GameState kept = form->Game;
  const size_t steps = form->GameRecord.Played();
  ASSERT_GT(steps, 0u);
  form->SavedGame = form->Game;  // no save question
  form->close();
  End();

  ASSERT_TRUE(Start());
  form = RovuForm;
  ASSERT_TRUE(form->ContinueGame->isEnabled());
  form->ContinueGame->trigger();
  EXPECT_EQ(History::Position(form->Game).Counters, History::Position(kept).Counters);
  EXPECT_EQ(form->Game.ThrowsInHand, kept.ThrowsInHand);
  EXPECT_EQ(form->Game.CurrentColor, kept.CurrentColor);
  EXPECT_EQ(form->GameRecord.Played(), steps) << "the history came with it";
  EXPECT_TRUE(form->GameFileName.empty());

  // Closed with no game, nothing is left to continue.
  Interface::ResetGame(form->Game);
  form->close();
  End();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(RovuForm->ContinueGame->isEnabled());
}

TEST_F(LastGames, SavedAndLoadedGamesAreRecentLatestFirstAcrossRuns) {
  PlaySome();
  const std::string first = Folder() + "first.rov";
  const std::string second = Folder() + "second & more.rov";
  for (const std::string& name : {first, second}) {
    Scripted.FileAnswers.push_back(platform::FileDialogAnswer{name, 1});
    form->SaveAsClick();
  }
  ASSERT_TRUE(form->LoadFile(first, false));
  EXPECT_EQ(form->RecentFiles, (std::vector<std::string>{first, second}));
  form->SavedGame = form->Game;
  form->close();
  End();

  ASSERT_TRUE(Start());
  form = RovuForm;
  ASSERT_EQ(form->RecentMenu->actions().size(), 2);
  EXPECT_EQ(form->RecentMenu->actions()[1]->text().toStdString(), QFile::decodeName(QByteArray::fromStdString(
                                                                       Folder() + "second && more.rov"))
                                                                       .toStdString());
  form->RecentMenu->actions()[1]->trigger();
  EXPECT_EQ(form->GameFileName, second);
  EXPECT_EQ(form->RecentFiles.front(), second);
}

}  // namespace
