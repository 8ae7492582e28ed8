// The line under the board, the standings by side and the settled end, read
// from game values as a window would show them.
#include "support/GameFixture.h"

#include "play/Status.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace gametest;
using namespace Interface;

class StatusTest : public GameFixture {
 public:
  // The table's rows set the game up through these.
  using GameFixture::Click;
  using GameFixture::Game;
  using GameFixture::Hand;
  using GameFixture::NewGame;
  using GameFixture::PutAll;
  using GameFixture::SetHand;

  StatusTest() { Dice::SeedRandom(Game, 1); }
  // Red (person) against Green (computer), Red's counters as given, Red to move.
  void RedAgainstGreen(std::array<int16_t, 4> red) {
    NewGame({H, C, N, N});
    PutAll(R, red);
  }
};

struct StatusCase {
  const char* Name;
  std::function<void(StatusTest&)> Set;
  bool Automatic;
  std::string Text;
};

// Each moment a player meets, with what the line says then.
TEST_F(StatusTest, SaysWhatToDoNextAtEveryMoment) {
  const std::vector<StatusCase> cases = {
      {"first start", [](StatusTest&) {}, false, "Press F2 to start a new game."},
      {"throw due", [](StatusTest& t) { t.RedAgainstGreen({Yard, Yard, Yard, Yard}); }, false,
       "Throw the die: click it or press SPACE."},
      {"throw due, thrown for a person",
       [](StatusTest& t) { t.RedAgainstGreen({Yard, Yard, Yard, Yard}); }, true, "The die is thrown for you."},
      {"a six thrown",
       [](StatusTest& t) {
         t.RedAgainstGreen({Yard, Yard, Yard, Yard});
         Dice::Add(t.Game, 6);
       },
       false, "You threw a six: throw again."},
      {"a bonus throw after a capture",
       [](StatusTest& t) {
         t.RedAgainstGreen({10, Yard, Yard, Yard});
         t.SetHand({3});
         Dice::GrantThrow(t.Game);
       },
       false, "A bonus throw is due: click the die or press SPACE."},
      {"no move possible",
       [](StatusTest& t) {
         t.RedAgainstGreen({Yard, Yard, Yard, Yard});
         t.Hand({3});
       },
       false, "No move is possible: click the die to pass."},
      {"no move possible, passed for a person",
       [](StatusTest& t) {
         t.RedAgainstGreen({Yard, Yard, Yard, Yard});
         t.Hand({3});
       },
       true, "No move is possible: the turn passes."},
      {"a move to pick",
       [](StatusTest& t) {
         t.RedAgainstGreen({10, Yard, Yard, Yard});
         t.Hand({3});
       },
       false, "Hilight a position to select counter(s) for moving."},
      {"a square framed",
       [](StatusTest& t) {
         t.RedAgainstGreen({10, Yard, Yard, Yard});
         t.Hand({3});
         t.Click(10);
       },
       false, "Select a dice value and click on a possible destination to complete the move."},
      {"a computer without automation",
       [](StatusTest& t) {
         t.NewGame({C, H, N, N});
         t.PutAll(R, {10, Yard, Yard, Yard});
         t.Hand({3});
       },
       false, "Hit SPACE to make the computer move."},
      {"a computer playing by itself", [](StatusTest& t) { t.NewGame({C, H, N, N}); }, true,
       "The computer is playing."},
      {"a die without sixes and counters in the yard",
       [](StatusTest& t) {
         t.Game.Rules.ProbOfSix = 0;
         t.RedAgainstGreen({Yard, Yard, Yard, Yard});
       },
       false, "This game cannot end: the die never shows a six. Throw the die: click it or press SPACE."},
      {"game over",
       [](StatusTest& t) {
         t.NewGame({H, C, N, N});
         PlayerFinished(t.Game, G);
         PlayerFinished(t.Game, R);
       },
       false, "Green wins. GAME OVER: press F2 to start a new game."},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Game = GameState{};
    Dice::SeedRandom(Game, 1);
    c.Set(*this);
    const GameState before = Game;
    EXPECT_EQ(StatusText(Game, c.Automatic), c.Text);
    EXPECT_EQ(Game, before) << "telling changes nothing, the generator included";
  }
}

// A team is placed when its second colour is; a double-mode pair as entered.
TEST_F(StatusTest, StandingsAreBySide) {
  NewGame({H, C, H, C});
  Game.TeamType = 2;  // Red and Yellow against Green and Blue
  for (int16_t colour : {R, G, B, Y}) PlayerFinished(Game, colour);
  EXPECT_EQ(SideStandings(Game), (std::vector<SideStanding>{{{G, B}}, {{R, Y}}}));
  EXPECT_EQ(WinnerText(Game), "Green and Blue win.") << "Red came first, but Yellow came last";

  NewGame({H, H, C, C});
  Game.DoubleMode = 1;
  Game.TeamType = 2;
  Interface::SetupGame(Game, false);
  PlayerFinished(Game, B);
  EXPECT_EQ(SideStandings(Game), (std::vector<SideStanding>{{{G, B}}}));

  Game.DoubleMode = 0;
  Game.TeamType = 0;
  NewGame({H, C, N, N});
  PlayerFinished(Game, G);
  EXPECT_EQ(WinnerText(Game), "Green wins.");
}

class SettledEnd : public StatusTest {
 protected:
  SettledEnd() { Options.EndWhenSettled = true; }
};

// A person against one computer: the computer's last counter arrives, and the
// person's place (second) is certain, so the game ends there.
TEST_F(SettledEnd, TheLastColourInPlayTakesTheLastPlace) {
  for (const bool settled : {true, false}) {
    SCOPED_TRACE(settled ? "settled" : "played out");
    Options.EndWhenSettled = settled;
    NewGame({H, C, N, N});
    PutAll(R, {10, Yard, Yard, Yard});
    PutAll(G, {Centre, Centre, Centre, Pegs::HomeCell(G, 4)});  // a 1 from the centre
    Game.CurrentColor = G;
    Hand({1});
    Click();  // chooses
    const StepReport report = Click();  // arrives
    EXPECT_EQ(report.GameOver, settled);
    EXPECT_EQ(Game.GameInProgress, !settled);
    ASSERT_GE(Game.WinnerCount, 1);
    EXPECT_EQ(Game.Winners[0], G);
    if (settled) {
      EXPECT_EQ(Game.WinnerCount, 2);
      EXPECT_EQ(Game.Winners[1], R);
      EXPECT_EQ(Game.Counters.Position(R, 0), 10) << "nothing is moved for the settled colour";
    } else {
      EXPECT_EQ(Game.CurrentColor, R) << "Red plays on alone";
    }
  }
}

// In an elimination game the survivor's counters in play will all reach the
// centre: it passes colours with fewer home. A game of one colour alone is
// never settled, nor one whose last sides are still two.
TEST_F(SettledEnd, AnEliminationSurvivorTakesThePlaceOfItsCountersInPlay) {
  Game.Rules.GameType = 2;
  NewGame({C, C, C, N});
  PutAll(R, {Centre, Centre, Off, Off});
  PlayerFinished(Game, R);
  EXPECT_FALSE(SettleGame(Game)) << "Green and Yellow still play";
  PutAll(G, {Centre, Off, Off, Off});
  PlayerFinished(Game, G);
  PutAll(Y, {5, 6, 7, Off});
  ASSERT_TRUE(SettleGame(Game));
  EXPECT_FALSE(Game.GameInProgress);
  EXPECT_EQ(std::vector<int>(Game.Winners.begin(), Game.Winners.begin() + Game.WinnerCount),
            (std::vector<int>{Y, R, G}));

  NewGame({H, N, N, N});
  EXPECT_FALSE(SettleGame(Game)) << "a colour alone from the start plays its game";
}

// In a team game the other team alone left: both its colours take the last places.
TEST_F(SettledEnd, ATeamLeftAloneTakesTheLastPlaces) {
  NewGame({C, C, C, C});
  Game.TeamType = 2;  // Red and Yellow against Green and Blue
  PlayerFinished(Game, G);
  EXPECT_FALSE(SettleGame(Game));
  PlayerFinished(Game, B);
  ASSERT_TRUE(SettleGame(Game));
  EXPECT_EQ(Game.WinnerCount, 4);
  EXPECT_EQ(WinnerText(Game), "Green and Blue win.");
}

// What each colour did is counted as it happens: the result window's figures.
TEST_F(StatusTest, FiguresCountMovesCapturesAndSixes) {
  NewGame({H, C, N, N});
  PutAll(R, {10, Yard, Yard, Yard});
  PutAll(G, {13, Yard, Yard, Yard});
  Game.Rules.ProbOfSix = 120;
  Step();  // Red throws a six
  EXPECT_EQ(Game.Figures.Sixes[R], 1);
  SetHand({3});
  Dice::CancelThrows(Game);
  Click(10);
  Click(13);  // takes Green's counter
  EXPECT_EQ(Game.Figures.Moves[R], 1);
  EXPECT_EQ(Game.Figures.Captures[R], 1);
  EXPECT_EQ(Game.Figures.Moves[G] + Game.Figures.Captures[G] + Game.Figures.Sixes[G], 0);
  NewGame({H, C, N, N});
  EXPECT_EQ(Game.Figures, GameFigures{}) << "a new game counts afresh";
}

}  // namespace
