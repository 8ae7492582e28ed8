#include "play/MoveExecution.h"

#include "board/Teams.h"
#include "dice/Dice.h"
#include "rules/Moves.h"

namespace Interface {

using namespace Pegs;

namespace {

constexpr int8_t NormalGame = 1;
constexpr int8_t BonusForCapture = 2;
constexpr int8_t BonusForHome = 4;
constexpr int8_t RetryWithoutMove = 8;

bool Rule(const GameState& game, int8_t bit) { return (game.Rules.ExtraThrows & bit) != 0; }

int16_t ColourOf(int counter) { return static_cast<int16_t>(counter / 4); }

void Record(std::array<CounterMove, 2>& list, int counter, int16_t from, int16_t to) {
  for (CounterMove& entry : list) {
    if (entry.Counter < 0) {
      entry = {static_cast<int8_t>(counter), from, to};
      return;
    }
  }
}

void PutCounter(GameState& game, int counter, int16_t to, std::array<CounterMove, 2>& record) {
  const int16_t from = game.Counters.Position(counter);
  game.Counters.Put(counter, to);
  if (game.Counters.Position(counter) != from) Record(record, counter, from, to);
}

// Only a lone counter, or a double met by a double, is taken; never on a
// star, at the centre or where the mover's side already stands (a home
// column holds only its own colour, so a capture is only ever on the track).
bool Captures(const GameState& game, int16_t target, int16_t arriving) {
  // Worked out whole, without a branch per term: a capture follows no pattern.
  const bool track = target < TrackLength;
  const bool star = ((StarSquares(game.Rules.IgnoreStars) >> (target & 63)) & 1) != 0;
  const bool sideAbsent = CountSideAt(game, target, game.CurrentColor) == 0;
  const bool takenWhole = game.Counters.CountAllAt(target) == arriving;
  return track & !star & sideAbsent & takenWhole;
}

void SendVictimsToYard(GameState& game, int16_t target, int16_t arriving, StepReport& report) {
  for (int16_t i = 0; i < arriving; ++i) {
    const int victim = game.Counters.FindAny(target, 0);
    if (victim >= 0) PutCounter(game, victim, YardPosition(ColourOf(victim)), report.Captured);
  }
}

// In an elimination game captured counters leave for good, and a colour with
// none left to play takes its place in the standings at once.
void RemoveVictims(GameState& game, int16_t target, StepReport& report) {
  for (int victim = game.Counters.FindAny(target, 0); victim >= 0; victim = game.Counters.FindAny(target, 0)) {
    const int16_t v = ColourOf(victim);
    PutCounter(game, victim, NoPosition, report.Captured);
    if (SideAllHome(game, v)) PlayerFinished(game, v, &report);
  }
}

void CountUp(std::array<int16_t, 4>& figure, int16_t colour, int by) {
  auto& n = figure[static_cast<size_t>(colour)];
  n = static_cast<int16_t>(n + by);
}

int CountOf(const std::array<CounterMove, 2>& list) {
  return (list[0].Counter >= 0 ? 1 : 0) + (list[1].Counter >= 0 ? 1 : 0);
}

// A capture counts once for the killer, and for its partner in a team.
void CountKill(GameState& game, int16_t killer) {
  ++game.KillCount[static_cast<size_t>(killer)];
  if (TeamsActive(game) || game.DoubleMode) ++game.KillCount[static_cast<size_t>(Partner(game, killer))];
}

// Asks how many counters of each colour move; false when cancelled.
bool AskColourSplit(GameState& game, bool singlePossible, const StepOptions& options) {
  if (!options.AskSplit) return false;
  const SplitAnswer answer = options.AskSplit({singlePossible ? 1 : 2, game.SelOwn, game.SelPartner});
  if (!answer) return false;
  game.SelOwn = (*answer)[0];
  game.SelPartner = (*answer)[1];
  return true;
}

bool FrameOwnSquare(GameState& game, int16_t clicked) {
  if (clicked >= HomePosition) return false;  // the centre and off the board are never framed
  game.SelOwn = game.Counters.CountAt(clicked, game.CurrentColor);
  game.SelPartner = game.DoubleMode ? game.Counters.CountAt(clicked, Partner(game, game.CurrentColor)) : 0;
  if (game.SelOwn + game.SelPartner > 0) game.HighlightPos = clicked;
  return false;
}

// The framed square's counters try to move to the clicked square with the
// selected value.
bool HumanMove(GameState& game, int16_t framed, int16_t clicked, const StepOptions& options, StepReport& report) {
  const uint8_t value = Dice::SelectedValue(game.ThrowsInHand);
  const int16_t current = game.CurrentColor;
  const int16_t pt = Partner(game, current);
  const bool stack = game.SelOwn + game.SelPartner > 1;
  bool single = Moves::IsMovePossible(game, framed, clicked, value, 1, current);
  bool twin = stack && Moves::IsMovePossible(game, framed, clicked, value, 2, current);
  if (game.DoubleMode) {
    single = single || Moves::IsMovePossible(game, framed, clicked, value, 1, pt);
    twin = twin || (stack && Moves::IsMovePossible(game, framed, clicked, value, 2, pt));
  }
  if (!single && !twin) return false;  // the frame stays for another try

  if (game.DoubleMode && framed < FirstHomeCell && clicked >= FirstHomeCell) {
    // Only the colour whose turn-off square lies just ahead can turn home.
    if (13 * current < framed && framed <= TurnOffSquare(current)) {
      game.SelPartner = 0;
    } else {
      game.SelOwn = 0;
    }
  }
  bool asked = false;
  if (game.DoubleMode && game.SelOwn > 0 && game.SelPartner > 0 && !(game.SelOwn == 1 && game.SelPartner == 1 && twin)) {
    if (!AskColourSplit(game, single, options)) {
      game.HighlightPos = NoPosition;
      return false;
    }
    asked = true;
  }
  const bool moveTwo = twin && (!asked || game.SelOwn + game.SelPartner == 2);

  const CounterTable& counters = game.Counters;
  const int first = game.SelOwn > 0 ? counters.Find(framed, current, 0) : counters.Find(framed, pt, 0);
  int second = -1;
  if (moveTwo) {
    if (game.SelOwn >= 2) {
      second = counters.Find(framed, current, 1);
    } else if (game.SelPartner >= 2) {
      second = counters.Find(framed, pt, 1);
    } else {
      second = counters.Find(framed, pt, 0);  // one of each colour
    }
  }
  if (first < 0) return false;  // the colour chosen to turn home has no counter here
  MakeMove(game, clicked, first, second, report);
  game.HighlightPos = NoPosition;
  return SpendSelectedValue(game);
}

void ShowMove(GameState& game, const AllMoves& moves, int32_t chosen) {
  game.ChosenMove = moves.Moves[static_cast<size_t>(chosen)];
  game.HighlightPos = game.ChosenMove.From;
  Dice::Select(game.ThrowsInHand, moves.MoveThrow[static_cast<size_t>(chosen)]);
}

void ChooseAndShowMove(GameState& game, AllMoves& moves, int32_t n, const StepOptions& options) {
  const auto current = static_cast<size_t>(game.CurrentColor);
  const Policy policy = options.Policies[current];
  if (policy == Policy::Expert) {
    const int32_t base = ChooseComputerMove(game, moves, n, 0);
    if (!options.Expert) return ShowMove(game, moves, base);
    const AllMoves candidates = moves;  // the chooser's own play reuses the thread's list
    return ShowMove(game, candidates, options.Expert(game, candidates, n, base));
  }
  ShowMove(game, moves, ChooseComputerMove(game, moves, n, options.Skills[current]));
}

// Which of the framed square's counters the chosen move carries.
int ChosenCounter(const GameState& game, int16_t framed, bool second) {
  const int16_t current = game.CurrentColor;
  const int16_t pt = Partner(game, current);
  const CounterTable& counters = game.Counters;
  switch (game.ChosenMove.Which) {
    case 0: return counters.Find(framed, current, second ? 1 : 0);
    case 1: return counters.Find(framed, pt, second ? 1 : 0);
    default: return second ? counters.Find(framed, pt, 0) : counters.Find(framed, current, 0);
  }
}

}  // namespace

bool SpendSelectedValue(GameState& game) {
  MovesList& hand = game.ThrowsInHand;
  Dice::Remove(hand, hand.Selected);
  return hand.Count == 0;
}

// With the retry rule a player who has not moved yet in this turn throws
// afresh instead of passing.
bool NoMovePossible(GameState& game) {
  if (game.NoMoveYet && Rule(game, RetryWithoutMove)) Dice::Clear(game);
  return true;
}

AllMoves& Scratch() {
  thread_local AllMoves moves;
  return moves;
}

void MakeMove(GameState& game, int16_t target, int first, int second, StepReport& report) {
  const int16_t arriving = second >= 0 ? 2 : 1;
  const int capturedBefore = CountOf(report.Captured);
  CountUp(game.Figures.Moves, ColourOf(first), 1);
  if (Captures(game, target, arriving)) {
    if (game.Rules.GameType == NormalGame) {
      SendVictimsToYard(game, target, arriving, report);
    } else {
      RemoveVictims(game, target, report);
    }
    if (Rule(game, BonusForCapture)) Dice::GrantThrow(game);
    CountKill(game, ColourOf(first));
    CountUp(game.Figures.Captures, ColourOf(first), CountOf(report.Captured) - capturedBefore);
  }
  PutCounter(game, first, target, report.Moved);
  if (second >= 0) PutCounter(game, second, target, report.Moved);
  // A capture and an arrival in one move still give one throw: GrantThrow sets the count.
  if (target == HomePosition && Rule(game, BonusForHome)) Dice::GrantThrow(game);
  game.NoMoveYet = false;
}

bool HumanStep(GameState& game, int16_t framed, int16_t clicked, const StepOptions& options, StepReport& report) {
  if (framed == NoPosition) {
    if (CountMoves(game) == 0) return NoMovePossible(game);
    return FrameOwnSquare(game, clicked);
  }
  if (clicked == framed) {
    game.HighlightPos = NoPosition;
    return false;
  }
  return HumanMove(game, framed, clicked, options, report);
}

bool MakeChosenMove(GameState& game, int16_t framed, StepReport& report) {
  const int first = ChosenCounter(game, framed, false);
  const int second = game.ChosenMove.NumPegs == 2 ? ChosenCounter(game, framed, true) : -1;
  if (first < 0) {  // the frame shows no move of this turn: choose again
    game.HighlightPos = NoPosition;
    return false;
  }
  MakeMove(game, game.ChosenMove.To, first, second, report);
  const bool done = SpendSelectedValue(game);
  game.HighlightPos = NoPosition;
  return done;
}

bool RandomChoice(GameState& game) {
  AllMoves& moves = Scratch();
  const int32_t n = ListAllMoves(game, moves);
  if (n == 0) return NoMovePossible(game);
  ShowMove(game, moves, Dice::RandomBelow(game, n));
  return false;
}

bool ComputerStep(GameState& game, int16_t framed, const StepOptions& options, StepReport& report) {
  if (framed != NoPosition) return MakeChosenMove(game, framed, report);
  // A random player needs no scores: listing the moves is enough.
  if (options.Policies[static_cast<size_t>(game.CurrentColor)] == Policy::UniformRandom) return RandomChoice(game);
  AllMoves& moves = Scratch();
  const int32_t n = GetAllMoves(game, moves);
  if (n == 0) return NoMovePossible(game);
  ChooseAndShowMove(game, moves, n, options);
  return false;
}

}  // namespace Interface
