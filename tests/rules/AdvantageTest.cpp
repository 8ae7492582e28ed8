#include "ReferenceEvaluation.h"

#include "board/Pegs.h"
#include "play/AllMoves.h"
#include "play/History.h"
#include "play/SelfPlay.h"
#include "rules/Advantage.h"
#include "rules/Moves.h"
#include "rules/Rating.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using gametest::R, gametest::G, gametest::Y, gametest::B;
constexpr int16_t Yard[4] = {72, 73, 74, 75};
constexpr int16_t Centre = 76;

// One counter of a colour on a position.
struct Counter {
  int16_t Colour;
  int16_t Position;
};

// A game of four places with none taken, no counter on the board and no
// player in play, the default rules.
class AdvantageTest : public gametest::GameFixture {
 protected:
  AdvantageTest() { Reset(); }

  void Reset() {
    Game = GameState{};
    Game.PlayerCount = 4;
  }

  void SetBoard(const std::vector<Counter>& counters) {
    std::array<int16_t, 4> used = {};
    for (const Counter& c : counters) Place(c.Colour, used[static_cast<size_t>(c.Colour)]++, c.Position);
  }

  int32_t RateMove(const MoveRecord& move, int16_t colour) const { return Moves::RateMove(Game, move, colour); }
  int32_t RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving) const {
    return Moves::RatePosition(Game, position, colour, numPegs, arriving);
  }
  int32_t ReferenceRate(int16_t position, int16_t colour, int16_t numPegs, bool arriving) const {
    const int16_t sixFactor = Moves::SixFactorFor(Game.Rules.ProbOfSix);
    return reference::RatePosition(Game, position, colour, numPegs, arriving, sixFactor);
  }
};

// Ratings worked out by hand with the fair die (six factor 350), no teams.
// D is the divisor for the sixes needed; every division truncates.
struct Rated {
  const char* Name;
  std::vector<Counter> Board;
  int16_t Square;
  bool Arriving;
  int32_t Expected;
};

const Rated HandRated[] = {
    // Red leaves 20 (progress 12) with a lone Green counter 3 behind (i = -3, no six needed, D = -1):
    // r = 15*1*(12 + 1*22 + 15) div -1 = -735; total = 12*-735 div 25 = -352; no lone-counter terms.
    {"BehindNear", {{R, 20}, {G, 17}}, 20, false, -352},
    // The same attacker 2 behind, alone on the track: r = -(15*(12 + 23 + 15)) = -750, plus its own
    // progress on 18 (49) div GameType + 100 = -601; 12*-601 div 25 = -288.
    {"BehindCloseLoneAttacker", {{R, 20}, {G, 18}}, 20, false, -288},
    // 9 behind needs one six first: D = ((-350 + 25) div 100) - 1 = -4;
    // r = 15*(12 + 16 + 15) div -4 = 645 div -4 = -161; 12*-161 div 25 = -77.
    {"BehindFarNeedsASix", {{R, 20}, {G, 11}}, 20, false, -77},
    // Red arrives on 20 with a Green counter 4 ahead (progress 3 for Green): one six, D = 4;
    // r = ((3 div 1 + 21*1)*15 + 225) div 4 = 585 div 4 = 146; 12*146 div 25 = 70.
    {"Ahead", {{G, 24}}, 20, true, 70},
    // Red arrives on the star 29 (progress 21), a lone Green counter 2 behind (progress 6):
    // t = opp = 1, r = -(15*(21 + 23 + 15)) = -885, on a star (-2r) div 5 = 354, lone attacker + 6 + 100 = 460;
    // 12*460 div 25 = 220; star value 52*21 div 65 + 77 = 16 + 77: 313.
    {"OnAStar", {{G, 27}}, 29, true, 313},
    // Red leaves 22 with Green's start square 1 behind and a Green counter in its yard:
    // entry threat x = (-1 div 2) + 3 = 3; 12*-3 div 25 = -1.
    {"EntryThreat", {{R, 22}, {G, Yard[G]}}, 22, false, -1},
};

TEST_F(AdvantageTest, RatePositionByHand) {
  for (const Rated& c : HandRated) {
    SCOPED_TRACE(c.Name);
    Reset();
    SetBoard(c.Board);
    EXPECT_EQ(RatePosition(c.Square, R, 1, c.Arriving), c.Expected);
  }
}

TEST_F(AdvantageTest, SixFactorFollowsTheDie) {
  EXPECT_EQ(Moves::SixFactorFor(20), 350);
  EXPECT_EQ(Moves::SixFactorFor(0), 10000);
  EXPECT_EQ(Moves::SixFactorFor(60), 50);
  EXPECT_EQ(Moves::SixFactorFor(120), -25);
}

TEST_F(AdvantageTest, OneValueInHandScoresTheMoveAlone) {
  SetBoard({{R, 10}, {R, 30}, {G, 14}, {G, 35}, {B, 20}});
  SetHand({4});
  Interface::AllMoves moves;
  const int32_t n = Interface::GetAllMoves(Game, moves);
  ASSERT_GT(n, 0);
  for (int32_t i = 0; i < n; ++i) {
    const MoveRecord& m = moves.Moves[static_cast<size_t>(i)];
    EXPECT_EQ(m.Advantage, RateMove(m, R)) << m.From << "->" << m.To;
  }
}

// A lone Red counter on 10, nothing else on the board: every follow-up is a
// plain step along the track.
TEST_F(AdvantageTest, SixSixThreeTriesEachOtherValueOnce) {
  SetHand({6, 6, 3});
  auto rate = [&](int16_t from, int16_t to) {
    Place(R, 0, from);
    return RateMove({from, to, 1, 0, 0}, R);
  };
  // Spending a six: the other six then the three, or the three then the six;
  // each level passes its value up less its depth.
  const int32_t sixFirst = rate(16, 22) + (rate(22, 25) - 2) - 1;
  const int32_t threeFirst = rate(16, 19) + (rate(19, 25) - 2) - 1;
  const int32_t withSix = rate(10, 16) + std::max(sixFirst, threeFirst);
  // Spending the three: one six follows, never both.
  const int32_t withThree = rate(10, 13) + (rate(13, 19) - 1);
  Place(R, 0, 10);

  const auto six = ScoredMove(10, 16, 1);
  const auto three = ScoredMove(10, 13, 1);
  ASSERT_TRUE(six && three);
  EXPECT_EQ(six->Advantage, withSix);
  EXPECT_EQ(three->Advantage, withThree);
}

struct HomeColumnCase {
  const char* Name;
  std::vector<Counter> Board;
  std::vector<uint8_t> Hand;
  MoveRecord Move;
  int32_t Expected;
};

TEST_F(AdvantageTest, HomeColumnMovesScoreTheirCount) {
  const HomeColumnCase cases[] = {
      {"SingleToCentre", {{R, 53}}, {4}, {53, Centre, 1, 0, 0}, 1},
      {"SingleUpTheColumn", {{R, 53}}, {2}, {53, 55, 1, 0, 0}, -1},
      {"DoubleUpTheColumn", {{R, 53}, {R, 53}}, {2}, {53, 54, 2, 0, 0}, -2},
      {"DoubleToCentre", {{R, 55}, {R, 55}}, {4}, {55, Centre, 2, 0, 0}, 2},
  };
  for (const HomeColumnCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    SetBoard(c.Board);
    SetHand(c.Hand);
    const auto m = ScoredMove(c.Move.From, c.Move.To, c.Move.NumPegs);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Advantage, c.Expected);
  }
}

TEST_F(AdvantageTest, HomeColumnMoveAddsItsFollowUp) {
  SetBoard({{R, 53}, {R, 30}});
  SetHand({4, 3});
  const int32_t followUp = RateMove({30, 33, 1, 0, 0}, R) - 1;  // the three at depth 1
  const auto m = ScoredMove(53, Centre, 1);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Advantage, 1 + followUp);
}

TEST_F(AdvantageTest, YardExitBonusFollowsTheDie) {
  struct Row {
    int16_t ProbOfSix;
    int8_t GameType;
    int32_t Bonus;
  };
  // The start square is a star: with nobody about it is worth 77 to Red (progress 0).
  for (const Row& row : {Row{0, 1, 5850}, Row{20, 1, 3510}, Row{60, 1, 1950}, Row{20, 2, 2510}}) {
    SCOPED_TRACE(row.ProbOfSix);
    Game.Rules.ProbOfSix = row.ProbOfSix;
    Game.Rules.GameType = row.GameType;
    Place(R, 0, Yard[R]);
    SetHand({6});
    const auto m = ScoredMove(Yard[R], 8, 1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Advantage, 77 + row.Bonus);
  }
}

struct CaptureCase {
  const char* Name;
  std::vector<Counter> Board;
  int16_t TeamWith;  // Red's partner, 0 none
  MoveRecord Move;
  int32_t Bonus;
};

// What RateMove gives beyond the two squares' ratings, per counter moved.
TEST_F(AdvantageTest, CaptureBonus) {
  const CaptureCase cases[] = {
      {"LoneOpponent", {{R, 10}, {G, 14}}, 0, {10, 14, 1, 0, 0}, 3500},
      {"OnAStar", {{R, 10}, {G, 16}}, 0, {10, 16, 1, 0, 0}, 0},
      {"AgainstADouble", {{R, 10}, {G, 14}, {G, 14}}, 0, {10, 14, 1, 0, 0}, 0},
      {"DoubleTakesADouble", {{R, 10}, {R, 10}, {G, 12}, {G, 12}}, 0, {10, 12, 2, 0, 0}, 3500},
      {"PartnerThere", {{R, 10}, {G, 14}, {Y, 14}}, Y, {10, 14, 1, 0, 0}, 0},
  };
  for (const CaptureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    Game.Rules.KillForHome = 0;
    Game.TeamType = Pegs::TeamOf(R, c.TeamWith);
    SetBoard(c.Board);
    const MoveRecord& m = c.Move;
    const int32_t squares = RatePosition(m.To, R, m.NumPegs, true) - RatePosition(m.From, R, m.NumPegs, false);
    EXPECT_EQ(RateMove(m, R) / m.NumPegs - squares, c.Bonus);
  }
}

TEST_F(AdvantageTest, CaptureBonusFollowsTheRules) {
  struct Row {
    const char* Name;
    int8_t ExtraThrows;
    int8_t GameType;
    bool KillForHome;
    int16_t Kills;
    int32_t Bonus;
  };
  const Row rows[] = {
      {"Default", 7, 1, false, 0, 3500},     {"NoBonusThrow", 5, 1, false, 0, 3000},
      {"Elimination", 7, 2, false, 0, 4000}, {"KillNeeded", 7, 1, true, 0, 3600},
      {"KillMade", 7, 1, true, 1, 3500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    Reset();
    Game.Rules.ExtraThrows = row.ExtraThrows;
    Game.Rules.GameType = row.GameType;
    Game.Rules.KillForHome = row.KillForHome;
    Game.KillCount[R] = row.Kills;
    SetBoard({{R, 10}, {G, 14}});
    const MoveRecord m{10, 14, 1, 0, 0};
    const int32_t squares = RatePosition(14, R, 1, true) - RatePosition(10, R, 1, false);
    EXPECT_EQ(RateMove(m, R) - squares, row.Bonus);
  }
}

struct HomeEntryCase {
  const char* Name;
  std::vector<Counter> Board;
  int16_t TeamWith;  // Red's partner, 0 none
  MoveRecord Move;
  int32_t LastBonus;
};

// An entry into the home column earns 20 per counter of the side already home
// and 1000; the side's last counter 10000 more, 15000 straight to the centre.
TEST_F(AdvantageTest, LastCounterIntoTheHomeColumn) {
  const std::vector<Counter> threeHome = {{R, Centre}, {R, Centre}, {R, Centre}};
  auto with = [](std::vector<Counter> board, std::vector<Counter> more) {
    board.insert(board.end(), more.begin(), more.end());
    return board;
  };
  const HomeEntryCase cases[] = {
      {"LastIntoColumn", with(threeHome, {{R, 4}}), 0, {4, 52, 1, 0, 0}, 10000},
      {"LastToCentre", with(threeHome, {{R, 6}}), 0, {6, Centre, 1, 0, 0}, 15000},
      {"NotLast", {{R, Centre}, {R, Centre}, {R, Yard[R]}, {R, 4}}, 0, {4, 52, 1, 0, 0}, 0},
      {"TeamsCountThePartner",
       with(threeHome, {{R, 4}, {Y, Centre}, {Y, Centre}, {Y, Centre}, {Y, Centre}}), Y, {4, 52, 1, 0, 0}, 10000},
      {"PartnerNotHome", with(threeHome, {{R, 4}, {Y, 30}}), Y, {4, 52, 1, 0, 0}, 0},
  };
  for (const HomeEntryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    Game.TeamType = Pegs::TeamOf(R, c.TeamWith);
    SetBoard(c.Board);
    const int32_t home = Pegs::SideHomeStretch(Game, R);
    const int32_t expected = -RatePosition(c.Move.From, R, 1, false) + 20 * home + 1000 + c.LastBonus;
    EXPECT_EQ(RateMove(c.Move, R), expected);
  }
}

// The evaluator keeps its tables from list to list: a list scores the same
// with a fresh evaluator as after other boards were scored, and the game
// scored is left as it was.
TEST_F(AdvantageTest, EvaluationLeavesNoTrace) {
  SetBoard({{R, 10}, {R, 10}, {R, 30}, {R, Yard[R]}, {G, 14}, {G, 14}, {G, 40}, {Y, 33}, {B, 47}, {B, 0}});
  SetHand({6, 5, 3});
  const GameState before = Game;
  Interface::AllMoves fresh;
  Moves::Evaluator evaluator;
  const int32_t n = Interface::GetAllMoves(Game, fresh, evaluator);
  ASSERT_GT(n, 0);

  GameState other = Game;
  other.Counters.Put(4 * R + 2, 12);
  other.Counters.Put(4 * G + 2, 31);
  Interface::AllMoves scratch;
  Interface::GetAllMoves(other, scratch, evaluator);
  Interface::AllMoves again;
  ASSERT_EQ(Interface::GetAllMoves(Game, again, evaluator), n);
  for (int32_t i = 0; i < n; ++i) {
    const auto k = static_cast<size_t>(i);
    EXPECT_EQ(again.Moves[k], fresh.Moves[k]) << i;
    EXPECT_EQ(again.MoveThrow[k], fresh.MoveThrow[k]) << i;
  }
  EXPECT_EQ(Game, before);
}

// Listing moves scores nothing; only GetAllMoves scores.
TEST_F(AdvantageTest, ListingScoresNothing) {
  SetBoard({{R, 10}, {G, 14}});
  SetHand({4, 2});
  Interface::AllMoves listed;
  const int32_t n = Interface::ListAllMoves(Game, listed);
  ASSERT_GT(n, 0);
  for (int32_t i = 0; i < n; ++i) EXPECT_EQ(listed.Moves[static_cast<size_t>(i)].Advantage, 0) << i;
  std::array<MoveRecord, Moves::MaxPegMoves> list;
  ASSERT_EQ(Moves::GetPegMoves(Game, 10, R, 4, list.data()), 1);
  EXPECT_EQ(list[0].Advantage, 0);
  const auto scored = ScoredMove(10, 14, 1);
  ASSERT_TRUE(scored);
  EXPECT_NE(scored->Advantage, 0);
}

// Random games: counters of every colour crowded on a few squares, random
// rules, teams and double mode, and a hand of one to five values.
class RandomGame {
 public:
  RandomGame(GameState& game, uint32_t seed) : game_(game), rng_(seed) {}

  uint32_t Below(uint32_t n) { return rng_() % n; }

  void SetRules() {
    static const int16_t biases[] = {0, 1, 7, 20, 20, 20, 30, 45, 60, 89, 90, 91, 120};
    GameRules& rules = game_.Rules;
    rules.ProbOfSix = biases[Below(std::size(biases))];
    rules.GameType = static_cast<int8_t>(1 + Below(2));
    rules.JumpDouble = static_cast<uint8_t>(Below(2));
    rules.KillForHome = static_cast<uint8_t>(Below(2));
    rules.IgnoreStars = static_cast<int8_t>(Below(4));
    rules.ExtraThrows = static_cast<int8_t>(Below(16));
    rules.TotalPegs = static_cast<int16_t>(1 + Below(4));
    const auto team = static_cast<int16_t>(Below(4));
    game_.TeamType = Pegs::TeamOf(R, team);
    game_.DoubleMode = team != 0 && Below(2) == 1 ? 1 : 0;
    for (int16_t& kills : game_.KillCount) kills = static_cast<int16_t>(Below(2));
    for (uint8_t& type : game_.PlayerTypes) type = Below(5) == 0 ? Pegs::NotPlaying : Pegs::Computer;
    game_.PlayerCount = game_.DoubleMode == 1 ? 2 : static_cast<int16_t>(2 + Below(3));
    game_.WinnerCount = static_cast<int16_t>(Below(static_cast<uint32_t>(game_.PlayerCount - 1)));
    const auto colour = static_cast<int16_t>(Below(4));
    game_.CurrentColor = game_.DoubleMode == 1 ? std::min(colour, Pegs::Partner(game_, colour)) : colour;
  }

  // Most counters on a handful of squares, so that stacks, doubles and
  // captures are common; the rest off the board, in the yard, up the home
  // column or in the centre. At most `free` counters of the side to move can
  // move; the others are home or out of the game.
  void SetBoard(int hotSquares, int free) {
    std::vector<int16_t> hot;
    for (int i = 0; i < hotSquares; ++i) hot.push_back(static_cast<int16_t>(Below(52)));
    for (int16_t c = 0; c < 4; ++c) {
      const bool moving =
          c == game_.CurrentColor || (game_.DoubleMode == 1 && Pegs::SameSide(game_, c, game_.CurrentColor));
      for (int16_t k = 0; k < 4; ++k) {
        int16_t p = hot[Below(static_cast<uint32_t>(hot.size()))];
        switch (Below(12)) {
          case 0: p = Pegs::NoPosition; break;
          case 1: case 2: p = Yard[c]; break;
          case 3: p = static_cast<int16_t>(52 + 5 * c + static_cast<int16_t>(Below(5))); break;
          case 4: p = Centre; break;
          default: break;
        }
        if (moving && p != Centre && p != Pegs::NoPosition && free-- <= 0) p = Below(2) == 0 ? Centre : Pegs::NoPosition;
        game_.Counters.Put(4 * c + k, p);
      }
    }
  }

  std::vector<uint8_t> RandomHand(size_t size) {
    std::vector<uint8_t> hand;
    for (size_t i = 0; i < size; ++i) hand.push_back(static_cast<uint8_t>(1 + Below(6)));
    return hand;
  }

 private:
  GameState& game_;
  std::mt19937 rng_;
};

TEST_F(AdvantageTest, RatePositionMatchesTheReference) {
  RandomGame game(Game, 20261215);
  for (int round = 0; round < 400; ++round) {
    Reset();
    game.SetRules();
    game.SetBoard(3 + static_cast<int>(game.Below(10)), 8);
    for (int sample = 0; sample < 8; ++sample) {
      const auto p = static_cast<int16_t>(game.Below(52));
      const auto col = static_cast<int16_t>(game.Below(4));
      const auto num = static_cast<int16_t>(1 + game.Below(2));
      const bool arriving = game.Below(2) == 1;
      ASSERT_EQ(RatePosition(p, col, num, arriving), ReferenceRate(p, col, num, arriving))
          << "round " << round << " square " << p << " colour " << col << " x" << num << (arriving ? " arriving" : "");
    }
  }
}

// Every bias the settings allow gives divisors other than zero and the same
// ratings as the reference on a board with counters at every distance.
TEST_F(AdvantageTest, EveryDieBiasRatesLikeTheReference) {
  for (int16_t k = 0; k < 4; ++k) {
    Place(G, k, static_cast<int16_t>(2 + 12 * k));
    Place(B, k, static_cast<int16_t>(8 + 12 * k));
  }
  Place(R, 0, 26);
  for (int16_t bias = 0; bias <= 120; ++bias) {
    SCOPED_TRACE(bias);
    Game.Rules.ProbOfSix = bias;
    const int16_t sixFactor = Moves::SixFactorFor(bias);
    for (int m = 0; m <= 4; ++m) {
      ASSERT_NE(reference::SixDivisor(sixFactor, m, false), 0);
      ASSERT_NE(reference::SixDivisor(sixFactor, m, true), 0);
    }
    for (bool arriving : {false, true}) {
      EXPECT_EQ(RatePosition(26, R, 1, arriving), ReferenceRate(26, R, 1, arriving));
    }
  }
}

// The literal search tries, for every value left, every counter of the side
// that can move: its size grows as their number to the power of the distinct
// values in hand. The most free counters that keep it within a checked
// build's patience.
int FreeCountersFor(const std::vector<uint8_t>& hand) {
  std::vector<uint8_t> distinct = hand;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (int free = 8;; --free) {
    int size = 1;
    for (size_t v = 0; v < distinct.size(); ++v) size *= free;
    if (size <= 80) return free;
  }
}

// The game's scores, look-ahead and all, equal the reference's for every move
// of many random games; deep hands come with few counters free to move.
TEST_F(AdvantageTest, ScoresMatchTheReference) {
  RandomGame game(Game, 7);
  int compared = 0;
  for (int round = 0; round < 150; ++round) {
    Reset();
    game.SetRules();
    const std::vector<uint8_t> hand = game.RandomHand(1 + game.Below(5));
    game.SetBoard(4 + static_cast<int>(game.Below(8)), FreeCountersFor(hand));
    SetHand(hand);
    Interface::AllMoves moves;
    const int32_t n = Interface::GetAllMoves(Game, moves);
    for (int32_t i = 0; i < n; ++i) {
      const MoveRecord m = moves.Moves[static_cast<size_t>(i)];
      const uint8_t spent = hand[moves.MoveThrow[static_cast<size_t>(i)]];
      ASSERT_EQ(m.Advantage, reference::Advantage(Game, m, Game.CurrentColor, hand, spent))
          << "round " << round << " move " << m.From << "->" << m.To << " x" << m.NumPegs << " which "
          << int(m.Which);
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
}

// Scores every move of the game's list with every line searched and with
// the lines that cannot beat the best skipped; returns how many it compared.
int CompareSkipping(const GameState& game, const std::string& where) {
  Moves::Evaluator everyLine;
  everyLine.SetSkipping(false);
  Moves::Evaluator skipping;
  Interface::AllMoves full;
  Interface::AllMoves skipped;
  const int32_t n = Interface::GetAllMoves(game, full, everyLine);
  EXPECT_EQ(Interface::GetAllMoves(game, skipped, skipping), n) << where;
  for (int32_t i = 0; i < n; ++i) {
    const MoveRecord& m = full.Moves[static_cast<size_t>(i)];
    EXPECT_EQ(skipped.Moves[static_cast<size_t>(i)], m)
        << where << " move " << m.From << "->" << m.To << " x" << m.NumPegs << " which " << int(m.Which);
  }
  return n;
}

// Four to six distinct values, sometimes one of them twice.
std::vector<uint8_t> ManyValues(std::mt19937& rng, size_t most) {
  std::vector<uint8_t> hand = {1, 2, 3, 4, 5, 6};
  std::shuffle(hand.begin(), hand.end(), rng);
  hand.resize(4 + rng() % (most - 3));
  if (rng() % 3 == 0) hand.push_back(hand.front());
  return hand;
}

// Skipping the lines that cannot beat the best found changes no score, on
// random boards under random rules (double mode among them) and on positions
// of self-play games of random rules, with hands of many values. Checked
// builds also hold every follow-up the full search rates to its bound.
TEST_F(AdvantageTest, SkippingHopelessLinesChangesNoScore) {
  RandomGame game(Game, 28);
  std::mt19937 rng(28);
  int compared = 0;
  for (int round = 0; round < 30; ++round) {
    Reset();
    game.SetRules();
    game.SetBoard(3 + static_cast<int>(game.Below(8)), Game.DoubleMode == 1 ? 4 : 3);
    SetHand(ManyValues(rng, 6));
    compared += CompareSkipping(Game, "board " + std::to_string(round));
  }
  SelfPlay::GameSetup base;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    History::GameHistory record;
    SelfPlay::PlayGame(SelfPlay::RandomSetup(seed, base), &record);
    const auto& entries = record.Entries();
    for (size_t e = entries.size() / 7; e < entries.size(); e += entries.size() / 7 + 1) {
      Game = entries[e].After;
      if (!Game.GameInProgress) continue;
      SetHand(ManyValues(rng, 4));
      compared += CompareSkipping(Game, "game " + std::to_string(seed) + " step " + std::to_string(e));
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace
