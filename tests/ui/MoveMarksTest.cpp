// What the board marks for a person: the squares the framed counters can
// reach with the values in hand, the word on a refused click, and the move a
// suggestion marks. Played through the engine's own steps.
#include "ui/MoveMarks.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace Pegs {
// Plays small positions through the game fixture and checks what the board would mark or say:
// ReachableSquares for the framed counters, ClickRemark after a click, SuggestedMove for a
// suggestion. RedToMove sets up position and hand, a Click then frames the counters, and the marks
// are read from the resulting Game. That order matters, because with nothing framed there are no
// squares to mark. Reach holds its die values as bits, which PrintTo spells out when a comparison
// fails.
void PrintTo(const Reach& r, std::ostream* out) {
  *out << r.Position << " by";
  for (uint8_t v = 1; v <= 6; ++v) {
    // The cast matters: a uint8_t would be streamed as a character.
    if (r.By(v)) *out << ' ' << int(v);
  }
}
}  // namespace Pegs

namespace {

using namespace gametest;
using Pegs::HomeCell;
using Pegs::Reach;

// The values as bits, as a Reach holds them.
constexpr uint8_t By(std::initializer_list<int> values) {
  uint8_t bits = 0;
  // Value v sets bit v - 1, so {2, 4} gives 2 | 8 = 10. Values start at 1, as 0 would shift by a
  // negative count.
  for (int v : values) bits = static_cast<uint8_t>(bits | 1 << (v - 1));
  return bits;
}

struct Counter {
  int16_t Colour;
  int16_t Index;
  int16_t Position;
};

class MoveMarks : public GameFixture {
 protected:
  // Red, a person, to move against the computer's Green with these counters
  // out of the yard and these values in hand (the first selected). The last
  // counter may go home without a capture.
  void RedToMove(const std::vector<Counter>& counters, const std::vector<uint8_t>& values, bool doubleMode = false) {
    // Tests call this once per row, so nothing of the last row may remain.
    Game = GameState{};
    if (doubleMode) {
      Game.DoubleMode = 1;
      Game.TeamType = Pegs::TeamOf(R, Y);
    }
    Game.Rules.KillForHome = 0;
    NewGame(doubleMode ? std::array<uint8_t, 4>{H, C, H, C} : std::array<uint8_t, 4>{H, C, N, N});
    for (const Counter& c : counters) Put(c.Colour, c.Index, c.Position);
    SetHand(values);
    // A throw still due would leave ReachableSquares empty, as a later test shows with GrantThrow.
    Dice::CancelThrows(Game);
  }
};

TEST_F(MoveMarks, TheFramedCountersReachOneSquarePerMoveTheValuesAllow) {
  struct Case {
    const char* Name;
    std::vector<Counter> Counters;
    std::vector<uint8_t> Hand;
    int16_t Framed;
    // In ascending order of position, since comparing vectors also compares order.
    std::vector<Reach> Expected;
    bool DoubleMode = false;
  };
  // With 2 and 4 for a stack on 10, one counter reaches 12 or 14 and the pair, moving half, 11 or
  // 12, so 12 carries both values. From HomeCell(R, 3) the centre is two steps off, so 3 is too
  // many. Yellow on 31 steps to 32 and then into its column, so its third step is HomeCell(Y, 1).
  const std::vector<Case> cases = {
      {"each value its own square", {{R, 0, 10}}, {4, 3}, 10, {{13, By({3})}, {14, By({4})}}},
      {"before the turn-off: on round or up the column", {{R, 0, 4}}, {4}, 4, {{8, By({4})}, {53, By({4})}}},
      {"only a six leaves the yard", {{R, 1, 30}}, {6, 2}, Pegs::YardPosition(R), {{8, By({6})}}},
      {"a stack also moves together, half the throw", {{R, 0, 10}, {R, 1, 10}}, {4}, 10,
       {{12, By({4})}, {14, By({4})}}},
      {"a square two values reach is marked once", {{R, 0, 10}, {R, 1, 10}}, {2, 4}, 10,
       {{11, By({2})}, {12, By({2, 4})}, {14, By({4})}}},
      {"a lone counter may not pass a double", {{R, 0, 10}, {G, 0, 12}, {G, 1, 12}}, {4, 1}, 10, {{11, By({1})}}},
      {"the centre takes the exact count", {{R, 0, HomeCell(R, 3)}, {R, 1, 30}}, {2, 3}, HomeCell(R, 3),
       {{Pegs::HomePosition, By({2})}}},
      {"double mode: the partner's counter turns into its own column", {{Y, 0, 31}}, {3}, 31,
       {{34, By({3})}, {HomeCell(Y, 1), By({3})}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RedToMove(c.Counters, c.Hand, c.DoubleMode);
    Click(c.Framed);
    ASSERT_EQ(Game.HighlightPos, c.Framed);
    EXPECT_EQ(Pegs::ReachableSquares(Game), c.Expected);
  }
}

TEST_F(MoveMarks, NothingIsMarkedButForAPersonWithASquareFramed) {
  RedToMove({{R, 0, 10}}, {4});
  EXPECT_TRUE(Pegs::ReachableSquares(Game).empty()) << "nothing framed";
  Click(10);
  ASSERT_FALSE(Pegs::ReachableSquares(Game).empty());

  // The changes go into copies, so the frame in Game stays for the next check.
  GameState throwing = Game;
  Dice::GrantThrow(throwing);
  EXPECT_TRUE(Pegs::ReachableSquares(throwing).empty()) << "a throw is due";
  GameState computer = Game;
  computer.PlayerTypes[R] = C;
  EXPECT_TRUE(Pegs::ReachableSquares(computer).empty()) << "the computer's frame";
}

TEST_F(MoveMarks, ARefusedClickSaysWhy) {
  struct Case {
    const char* Name;
    int16_t Click;
    std::string Expected;
  };
  // The frame is on 10 and the 4 is selected, with a 3 also in hand: 14 is the move, 13 needs the
  // 3, 20 is beyond both, and 30 holds Red's other counter. Clicking 10 again lets the frame go.
  const std::vector<Case> cases = {
      {"another value reaches it", 13, "A 4 cannot reach that square; a 3 can."},
      {"no value reaches it", 20, "A 4 cannot reach that square."},
      {"own counters there", 30, "A 4 cannot reach that square. Click the frame to choose other counters."},
      {"the move is made", 14, ""},
      {"the frame let go", 10, ""},
      {"a click on no square", Pegs::NoPosition, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RedToMove({{R, 0, 10}, {R, 1, 30}}, {4, 3});
    Click(10);
    const Interface::StepReport report = Click(c.Click);
    // The 10 is the square framed before the click, passed in because a move or a release has
    // changed the frame in Game by now.
    EXPECT_EQ(Pegs::ClickRemark(Game, 10, c.Click, report), c.Expected);
  }
}

TEST_F(MoveMarks, FramingCountersThatCannotMoveSaysSo) {
  // From the last cell of the column only a 1 reaches the centre, so neither the 4 nor the 3 can
  // be used there.
  RedToMove({{R, 0, HomeCell(R, 4)}, {R, 1, 30}}, {4, 3});
  const Interface::StepReport framing = Click(HomeCell(R, 4));
  ASSERT_EQ(Game.HighlightPos, HomeCell(R, 4)) << "the rules frame it all the same";
  EXPECT_EQ(Pegs::ClickRemark(Game, Pegs::NoPosition, HomeCell(R, 4), framing),
            "Those counters cannot move with the throws in hand.");

  RedToMove({{R, 0, 10}}, {4});
  const Interface::StepReport empty = Click(20);
  EXPECT_EQ(Pegs::ClickRemark(Game, Pegs::NoPosition, 20, empty), "") << "nothing of Red's there: nothing framed";
}

// With the numbers hidden the suggestion names no move; the board marks a
// best one all the same, worked out without touching the game.
TEST_F(MoveMarks, TheMarkedSuggestionIsABestMoveAndLeavesTheGameAlone) {
  RedToMove({{R, 0, 10}, {R, 1, 30}, {G, 0, 13}}, {3, 5});
  // Taken before GiveSuggestion as well, so the comparison covers both calls.
  const GameState before = Game;
  const Interface::Suggestion hidden = Interface::GiveSuggestion(Game, true);
  ASSERT_FALSE(hidden.Move);
  const std::optional<Pegs::MarkedMove> marked = Pegs::SuggestedMove(Game, hidden);
  EXPECT_EQ(Game, before);
  ASSERT_TRUE(marked);

  // A copy, so that asking for the named move cannot alter the Game used afterwards.
  GameState shownNumbers = Game;
  const Interface::Suggestion named = Interface::GiveSuggestion(shownNumbers, false);
  ASSERT_TRUE(named.Move);
  EXPECT_EQ(*marked, (Pegs::MarkedMove{named.Move->From, named.Move->To, named.Value}));
  EXPECT_EQ(Pegs::SuggestedMove(Game, named), marked) << "a named move is marked as named";

  Game.PlayerTypes[R] = C;
  EXPECT_FALSE(Pegs::SuggestedMove(Game, Interface::GiveSuggestion(Game, true))) << "the computer's turn";
}

}  // namespace
