// The auto-throw dialog: which colours' die is thrown automatically, partner
// colours switched together in double mode, and the fold.
#include "dialogs/Autodiceunit.h"

#include "board/Teams.h"
#include "settings/Settings.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using platform::TModalResult;
using Flags = std::array<uint8_t, 4>;

class AutoDiceTest : public ::testing::Test {
 protected:
  // Has to run before Show, since the boxes are filled from the game on showing.
  void Game(Flags types, uint8_t doubleMode, int16_t teamType, bool inProgress, Flags autoThrow) {
    game.PlayerTypes = types;
    game.DoubleMode = doubleMode;
    game.TeamType = teamType;
    game.GameInProgress = inProgress;
    game.AutoThrow = autoThrow;
  }

  // Shows the dialog; `user` operates it and may press Ok.
  TModalResult Show(const std::function<void(TAutoDice&)>& user) {
    // The driver runs while the dialog is open. Returning None leaves the result to the button
    // that the user function clicked, as the Ok check below shows.
    script.Driver = [&](platform::TDialog&) {
      user(dialog);
      return TModalResult::None;
    };
    return dialog.ShowModal();
  }

  Flags Ticked() const {
    Flags ticked{};
    for (int c = 0; c < 4; ++c) ticked[c] = dialog.ColorBoxes[c]->Checked() ? 1 : 0;
    return ticked;
  }

  // Members are built in this order and destroyed in reverse, so the scripted platform and the
  // game exist before the dialog that is given game, and outlast it.
  support::ScriptedPlatform script;
  GameState game;
  TAutoDice dialog{game};
};

TEST_F(AutoDiceTest, BoxesShowTheFlagsOfThePlayingColoursAndOkStoresThem) {
  struct Row {
    const char* name;
    Flags types;
    uint8_t doubleMode;
    int16_t teamType;
    Flags autoThrow;
    Flags shown;
  };
  // In the first row Green's stored flag is dropped because its type is 0. In the last, Blue's 1
  // ticks Green and Blue, Yellow's 0 clears Red and Yellow, Green's 0 clears its pair, and Red's 1
  // ticks Red and Yellow: {1, 0, 1, 0}.
  const std::vector<Row> rows = {
      {"Green not playing", {1, 0, 2, 1}, 0, 0, {1, 1, 0, 1}, {1, 0, 0, 1}},
      {"teams without double mode", {1, 2, 1, 2}, 0, 2, {1, 0, 0, 1}, {1, 0, 0, 1}},
      // Filled from Blue down, so the lower colour of a pair wins.
      {"double mode, Red+Yellow vs Green+Blue", {1, 2, 1, 2}, 1, 2, {1, 0, 0, 1}, {1, 0, 1, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Game(row.types, row.doubleMode, row.teamType, true, row.autoThrow);
    const TModalResult result = Show([&](TAutoDice& d) {
      EXPECT_EQ(Ticked(), row.shown);
      for (int c = 0; c < 4; ++c) EXPECT_EQ(d.ColorBoxes[c]->Enabled(), row.types[c] != 0) << c;
      d.Ok->click();
    });
    EXPECT_EQ(result, TModalResult::Ok);
    // Ok stores what the boxes show, so flags changed by the filling replace the old ones.
    EXPECT_EQ(game.AutoThrow, row.shown);
  }
}

TEST_F(AutoDiceTest, PartnersAreSwitchedTogetherOnlyInADoubleGame) {
  struct Row {
    const char* name;
    uint8_t doubleMode;
    bool inProgress;
    Flags afterTickingRed;
  };
  const std::vector<Row> rows = {
      {"double game", 1, true, {1, 0, 0, 1}},
      {"double mode, no game", 1, false, {1, 0, 0, 0}},
      {"single game with teams", 0, true, {1, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Team type 3 pairs Red with Blue, so only a double game in progress gives {1, 0, 0, 1}.
    Game({1, 2, 2, 1}, row.doubleMode, 3, row.inProgress, {0, 0, 0, 0});
    Show([&](TAutoDice& d) {
      d.AutoDiceR->click();
      EXPECT_EQ(Ticked(), row.afterTickingRed);
      d.AutoDiceR->click();
      EXPECT_EQ(Ticked(), (Flags{0, 0, 0, 0}));
    });
  }
}

TEST_F(AutoDiceTest, CancelKeepsEveryFlagAndTheNextShowingStartsFromThem) {
  Game({1, 2, 2, 1}, 0, 0, true, {0, 1, 0, 0});
  Settings.AutoShowAutoDice = 1;
  Settings.AutoCheckComputer = 1;
  Settings.AutoCheckHuman = 0;
  // No button is pressed to close the dialog, which must count as a cancel.
  Show([](TAutoDice& d) {
    for (platform::TCheckBox* box : {d.AutoDiceR, d.AutoDiceG, d.Always, d.Human}) box->click();
  });
  EXPECT_EQ(game.AutoThrow, (Flags{0, 1, 0, 0}));
  EXPECT_EQ(Settings.AutoShowAutoDice, 1);
  EXPECT_EQ(Settings.AutoCheckHuman, 0);
  // The same dialog object is shown again, so the clicks above would still be visible unless each
  // showing refills the boxes.
  Show([&](TAutoDice& d) {
    EXPECT_EQ(Ticked(), (Flags{0, 1, 0, 0}));
    EXPECT_TRUE(d.Always->Checked());
    EXPECT_TRUE(d.Computer->Checked());
    EXPECT_FALSE(d.Human->Checked());
  });
}

TEST_F(AutoDiceTest, OkStoresTheGameStartChoices) {
  Game({1, 2, 0, 0}, 0, 0, true, {0, 0, 0, 0});
  Settings.AutoShowAutoDice = 1;
  Settings.AutoCheckComputer = 1;
  Settings.AutoCheckHuman = 0;
  // The start values 1, 1, 0 are all flipped, so 0, 0, 1 must arrive, each in its own setting.
  Show([](TAutoDice& d) {
    for (platform::TCheckBox* box : {d.Always, d.Computer, d.Human}) box->click();
    d.Ok->click();
  });
  EXPECT_EQ(Settings.AutoShowAutoDice, 0);
  EXPECT_EQ(Settings.AutoCheckComputer, 0);
  EXPECT_EQ(Settings.AutoCheckHuman, 1);
}

TEST_F(AutoDiceTest, TheFoldHidesTheGameStartPartAndOutlivesCancel) {
  struct Layout {
    bool optionsShown;
    int bevelHeight, buttonTop, clientHeight;
    bool operator==(const Layout&) const = default;
  };
  auto layout = [&] {
    return Layout{dialog.Options->Visible(), dialog.Bevel1->Height(), dialog.Ok->Top(), dialog.height()};
  };
  // Unfolding adds the same 76 pixels to all three measures: 73 to 149, 77 to 153, 103 to 179.
  const Layout folded{false, 73, 77, 103};
  const Layout unfolded{true, 149, 153, 179};
  Game({1, 0, 2, 0}, 0, 0, true, {0, 0, 0, 0});
  EXPECT_EQ(layout(), folded);
  Show([&](TAutoDice& d) {
    d.Extend->click();
    EXPECT_EQ(layout(), unfolded);
    EXPECT_EQ(d.Cancel->Top(), 153);
  });
  // The first showing ended without Ok, yet the dialog is still unfolded.
  Show([&](TAutoDice& d) {
    EXPECT_EQ(layout(), unfolded);
    d.Extend->click();
  });
  EXPECT_EQ(layout(), folded);
}

}  // namespace
