// The new-game dialog as the player meets it from "New Game..." and
// "Player Types...": what it shows, and what Ok leaves in the game state.
#include "ProgramFixture.h"

#include "board/Teams.h"
#include "ui/MainUnit.h"
#include "ui/Startgameunit.h"

#include <QTabBar>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::TModalResult;

struct Game {
  std::array<uint8_t, 4> Types{};
  uint8_t DoubleMode = 0;
  int16_t TeamType = 0;
  bool operator==(const Game&) const = default;

  static Game Now() { return {RovuForm->Game.PlayerTypes, RovuForm->Game.DoubleMode, RovuForm->Game.TeamType}; }
  void MakeCurrent() const {
    RovuForm->Game.PlayerTypes = Types;
    RovuForm->Game.DoubleMode = DoubleMode;
    RovuForm->Game.TeamType = TeamType;
  }
};

std::ostream& operator<<(std::ostream& os, const Game& g) {
  return os << "types " << int{g.Types[0]} << int{g.Types[1]} << int{g.Types[2]} << int{g.Types[3]} << " double "
            << int{g.DoubleMode} << " team " << g.TeamType;
}

class NewGameDialog : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    LayOutPictures();
  }
  void TearDown() override {
    fresh.reset();
    ProgramFixture::TearDown();
  }

  // Starts the program as on its first run.
  void StartFirstRun() {
    WriteIni("[Options]\nTipsAtStartup=0\n");
    ASSERT_TRUE(Start());
    dialog = StartGameForm;
  }
  // A dialog created afresh from these lines, as at the next start-up.
  void CreateAfresh(const std::string& startUp = {}) {
    WriteIni("[StartUp]\n" + startUp);
    RovuForm->IniFile = std::make_unique<platform::TIniFile>(IniName());  // read at start-up only
    fresh = std::make_unique<TStartGameForm>(RovuForm->Game);
    dialog = fresh.get();
  }

  // Shows the dialog as the command does; `user` operates it and may press Ok.
  TModalResult Show(bool typesOnly, const std::function<void(TStartGameForm&)>& user) {
    dialog->TypesOnly = typesOnly;
    Scripted.Driver = [&](platform::TDialog&) {
      user(*dialog);
      return TModalResult::None;
    };
    return dialog->ShowModal();
  }
  TModalResult ShowAndOk(bool typesOnly, const std::function<void(TStartGameForm&)>& user = [](TStartGameForm&) {}) {
    return Show(typesOnly, [&](TStartGameForm& d) {
      user(d);
      d.OkButton->click();
    });
  }

  TStartGameForm* dialog = nullptr;
  std::unique_ptr<TStartGameForm> fresh;
};

std::vector<bool> Checked(const TStartGameForm& d) {
  std::vector<bool> checked;
  for (const platform::TCheckBox* box : d.Playing) checked.push_back(box->Checked());
  return checked;
}
std::vector<bool> Enabled(const TStartGameForm& d) {
  std::vector<bool> enabled;
  for (const platform::TCheckBox* box : d.Playing) enabled.push_back(box->Enabled());
  return enabled;
}
std::vector<bool> ListsShown(const TStartGameForm& d) {
  std::vector<bool> shown;
  for (const platform::TComboBox* list : d.Players) shown.push_back(list->Visible());
  return shown;
}

TEST_F(NewGameDialog, FirstRunOffersRedAgainstTheComputerAsYellow) {
  StartFirstRun();
  Game{{2, 2, 2, 2}, 1, 3}.MakeCurrent();
  const TModalResult result = ShowAndOk(false, [](TStartGameForm& d) {
    EXPECT_EQ(d.Caption(), "Select Game Type");
    EXPECT_EQ(d.GameModes->ActivePage(), d.Mode1);
    EXPECT_EQ(Checked(d), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(ListsShown(d), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(d.RedPlayer->Text(), "Human");
    EXPECT_EQ(d.YellowPlayer->Text(), "Computer");
    EXPECT_FALSE(d.ComboTeam->Visible());
  });
  EXPECT_EQ(result, TModalResult::Ok);
  EXPECT_EQ(Game::Now(), (Game{{1, 0, 2, 0}, 0, 0}));
}

TEST_F(NewGameDialog, OneColourAlwaysPlaysAndTeamsNeedAllFour) {
  StartFirstRun();
  Show(false, [](TStartGameForm& d) {
    d.YellowPlaying->click();
    EXPECT_EQ(Enabled(d), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(ListsShown(d), (std::vector<bool>{true, false, false, false}));
    d.GreenPlaying->click();
    EXPECT_EQ(Enabled(d), (std::vector<bool>{true, true, true, true}));
    d.YellowPlaying->click();
    EXPECT_FALSE(d.ComboTeam->Visible());
    d.BluePlaying->click();
    EXPECT_TRUE(d.ComboTeam->Visible());
    EXPECT_EQ(ListsShown(d), (std::vector<bool>{true, true, true, true}));
  });
}

TEST_F(NewGameDialog, OkOnTheSinglePageSetsTypesAndTeams) {
  struct Row {
    const char* name;
    std::function<void(TStartGameForm&)> user;
    Game expected;
  };
  const std::vector<Row> rows = {
      {"four colours, Red+Green vs Blue+Yellow",
       [](TStartGameForm& d) {
         d.GreenPlaying->click();
         d.BluePlaying->click();
         d.ComboTeam->Choose(2);
       },
       {{1, 2, 2, 2}, 0, 1}},
      {"three colours clear the teams whatever the list shows",
       [](TStartGameForm& d) {
         d.GreenPlaying->click();
         d.BluePlaying->click();
         d.ComboTeam->Choose(3);
         d.BluePlaying->click();
       },
       {{1, 2, 2, 0}, 0, 0}},
      {"Blue alone, by the computer",
       [](TStartGameForm& d) {
         d.BluePlaying->click();
         d.RedPlaying->click();
         d.YellowPlaying->click();
         EXPECT_FALSE(d.BluePlaying->Enabled());
         d.BluePlayer->Choose(1);
       },
       {{0, 0, 0, 2}, 0, 0}},
  };
  StartFirstRun();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CreateAfresh();
    Game{{1, 1, 1, 1}, 1, 2}.MakeCurrent();
    EXPECT_EQ(ShowAndOk(false, row.user), TModalResult::Ok);
    EXPECT_EQ(Game::Now(), row.expected);
  }
}

TEST_F(NewGameDialog, OkOnTheDoublePageGivesEachPlayerAPair) {
  struct Row {
    int pair;
    const char* opposite;
    Game expected;  // player A human, player B computer
  };
  const std::vector<Row> rows = {
      {0, "Blue+Green", {{1, 2, 1, 2}, 1, 2}},
      {1, "Blue+Yellow", {{1, 1, 2, 2}, 1, 1}},
      {2, "Green+Yellow", {{1, 2, 2, 1}, 1, 3}},
  };
  StartFirstRun();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.opposite);
    RovuForm->Game.TeamType = Pegs::NoTeam;
    ShowAndOk(false, [&](TStartGameForm& d) {
      d.GameModes->SetActivePage(d.Mode2);
      d.DoubleGroup2->Choose((row.pair + 1) % 3);
      EXPECT_EQ(d.DoubleGroup1->ItemIndex(), (row.pair + 1) % 3);
      d.DoubleGroup1->Choose(row.pair);
      EXPECT_EQ(d.DoubleGroup2->Text(), row.opposite);
    });
    EXPECT_EQ(Game::Now(), row.expected);
  }
}

TEST_F(NewGameDialog, CancelChangesNoGameStateButTheControlsRemember) {
  StartFirstRun();
  const Game before{{2, 1, 0, 1}, 0, 0};
  before.MakeCurrent();
  const TModalResult result = Show(false, [](TStartGameForm& d) {
    d.GreenPlaying->click();
    d.BluePlaying->click();
  });
  EXPECT_EQ(result, TModalResult::Cancel);
  EXPECT_EQ(Game::Now(), before);
  ShowAndOk(false);
  EXPECT_EQ(Game::Now(), (Game{{1, 2, 2, 2}, 0, 0}));
}

// The settings file's "StartUp" section decides what New Game offers; what
// an edited file cannot mean is taken as the first entry of its list.
TEST_F(NewGameDialog, StoredChoicesOpenTheDialog) {
  struct Row {
    const char* startUp;
    Game expected;
  };
  const std::vector<Row> rows = {
      {"", {{1, 0, 2, 0}, 0, 0}},
      {"SingleState=1023\n", {{2, 2, 2, 2}, 0, 3}},        // all by the computer, Red+Blue
      {"SingleState=1535\n", {{2, 2, 2, 2}, 0, 0}},        // team index 5
      {"SingleState=0\n", {{1, 0, 0, 0}, 0, 0}},           // nobody playing: Red plays
      {"Mode=1\n", {{1, 2, 1, 2}, 1, 2}},                  // the Double page's defaults
      {"Mode=1\nDoubleState=5\n", {{2, 2, 1, 1}, 1, 1}},  // Red+Green by the computer
      {"Mode=1\nDoubleState=3\n", {{1, 1, 1, 1}, 1, 2}},  // pair index 3
  };
  StartFirstRun();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.startUp);
    CreateAfresh(row.startUp);
    EXPECT_EQ(ShowAndOk(false), TModalResult::Ok);
    EXPECT_EQ(Game::Now(), row.expected);
  }
}

TEST_F(NewGameDialog, PlayerTypesOfASingleGameChangeOnlyTheTypes) {
  StartFirstRun();
  Game{{2, 1, 0, 1}, 0, 2}.MakeCurrent();  // a team left over is not the dialog's to clear
  ShowAndOk(true, [](TStartGameForm& d) {
    EXPECT_EQ(d.Caption(), "Select Player Types");
    EXPECT_EQ(d.GameModes->ActivePage(), d.Mode1);
    EXPECT_FALSE(d.Mode2->TabVisible());
    EXPECT_EQ(Checked(d), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Enabled(d), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(d.ComboTeam->Visible());
    d.GreenPlayer->Choose(1);
  });
  EXPECT_EQ(Game::Now(), (Game{{2, 2, 0, 1}, 0, 2}));

  // The next New Game starts from the running game's choices, free to change.
  Show(false, [](TStartGameForm& d) {
    EXPECT_TRUE(d.Mode2->TabVisible());
    EXPECT_EQ(Enabled(d), (std::vector<bool>{true, true, true, true}));
  });
  End();
  const std::string ini = ReadIni();
  // Red and Green by the computer, Yellow out ("Computer" shown), Blue human.
  for (const char* line : {"Mode=0", "SingleState=111", "DoubleState=8"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
}

TEST_F(NewGameDialog, PlayerTypesShowTheTeamsOfAFourColourGameFixed) {
  StartFirstRun();
  const std::vector<std::pair<int16_t, const char*>> teams = {
      {0, "No Team"},
      {1, "Red+Green vs Blue+Yellow"},
      {2, "Red+Yellow vs Blue+Green"},
      {3, "Red+Blue vs Green+Yellow"},
  };
  for (const auto& [teamType, caption] : teams) {
    SCOPED_TRACE(caption);
    Game{{1, 2, 2, 1}, 0, teamType}.MakeCurrent();
    ShowAndOk(true, [&](TStartGameForm& d) {
      EXPECT_TRUE(d.ComboTeam->Visible());
      EXPECT_FALSE(d.ComboTeam->Enabled());
      EXPECT_EQ(d.ComboTeam->Text(), caption);
    });
    EXPECT_EQ(Game::Now(), (Game{{1, 2, 2, 1}, 0, teamType}));
  }
}

TEST_F(NewGameDialog, PlayerTypesOfADoubleGameKeepAFinishedSideOut) {
  StartFirstRun();
  Game{{0, 0, 2, 2}, 1, 1}.MakeCurrent();  // Red+Green have finished
  ShowAndOk(true, [](TStartGameForm& d) {
    EXPECT_EQ(d.GameModes->ActivePage(), d.Mode2);
    EXPECT_FALSE(d.Mode1->TabVisible());
    EXPECT_EQ(d.DoubleGroup1->Text(), "Red+Green");
    EXPECT_EQ(d.DoubleGroup2->Text(), "Blue+Yellow");
    EXPECT_FALSE(d.DoubleGroup1->Enabled());
    EXPECT_FALSE(d.DoubleGroup2->Enabled());
    EXPECT_FALSE(d.DoublePlayer1->Enabled());
    EXPECT_TRUE(d.DoublePlayer2->Enabled());
    d.DoublePlayer2->Choose(0);
  });
  EXPECT_EQ(Game::Now(), (Game{{0, 0, 1, 1}, 1, 1}));
  End();
  const std::string ini = ReadIni();
  for (const char* line : {"Mode=1", "DoubleState=5"}) EXPECT_NE(ini.find(line), std::string::npos) << line;
}

TEST_F(NewGameDialog, NewGameCommandStartsTheChosenGameAndOffersAutoThrow) {
  StartFirstRun();
  Scripted.Driver = [](platform::TDialog& shown) {
    if (&shown == StartGameForm) StartGameForm->OkButton->click();
    return TModalResult::None;
  };
  RovuForm->GameFileName = "/games/old.rov";
  RovuForm->NewGameClick();
  EXPECT_EQ(Scripted.ModalsShown, (std::vector<std::string>{"Select Game Type", "Automatic Dice"}));
  EXPECT_TRUE(RovuForm->Game.GameInProgress);
  EXPECT_EQ(Game::Now(), (Game{{1, 0, 2, 0}, 0, 0}));
  EXPECT_EQ(RovuForm->Caption(), "Rovu - [New Game]");
  EXPECT_TRUE(RovuForm->GameFileName.empty());
}

// After game over every colour has left play. Whatever a showing then found,
// the dialog never hands New Game a game without a colour.
TEST_F(NewGameDialog, NoGameStartsWithoutAColour) {
  StartFirstRun();
  Game{{0, 0, 0, 0}, 0, 0}.MakeCurrent();  // as game over leaves it
  Show(true, [](TStartGameForm& d) { EXPECT_EQ(Checked(d), (std::vector<bool>{false, false, false, false})); });
  EXPECT_EQ(ShowAndOk(false, [](TStartGameForm& d) {
              EXPECT_EQ(Checked(d), (std::vector<bool>{true, false, false, false}));
              EXPECT_FALSE(d.RedPlaying->Enabled());
            }),
            TModalResult::Ok);
  EXPECT_EQ(Game::Now(), (Game{{2, 0, 0, 0}, 0, 0}));  // Red's list kept what that showing set

  // Ok with no colour box ticked (only the program can untick the last) does nothing.
  const Game before{{1, 0, 2, 0}, 0, 0};
  before.MakeCurrent();
  EXPECT_EQ(ShowAndOk(false, [](TStartGameForm& d) {
              for (platform::TCheckBox* box : d.Playing) box->SetChecked(false);
            }),
            TModalResult::Cancel);
  EXPECT_EQ(Game::Now(), before);

  // Player Types after game over does not even open.
  Game{{0, 0, 0, 0}, 0, 0}.MakeCurrent();
  RovuForm->Game.GameInProgress = false;
  Scripted.ModalsShown.clear();
  RovuForm->ChangeTypeClick();
  EXPECT_TRUE(Scripted.ModalsShown.empty());
}

// The Player Types of a double game hide the Single page's tab; the next New
// Game must offer it again, where the player can click it.
TEST_F(NewGameDialog, TheSinglePageComesBackAfterTheTypesOfADoubleGame) {
  StartFirstRun();
  ShowAndOk(false, [](TStartGameForm& d) { d.GameModes->SetActivePage(d.Mode2); });
  ASSERT_EQ(Game::Now().DoubleMode, 1);
  Show(true, [](TStartGameForm& d) { EXPECT_FALSE(d.Mode1->TabVisible()); });
  ShowAndOk(false, [](TStartGameForm& d) {
    QTabBar* tabs = d.GameModes->tabBar();
    const QRect single = tabs->tabRect(d.Mode1->PageIndex());
    ASSERT_FALSE(single.isEmpty());
    EXPECT_EQ(tabs->tabAt(single.center()), d.Mode1->PageIndex());
    tabs->setCurrentIndex(tabs->tabAt(single.center()));
  });
  EXPECT_EQ(Game::Now(), (Game{{1, 0, 2, 0}, 0, 0}));
}

}  // namespace
