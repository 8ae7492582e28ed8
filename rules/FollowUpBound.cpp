// Every term is taken as the rating writes it (rules/Rating.cpp), with the
// side's counts that can vary gone through at every value they can take;
// the sum of the terms' maxima bounds the maximum of their sum.
#include "rules/FollowUpBound.h"

#include "board/Teams.h"
#include "rules/Rating.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

namespace Moves {

namespace {

using Pegs::Progress;

constexpr int32_t NoMove = FollowUpBound::NoMove;

// Every distance a counter can go with some of the hand's values: singles
// go whole values, doubles half the even ones.
std::array<bool, 64> Distances(const MovesList& hand, int16_t numPegs) {
  std::array<bool, 64> reached{};
  reached[0] = true;
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  for (int16_t i = 0; i < count; ++i) {
    const int value = hand.Values[static_cast<size_t>(i)];
    if (value < 1 || value > 6 || (numPegs == 2 && value % 2 != 0)) continue;
    const int steps = value / numPegs;
    // Downwards, so that one value is not spent twice: with a single 3 in hand, 0 marks 3 and the
    // loop is done, while going upwards the new 3 would mark 6 as well.
    for (int d = 63 - steps; d >= 0; --d) {
      if (reached[static_cast<size_t>(d)]) reached[static_cast<size_t>(d + steps)] = true;
    }
  }
  return reached;
}

// Some of the hand's values, as a count per value (three bits each, value v
// at bit 3 * (v - 1)).
using Spent = uint32_t;

// One 2 and two 3s are packed as (1 << 3) + (2 << 6) = 136, and SumOf gives 2 + 2 * 3 = 8 for
// them. Two sets that pass Apart can be joined with a plain +, because no field then exceeds 2 and
// none carries into the next.
int CountOf(Spent spent, int value) { return static_cast<int>(spent >> (3 * (value - 1)) & 7); }

int SumOf(Spent spent) {
  int sum = 0;
  for (int v = 1; v <= 6; ++v) sum += v * CountOf(spent, v);
  return sum;
}

// Whether two counters can go their ways with values of their own: a line
// spends each value once, but for the first move's, again when held twice.
bool Apart(Spent a, Spent b, const std::array<int, 7>& usable) {
  for (int v = 1; v <= 6; ++v) {
    if (CountOf(a, v) + CountOf(b, v) > usable[static_cast<size_t>(v)]) return false;
  }
  return true;
}

// The most counters of `ways` (per counter, the values that take it there)
// that can stand there at once.
int MostTogether(const std::vector<std::vector<Spent>>& ways, size_t next, Spent used,
                 const std::array<int, 7>& usable) {
  // Tries each counter both left out and sent by each way whose values are still free, so the
  // result is the true maximum and does not depend on the order of the counters. A counter already
  // on the square has the way 0, which spends nothing and so fits beside any other.
  if (next == ways.size()) return 0;
  int most = MostTogether(ways, next + 1, used, usable);
  for (Spent way : ways[next]) {
    if (Apart(used, way, usable)) most = std::max(most, 1 + MostTogether(ways, next + 1, used + way, usable));
  }
  return most;
}

int32_t ByGameType(const GameState& game, int32_t value) { return game.Rules.GameType == 1 ? value : value / 2; }

// In game type 2 with bit 2 of ExtraThrows set, a colour that has captured nothing while
// KillForHome is on gets 3500 + 500 + 100 = 4100.
int32_t CaptureBonus(const GameState& game, int16_t col) {
  int32_t bonus = 3500;
  if (game.Rules.GameType == 2) bonus += 500;
  if ((game.Rules.ExtraThrows & 2) == 0) bonus -= 500;
  if (game.Rules.KillForHome != 0 && game.KillCount[static_cast<size_t>(col)] == 0) bonus += 100;
  return bonus;
}

// The higher ProbOfSix, the less leaving the yard is worth: at 20 it is 175500 / 50 = 3510, or
// 2510 in game type 2.
int32_t YardExitBonus(const GameState& game) {
  int32_t bonus = 175500 / (game.Rules.ProbOfSix + 30);
  if (game.Rules.GameType == 2) bonus -= 1000;
  return bonus;
}

}  // namespace

// One square's rating for one colour, at its lowest and highest over the
// side's counts the look-ahead can meet there.
struct FollowUpBound::Square {
  // The bound, the game and the divisors are held by reference, so a Square is good only while
  // they live; RateRange and RateAt each build one for a single call.
  const FollowUpBound& bound;
  const GameState& g;
  int16_t p;
  int16_t col;
  int32_t num;
  bool arriving;
  const SixDivisors& divisors;
  int32_t div2 = g.DoubleMode == 1 ? 2 : 1;
  bool starHere = Pegs::IsStar(p, g.Rules.IgnoreStars);
  int32_t progressHere = Progress(p, col);

  bool Opposes(int16_t c) const { return !Pegs::SameSide(g, c, col); }
  bool IsStar(int16_t q) const { return Pegs::IsStar(q, g.Rules.IgnoreStars); }
  // Three counters on the home stretch weigh 90, or 45 in double mode. The moving side passes in
  // each count it may reach; opponents do not move in the look-ahead, so theirs is read from the
  // game.
  int32_t HomeStretch30(int32_t home) const { return (30 * home) / div2; }
  int32_t FixedHomeStretch30(int16_t c) const { return HomeStretch30(Pegs::SideHomeStretch(g, c)); }

  // Signed distance from p to q the shorter way round, positive ahead. From 50 to 3 the difference
  // is -47, which becomes 5 ahead; from 3 to 50 it is 47, which becomes 5 behind. The square
  // exactly opposite comes out as -26, and Rate leaves it out.
  int Offset(int16_t q) const {
    const int i = q - p;
    return i > 25 ? i - Pegs::TrackLength : i < -26 ? i + Pegs::TrackLength : i;
  }

  int32_t Opponents(int16_t q) const {
    int32_t opp = 0;
    for (int16_t c = 0; c < 4; ++c) {
      if (Opposes(c)) opp += g.Counters.CountAt(q, c);
    }
    return opp;
  }

  // The colours that can stand first on q: the least of those fixed there
  // and any of the moving ones that can be there too.
  struct First {
    int16_t Colour;
    bool OnTrackOne;     // its PlayerOnTrack can be 1
    bool OnTrackNotOne;  // and can be something else
  };
  std::vector<First> FirstColours(int16_t q) const {
    // 4 stands for no such colour, and add drops it. The lowest colour on a square comes first, so
    // a moving colour matters only below this one: with 2 standing there and 1 able to come, both
    // 2 and 1 are possible, while a moving 3 could not be first.
    int16_t fixed = 4;
    for (int16_t c = 0; c < 4; ++c) {
      if (!bound.moves_[c] && g.Counters.CountAt(q, c) > 0) fixed = std::min(fixed, c);
    }
    std::vector<First> firsts;
    auto add = [&](int16_t c) {
      if (c >= 4) return;
      for (const First& f : firsts) {
        if (f.Colour == c) return;
      }
      const Range on = bound.onTrack_[static_cast<size_t>(c)];
      // Both flags can be set: a track count of 0 to 2 may be 1 or something else, so callers must
      // try both cases. With exactly 1 to 1 only the first holds.
      firsts.push_back({c, on.Low <= 1 && 1 <= on.High, !(on.Low == 1 && on.High == 1)});
    };
    add(fixed);
    for (int16_t c = 0; c < 4; ++c) {
      if (bound.moves_[c] && bound.reach_[static_cast<size_t>(c)][static_cast<size_t>(q)] > 0 && c < fixed) add(c);
    }
    return firsts;
  }

  int32_t EntryThreats() const {
    int32_t total = 0;
    for (int16_t e = 0; e < 4; ++e) {
      const int16_t start = Pegs::StartSquare(e);
      const int i = Offset(start);
      // Only start squares behind p count. With division rounding towards zero, one square behind
      // costs 3, two or three cost 2, four or five cost 1, and from six on the cost is 0.
      if (i >= 0 || i < -25) continue;
      if (!Opposes(e) || g.Counters.CountAt(Pegs::YardPosition(e), e) == 0) continue;
      total -= std::max(i / 2 + 3, 0);
    }
    return total;
  }

  bool OpposingDoubleOn(int16_t q) const {
    // Outside double mode the two counters must share a colour: one each of two opposing colours
    // is not a double.
    if (g.DoubleMode == 1) return Pegs::CountSideAt(g, q, Pegs::OpposingColor(g, col)) >= 2;
    for (int16_t j = 0; j < 4; ++j) {
      if (Opposes(j) && g.Counters.CountAt(q, j) >= 2) return true;
    }
    return false;
  }

  int32_t WithDoubles(int32_t r, int32_t t, bool opposingDouble, int32_t onTrack) const {
    // The order of the cases matters: an opposing double is tested first, and against it a single
    // gets no relief. With r = -100, an arriving double then keeps -50. Without one, an arriving
    // single with more than two on the track turns the danger into +40, and a single standing in a
    // group of two into +300.
    if (opposingDouble) return num == 2 && arriving ? r / 2 : r;
    if (num == 1) {
      if (arriving && onTrack > 2) return (-2 * r) / 5;
      if (!arriving && t == 2) return -3 * r;
      return r;
    }
    if (!arriving && g.Rules.JumpDouble == 0) return r - ((onTrack - 2) * r * 3) / 5;
    return r;
  }

  // DangerBehind over the home stretch, the count on the track and the first colour.
  Range Behind(int16_t q, int i, int32_t opp, int32_t t) const {
    // Squares behind share a divisor in groups of six: 1 to 6 behind take index 0, 7 to 12 index
    // 1, and 25 behind takes (-25 + 1) / 6 = -4, so index 4.
    const Reciprocal& by = divisors.ByBehind[static_cast<size_t>(-((i + 1) / 6))];
    const int32_t tt = starHere ? opp : t;
    // The count enters twice, so danger grows faster than the group. At progress 10 with the
    // opponent 5 behind, one counter gives 15 * (10 + 20 + 15) = 675 before the division, and two
    // give 30 * (10 + 40 + 15) = 1950.
    const int32_t base = -by.Divide(15 * tt * (progressHere + tt * (i + 25) + 15));
    const bool lone = opp == 1 && i >= -2;
    const std::vector<First> firsts = lone ? FirstColours(q) : std::vector<First>{};
    // Starts the wrong way round, so that the first value taken sets both ends.
    Range range{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    const Range home = bound.home_[static_cast<size_t>(col)];
    const Range on = bound.onTrack_[static_cast<size_t>(col)];
    for (int32_t h = home.Low; h <= home.High; ++h) {
      // Every home count is tried with every track count, even where the two cannot occur
      // together. That can only widen the range, which keeps it a valid bound.
      for (int32_t o = on.Low; o <= on.High; ++o) {
        int32_t r = base - by.Divide(HomeStretch30(h));
        if (starHere) {
          // A star turns the danger into a gain: -100 becomes +40. The home stretch of the
          // opponents on q is taken off after that, so it is not turned round with it.
          r = (-2 * r) / 5;
          for (int16_t b = 0; b < 4; ++b) {
            if (Opposes(b)) r -= g.Counters.CountAt(q, b) * by.Divide(FixedHomeStretch30(b));
          }
        } else if (tt >= 2) {
          r = WithDoubles(r, tt, OpposingDoubleOn(q), o);
        }
        auto take = [&range](int32_t value) {
          range.Low = std::min(range.Low, value);
          range.High = std::max(range.High, value);
        };
        if (!lone) {
          take(r);
          continue;
        }
        for (const First& f : firsts) {
          // A lone opponent one or two squares behind adds this bonus when the first colour on q
          // has a single counter on the track. At progress 30 that is 130 in game type 1 and 115
          // otherwise.
          if (f.OnTrackOne) take(r + ByGameType(g, Progress(q, f.Colour)) + 100);
          if (f.OnTrackNotOne) take(r);
        }
      }
    }
    return range;
  }

  // ChancesAhead over the side's home stretch and the first colour.
  Range Ahead(int16_t q, int i, int32_t opp) const {
    // The groups are shifted against those behind: 0 to 2 ahead take index 0, 3 to 8 index 1, 9 to
    // 14 index 2, and 25 ahead index 4.
    const Reciprocal& by = divisors.ByAhead[static_cast<size_t>((i + 3) / 6)];
    const bool lastTwo = g.PlayerCount - g.WinnerCount == 2;
    const std::vector<First> firsts = opp == 1 ? FirstColours(q) : std::vector<First>{};
    Range range{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    const Range home = bound.home_[static_cast<size_t>(col)];
    for (int32_t ownHome = home.Low; ownHome <= home.High; ++ownHome) {
      int32_t sum = 0;
      for (int16_t b = 0; b < 4; ++b) {
        const int16_t count = Opposes(b) ? g.Counters.CountAt(q, b) : int16_t{0};
        if (count == 0) continue;
        int32_t w = Progress(q, b);
        if (i > 0 && w == 50) w = 32;
        const int32_t theirHome = Pegs::SideHomeStretch(g, b);
        // Between the last two players, an opponent who is further home weighs more: w = 30 with
        // their 3 against our 1 becomes 30 * 8 / 6 = 40. This is why the whole sum is redone for
        // each home count of our own.
        if (lastTwo && theirHome > ownHome) w = (w * (theirHome + 5)) / (ownHome + 5);
        sum += count * (by.Divide(FixedHomeStretch30(b)) + by.Divide((ByGameType(g, w) + (25 - i) * opp) * 15 + 225));
      }
      if (opp == 2 && num == 2) {
        sum = 2 * sum;
      } else if (arriving && num >= 2 && opp == 1) {
        sum = sum / 2;
      }
      auto finish = [&](bool loneOnTrack) {
        int32_t r = sum;
        // A star cuts the chance by three times the number of opponents on it, so to a sixth for
        // two. A lone one whose first colour has only one counter on the track is not cut there.
        // The rated square itself is cut the same way unless the move arrives on it.
        if ((IsStar(q) && !loneOnTrack) || (i == 0 && !arriving)) r = r / (3 * opp);
        if (i > 0) {
          const int16_t there = Progress(q, col);
          // A square ahead on the track need not be ahead on the colour's own way: where its
          // progress there is lower than at p, or is 51, the chance counts a third.
          if (there == 51 || progressHere > there) r = r / 3;
        }
        range.Low = std::min(range.Low, r);
        range.High = std::max(range.High, r);
      };
      if (opp != 1) {
        finish(false);
        continue;
      }
      for (const First& f : firsts) {
        if (f.OnTrackOne) finish(true);
        if (f.OnTrackNotOne) finish(false);
      }
    }
    return range;
  }

  // A higher total does not give a lower result, so Rate may scale just the two ends of its sums.
  // In game type 2 with three players left, -100 becomes -120 and then -57; otherwise it becomes
  // -48.
  int32_t Scale(int32_t total) const {
    if (total < 0 && g.Rules.GameType == 2 && g.PlayerCount - g.WinnerCount > 2) total = (6 * total) / 5;
    return (12 * total) / 25;
  }

  int32_t Stack(int32_t s) const {
    const int32_t after = s + (arriving ? num : 0);
    if (starHere) {
      // Both counts come from the board as it stands, but their difference is the opponents alone,
      // who do not move in the look-ahead. With progress 30, two of the side and one opponent, a
      // single scores 24 + 77 - 4 = 97.
      const int32_t others = g.Counters.CountAllAt(p) - Pegs::CountSideAt(g, p, col);
      return (52 * progressHere) / 65 + 77 - ((s - others) * 4) / num;
    }
    int32_t value = 0;
    if (!arriving && s - num == 1) value -= 25;
    if (s == 1 && after > 1) value += 25;
    return value;
  }

  // Over the colour's counts [tLow, tHigh] on the square (before arriving)
  // and its partner's [pLow, pHigh].
  Range Rate(int32_t tLow, int32_t tHigh, int32_t pLow, int32_t pHigh) const {
    struct Term {
      int16_t Q;
      int I;
      int32_t Opp;
    };
    std::vector<Term> terms;
    const int far = p < 26 ? p + 26 : p - 26;
    for (int16_t q = 0; q < Pegs::TrackLength; ++q) {
      // The square opposite p is neither ahead nor behind and adds nothing to the rating.
      if (q == far) continue;
      const int32_t opp = Opponents(q);
      if (opp > 0) terms.push_back({q, Offset(q), opp});
    }
    const int32_t entry = arriving ? 0 : EntryThreats();
    // The ahead terms do not depend on the count.
    int32_t aheadLow = 0;
    int32_t aheadHigh = 0;
    for (const Term& term : terms) {
      if (term.I < 0) continue;
      const Range r = Ahead(term.Q, term.I, term.Opp);
      aheadLow += r.Low;
      aheadHigh += r.High;
    }
    Range range{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    // Within one t the terms are summed as if the home and track counts could differ from term to
    // term. Keeping the counts t apart holds the range narrower than taking each term's extremes
    // over all of them.
    for (int32_t t = tLow; t <= tHigh; ++t) {
      int32_t low = entry + aheadLow;
      int32_t high = entry + aheadHigh;
      for (const Term& term : terms) {
        if (term.I >= 0) continue;
        // t is the count before arriving, so the arriving counters are added here. When leaving,
        // they are already part of it.
        const Range r = Behind(term.Q, term.I, term.Opp, t + (arriving ? num : 0));
        low += r.Low;
        high += r.High;
      }
      for (int32_t partner = pLow; partner <= pHigh; ++partner) {
        const int32_t stack = Stack(t + partner);
        range.Low = std::min(range.Low, Scale(low) + stack);
        range.High = std::max(range.High, Scale(high) + stack);
      }
    }
    return range;
  }
};

// Works out for each value in the hand how much a move with it can score at most, overall and by
// starting square. The side's colours must be set before Reach runs, and Reach must run before the
// loop, because the ratings read its ranges and are remembered from then on.
FollowUpBound::FollowUpBound(const GameState& game, int16_t colour, int16_t numPegs)
    : game_(game), colour_(colour), numPegs_(numPegs), divisors_(WorkOutDivisors(SixFactorFor(game.Rules.ProbOfSix))) {
  sideColours_ = {colour, colour};
  if (game.DoubleMode == 1) {
    sideColours_[1] = Pegs::Partner(game, colour);
    sides_ = 2;
  }
  for (int s = 0; s < sides_; ++s) moves_[sideColours_[static_cast<size_t>(s)]] = true;
  best_.fill(NoMove);
  for (auto& from : bestFrom_) from.fill(NoMove);
  const MovesList& hand = game.ThrowsInHand;
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  // The counters stand where the hand's values take them: for a move with one
  // value, the others take them no farther. Once for every value, so that
  // the squares' ranges are worked out once.
  Reach(game, hand);
  for (uint8_t value = 1; value <= 6; ++value) {
    // A value held twice is worked out once, and a value not in the hand keeps NoMove.
    if (std::find(hand.Values.begin(), hand.Values.begin() + count, value) == hand.Values.begin() + count) continue;
    for (int s = 0; s < sides_; ++s) {
      const int16_t c = sideColours_[static_cast<size_t>(s)];
      const auto& reach = reach_[static_cast<size_t>(c)];
      for (int16_t x = 0; x < Pegs::TrackLength; ++x) {
        const uint8_t here = reach[static_cast<size_t>(x)];
        if (here == 0) continue;
        auto consider = [&](int16_t to, int16_t num) {
          if (num == 2 && here < 2) return;
          // MoveBound scores one counter, so a double counts its result twice.
          Note(value, x, num * MoveBound(x, to, c, num, num));
        };
        // Runs at most once, for num equal to numPegs; the condition also rules out a double on an
        // odd value. A double on a 6 goes 3 squares.
        for (int16_t num = numPegs; num == numPegs && (num == 1 || value % 2 == 0); ++num) {
          const int16_t steps = static_cast<int16_t>(value / num);
          consider(static_cast<int16_t>((x + steps) % Pegs::TrackLength), num);
          for (int16_t turnOff : {Pegs::TurnOffSquare(colour), Pegs::TurnOffSquare(c)}) {
            // The counter turns off only if it steps beyond the turn-off square: from 48 with the
            // square at 50, 3 steps do and 2 do not. HomePosition stands for whichever home cell
            // it reaches, since BonusBound scores them alike. Staying on the track was considered
            // above, so the bound covers both outcomes.
            if (x <= turnOff && turnOff < x + steps) consider(Pegs::HomePosition, num);
          }
        }
        // One counter of each colour of the pair, on the track only.
        if (s == 0 && sides_ == 2 && numPegs == 2 && value % 2 == 0) {
          const int16_t partner = sideColours_[1];
          if (reach_[static_cast<size_t>(partner)][static_cast<size_t>(x)] == 0) continue;
          const auto to = static_cast<int16_t>((x + value / 2) % Pegs::TrackLength);
          // Rated as part of a double, but with one counter of each colour moving, so one of each
          // on x is enough.
          const int32_t first = MoveBound(x, to, c, 2, 1);
          const int32_t second = MoveBound(x, to, partner, 2, 1);
          if (first != NoMove && second != NoMove) Note(value, x, first + second);
        }
      }
      if (numPegs == 1 && value == 6 && inYard_[static_cast<size_t>(c)]) {
        Note(value, Pegs::YardPosition(c), MoveBound(Pegs::YardPosition(c), Pegs::StartSquare(c), c, 1, 1));
      }
      // Inside the home column a move scores its count.
      if (inColumn_[static_cast<size_t>(c)]) {
        // Noted for all five cells without asking which are held; one too many can only raise a
        // bound, which stays valid.
        for (int16_t k = 0; k < 5; ++k) Note(value, Pegs::HomeCell(c, k), 2);
      }
    }
  }
}

// Fills what the ratings depend on: how many counters of each moving colour can stand on each
// square, and the ranges of the home and track counts. The remembered ranges are forgotten here
// because they were worked out from these.
void FollowUpBound::Reach(const GameState& game, const MovesList& hand) {
  reach_ = {};
  inColumn_ = {};
  inYard_ = {};
  isKnown_ = {};
  isKnownAt_ = {};
  const std::array<bool, 64> distances = Distances(hand, numPegs_);
  // Has to come before Together, which looks up the ways this lists.
  Spending(hand);
  int farthest = 0;
  for (int d = 0; d < 64; ++d) {
    if (distances[static_cast<size_t>(d)]) farthest = d;
  }
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  const auto sixes =
      static_cast<int16_t>(std::count(hand.Values.begin(), hand.Values.begin() + count, uint8_t{6}));
  std::array<int16_t, 4> entering{};  // counters that may enter the home stretch
  std::array<int16_t, 4> leaving{};   // counters that may leave the yard
  for (int s = 0; s < sides_; ++s) {
    const int16_t c = sideColours_[static_cast<size_t>(s)];
    const auto ci = static_cast<size_t>(c);
    int16_t inYard = 0;
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t x = game.Counters.Position(c, k);
      int16_t from = -1;
      if (x < Pegs::TrackLength) {
        from = x;
      } else if (x == Pegs::YardPosition(c)) {
        inYard_[ci] = true;
        ++inYard;
        // From its start square the counter is given every distance, as if the 6 cost nothing;
        // Together charges for it through WaysTo.
        if (sixes > 0 && numPegs_ == 1) from = Pegs::StartSquare(c);
      } else if (x >= Pegs::FirstHomeCell && x < Pegs::FirstYard) {
        inColumn_[ci] = true;
      }
      if (from < 0) continue;
      // Marked per counter first, so that two distances ending on the same square, such as 3 and
      // 55, count the counter once.
      std::array<bool, 52> mine{};
      for (int d = 0; d <= farthest; ++d) {
        if (distances[static_cast<size_t>(d)]) mine[static_cast<size_t>((from + d) % Pegs::TrackLength)] = true;
      }
      for (int16_t q = 0; q < Pegs::TrackLength; ++q) {
        if (mine[static_cast<size_t>(q)]) ++reach_[ci][static_cast<size_t>(q)];
      }
      // Going home means passing the turn-off square.
      bool enters = false;
      for (int16_t turnOff : {Pegs::TurnOffSquare(colour_), Pegs::TurnOffSquare(c)}) {
        // Strictly less, since a counter that stops on the turn-off square has not entered: one 5
        // squares short of it needs a reach of at least 6.
        if ((turnOff - from + Pegs::TrackLength) % Pegs::TrackLength < farthest) enters = true;
      }
      if (enters) {
        ++entering[ci];
        inColumn_[ci] = true;
      }
    }
    // Each exit takes a 6 of its own, so three in the yard with two sixes give 2. A double cannot
    // leave the yard.
    leaving[ci] = numPegs_ == 1 ? std::min(inYard, sixes) : int16_t{0};
    // Counters that could each reach a square need not reach it together.
    if (numPegs_ == 1) Together(c);
  }
  const bool teams = Pegs::TeamsActive(game);
  for (int16_t c = 0; c < 4; ++c) {
    const auto ci = static_cast<size_t>(c);
    const auto pi = static_cast<size_t>(Pegs::Partner(game, c));
    const int32_t home = Pegs::SideHomeStretch(game, c);
    // Counters may enter the home stretch but are not taken out of it, so today's count is the low
    // end: 2 there and one able to enter gives 2 to 3.
    home_[ci] = {home, home + entering[ci] + (teams && pi != ci ? entering[pi] : 0)};
    const bool pair = game.DoubleMode == 1 && pi != ci;
    const int32_t on = Pegs::PlayerOnTrack(game, c);
    // Entering the home stretch lowers the track count and leaving the yard raises it: 2 on the
    // track, one able to enter and one to leave gives 1 to 3. In double mode the partner's moves
    // count too, as they do in the count itself.
    onTrack_[ci] = {std::max(0, on - entering[ci] - (pair ? entering[pi] : 0)),
                    on + leaving[ci] + (pair ? leaving[pi] : 0)};
  }
}

void FollowUpBound::Spending(const MovesList& hand) {
  usable_ = {};
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  for (int16_t i = 0; i < count; ++i) {
    const uint8_t value = hand.Values[static_cast<size_t>(i)];
    // Capped at two, so three 6s in the hand count as 2.
    if (value >= 1 && value <= 6) usable_[value] = std::min(usable_[value] + 1, 2);
  }
  for (auto& ways : byDistance_) ways.clear();
  Spent all = 0;
  for (int v = 1; v <= 6; ++v) all |= static_cast<Spent>(usable_[static_cast<size_t>(v)]) << (3 * (v - 1));
  // Every set within the usable counts is a number no greater than the full one; Apart drops the
  // numbers in between that are no such set. With one 1 and one 2 the full set is 9, and of 0 to 9
  // only 0, 1, 8 and 9 pass, for the distances 0, 1, 2 and 3.
  for (Spent spent = 0; spent <= all; ++spent) {
    if (Apart(spent, 0, usable_)) byDistance_[static_cast<size_t>(SumOf(spent))].push_back(spent);
  }
}

std::vector<uint32_t> FollowUpBound::WaysTo(int16_t c, int16_t k, int16_t q) const {
  const int16_t x = game_.Counters.Position(c, k);
  // From 50 to 3 this looks up distance 5. A counter already on q gets distance 0, whose one way
  // spends nothing; an empty list means it cannot get there.
  if (x < Pegs::TrackLength) return byDistance_[static_cast<size_t>((q - x + Pegs::TrackLength) % Pegs::TrackLength)];
  std::vector<Spent> ways;
  if (x == Pegs::YardPosition(c)) {
    const Spent six = Spent{1} << 15;
    const int distance = (q - Pegs::StartSquare(c) + Pegs::TrackLength) % Pegs::TrackLength;
    for (Spent way : byDistance_[static_cast<size_t>(distance)]) {
      // The 6 that leaves the yard is paid on top: two squares past the start takes a 6 and a 2.
      // With a single 6 in the hand, a way that spends it on the track as well is dropped.
      if (Apart(way, six, usable_)) ways.push_back(way + six);
    }
  }
  return ways;
}

void FollowUpBound::Together(int16_t c) {
  auto& reach = reach_[static_cast<size_t>(c)];
  for (int16_t q = 0; q < Pegs::TrackLength; ++q) {
    if (reach[static_cast<size_t>(q)] < 2) continue;
    std::vector<std::vector<Spent>> ways;
    for (int16_t k = 0; k < 4; ++k) {
      std::vector<Spent> mine = WaysTo(c, k, q);
      if (!mine.empty()) ways.push_back(std::move(mine));
    }
    // With one 3 in the hand, two counters each 3 squares short of q were counted as 2, but only
    // one of them can go, so this lowers the count to 1.
    reach[static_cast<size_t>(q)] = static_cast<uint8_t>(MostTogether(ways, 0, 0, usable_));
  }
}

int FollowUpBound::ArrivingBeside(int16_t c, int16_t from, int16_t to) const {
  const int here = reach_[static_cast<size_t>(c)][static_cast<size_t>(to)];
  if (numPegs_ != 1 || here == 0 || from >= Pegs::TrackLength) return here;
  int most = 0;
  for (int16_t mover = 0; mover < 4; ++mover) {
    const std::vector<Spent> going = WaysTo(c, mover, from);
    if (going.empty()) continue;
    std::vector<std::vector<Spent>> others;
    for (int16_t k = 0; k < 4; ++k) {
      if (k == mover) continue;
      std::vector<Spent> ways = WaysTo(c, k, to);
      if (!ways.empty()) others.push_back(std::move(ways));
    }
    for (Spent way : going) most = std::max(most, MostTogether(others, 0, way, usable_));
    if (most >= here) return here;
  }
  return most;
}

// The partner's counts on the square, when a team's counts are the side's.
FollowUpBound::Range FollowUpBound::PartnerRange(int16_t p, int16_t col) const {
  if (!Pegs::TeamsActive(game_)) return {0, 0};
  const int16_t partner = Pegs::Partner(game_, col);
  // A partner who does not move has just the count on the board; one who moves may have left, so
  // its range starts at 0.
  if (!moves_[partner]) return {game_.Counters.CountAt(p, partner), game_.Counters.CountAt(p, partner)};
  return {0, std::min<int32_t>(4, reach_[static_cast<size_t>(partner)][static_cast<size_t>(p)])};
}

FollowUpBound::Range FollowUpBound::RateRange(int16_t p, int16_t col, int16_t num, bool arriving, int moving,
                                              int most) {
  const auto ci = static_cast<size_t>(col);
  const int32_t here = std::min({4, most, static_cast<int>(reach_[ci][static_cast<size_t>(p)])});
  const size_t index =
      (((static_cast<size_t>(p) * 4 + ci) * 2 + static_cast<size_t>(num - 1)) * 2 + (arriving ? 1u : 0u)) * 15 +
      static_cast<size_t>(moving) * 5 + static_cast<size_t>(here);
  if (isKnown_[index]) return known_[index];
  // When leaving, the movers themselves must stand here, so a double with only one counter able to
  // reach the square gives an empty range and NoMove. When arriving, the counters already there
  // can be none, and at most those in play without the movers.
  int32_t tLow = moving;
  int32_t tHigh = here;
  if (arriving) {
    tLow = 0;
    tHigh = std::min(here, game_.Counters.CountInPlay(col) - moving);
  }
  Range range{NoMove, NoMove};
  if (tLow <= tHigh) {
    const Range partner = PartnerRange(p, col);
    const Square square{*this, game_, p, col, num, arriving, divisors_};
    range = square.Rate(tLow, tHigh, partner.Low, partner.High);
  }
  isKnown_[index] = true;
  known_[index] = range;
  return range;
}

int32_t FollowUpBound::BonusBound(int16_t from, int16_t to, int16_t col, int16_t num) const {
  const GameState& g = game_;
  const int32_t div2 = g.DoubleMode == 1 ? 2 : 1;
  const Range home = home_[static_cast<size_t>(col)];
  const int32_t pegs = Pegs::TeamsActive(g) ? 2 * g.Rules.TotalPegs : g.Rules.TotalPegs;
  int32_t total = 0;
  if (to >= Pegs::FirstHomeCell) {
    int32_t most = NoMove;
    // Gone through count by count because the 15000 falls on one count only, the last counter
    // home. With 4 pegs and 2 to 3 home, the scores are 1040 and 16060, and the bound is 16060.
    for (int32_t h = home.Low; h <= home.High; ++h) {
      most = std::max(most, (20 * h) / div2 + 1000 + (h == pegs - 1 ? 15000 : 0));
    }
    total += most;
  } else if (from <= Pegs::TurnOffSquare(col) && Pegs::TurnOffSquare(col) < to) {
    // Going past the turn-off square costs less the more counters are home, so the highest count
    // gives the upper bound: with 3 home it is 4100 - 60 = 4040.
    total -= 4100 - (20 * home.High) / div2;
  }
  // The opponents on the square must equal the movers exactly: a single captures a lone counter, a
  // double captures two.
  if (to < Pegs::TrackLength && !Pegs::IsStar(to, g.Rules.IgnoreStars) &&
      g.Counters.CountAllAt(to) - Pegs::CountSideAt(g, to, col) == num) {
    total += CaptureBonus(g, col);
  }
  if (from >= Pegs::FirstYard) total += YardExitBonus(g);
  return total;
}

// Bit 5 * f + t: f of the colour's counters can stand on `from` while t
// stand on `to`, each gone there with values of its own.
uint32_t FollowUpBound::Pairs(int16_t c, int16_t from, int16_t to) const {
  std::array<std::vector<Spent>, 4> toFrom;
  std::array<std::vector<Spent>, 4> toTo;
  for (int16_t k = 0; k < 4; ++k) {
    toFrom[static_cast<size_t>(k)] = WaysTo(c, k, from);
    // For a move off the track these lists stay empty, so only pairs with t = 0 come out.
    if (to < Pegs::TrackLength) toTo[static_cast<size_t>(k)] = WaysTo(c, k, to);
  }
  uint32_t pairs = 0;
  // Puts each of the four counters on `from`, on `to` or elsewhere, passing on the values spent so
  // far, so f + t is at most 4. One on `from` and two on `to` set bit 5 * 1 + 2 = 7. The lambda
  // gets itself as an argument because it cannot name itself.
  auto walk = [&](auto& self, size_t k, Spent used, int atFrom, int atTo) -> void {
    if (k == 4) {
      pairs |= uint32_t{1} << (5 * atFrom + atTo);
      return;
    }
    self(self, k + 1, used, atFrom, atTo);  // elsewhere
    for (Spent way : toFrom[k]) {
      if (Apart(used, way, usable_)) self(self, k + 1, used + way, atFrom + 1, atTo);
    }
    for (Spent way : toTo[k]) {
      if (Apart(used, way, usable_)) self(self, k + 1, used + way, atFrom, atTo + 1);
    }
  };
  walk(walk, 0, 0, 0, 0);
  return pairs;
}

FollowUpBound::Range FollowUpBound::RateAt(int16_t p, int16_t col, bool arriving, int count) {
  const size_t index = ((static_cast<size_t>(p) * 4 + static_cast<size_t>(col)) * 2 + (arriving ? 1u : 0u)) * 5 +
                       static_cast<size_t>(count);
  if (isKnownAt_[index]) return knownAt_[index];
  const Range partner = PartnerRange(p, col);
  const Square square{*this, game_, p, col, 1, arriving, divisors_};
  isKnownAt_[index] = true;
  // A single count instead of a range, so that MoveBound can match the two squares of a move count
  // by count.
  knownAt_[index] = square.Rate(count, count, partner.Low, partner.High);
  return knownAt_[index];
}

void FollowUpBound::Note(uint8_t value, int16_t from, int32_t bound) {
  best_[value] = std::max(best_[value], bound);
  int32_t& here = bestFrom_[value][static_cast<size_t>(from)];
  here = std::max(here, bound);
}

int32_t FollowUpBound::MoveBound(int16_t from, int16_t to, int16_t col, int16_t num, int moving) {
  // A single's squares are rated with the counts both can have at once.
  if (numPegs_ == 1 && num == 1 && from < Pegs::TrackLength) {
    const uint32_t pairs = Pairs(col, from, to);
    int32_t best = NoMove;
    // Starts at 1 because the mover itself stands on `from`. Taking the best over possible pairs
    // keeps out a high rating of `to` and a low one of `from` that would need the same value
    // twice.
    for (int f = 1; f <= 4; ++f) {
      for (int t = 0; t <= 4; ++t) {
        if ((pairs >> (5 * f + t) & 1) == 0) continue;
        const int32_t reached = to < Pegs::TrackLength ? RateAt(to, col, true, t).High : 0;
        best = std::max(best, reached - RateAt(from, col, false, f).Low);
      }
    }
    // NoMove is kept as it is, since with a bonus added it would no longer be recognised as no
    // move.
    return best == NoMove ? NoMove : best + BonusBound(from, to, col, num);
  }
  int32_t left = 0;
  // A counter coming from the yard leaves no track square to rate, so `left` stays 0.
  if (from < Pegs::TrackLength) {
    const Range r = RateRange(from, col, num, false, moving, 4);
    if (r.Low == NoMove) return NoMove;  // too few of the colour's counters can stand there
    left = r.Low;
  }
  int32_t reached = 0;
  // The counters already there go with values the mover does not spend.
  if (to < Pegs::TrackLength) reached = RateRange(to, col, num, true, moving, ArrivingBeside(col, from, to)).High;
  if (reached == NoMove) reached = 0;  // cannot happen: the count before arriving may be 0
  return reached - left + BonusBound(from, to, col, num);
}

}  // namespace Moves
