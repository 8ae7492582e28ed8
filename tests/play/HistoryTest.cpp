// The game's history: every move a person makes is taken back to exactly the
// game before it and redone to exactly the game after it, through captures,
// bonus throws, double mode and colours finishing; and the events kept replay
// the whole game from its start.
#include "play/History.h"

#include "play/MoveList.h"
#include "play/SelfPlay.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace gametest;
using History::GameHistory;

struct GameCase {
  const char* Name;
  GameRules Rules;
  std::array<uint8_t, 4> Types;
  int16_t TeamType;
  bool DoubleMode;
  uint32_t Seed;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.Name; }

GameRules Rules(int8_t gameType, int8_t extraThrows, int16_t totalPegs) {
  GameRules rules;
  rules.GameType = gameType;
  rules.ExtraThrows = extraThrows;
  rules.TotalPegs = totalPegs;
  return rules;
}

// What the games of a case went through, so a case that misses what it is
// there for fails instead of passing without testing it.
struct Seen {
  int HumanMoves = 0;
  int Captures = 0;
  int BonusThrows = 0;
  int Finishes = 0;
  int MixedDoubles = 0;
};

class HistoryGames : public GameFixture, public testing::WithParamInterface<GameCase> {
 protected:
  GameHistory History;
  Seen Saw;

  void StartGame(const GameCase& c) {
    Game.Rules = c.Rules;
    Game.PlayerTypes = c.Types;
    Game.TeamType = c.TeamType;
    Game.DoubleMode = c.DoubleMode ? 1 : 0;
    Dice::SeedRandom(Game, c.Seed);
    Interface::SetupGame(Game, false);
    History = GameHistory(Game);
  }

  // One step as the window makes it: the history sees the game before and after.
  Interface::StepReport Recorded(int16_t clicked) {
    const GameState before = Game;
    const Interface::StepReport report = Interface::AdvanceGame(Game, clicked, Options);
    History.Record(before, Game, report);
    // A six, a capture or a counter home that leaves another throw due.
    if ((report.MovedAny() || report.Thrown) && Game.Die.ThrowsPending != 0) ++Saw.BonusThrows;
    if (report.Captured[0].Counter >= 0) ++Saw.Captures;
    if (report.Finished != 0) ++Saw.Finishes;
    return report;
  }

  // The split question answered as the listed move wants it.
  void AnswerSplitFor(const MoveRecord& m) {
    SplitAnswers.clear();
    if (m.Which == 2) {
      SplitAnswers.push_back(std::array<int32_t, 2>{1, 1});
    } else {
      const int32_t n = m.NumPegs;
      SplitAnswers.push_back(m.Which == 0 ? std::array<int32_t, 2>{n, 0} : std::array<int32_t, 2>{0, n});
    }
  }

  // A person's move: the value picked, the square framed, the destination
  // clicked. Taken back, it gives exactly the game before; redone, exactly
  // the game after. False when no listed move could be made by clicking.
  bool HumanMove(const Interface::AllMoves& moves, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      const MoveRecord m = moves.Moves[static_cast<size_t>(i)];
      Dice::Select(Game.ThrowsInHand, moves.MoveThrow[static_cast<size_t>(i)]);
      const GameState before = Game;
      AnswerSplitFor(m);
      Recorded(m.From);
      if (Game.HighlightPos != m.From) continue;
      if (!Recorded(m.To).MovedAny()) {
        if (Game.HighlightPos != Pegs::NoPosition) Recorded(m.From);  // let the frame go, try another
        continue;
      }
      ++Saw.HumanMoves;
      if (m.NumPegs == 2 && m.Which == 2) ++Saw.MixedDoubles;
      const GameState after = Game;
      if (!Game.GameInProgress) return true;
      EXPECT_TRUE(History.TakeBack(Game));
      EXPECT_EQ(Game, before) << "taken back, move " << Saw.HumanMoves;
      EXPECT_TRUE(History.Redo(Game));
      EXPECT_EQ(Game, after) << "redone, move " << Saw.HumanMoves;
      EXPECT_FALSE(History.CanRedo(Game));
      return true;
    }
    return false;
  }

  void PlayToTheEnd() {
    for (int steps = 0; Game.GameInProgress; ++steps) {
      ASSERT_LT(steps, 100000) << "the game did not end";
      const bool human = Game.PlayerTypes[static_cast<size_t>(Game.CurrentColor)] == H;
      if (Game.Die.ThrowsPending != 0 || !human) {
        Recorded(Pegs::NoPosition);
        continue;
      }
      // The person plays as well as the computer would, so the game ends.
      Interface::AllMoves moves;
      const int32_t n = Interface::GetAllMoves(Game, moves);
      GameState draw = Game;
      Interface::ChooseComputerMove(draw, moves, n, 0);
      if (n == 0) {
        Recorded(Pegs::NoPosition);  // the pass
        continue;
      }
      ASSERT_TRUE(HumanMove(moves, n)) << "no listed move could be made";
    }
  }
};

TEST_P(HistoryGames, TakeBackAndRedoRestoreExactlyAndTheEventsReplayTheGame) {
  const GameCase& c = GetParam();
  StartGame(c);
  PlayToTheEnd();
  EXPECT_GT(Saw.HumanMoves, 0);
  EXPECT_GT(Saw.Captures, 0);
  EXPECT_GT(Saw.BonusThrows, 0);
  EXPECT_GT(Saw.Finishes, 0);
  if (c.DoubleMode) {
    EXPECT_GT(Saw.MixedDoubles, 0);
  }

  const std::vector<History::Event> events = History.Events();
  const std::optional<GameHistory> replayed = History::Replay(History.Start(), events);
  ASSERT_TRUE(replayed);
  ASSERT_EQ(replayed->Entries().size(), History.Played());
  for (size_t i = 0; i < History.Played(); ++i) {
    ASSERT_EQ(History::Position(replayed->Entries()[i].After), History::Position(History.Entries()[i].After))
        << "entry " << i;
  }
  EXPECT_EQ(History::Position(replayed->Latest()), History::Position(Game));
  EXPECT_EQ(replayed->Latest().Die.Random, Game.Die.Random);
}

INSTANTIATE_TEST_SUITE_P(
    History, HistoryGames,
    testing::Values(GameCase{"FourPeopleDefaultRules", GameRules{}, {H, H, H, H}, Pegs::NoTeam, false, 7},
                    GameCase{"EliminationWithRetries", Rules(2, 15, 2), {H, C, H, C}, Pegs::NoTeam, false, 11},
                    GameCase{"DoubleMode", Rules(1, 7, 4), {H, H, H, H}, 2, true, 5},
                    GameCase{"PeopleAgainstComputers", Rules(1, 3, 2), {H, C, N, C}, Pegs::NoTeam, false, 3}),
    [](const testing::TestParamInfo<GameCase>& info) { return info.param.Name; });

class HistoryRules : public GameFixture {
 protected:
  GameHistory History;

  HistoryRules() {
    Dice::SeedRandom(Game, 1);
    NewGame({H, H, N, N});
    History = GameHistory(Game);
  }
  void Recorded(int16_t clicked = Pegs::NoPosition) {
    const GameState before = Game;
    const Interface::StepReport report = Interface::AdvanceGame(Game, clicked, Options);
    History.Record(before, Game, report);
  }
};

TEST_F(HistoryRules, ANewMoveEndsWhatCouldBeRedone) {
  PutAll(R, {10, 20, Yard, Yard});
  Hand({6, 3});
  History = GameHistory(Game);
  Recorded(10);
  Recorded(16);
  ASSERT_TRUE(History.TakeBack(Game));
  ASSERT_TRUE(History.CanRedo(Game));
  Dice::Select(Game.ThrowsInHand, 1);
  Recorded(20);
  Recorded(23);  // another move with the 3 instead
  EXPECT_FALSE(History.CanRedo(Game));
  EXPECT_EQ(History.Entries().size(), 1u);
}

TEST_F(HistoryRules, NothingIsTakenBackPastAThrowOrAChangeOfPlayers) {
  PutAll(R, {10, Yard, Yard, Yard});
  Hand({4});
  History = GameHistory(Game);
  Recorded(10);
  Recorded(14);
  ASSERT_TRUE(History.CanTakeBack(Game)) << "the turn handed on stays open until the next throw";
  GameState changed = Game;
  changed.PlayerTypes = {H, C, N, N};
  EXPECT_FALSE(History.CanTakeBack(changed));
  Recorded();  // Green throws
  EXPECT_FALSE(History.CanTakeBack(Game));
}

TEST_F(HistoryRules, TheMoveListTellsEachTurnWithItsCaptures) {
  PutAll(G, {12, Yard, Yard, Yard});
  Hand({6, 4});
  History = GameHistory(Game);
  for (int16_t click : {Pegs::YardPosition(R), int16_t{8}, int16_t{8}, int16_t{12}}) Recorded(click);
  std::vector<History::TurnLine> lines = History::MoveList(History);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Text, "Red 6: yard \u2192 8; 4: 8 \u2192 12, captures Green");
  EXPECT_TRUE(lines[0].Captures);
  EXPECT_EQ(lines[0].Last, 1u);

  // The bonus throw for the capture, a 1 with no move left but 12 -> 13; Green throws on.
  while (Game.CurrentColor == R) {
    Interface::AllMoves moves;
    if (Game.Die.ThrowsPending == 0 && Interface::ListAllMoves(Game, moves) > 0) {
      Recorded(moves.Moves[0].From);
      Recorded(moves.Moves[0].To);
    } else {
      Recorded();
    }
  }
  Recorded();  // Green's throw opens its turn
  lines = History::MoveList(History);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Text.rfind("Green ", 0), 0u) << lines[1].Text;
}

// Events that play could not have made at that point are refused.
TEST_F(HistoryRules, ReplayRefusesStepsPlayCannotMake) {
  using History::Event;
  using History::EventKind;
  PutAll(R, {10, Yard, Yard, Yard});
  Hand({4});
  const GameState start = Game;
  const auto event = [](EventKind kind, int8_t first = -1, int16_t to = 0, int16_t valueIndex = 0) {
    Event e;
    e.Kind = kind;
    e.Face = 3;
    e.First = first;
    e.To = to;
    e.ValueIndex = valueIndex;
    return e;
  };
  Event noSuchPlayer = History::ChangeTo(start);
  noSuchPlayer.PlayerTypes[1] = 7;
  const struct {
    const char* Why;
    Event What;
  } refused[] = {
      {"a throw with none due", event(EventKind::Throw)},
      {"a move of the wrong distance", event(EventKind::Move, 0, 15)},
      {"a move of another colour's counter", event(EventKind::Move, 4, 14)},
      {"a value not in hand", event(EventKind::Move, 0, 14, 1)},
      {"a pass with a move possible", event(EventKind::Pass)},
      {"a player type that does not exist", noSuchPlayer},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(History::Replay(start, std::span(&c.What, 1))) << c.Why;
  }
  Event move = event(EventKind::Move, 0, 14);
  move.Random = start.Die.Random;
  EXPECT_TRUE(History::Replay(start, std::span(&move, 1)));
}

}  // namespace
