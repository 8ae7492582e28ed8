/*
 * Checks the listing of one square's moves against hand-written positions, each played four times
 * with the board turned so that the same situation falls to each colour in turn. SetUpBoard turns
 * a row's board and rules into Game, then Moves::GetPegMoves and a FixedBoardMoves built on that
 * Game both list the moves. Listed and TurnExpected bring the result and the turned answer into
 * the same small Move struct, and the two must agree entry for entry, order included. The separate
 * tests at the end use boards that are not turned, for the yes-or-no queries, the players in play
 * and the list's capacity.
 */
#include "board/Pegs.h"
#include "rules/Moves.h"
#include "rules/PegMoves.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using gametest::R, gametest::G, gametest::Y, gametest::B;

// `Count` counters of one colour on one position.
struct Stack {
  int16_t Colour;
  int16_t Position;
  // Defaults to one so that a row can write a lone counter as {R, 10}.
  int16_t Count = 1;
};

// A row names just the rules it changes. Colours in here are those of the unturned board;
// SetUpBoard turns them along with the counters.
struct RuleSet {
  bool JumpDouble = false;
  bool KillForHome = false;
  int8_t IgnoreStars = 0;
  int16_t TeamType = 0;  // Red's partner, 0 no teams
  // Rows that set this also set TeamType. Without a partner, PartnerWith gives back the colour
  // itself and TurnSwapsPair would have no pair to compare.
  bool DoubleMode = false;
  std::array<int16_t, 4> Kills = {};
};

// The part of a MoveRecord that the rules decide. The rating is left out, so a comparison here
// cannot depend on how a move is scored.
struct Move {
  int16_t From, To, NumPegs;
  // In double mode 0 is the pair's lower-numbered colour, 1 the higher and 2 one counter of each,
  // so 2 occurs just with NumPegs 2. Rows outside double mode have 0.
  uint8_t Which;
  bool operator==(const Move&) const = default;
};

// GoogleTest prints a failed comparison through this. Which is a uint8_t and would be written as a
// character, hence the cast to int.
std::ostream& operator<<(std::ostream& out, const Move& m) {
  return out << "{" << m.From << "->" << m.To << " x" << m.NumPegs << " which " << int(m.Which) << "}";
}

struct Case {
  const char* Name;
  std::vector<Stack> Board;
  RuleSet Rules;
  int16_t From;
  // The colour the list is asked for, not necessarily the one that moves: PairPartnerAlone asks
  // for Red, and the move found is Yellow's, with Which 1.
  int16_t Colour;
  uint8_t Throw;
  // Compared as a vector, so the order of the moves counts as well as their content. An empty list
  // means that the throw gives no move.
  std::vector<Move> Expected;
};

// GoogleTest finds this overload by the argument's type and shows the row's name as the parameter,
// where it would otherwise dump the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// Written for Red; every row is also played turned by one, two and three
// quarter turns, which carries each colour's squares onto the next colour's.
// Board, rules, from, colour, throw, then the moves {From, To, NumPegs, Which}.
constexpr RuleSet Teams{.TeamType = Y};
constexpr RuleSet Pair{.TeamType = Y, .DoubleMode = true};
// clang-format off
const Case Cases[] = {
    // Leaving the yard.
    {"YardExitWithSix", {{R, 72, 3}}, {}, 72, R, 6, {{72, 8, 1, 0}}},
    {"NoYardExitWithFive", {{R, 72, 3}}, {}, 72, R, 5, {}},
    {"NoYardExitWithFour", {{R, 72, 2}}, {}, 72, R, 4, {}},

    // Single and double moves along the track.
    {"OddThrowSingleOnly", {{R, 10, 2}}, {}, 10, R, 5, {{10, 15, 1, 0}}},
    {"EvenThrowSingleAndDouble", {{R, 10, 2}}, {}, 10, R, 4, {{10, 14, 1, 0}, {10, 12, 2, 0}}},
    {"LoneCounterHasNoDouble", {{R, 10}}, {}, 10, R, 4, {{10, 14, 1, 0}}},
    {"TeamMateMakesNoDouble", {{R, 10}, {Y, 10}}, Teams, 10, R, 4, {{10, 14, 1, 0}}},

    // Blocking doubles.
    {"ThrowOneNeverBlocked", {{R, 10}, {G, 11, 2}}, {}, 10, R, 1, {{10, 11, 1, 0}}},
    {"DoubleAheadBlocksSingle", {{R, 10}, {G, 11, 2}}, {}, 10, R, 2, {}},
    {"DoubleOnTargetDoesNotBlock", {{R, 10}, {G, 14, 2}}, {}, 10, R, 4, {{10, 14, 1, 0}}},
    {"DoubleMovesPastDouble", {{R, 10, 2}, {G, 11, 2}}, {}, 10, R, 4, {{10, 12, 2, 0}}},
    {"OwnDoubleDoesNotBlock", {{R, 10}, {R, 12, 2}}, {}, 10, R, 4, {{10, 14, 1, 0}}},
    {"WhiteStarShelters", {{R, 1}, {G, 3, 2}}, {}, 1, R, 4, {{1, 5, 1, 0}}},
    {"IgnoredWhiteStarBlocks", {{R, 1}, {G, 3, 2}}, {.IgnoreStars = 1}, 1, R, 4, {}},

    // Round the end of the track.
    {"WrapFrom50", {{R, 50}}, {}, 50, R, 6, {{50, 4, 1, 0}}},
    {"WrapBlockedOn51", {{R, 50}, {G, 51, 2}}, {}, 50, R, 6, {}},
    {"WrapBlockedOn0", {{R, 50}, {G, 0, 2}}, {}, 50, R, 6, {}},
    {"WrapBlockedOn2", {{R, 50}, {G, 2, 2}}, {}, 50, R, 6, {}},
    {"WrapPastStar3", {{R, 50}, {G, 3, 2}}, {}, 50, R, 6, {{50, 4, 1, 0}}},

    // Turning into the home column.
    {"TurnOffSquareWithSix", {{R, 6}}, {}, 6, R, 6, {{6, 12, 1, 0}, {6, 76, 1, 0}}},
    {"TurnOffSquareWithOne", {{R, 6}}, {}, 6, R, 1, {{6, 7, 1, 0}, {6, 52, 1, 0}}},
    {"ReachingTurnOffSquareIsNoTurn", {{R, 5}}, {}, 5, R, 1, {{5, 6, 1, 0}}},
    {"HomeMoveFrom3", {{R, 3}}, {}, 3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"DoubleOn5BlocksBoth", {{R, 3}, {G, 5, 2}}, {}, 3, R, 6, {}},
    {"DoubleOn6BlocksBoth", {{R, 3}, {G, 6, 2}}, {}, 3, R, 6, {}},
    {"DoubleOn7BlocksTrackOnly", {{R, 3}, {G, 7, 2}}, {}, 3, R, 6, {{3, 54, 1, 0}}},
    {"DoubleOnBaseStarBlocksNothing", {{R, 3}, {G, 8, 2}}, {}, 3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"IgnoredBaseStarBlocks", {{R, 3}, {G, 8, 2}}, {.IgnoreStars = 2}, 3, R, 6, {{3, 54, 1, 0}}},
    {"JumpDoubleBlocksNothing", {{R, 3}, {G, 5, 2}}, {.JumpDouble = true}, 3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"TwoColoursWithoutTeamsBlockNothing", {{R, 3}, {G, 5}, {B, 5}}, {}, 3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"OpposingTeamDoubleBlocks", {{R, 3}, {G, 5}, {B, 5}}, Teams, 3, R, 6, {}},
    {"PartnersDoubleDoesNotBlock", {{R, 3}, {Y, 5, 2}}, Teams, 3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"DoubleTurnsOffToo", {{R, 4, 2}}, {}, 4, R, 6, {{4, 10, 1, 0}, {4, 55, 1, 0}, {4, 7, 2, 0}, {4, 52, 2, 0}}},
    {"DoubleTurnsOffPastDouble", {{R, 4, 2}, {G, 5, 2}}, {}, 4, R, 6, {{4, 7, 2, 0}, {4, 52, 2, 0}}},

    // Up the home column: the centre only by the exact count.
    {"Cell0ExactToCentre", {{R, 52}}, {}, 52, R, 5, {{52, 76, 1, 0}}},
    {"Cell0Overshoots", {{R, 52}}, {}, 52, R, 6, {}},
    {"Cell2ExactToCentre", {{R, 54}}, {}, 54, R, 3, {{54, 76, 1, 0}}},
    {"Cell2Overshoots", {{R, 54}}, {}, 54, R, 4, {}},
    {"Cell4ExactToCentre", {{R, 56}}, {}, 56, R, 1, {{56, 76, 1, 0}}},
    {"Cell4Overshoots", {{R, 56}}, {}, 56, R, 2, {}},
    {"HomeColumnSingleAndDouble", {{R, 52, 2}}, {}, 52, R, 4, {{52, 56, 1, 0}, {52, 54, 2, 0}}},
    {"HomeColumnDoubleToCentre", {{R, 54, 2}}, {}, 54, R, 6, {{54, 76, 2, 0}}},
    {"CentreHasNoMoves", {{R, 76, 2}}, {}, 76, R, 2, {}},

    // A kill is needed before the last counter on the track goes home.
    {"KillForHomeWithoutCapture", {{R, 3}, {R, 72}, {R, 76}}, {.KillForHome = true}, 3, R, 6, {{3, 9, 1, 0}}},
    {"KillForHomeAfterCapture", {{R, 3}, {R, 72}, {R, 76}}, {.KillForHome = true, .Kills = {1, 0, 0, 0}}, 3, R, 6,
     {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"KillForHomeNotLastOnTrack", {{R, 3}, {R, 20}}, {.KillForHome = true}, 3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"KillForHomeTeamMateOnTrackDoesNotCount", {{R, 3}, {Y, 30}}, {.KillForHome = true, .TeamType = Y}, 3, R, 6,
     {{3, 9, 1, 0}}},
    // The move executor credits a capture to both team-mates.
    {"KillForHomeAfterTeamCapture", {{R, 3}, {Y, 30}}, {.KillForHome = true, .TeamType = Y, .Kills = {1, 0, 1, 0}},
     3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},
    {"KillForHomeDoubleModeCountsPair", {{R, 3}, {Y, 30}}, {.KillForHome = true, .TeamType = Y, .DoubleMode = true},
     3, R, 6, {{3, 9, 1, 0}, {3, 54, 1, 0}}},

    // Double mode: one player moves Red and Yellow (or Red and Green).
    {"PairMixedStack", {{R, 20}, {Y, 20}}, Pair, 20, R, 4, {{20, 24, 1, 0}, {20, 24, 1, 1}, {20, 22, 2, 2}}},
    {"PairMixedStackAskedForPartner", {{R, 20}, {Y, 20}}, Pair, 20, Y, 4,
     {{20, 24, 1, 0}, {20, 24, 1, 1}, {20, 22, 2, 2}}},
    {"PairTwoAndOne", {{R, 20, 2}, {Y, 20}}, Pair, 20, R, 4,
     {{20, 24, 1, 0}, {20, 24, 1, 1}, {20, 22, 2, 0}, {20, 22, 2, 2}}},
    {"PairOfNeighbours", {{R, 20}, {G, 20}}, {.TeamType = G, .DoubleMode = true}, 20, G, 4,
     {{20, 24, 1, 0}, {20, 24, 1, 1}, {20, 22, 2, 2}}},
    {"PairPartnerAlone", {{Y, 20}}, Pair, 20, R, 3, {{20, 23, 1, 1}}},
    {"PairHomeColumnIsOneColours", {{R, 3}, {Y, 3}}, Pair, 3, R, 6,
     {{3, 9, 1, 0}, {3, 9, 1, 1}, {3, 54, 1, 0}, {3, 6, 2, 2}}},
    {"PairListedForPartnerTurnsOffAtPartners", {{R, 3}, {Y, 3}}, Pair, 3, Y, 6,
     {{3, 9, 1, 0}, {3, 9, 1, 1}, {3, 6, 2, 2}}},
    {"PairCentreThroughOwnColumn", {{R, 6}, {Y, 6}}, Pair, 6, R, 6,
     {{6, 12, 1, 0}, {6, 12, 1, 1}, {6, 76, 1, 0}, {6, 9, 2, 2}}},
    {"PairPartnerCentreThroughItsColumn", {{R, 32}, {Y, 32}}, Pair, 32, Y, 6,
     {{32, 38, 1, 0}, {32, 38, 1, 1}, {32, 76, 1, 1}, {32, 35, 2, 2}}},
    {"PairMostMovesOfOneSquare", {{R, 4, 2}, {Y, 4, 2}}, Pair, 4, R, 6,
     {{4, 10, 1, 0}, {4, 10, 1, 1}, {4, 55, 1, 0}, {4, 7, 2, 0}, {4, 7, 2, 1}, {4, 7, 2, 2}, {4, 52, 2, 0}}},
    {"PairPartnersYard", {{Y, 74, 2}}, Pair, 74, R, 6, {{74, 34, 1, 1}}},
    {"PairEmptyYard", {{Y, 74, 2}}, Pair, 72, R, 6, {}},
    {"PairHomeColumnDouble", {{R, 52, 2}}, Pair, 52, R, 4, {{52, 56, 1, 0}, {52, 54, 2, 0}}},
    {"PairBlockedByOpposingTeam", {{R, 3}, {G, 5}, {B, 5}}, Pair, 3, R, 6, {}},
};
// clang-format on

// A quarter turn carries each colour's arm, home column and yard onto the next colour's.
int16_t TurnColour(int16_t colour, int turns) { return static_cast<int16_t>((colour + turns) % 4); }

// Works by range: 0 to 51 is the track, 13 squares to a quarter; 52 to 71 the home columns, five
// cells to a colour; 72 to 75 the yards; 76 the centre, which all colours share and which stays
// put. Square 45 turned once is (45 + 13) % 52 = 6. The position must be on the board, since a
// negative one would be taken for a track square.
int16_t TurnPosition(int16_t p, int turns) {
  if (p < 52) return static_cast<int16_t>((p + 13 * turns) % 52);
  // The quotient by five is the colour and the remainder the cell, so a counter keeps its height
  // in the column. Cell 71 is colour 3, cell 4; one turn makes it colour 0, cell 4, which is 56.
  if (p < 72) return static_cast<int16_t>(52 + 5 * TurnColour((p - 52) / 5, turns) + (p - 52) % 5);
  if (p < 76) return static_cast<int16_t>(72 + TurnColour(p - 72, turns));
  return p;
}

// Takes the teams as Red's partner, with 0 for none, in which case a colour is its own partner.
int16_t PartnerWith(int16_t colour, int16_t teamType) {
  if (teamType == 0) return colour;
  if (colour == 0) return teamType;
  if (colour == teamType) return 0;
  // The four colour numbers add up to 6, and Red's is 0, so taking away Red's partner and this
  // colour leaves the fourth. With Yellow (2) as Red's partner, Green (1) gets 6 - 2 - 1 = 3,
  // Blue.
  return static_cast<int16_t>(6 - teamType - colour);
}

// In double mode Which names the pair's colours by number; turning the board
// may make the partner the lower colour.
bool TurnSwapsPair(const Case& c, int turns) {
  // Outside double mode Which stays 0 whatever the turn, so there is nothing to swap.
  if (!c.Rules.DoubleMode) return false;
  const int16_t partner = PartnerWith(c.Colour, c.Rules.TeamType);
  const int16_t first = std::min(c.Colour, partner);
  const int16_t second = std::max(c.Colour, partner);
  // Red and Yellow turned once become 1 and 3, still in order; turned twice they become 2 and 0,
  // so the colour that was Which 0 is now Which 1.
  return TurnColour(first, turns) > TurnColour(second, turns);
}

// Turns the squares of the answer, renames the pair's colours where the turn reversed them, and
// then restores the order the lister uses.
std::vector<Move> TurnExpected(const Case& c, int turns) {
  std::vector<Move> moves;
  const bool swap = TurnSwapsPair(c, turns);
  for (Move m : c.Expected) {
    m.From = TurnPosition(m.From, turns);
    m.To = TurnPosition(m.To, turns);
    // A mixed double, Which 2, has one counter of each colour and is the same move whichever of
    // them is the lower.
    if (swap && m.Which < 2) m.Which = static_cast<uint8_t>(1 - m.Which);
    moves.push_back(m);
  }
  // Entries of one move come in the order of Which.
  auto same = [](const Move& a, const Move& b) { return a.From == b.From && a.To == b.To && a.NumPegs == b.NumPegs; };
  // Sorts each run of neighbouring entries that differ in Which alone and leaves the runs where
  // they are. PairMixedStack turned twice gives 46->50 with Which 1 and then 0, which this puts
  // back as 0, 1. Entries of one move must stand together in the row, because a run ends at the
  // first different move.
  for (auto start = moves.begin(); start != moves.end();) {
    auto end = std::find_if(start, moves.end(), [&](const Move& m) { return !same(m, *start); });
    std::sort(start, end, [](const Move& a, const Move& b) { return a.Which < b.Which; });
    start = end;
  }
  return moves;
}

// Reads just the first count entries; whatever lies beyond them in the array is left from before
// or was never set.
std::vector<Move> Listed(const MoveRecord* list, int16_t count) {
  std::vector<Move> moves;
  for (int16_t i = 0; i < count; ++i) moves.push_back({list[i].From, list[i].To, list[i].NumPegs, list[i].Which});
  return moves;
}

class PegMovesTest : public gametest::GameFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // Runs once for each turn within a single test, so it starts from a fresh GameState; otherwise
  // the counters and rules of the previous turn would remain.
  void SetUpBoard(const Case& c, int turns) {
    Game = GameState{};
    // The kill rows need an opponent in play, since the rule lapses without one, as
    // KillForHomeLapsesWhenNoOpponentPlays shows. All four colours get the same type, so turning
    // the board changes nothing here.
    Game.PlayerTypes = {gametest::H, gametest::H, gametest::H, gametest::H};
    std::array<int16_t, 4> used = {};
    for (const Stack& s : c.Board) {
      const int16_t colour = TurnColour(s.Colour, turns);
      // The slot counter runs on across a colour's stacks: {R, 3}, {R, 72}, {R, 76} fill slots 0,
      // 1 and 2. Starting again at 0 for each stack would move the earlier counter instead of
      // adding one.
      for (int16_t n = 0; n < s.Count; ++n) Place(colour, used[colour]++, TurnPosition(s.Position, turns));
    }
    Game.Rules.JumpDouble = c.Rules.JumpDouble;
    Game.Rules.KillForHome = c.Rules.KillForHome;
    Game.Rules.IgnoreStars = c.Rules.IgnoreStars;
    // Both partners are turned. With Green as Red's partner, one turn teams Green with Yellow,
    // which leaves Red with Blue. The test for 0 comes first because 0 means no teams here, while
    // to TurnColour it would be Red.
    if (c.Rules.TeamType != 0) Game.TeamType = Pegs::TeamOf(TurnColour(0, turns), TurnColour(c.Rules.TeamType, turns));
    Game.DoubleMode = c.Rules.DoubleMode ? 1 : 0;
    for (int16_t colour = 0; colour < 4; ++colour) {
      // Captures follow their colour: {1, 0, 1, 0} turned once credits Green and Blue.
      Game.KillCount[TurnColour(colour, turns)] = c.Rules.Kills[colour];
    }
  }
};

TEST_P(PegMovesTest, ListsExactlyTheRulesMovesForEveryColour) {
  const Case& c = GetParam();
  static const char* const colours[] = {"Red", "Green", "Yellow", "Blue"};
  for (int turns = 0; turns < 4; ++turns) {
    SCOPED_TRACE(std::string("turned to ") + colours[TurnColour(c.Colour, turns)]);
    SetUpBoard(c, turns);
    std::array<MoveRecord, Moves::MaxPegMoves> list;
    const int16_t count =
        Moves::GetPegMoves(Game, TurnPosition(c.From, turns), TurnColour(c.Colour, turns), c.Throw, list.data());
    EXPECT_EQ(Listed(list.data(), count), TurnExpected(c, turns));
    // A whole list's lister, which works the blocked squares out once, lists the same.
    Moves::FixedBoardMoves fixed(Game);
    // The lister is built inside the loop, after SetUpBoard, because what it works out about
    // blocked squares holds for that one board. The array is used again, so just the first
    // fixedCount entries are this lister's.
    const int16_t fixedCount =
        fixed.GetPegMoves(TurnPosition(c.From, turns), TurnColour(c.Colour, turns), c.Throw, list.data());
    EXPECT_EQ(Listed(list.data(), fixedCount), TurnExpected(c, turns));
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, PegMovesTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

class MovesTest : public gametest::GameFixture {};

TEST_F(MovesTest, IsMovePossibleComparesTargetAndCount) {
  Place(R, 0, 10);
  EXPECT_TRUE(Moves::IsMovePossible(Game, 10, 14, 4, 1, R));
  EXPECT_FALSE(Moves::IsMovePossible(Game, 10, 12, 4, 2, R));  // one counter makes no double
  EXPECT_FALSE(Moves::IsMovePossible(Game, 10, 14, 4, 2, R));
  EXPECT_FALSE(Moves::IsMovePossible(Game, 10, 13, 4, 1, R));
  // A second counter on 10 makes the pair. A pair goes half the throw, 10 + 4 / 2 = 12, so the
  // call refused above now holds.
  Place(R, 1, 10);
  EXPECT_TRUE(Moves::IsMovePossible(Game, 10, 12, 4, 2, R));
  EXPECT_FALSE(Moves::IsMovePossible(Game, 10, 12, 4, 2, G));  // not Green's counters
}

// With nobody of the other side left in play no capture can ever come, so
// the kill rule lapses and the last colour can still finish.
TEST_F(MovesTest, KillForHomeLapsesWhenNoOpponentPlays) {
  Game.Rules.KillForHome = 1;
  // Three steps reach the turn-off square 6 and three more go up the column to 54, so a six fits
  // exactly and the kill rule alone decides the answers below.
  Place(R, 0, 3);
  Game.PlayerTypes = {Pegs::Human, Pegs::NotPlaying, Pegs::Computer, Pegs::NotPlaying};
  EXPECT_FALSE(Moves::IsMovePossible(Game, 3, 54, 6, 1, R));
  Game.PlayerTypes = {Pegs::Human, Pegs::NotPlaying, Pegs::NotPlaying, Pegs::NotPlaying};
  EXPECT_TRUE(Moves::IsMovePossible(Game, 3, 54, 6, 1, R));
  // Yellow plays again, as in the refused case, so the change in the answer comes from the team
  // alone.
  Game.PlayerTypes = {Pegs::Human, Pegs::NotPlaying, Pegs::Computer, Pegs::NotPlaying};
  Game.TeamType = Pegs::TeamOf(R, 2);  // the only other colour playing is Red's partner
  EXPECT_TRUE(Moves::IsMovePossible(Game, 3, 54, 6, 1, R));
}

TEST_F(MovesTest, NoMovesForThrowsNoDieShows) {
  Place(R, 0, 10);
  // A second counter in the yard, because leaving the yard is a rule of its own, apart from moving
  // along the track.
  Place(R, 1, 72);
  std::array<MoveRecord, Moves::MaxPegMoves> list;
  // Values from both sides of 1 to 6. Both 0 and 12 are multiples of six, so a check by remainder
  // would let the yard counter out.
  for (uint8_t t : {0, 7, 12}) {
    EXPECT_EQ(Moves::GetPegMoves(Game, 10, R, t, list.data()), 0) << int(t);
    EXPECT_EQ(Moves::GetPegMoves(Game, 72, R, t, list.data()), 0) << int(t);
  }
}

// Uses the board of PairMostMovesOfOneSquare, whose seven moves are more than the capacity of
// three given here.
TEST_F(MovesTest, ListNeverWrittenPastItsCapacity) {
  Game.TeamType = Pegs::TeamOf(R, Y);
  Game.DoubleMode = 1;
  for (int16_t i = 0; i < 2; ++i) {
    Place(R, i, 4);
    Place(Y, i, 4);
  }
  std::array<MoveRecord, Moves::MaxPegMoves> list;
  // Fills every entry with values no move has, so that a write past the third entry would show.
  list.fill({-1, -1, -1, 9, -1});
  EXPECT_EQ(Moves::GetPegMoves(Game, 4, R, 6, list.data(), 3), 3);
  // The cut keeps the front of the usual order: the third of the seven moves is Red's single into
  // its home column.
  EXPECT_EQ(list[2].To, 55);
  EXPECT_EQ(list[3].From, -1);  // the seven moves were cut at three
  EXPECT_EQ(Moves::GetPegMoves(Game, 4, R, 6, list.data()), 7);
}

// Both ends of the stretch count, and squares are taken round the track of 52: from 51 to 1 covers
// 51, 0 and 1, and so meets Green's double on 0.
TEST_F(MovesTest, IsBlockedStretchWrapsRoundTheTrack) {
  Place(G, 0, 0);
  Place(G, 1, 0);
  EXPECT_TRUE(Moves::IsBlocked(Game, 51, 1, R));
  EXPECT_TRUE(Moves::IsBlocked(Game, 52, 52, R));  // one past square 51
  EXPECT_FALSE(Moves::IsBlocked(Game, 1, 0, R));   // empty: a move of one square
  EXPECT_FALSE(Moves::IsBlocked(Game, 1, 5, R));
  EXPECT_FALSE(Moves::IsBlocked(Game, -1, -1, R));  // square 51
  EXPECT_FALSE(Moves::IsBlocked(Game, 51, 1, G));   // a colour's own double
  // Set last because it stays in force for every later call. The question is the first one again,
  // and now the double no longer blocks.
  Game.Rules.JumpDouble = 1;
  EXPECT_FALSE(Moves::IsBlocked(Game, 51, 1, R));
}

}  // namespace
