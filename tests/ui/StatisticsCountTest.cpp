// The window counts a game in the players' statistics once, as it ends:
// showing it again, replaying it or reviewing it adds nothing, and a game
// reset before its end counts for nobody.
#include "WindowGame.h"

#include "files/StatisticsFile.h"
#include "platform/ProgramFolder.h"
#include "support/Scripted.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace windowtest;
using platform::TModalResult;

class StatisticsCount : public WindowGame {
 protected:
  void SetUp() override {
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    WindowGame::SetUp();
    Scripted.Driver = [](platform::TDialog&) { return TModalResult::Ok; };
  }
  void TearDown() override {
    WindowGame::TearDown();
    qputenv("XDG_DATA_HOME", savedDataHome_);
  }

  // Red (a person) against Green (the computer), Green one throw from its
  // last counter home: two ticks end the game.
  void PlayAGame() {
    NewGame({H, C, N, N});
    PegsAt(G, {Centre, Centre, Centre, Pegs::HomeCell(G, 4)});
    form->Game.CurrentColor = G;
    Dice::Add(form->Game, 1);
    Dice::CancelThrows(form->Game);
    Tick();
    Tick();
    ASSERT_FALSE(form->Game.GameInProgress);
  }
  static Statistics::Record Kept() {
    const Fileio::LoadedStatistics loaded = Fileio::LoadStatistics(PlayerDataFolder() + "Statistics.json");
    EXPECT_EQ(loaded.Status, Fileio::StatisticsStatus::Ok);
    return loaded.Record;
  }

 private:
  QTemporaryDir data_;
  QByteArray savedDataHome_;
};

TEST_F(StatisticsCount, AGameEndedCountsOnceForEachSeat) {
  Settings.PlayerNames[R] = "Ann";
  Settings.Skills[G] = 500;
  PlayAGame();
  form->ShowResult();
  form->ReplayAt(0);
  form->LeaveReplay();
  form->ReviewClick();
  Statistics::Record kept = Kept();
  ASSERT_EQ(kept.Players.size(), 2u);
  const Statistics::PlayerStats* ann = kept.Find({false, "Ann"});
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->All.Games, 1u);
  EXPECT_EQ(ann->All.Places[1], 1u);
  EXPECT_EQ(ann->Against.at("1500").Games, 1u);
  const Statistics::PlayerStats* computer = kept.Find({true, "1500"});
  ASSERT_TRUE(computer);
  EXPECT_EQ(computer->All.Places[0], 1u);

  Settings.PlayerNames[R].clear();
  PlayAGame();
  kept = Kept();
  EXPECT_EQ(kept.Find({true, "1500"})->All.Games, 2u);
  EXPECT_EQ(kept.Find({false, "Red player"})->All.Games, 1u) << "a seat without a name plays under its colour";
  EXPECT_EQ(kept.Find({false, "Ann"})->All.Games, 1u);
}

TEST_F(StatisticsCount, AGameResetBeforeItsEndCountsForNobody) {
  NewGame({H, C, N, N});
  Scripted.Answers = {TModalResult::Yes};
  form->ResetGameClick();
  ASSERT_FALSE(form->Game.GameInProgress);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PlayerDataFolder() + "Statistics.json")));
}

}  // namespace
