// The help command: the sentence for each state of play, and the best move
// named by its squares when the board shows the position numbers.
#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace playtest;
using namespace Interface;

constexpr bool Hidden = true, Shown = false;

struct HintCase {
  const char* Name;
  uint8_t Type;                     // of Red, the colour to move; N: no game
  std::array<int16_t, 4> Red;       // Red's counters
  std::vector<uint8_t> Values;      // in hand; none: a throw is due
  int16_t Framed;
  bool NumbersHidden;
  const char* Text;
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.Name; }

class Suggestion : public PlayFixture, public testing::WithParamInterface<HintCase> {};

TEST_P(Suggestion, SaysWhatToDoNext) {
  const HintCase& c = GetParam();
  if (c.Type != N) {
    NewGame({c.Type, C, N, N});
    PutAll(R, c.Red);
    if (!c.Values.empty()) {
      Dice::MovesList& hand = *Dice::ThrowsInHand;
      for (uint8_t v : c.Values) hand.Add(v);
      Dice::CancelThrows();
    }
    Pegs::SetHighlight(c.Framed);
  }
  Moves::EvaluateMoves = false;

  GiveSuggestion(c.NumbersHidden);

  ASSERT_EQ(Scripted.Messages().size(), 1u);
  EXPECT_EQ(Scripted.Messages()[0].Text, c.Text);
  EXPECT_EQ(Scripted.Messages()[0].Caption, "Suggestion");
  EXPECT_EQ(Scripted.Messages()[0].Icon, platform::MsgIcon::Information);
  EXPECT_EQ(Pegs::HighlightPos, c.Framed) << "nothing is framed for the player";
  if (c.Type != N && !c.Values.empty()) {
    EXPECT_EQ(Dice::ThrowsInHand->Selected, 0) << "nor selected";
  }
}

const std::array<int16_t, 4> InYard = {Yard, Yard, Yard, Yard};
const std::array<int16_t, 4> OnTrack = {20, Yard, Yard, Yard};
constexpr int16_t Nothing = Pegs::NoPosition;

INSTANTIATE_TEST_SUITE_P(
    Suggestion, Suggestion,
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

TEST_F(Suggestion, MoveSuggestionScoresTheMovesAndLeavesScoringOn) {
  NewGame({H, C, N, N});
  PutAll(R, {20, 30, Yard, Yard});
  Hand({5, 6});
  Moves::EvaluateMoves = false;
  GiveSuggestion(Shown);
  EXPECT_TRUE(Moves::EvaluateMoves);
  const int32_t n = CountMoves();
  Moves::EvaluateMoves = true;
  EXPECT_EQ(GetAllMoves(), n);
  int32_t best = AllMoves[0].Advantage;
  for (int32_t i = 1; i < n; ++i) best = std::max(best, AllMoves[i].Advantage);
  bool named = false;
  for (int32_t i = 0; i < n; ++i) {
    const std::string text = "Try moving from position " + std::to_string(AllMoves[i].From) + " to position " +
                             std::to_string(AllMoves[i].To) + " using dice value " +
                             std::to_string(Dice::ThrowsInHand->Values[MoveThrow[i]]) + ".";
    if (text == Scripted.Messages().at(0).Text) named = named || AllMoves[i].Advantage == best;
  }
  EXPECT_TRUE(named) << Scripted.Messages().at(0).Text;
}

TEST_F(Suggestion, TiedBestMovesAreBothSuggestedAndTheWorseNever) {
  NewGame({H, C, N, N});
  // In the home column a single step scores -1 and a double -2: two moves tie.
  PutAll(R, {52, 52, 54, Centre});
  Hand({2});
  std::set<std::string> named;
  for (int ask = 0; ask < 20; ++ask) {
    GiveSuggestion(Shown);
    named.insert(Scripted.Messages().back().Text);
  }
  EXPECT_EQ(named, (std::set<std::string>{"Try moving from position 52 to position 54 using dice value 2.",
                                          "Try moving from position 54 to position 56 using dice value 2."}));
}

}  // namespace
