/*
 * Scores a move by rating the squares it joins, then adding the best score among the moves that
 * could follow with the rest of the hand. RatePosition weighs opposing counters up to 25 squares
 * either way, and SixDivisor shrinks that weight with distance. RateMove takes the arrival rating
 * less the departure rating and adds bonuses and penalties for home, captures and starting out.
 * Search recurses through the follow-up moves on its own copy of the board. Integer divisions
 * truncate at every step, so their order is part of the result.
 */
#include "ReferenceEvaluation.h"

#include "board/Pegs.h"
#include "rules/Moves.h"

#include <array>

namespace reference {

using namespace Pegs;

namespace {

int32_t Div2(const GameState& g) { return g.DoubleMode == 1 ? 2 : 1; }
int32_t GameType(const GameState& g) { return g.Rules.GameType; }
bool Star(const GameState& g, int16_t p) { return IsStar(p, g.Rules.IgnoreStars); }
int16_t CountAt(const GameState& g, int16_t p, int16_t col) { return g.Counters.CountAt(p, col); }
int16_t CountAllAt(const GameState& g, int16_t p) { return g.Counters.CountAllAt(p); }

// The colour of the k-th counter on a square in table order, -1 past the last.
int16_t ColourAt(const GameState& g, int16_t q, int16_t k) {
  // Counters are numbered four to a colour, so counter 5 gives colour 1.
  const int counter = g.Counters.FindAny(q, k);
  return counter < 0 ? int16_t{-1} : static_cast<int16_t>(counter / 4);
}

}  // namespace

// Both signs stay clear of zero, because each round ends one step further from it. With sixFactor
// 350, m = 1 gives (350 + 25) / 100 + 1 = 4, and m = 2 goes 122500, 1226, 13; behind, the results
// are -4 and -13.
int64_t SixDivisor(int16_t sixFactor, int m, bool ahead) {
  int64_t power = 1;
  for (int k = 0; k < m; ++k) power = power * sixFactor;
  int64_t d = ahead ? power : -power;
  for (int k = 0; k < m; ++k) d = ahead ? (d + 25) / 100 + 1 : (d + 25) / 100 - 1;
  return d;
}

int32_t RatePosition(const GameState& g, int16_t p, int16_t col, int16_t num, bool arriving, int16_t sixFactor) {
  if (p >= 52) return 0;
  int32_t total = 0;
  for (int i = -25; i <= 25; ++i) {
    const int16_t q = static_cast<int16_t>((p + i + 52) % 52);
    const int32_t opp = CountAllAt(g, q) - CountSideAt(g, q, col);
    if (!arriving && i < 0 && q % 13 == 8) {
      const int16_t e = static_cast<int16_t>(q / 13);
      if (!SameSide(g, e, col) && CountAt(g, static_cast<int16_t>(72 + e), e) >= 1) {
        // Truncation makes x 3 at i = -1, 2 at -2 and -3, 1 at -4 and -5, and nothing further
        // back.
        const int32_t x = (i / 2) + 3;
        if (x > 0) total -= x;
      }
    }
    // Besides saving work, this keeps opp above zero for the division by 3 * opp below.
    if (opp == 0) continue;
    int32_t r = 0;
    if (i < 0) {
      // Distances 1 to 6 behind give m = 0, 7 to 12 give 1, and 25 gives 4. D is negative, so a
      // positive numerator becomes a loss.
      const int m = -((i + 1) / 6);
      const auto D = static_cast<int32_t>(SixDivisor(sixFactor, m, false));
      const int32_t t = Star(g, p) ? opp : CountAt(g, p, col) + (arriving ? num : 0);
      r = (15 * t * (Progress(p, col) + t * (i + 25) + 15)) / D + ((30 * SideHomeStretch(g, col)) / Div2(g)) / D;
      if (Star(g, p)) {
        // On a star the threat turns into a gain: an r of -50 becomes 20.
        r = (-2 * r) / 5;
        for (int16_t k = 0; ColourAt(g, q, k) >= 0; ++k) {
          const int16_t B = ColourAt(g, q, k);
          if (!SameSide(g, B, col)) r += ((30 * SideHomeStretch(g, B)) / Div2(g)) / D;
        }
      } else if (t >= 2) {
        bool od = false;
        if (g.DoubleMode == 1) {
          od = CountSideAt(g, q, OpposingColor(g, col)) >= 2;
        } else {
          for (int16_t j = 0; j < 4; ++j) {
            if (!SameSide(g, j, col) && CountAt(g, q, j) >= 2) od = true;
          }
        }
        if (od) {
          if (num == 2 && arriving) r = r / 2;
        } else if (num == 1) {
          if (arriving && PlayerOnTrack(g, col) > 2) r = (-2 * r) / 5;
          // RateMove subtracts the departure rating, so turning a negative r positive here makes
          // breaking up a pair cost the move.
          if (!arriving && t == 2) r = -3 * r;
        } else {
          if (!arriving && g.Rules.JumpDouble == 0) r = r - ((PlayerOnTrack(g, col) - 2) * r * 3) / 5;
        }
      }
      if (opp == 1 && i >= -2) {
        const int16_t B = ColourAt(g, q, 0);
        if (PlayerOnTrack(g, B) == 1) r += Progress(q, B) / GameType(g) + 100;
      }
    } else {
      // The bands ahead differ from those behind: 0 to 2 give m = 0, 3 to 8 give 1, and 21 to 25
      // give 4.
      const int m = (i + 3) / 6;
      const auto D = static_cast<int32_t>(SixDivisor(sixFactor, m, true));
      for (int16_t k = 0; ColourAt(g, q, k) >= 0; ++k) {
        const int16_t B = ColourAt(g, q, k);
        if (SameSide(g, B, col)) continue;
        int32_t w = Progress(q, B);
        if (i > 0 && w == 50) w = 32;
        if (g.PlayerCount - g.WinnerCount == 2 && SideHomeStretch(g, B) > SideHomeStretch(g, col)) {
          w = (w * (SideHomeStretch(g, B) + 5)) / (SideHomeStretch(g, col) + 5);
        }
        // opp also multiplies the distance inside each counter's own term, so at i = 5 two
        // opponents add 2 * (20 * 2) = 80 before scaling, where one adds 20.
        r += ((30 * SideHomeStretch(g, B)) / Div2(g)) / D + (((w / GameType(g)) + (25 - i) * opp) * 15 + 225) / D;
      }
      if (opp == 2 && num == 2) {
        r = 2 * r;
      } else if (arriving && num >= 2 && opp == 1) {
        r = r / 2;
      }
      if ((Star(g, q) && !(opp == 1 && PlayerOnTrack(g, ColourAt(g, q, 0)) == 1)) || (i == 0 && !arriving)) {
        r = r / (3 * opp);
      }
      // These squares lie past the point where col leaves the track, so its counter could hardly
      // capture there.
      if (i > 0 && (Progress(q, col) == 51 || Progress(p, col) > Progress(q, col))) r = r / 3;
    }
    total += r;
  }
  if (total < 0 && GameType(g) == 2 && g.PlayerCount - g.WinnerCount > 2) total = (6 * total) / 5;
  total = (12 * total) / 25;
  const int32_t s = CountSideAt(g, p, col);
  const int32_t after = s + (arriving ? num : 0);
  if (Star(g, p)) return total + (52 * Progress(p, col)) / 65 + 77 - ((s - (CountAllAt(g, p) - s)) * 4) / num;
  if (!arriving && s - num == 1) total -= 25;
  if (s == 1 && after > 1) total += 25;
  return total;
}

int32_t RateMove(const GameState& g, const MoveRecord& move, int16_t c, int16_t sixFactor) {
  // Inside the home column no square is rated: reaching 76 scores plus the number of pegs, any
  // other step minus it.
  if (move.From >= 52 && move.From <= 71) return move.To == 76 ? move.NumPegs : -move.NumPegs;
  int32_t total = 0;
  int16_t col = move.Which == 1 ? Partner(g, c) : c;
  const int rounds = move.Which == 2 ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    if (round == 1) col = Partner(g, col);
    // A destination of 52 or more rates as 0, so going home gains only what leaving the old square
    // is worth, plus the bonuses below.
    total += RatePosition(g, move.To, col, move.NumPegs, true, sixFactor) -
             RatePosition(g, move.From, col, move.NumPegs, false, sixFactor);
    const int32_t h = SideHomeStretch(g, col);
    if (move.To >= 52) {
      total += (20 * h) / Div2(g) + 1000;
      // With 4 pegs a colour, last is 3 alone and 7 for a team.
      const int32_t last = TeamsActive(g) ? 2 * g.Rules.TotalPegs - 1 : g.Rules.TotalPegs - 1;
      if (h == last) {
        total += 10000;
        if (move.To == 76) total += 5000;
      }
    } else if (move.From <= TurnOffSquare(col) && TurnOffSquare(col) < move.To) {
      total -= 4100 - (20 * h) / Div2(g);
    }
    // The move is not yet on the board, so as many counters on the target as are moving, none of
    // them the side's own, means a capture.
    if (move.To >= 0 && move.To <= 51 && !Star(g, move.To) && CountAllAt(g, move.To) == move.NumPegs &&
        CountSideAt(g, move.To, col) == 0) {
      total += 3500;
      if (GameType(g) == 2) total += 500;
      if ((g.Rules.ExtraThrows & 2) == 0) total -= 500;
      if (g.Rules.KillForHome != 0 && g.KillCount[static_cast<size_t>(col)] == 0) total += 100;
    }
    if (move.From >= 72) {
      // The rarer the six, the larger the bonus: 3510 at ProbOfSix 20, 2340 at 45.
      total += 175500 / (g.Rules.ProbOfSix + 30);
      if (GameType(g) == 2) total -= 1000;
    }
  }
  // When Which is 2, the two rounds have already counted one peg each.
  if (move.Which == 0 || move.Which == 1) total = total * move.NumPegs;
  return total;
}

namespace {

// The state of one evaluation, as the look-ahead keeps it: a board of its own
// on which it makes the moves it tries and takes them back.
struct Search {
  GameState Board;
  std::vector<uint8_t> Values;
  std::vector<uint8_t> ThrowUsed;
  int16_t Depth = 0;
  int16_t Partner = 0;
  int16_t SixFactor = 0;

  int32_t Advantage(const MoveRecord& move, int16_t c) {
    const int16_t d = Depth;
    Depth = static_cast<int16_t>(d + 1);
    int first = -1;
    int second = -1;
    if (move.Which == 0) {
      first = Board.Counters.Find(move.From, c, 0);
      second = Board.Counters.Find(move.From, c, 1);
    } else if (move.Which == 1) {
      first = Board.Counters.Find(move.From, Partner, 0);
      second = Board.Counters.Find(move.From, Partner, 1);
    } else {
      first = Board.Counters.Find(move.From, c, 0);
      second = Board.Counters.Find(move.From, Partner, 0);
    }
    // The rating must come before the counters are put on move.To, since RateMove expects them
    // still on move.From.
    int32_t result = RateMove(Board, move, c, SixFactor);
    int32_t best = -16777215;
    for (size_t i = 0; i < Values.size(); ++i) {
      if (ThrowUsed[i] != 0) continue;
      for (size_t k = 0; k < Values.size(); ++k) {
        // Marking every equal value keeps deeper calls from playing it again: while a 6 from 6, 6,
        // 3 is tried, only the 3 can follow.
        if (Values[k] == Values[i]) ThrowUsed[k] = 1;
      }
      Board.Counters.Put(first, move.To);
      if (move.NumPegs == 2) Board.Counters.Put(second, move.To);
      std::vector<int> counters;
      for (int k = 0; k < 4; ++k) counters.push_back(4 * c + k);
      if (Board.DoubleMode == 1) {
        for (int k = 0; k < 4; ++k) counters.push_back(4 * Partner + k);
      }
      for (int counter : counters) {
        std::array<MoveRecord, 8> newMoves;
        const int16_t n =
            Moves::GetPegMoves(Board, Board.Counters.Position(counter), c, Values[i], newMoves.data(), 8);
        for (int16_t e = 0; e < n; ++e) {
          if (newMoves[static_cast<size_t>(e)].NumPegs != move.NumPegs) continue;
          // A follow-up loses 1 at the first level and 2 at the next. The inner call restores
          // Depth and the board before returning, which this loop relies on.
          const int32_t v = Advantage(newMoves[static_cast<size_t>(e)], c) - Depth;
          if (v > best) best = v;
        }
      }
      for (size_t k = 0; k < Values.size(); ++k) {
        if (Values[k] == Values[i]) ThrowUsed[k] = 0;
      }
      Board.Counters.Put(first, move.From);
      if (move.NumPegs == 2) Board.Counters.Put(second, move.From);
    }
    // A best that is negative still counts; only when no follow-up exists does the move keep its
    // own rating.
    if (best != -16777215) result = result + best;
    Depth = d;
    return result;
  }
};

}  // namespace

int32_t Advantage(const GameState& game, const MoveRecord& move, int16_t c, const std::vector<uint8_t>& hand,
                  uint8_t spent) {
  Search search;
  search.Board = game;
  search.Values = hand;
  search.ThrowUsed.assign(hand.size(), 0);
  // Only one entry equal to spent is marked, the last, so a second 6 in the hand can still be
  // played.
  for (size_t i = hand.size(); i-- > 0;) {
    if (hand[i] == spent) {
      search.ThrowUsed[i] = 1;
      break;
    }
  }
  search.Partner = Pegs::Partner(game, c);
  // ProbOfSix 20 gives 350 and 45 gives 100; zero takes the fixed 10000 instead of dividing by it.
  search.SixFactor =
      game.Rules.ProbOfSix > 0 ? static_cast<int16_t>(9000 / game.Rules.ProbOfSix - 100) : static_cast<int16_t>(10000);
  return search.Advantage(move, c);
}

}  // namespace reference
