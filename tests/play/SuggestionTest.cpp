// The help command: the sentence for each state of play, and the best move
// named by its squares when the board shows the position numbers.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace gametest;
using namespace Interface;

// Names for the second argument of GiveSuggestion, true when the board does not show its position
// numbers, so that rows and calls below read without a bare true or false.
constexpr bool Hidden = true, Shown = false;

// Each test sets up a position in Game, asks GiveSuggestion for the sentence and compares it with
// a fixed text or with the scored list of moves. The fixed seed keeps draws from the game's
// generator the same in every run.
class SuggestionTest : public GameFixture {
 protected:
  SuggestionTest() { Dice::SeedRandom(Game, 1); }
};

struct HintCase {
  const char* Name;
  uint8_t Type;                     // of Red, the colour to move; N: no game
  std::array<int16_t, 4> Red;       // Red's counters
  std::vector<uint8_t> Values;      // in hand; none: a throw is due
  // Written to HighlightPos before the question and expected there unchanged after it.
  int16_t Framed;
  bool NumbersHidden;
  const char* Text;
};

// GoogleTest finds this by the type's namespace and prints the row's name when a test fails,
// instead of its raw bytes.
void PrintTo(const HintCase& c, std::ostream* out) { *out << c.Name; }

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class Hint : public SuggestionTest, public testing::WithParamInterface<HintCase> {};

TEST_P(Hint, SaysWhatToDoNext) {
  const HintCase& c = GetParam();
  // A row of type N leaves Game as constructed, with no game started.
  if (c.Type != N) {
    NewGame({c.Type, C, N, N});
    PutAll(R, c.Red);
    if (!c.Values.empty()) {
      for (uint8_t v : c.Values) Dice::Add(Game, v);
      // A six brings a further throw with it. Unless that is cancelled, the answer would be to
      // complete the throws, and the row's values would never be considered.
      Dice::CancelThrows(Game);
    }
    Game.HighlightPos = c.Framed;
  }

  const Suggestion suggestion = GiveSuggestion(Game, c.NumbersHidden);

  EXPECT_EQ(suggestion.Text, c.Text);
  EXPECT_EQ(Game.HighlightPos, c.Framed) << "nothing is framed for the player";
  // Selected is an index into the hand. In OnlyTheUsableValue the advice uses the 3 at index 1,
  // yet the selection must stay at 0.
  if (c.Type != N && !c.Values.empty()) {
    EXPECT_EQ(Game.ThrowsInHand.Selected, 0) << "nor selected";
  }
}

const std::array<int16_t, 4> InYard = {Yard, Yard, Yard, Yard};
// With a 4 in hand this gives Red a move, from 20 to 24, while InYard gives none because leaving
// the yard takes a six. The rows use the two to tell moving from passing.
const std::array<int16_t, 4> OnTrack = {20, Yard, Yard, Yard};
constexpr int16_t Nothing = Pegs::NoPosition;

// Neighbouring rows mostly change one input to show what decides the sentence. In
// OnlyTheUsableValue the centre is four steps from 53, so the 6 overshoots and only the 3 can be
// named.
INSTANTIATE_TEST_SUITE_P(
    Suggestion, Hint,
    testing::Values(
        HintCase{"NoGame", N, InYard, {}, Nothing, Hidden, "Press F2 to start a new game."},
        HintCase{"ThrowDue", H, InYard, {}, Nothing, Shown,
                 "First you must complete all the throws.\n(Hit SPACE to roll or stop the die.)"},
        HintCase{"HumanFramed", H, OnTrack, {4}, 20, Shown,
                 "Select a dice value and click on a possible destination to complete the move."},
        HintCase{"ComputerFramed", C, OnTrack, {4}, 20, Hidden, "Hit SPACE to complete the computer's move."},
        HintCase{"ComputerCannotMove", C, InYard, {4}, Nothing, Hidden,
                 "Hit SPACE to make the computer pass since no move exists."},
        HintCase{"ComputerCanMove", C, OnTrack, {4}, Nothing, Shown, "Hit SPACE to make the computer move."},
        HintCase{"HumanNumbersHidden", H, OnTrack, {4}, Nothing, Hidden,
                 "Hilight a position to select counter(s) for moving.\n(Options->Show Numbers for suggestions on "
                 "moves.)"},
        HintCase{"HumanNumbersHiddenNoMove", H, InYard, {4}, Nothing, Hidden,
                 "Hit SPACE to pass since no possible move exists."},
        HintCase{"HumanNumbersShownNoMove", H, InYard, {4}, Nothing, Shown,
                 "Press SPACE to pass since no possible move exists."},
        HintCase{"LeavingTheYard", H, InYard, {6}, Nothing, Shown,
                 "Try moving from position 72 to position 8 using dice value 6."},
        HintCase{"OnlyTheUsableValue", H, {53, Centre, Centre, Centre}, {6, 3}, Nothing, Shown,
                 "Try moving from position 53 to position 56 using dice value 3."}),
    [](const testing::TestParamInfo<HintCase>& info) { return info.param.Name; });

// Checks the advice against the full list of moves: the sentence is rebuilt for every move, and
// the one that matches must carry the highest score.
TEST_F(SuggestionTest, MoveSuggestionIsABestScoredMove) {
  NewGame({H, C, N, N});
  PutAll(R, {20, 30, Yard, Yard});
  Hand({5, 6});
  const Suggestion suggestion = GiveSuggestion(Game, Shown);
  ASSERT_TRUE(suggestion.Move);

  AllMoves moves;
  const int32_t n = GetAllMoves(Game, moves);
  EXPECT_EQ(CountMoves(Game), n);
  int32_t best = moves.Moves[0].Advantage;
  for (int32_t i = 1; i < n; ++i) best = std::max(best, moves.Moves[static_cast<size_t>(i)].Advantage);
  bool named = false;
  for (int32_t i = 0; i < n; ++i) {
    const MoveRecord& move = moves.Moves[static_cast<size_t>(i)];
    // MoveThrow runs parallel to Moves and holds an index into the hand, not a face: index 0
    // stands for the 5 here.
    const uint8_t value = Game.ThrowsInHand.Values[moves.MoveThrow[static_cast<size_t>(i)]];
    const std::string text = "Try moving from position " + std::to_string(move.From) + " to position " +
                             std::to_string(move.To) + " using dice value " + std::to_string(value) + ".";
    if (text == suggestion.Text) {
      named = named || move.Advantage == best;
      EXPECT_EQ(*suggestion.Move, move);
      EXPECT_EQ(suggestion.Value, value);
    }
  }
  // Fails both when no listed move yields the sentence and when the move it names scores below the
  // best.
  EXPECT_TRUE(named) << suggestion.Text;
}

TEST_F(SuggestionTest, TiedBestMovesAreBothSuggestedAndTheWorseNever) {
  NewGame({H, C, N, N});
  // In the home column a single step scores -1 and a double -2: two moves tie.
  PutAll(R, {52, 52, 54, Centre});
  Hand({2});
  std::set<std::string> named;
  // The set keeps each different sentence once, so twenty asks must bring up both equal moves and
  // nothing else. A choice that always took the first of them would leave one sentence missing.
  for (int ask = 0; ask < 20; ++ask) named.insert(GiveSuggestion(Game, Shown).Text);
  EXPECT_EQ(named, (std::set<std::string>{"Try moving from position 52 to position 54 using dice value 2.",
                                          "Try moving from position 54 to position 56 using dice value 2."}));
}

}  // namespace
