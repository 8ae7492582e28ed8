// Every division truncates at the place it is written.
#include "rules/Rating.h"

#include "board/Teams.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace Moves {

namespace {

using Pegs::Progress;

// Settings are clamped on reading and game files validated, so only a fault
// could bring another aim here; the divisions by it would be meaningless.
int32_t GameType(const GameState& game) {
  assert(game.Rules.GameType == 1 || game.Rules.GameType == 2);
  return game.Rules.GameType;
}

// A side's home-stretch count covers two colours in double mode.
int32_t Div2(const GameState& game) { return game.DoubleMode == 1 ? 2 : 1; }

// One square's rating for one colour. The side counts it asks for are taken
// once per rating; terms that are the same for every counter of a colour on a
// square are worked out once and multiplied by the count (integer sums, so
// the total is the one adding them counter by counter gives), and what the
// opponents present comes from their terms.
class SquareRating {
 public:
  // `opposing` is optional (see OpposingSquares).
  SquareRating(const GameState& game, const BoardFacts& facts, const OpponentTerms& opponents,
               const OpposingSquares* opposing, uint64_t sideFirst, int16_t p, int16_t col, int16_t num, bool arriving)
      : g_(game), facts_(facts), opponents_(opponents), opposing_(opposing), divisors_(*facts.Divisors),
        sideFirst_(sideFirst), p_(p), col_(col), num_(num), arriving_(arriving) {
    if (p < Pegs::FirstHomeCell) {
      starHere_ = Marked(facts.Stars, p);
      progressHere_ = Progress(p, col);
      ownHere_ = CountAt(p, col);
    }
  }

  int32_t Rate() const {
    if (p_ >= Pegs::FirstHomeCell) return 0;  // home cells, yards and the centre carry no position value
    // The squares up to 25 behind and ahead: only those with counters on them
    // and the start squares add anything, so only they are visited.
    int32_t total = arriving_ ? 0 : -EntryThreats();
    // The opponents' squares turned round the track so that bit j is the
    // square j - 26 ahead: behind and ahead are then two masks, visited
    // without telling them apart square by square. Bit 0, the square 26
    // behind, lies out of reach both ways.
    const uint64_t squares = opponents_.Squares;
    const int turn = p_ < 26 ? p_ + 26 : p_ - 26;
    const uint64_t turned = ((squares >> turn) | (squares << (Pegs::TrackLength - turn))) & Track;
    // On a star the colour's own count does not matter behind, the opponents' does.
    total += starHere_ ? Dangers<true>(turned & Behind) : Dangers<false>(turned & Behind);
    total += facts_.LastTwo ? Chances<true>(turned >> 26) : Chances<false>(turned >> 26);
    if (total < 0 && facts_.Crowded) total = (6 * total) / 5;
    total = (12 * total) / 25;
    return total + StackValue();
  }

 private:
  // The aim is 1 or 2: a halving the compiler can do without dividing.
  int32_t ByGameType(int32_t value) const { return facts_.GameType == 1 ? value : value / 2; }
  int16_t CountAt(int16_t q, int16_t c) const { return g_.Counters.CountAt(q, c); }

  static constexpr uint64_t Track = (uint64_t{1} << Pegs::TrackLength) - 1;
  static constexpr uint64_t Behind = ((uint64_t{1} << 26) - 1) & ~uint64_t{1};  // bits 1..25

  static int16_t OnTrack(int q) {
    return static_cast<int16_t>(q < 0 ? q + Pegs::TrackLength : q >= Pegs::TrackLength ? q - Pegs::TrackLength : q);
  }

  // How far q lies ahead of p round the track, -26..25 (negative: behind).
  int Offset(int16_t q) const {
    const int i = q - p_;  // both on the track
    return i > 25 ? i - Pegs::TrackLength : i < -26 ? i + Pegs::TrackLength : i;
  }

  // Opposing start squares behind, with counters still in their yards.
  int32_t EntryThreats() const {
    int32_t threat = 0;
    for (unsigned starts = opponents_.ThreatStarts; starts != 0; starts &= starts - 1) {
      const int i = Offset(Pegs::StartSquare(static_cast<int16_t>(std::countr_zero(starts))));
      if (i < 0 && i >= -25) threat += std::max(i / 2 + 3, 0);
    }
    return threat;
  }

  // The opponents' counts on q, a byte per colour (the others' bytes clear).
  uint32_t OpposingCounts(int16_t q) const { return g_.Counters.PackedCountsAt(q) & opponents_.OpposingBytes; }
  // The bytes added up: no count exceeds 4, so no byte carries.
  static int32_t CountersIn(uint32_t counts) { return static_cast<int32_t>((counts * 0x01010101U) >> 24); }
  // The lowest colour with a byte in counts, and its count, taken out of counts.
  static int16_t TakeColour(uint32_t& counts, int32_t& count) {
    const int byte = std::countr_zero(counts) / 8;
    count = static_cast<int32_t>(counts >> (8 * byte) & 0xFF);
    counts &= ~(uint32_t{0xFF} << (8 * byte));
    return static_cast<int16_t>(byte);
  }
  // Progress on a track square, where it never needs raising by a round.
  static int32_t TrackProgress(int16_t q, int16_t c) {
    const int32_t steps = q - 13 * c + 44;
    return steps >= Pegs::TrackLength ? steps - Pegs::TrackLength : steps;
  }
  static bool Marked(uint64_t squares, int16_t q) { return (squares >> q & 1) != 0; }
  const std::array<int32_t, 5>& HomeBehind(int16_t c) const {
    return divisors_.HomeBehind[facts_.HomeRow[static_cast<size_t>(c)]];
  }
  const std::array<int32_t, 5>& HomeAhead(int16_t c) const {
    return divisors_.HomeAhead[facts_.HomeRow[static_cast<size_t>(c)]];
  }

  // The colour whose threat bonus the lone opponent on q (counts its byte)
  // carries, -1 for none: the side's own colour when that stands first there,
  // else the opponent's; either only when it is its player's last counter on
  // the track.
  int16_t LoneOnTrack(int16_t q, uint32_t counts) const {
    if (Marked(sideFirst_, q)) {
      const int16_t b = g_.Counters.FirstColourAt(q);  // a colour: counters stand there
      return b >= 0 && Pegs::PlayerOnTrack(g_, b) == 1 ? b : int16_t{-1};
    }
    return Marked(opponents_.LoneOnlyOnTrack, q) ? static_cast<int16_t>(std::countr_zero(counts) / 8) : int16_t{-1};
  }
  int32_t LoneBonus(int16_t q, uint32_t counts) const {
    const int16_t b = LoneOnTrack(q, counts);
    return b < 0 ? 0 : ByGameType(TrackProgress(q, b)) + 100;
  }

  // Opponents behind (bit 26 - d of the mask for d squares behind): the
  // danger they pose to the counters at stake on p.
  template <bool Star>
  int32_t Dangers(uint64_t behind) const {
    const std::array<int32_t, 5>& own = HomeBehind(col_);
    const int32_t atStake = ownHere_ + (arriving_ ? num_ : 0);
    int32_t total = 0;
    for (; behind != 0; behind &= behind - 1) {
      const int d = 26 - std::countr_zero(behind);
      const int16_t q = OnTrack(p_ - d);
      const size_t m = SixesBehind[static_cast<size_t>(d)];
      const uint32_t counts = Star ? OpposingCounts(q) : 0;
      const int32_t t = Star ? CountersIn(counts) : atStake;
      // The divisor is negative: each quotient is the one by its magnitude, negated.
      int32_t r = -divisors_.ByBehind[m].Divide(15 * t * (progressHere_ + t * (25 - d) + 15)) - own[m];
      if constexpr (Star) {
        r = (-2 * r) / 5;
        if (const OpposingSquare* at = opposing_ != nullptr ? &(*opposing_)[static_cast<size_t>(q)] : nullptr;
            at != nullptr && at->Single) {
          r -= t * divisors_.HomeBehind[at->HomeRow][m];
        } else {
          for (uint32_t rest = counts; rest != 0;) {
            int32_t count = 0;
            const int16_t b = TakeColour(rest, count);
            r -= count * HomeBehind(b)[m];
          }
        }
      } else if (t >= 2) {
        r = WithDoubles(r, t, Marked(opponents_.Doubles, q));
      }
      if (d <= 2 && Marked(opponents_.Lone, q)) r += LoneBonus(q, Star ? counts : OpposingCounts(q));
      total += r;
    }
    return total;
  }

  // A double of the colour on p (t >= 2) against opponents behind.
  int32_t WithDoubles(int32_t r, int32_t t, bool opposingDouble) const {
    if (opposingDouble) return num_ == 2 && arriving_ ? r / 2 : r;
    if (num_ == 1) {
      if (arriving_ && Pegs::PlayerOnTrack(g_, col_) > 2) return (-2 * r) / 5;
      if (!arriving_ && t == 2) return -3 * r;
      return r;
    }
    if (!arriving_ && g_.Rules.JumpDouble == 0) return r - ((Pegs::PlayerOnTrack(g_, col_) - 2) * r * 3) / 5;
    return r;
  }

  // Opponents at or ahead (bit i of the mask for i squares ahead): the
  // chances against them, with two players left or more.
  template <bool LastTwo>
  int32_t Chances(uint64_t ahead) const {
    int32_t total = 0;
    for (; ahead != 0; ahead &= ahead - 1) {
      const int i = std::countr_zero(ahead);
      total += ChancesAhead<LastTwo>(OnTrack(p_ + i), i);
    }
    return total;
  }

  // With two players left a colour's progress weighs more the further home
  // its side is than the rated colour's.
  int32_t WeighedByHome(int32_t w, int16_t b) const {
    const int32_t ownHome = facts_.SideHome[static_cast<size_t>(col_)];
    const int32_t theirHome = facts_.SideHome[static_cast<size_t>(b)];
    return theirHome > ownHome ? (w * (theirHome + 5)) / (ownHome + 5) : w;
  }

  // An OpposingSquare's numerator but for the distance, with two players left.
  int32_t LastTwoNumerator(const OpposingSquare& at, int i, int32_t opp) const {
    return 15 * ByGameType(WeighedByHome(i > 0 ? at.Leaving : at.Progress, at.Colour)) + 375 * opp + 225;
  }

  // The chances term before its weights, colour by colour, where the
  // opponents' terms do not hold it (see OpposingSquare).
  int32_t Mixed(int16_t q, int i, uint32_t counts, int32_t opp) const {
    const size_t m = SixesAhead[static_cast<size_t>(i)];
    const Reciprocal& by = divisors_.ByAhead[m];
    const int32_t reach = (25 - i) * opp * 15 + 225;  // the numerator's part the same for every colour
    int32_t r = 0;
    for (uint32_t rest = counts; rest != 0;) {
      int32_t count = 0;
      const int16_t b = TakeColour(rest, count);
      int32_t w = TrackProgress(q, b);
      if (i > 0 && w == 50) w = 32;  // on its own turn-off square it is about to leave the track
      if (facts_.LastTwo) w = WeighedByHome(w, b);
      r += count * (HomeAhead(b)[m] + by.Divide(ByGameType(w) * 15 + reach));
    }
    return r;
  }

  template <bool LastTwo>
  int32_t ChancesAhead(int16_t q, int i) const {
    const size_t m = SixesAhead[static_cast<size_t>(i)];
    const Reciprocal& by = divisors_.ByAhead[m];
    const uint32_t counts = OpposingCounts(q);
    const int32_t opp = CountersIn(counts);
    int32_t r = 0;
    if (const OpposingSquare* at = opposing_ != nullptr ? &(*opposing_)[static_cast<size_t>(q)] : nullptr;
        at != nullptr && at->Single) {
      const int32_t numerator =
          LastTwo ? LastTwoNumerator(*at, i, opp) : i > 0 ? at->Numerator : at->Numerator0;
      r = opp * (divisors_.HomeAhead[at->HomeRow][m] + by.Divide(numerator - 15 * opp * i));
    } else {
      r = Mixed(q, i, counts, opp);
    }
    if (opp == 2 && num_ == 2) {
      r = 2 * r;
    } else if (arriving_ && num_ >= 2 && opp == 1) {
      r = r / 2;
    }
    const bool sheltered = Marked(facts_.Stars, q) && !(opp == 1 && LoneOnTrack(q, counts) >= 0);
    if (sheltered || (i == 0 && !arriving_)) r = opp == 1 ? r / 3 : r / (3 * opp);
    // Past the square 51 along its path the colour would have to go round again.
    if (i > 0 && progressHere_ + i >= 51) r = r / 3;
    return r;
  }

  // Stars shelter; elsewhere a lone counter left behind is weak and a double is strong.
  int32_t StackValue() const {
    assert(num_ > 0);
    const int32_t s = Pegs::CountSideAt(g_, p_, col_);
    const int32_t after = s + (arriving_ ? num_ : 0);
    if (starHere_) return (52 * progressHere_) / 65 + 77 - ((s - (g_.Counters.CountAllAt(p_) - s)) * 4) / num_;
    int32_t value = 0;
    if (!arriving_ && s - num_ == 1) value -= 25;
    if (s == 1 && after > 1) value += 25;
    return value;
  }

  const GameState& g_;
  const BoardFacts& facts_;
  const OpponentTerms& opponents_;
  const OpposingSquares* opposing_;
  const SixDivisors& divisors_;
  uint64_t sideFirst_;  // bit q: a colour of the side stands first on the lone opponent on q
  int16_t p_;
  int16_t col_;
  int32_t num_;
  bool arriving_;
  // The rated square's own facts (on the track only).
  bool starHere_ = false;
  int16_t progressHere_ = 0;
  int32_t ownHere_ = 0;
};

// The last counter of the side to reach the home stretch.
bool IsLastHome(const GameState& game, int32_t homeStretch) {
  const int32_t pegs = Pegs::TeamsActive(game) ? 2 * game.Rules.TotalPegs : game.Rules.TotalPegs;
  return homeStretch == pegs - 1;
}

bool Captures(const GameState& game, const MoveRecord& move, int16_t col) {
  return move.To >= 0 && move.To < Pegs::TrackLength && !Pegs::IsStar(move.To, game.Rules.IgnoreStars) &&
         game.Counters.CountAllAt(move.To) == move.NumPegs && Pegs::CountSideAt(game, move.To, col) == 0;
}

int32_t CaptureBonus(const GameState& game, int16_t col) {
  int32_t bonus = 3500;
  if (GameType(game) == 2) bonus += 500;
  if ((game.Rules.ExtraThrows & 2) == 0) bonus -= 500;  // no bonus throw for it
  if (game.Rules.KillForHome != 0 && game.KillCount[static_cast<size_t>(col)] == 0) bonus += 100;
  return bonus;
}

int32_t YardExitBonus(const GameState& game) {
  assert(game.Rules.ProbOfSix + 30 != 0);
  int32_t bonus = 175500 / (game.Rules.ProbOfSix + 30);
  if (GameType(game) == 2) bonus -= 1000;
  return bonus;
}

// In a search over fewer values in hand, three square ratings in four are of
// a square, colour and counts not met before in that search: remembering them
// costs more than the fourth saves. Over more values they recur far more often.
constexpr int SquaresFrom = 4;

int DistinctValues(const MovesList& hand) {
  unsigned values = 0;
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  for (int16_t i = 0; i < count; ++i) values |= 1u << (hand.Values[static_cast<size_t>(i)] & 7);
  return std::popcount(values);
}

// More squares where the side stands first on a lone opponent than a move's
// key has room for.
constexpr uint32_t TooManyShared = 0xFFFFFFFF;

}  // namespace

// Ratings remembered on another board were rated among other opponents.
void RatingMemo::RememberFor(const GameState& game, int16_t colour) {
  squares_.Clear();
  moves_.Clear();
  for_ = colour;
  squaresToo_ = DistinctValues(game.ThrowsInHand) >= SquaresFrom;
  opponents_ = WorkOutOpponentTerms(game, colour);
  WorkOutOpposingSquares(game, opponents_, opposing_);
}

void RatingMemo::Forget() {
  squares_.Clear();
  moves_.Clear();
  for_ = -1;
  squaresToo_ = false;
}

BoardRatings::BoardRatings(const GameState& game, RatingMemo* memo)
    : game_(game), memo_(memo != nullptr && memo->for_ != -1 ? memo : nullptr),
      squaresToo_(memo_ != nullptr && memo_->squaresToo_) {}

// Many boards of a search are only looked up in the memo: their facts are
// never needed.
void BoardRatings::WorkOutFacts() {
  const bool pairs = game_.DoubleMode == 1;
  facts_.Div2 = Div2(game_);
  for (int16_t c = 0; c < 4; ++c) {
    const auto i = static_cast<size_t>(c);
    facts_.SideHome[i] = Pegs::SideHomeStretch(game_, c);
    const int32_t row = pairs ? facts_.SideHome[i] : 2 * facts_.SideHome[i];
    assert(row >= 0 && row < static_cast<int32_t>(SixDivisors::HomeSteps));  // a side has eight counters at most
    facts_.HomeRow[i] = static_cast<uint8_t>(row);
  }
  facts_.Stars = Pegs::StarSquares(game_.Rules.IgnoreStars);
  facts_.GameType = GameType(game_);
  const int playing = game_.PlayerCount - game_.WinnerCount;
  facts_.LastTwo = playing == 2;
  facts_.Crowded = facts_.GameType == 2 && playing > 2;
  facts_.Divisors = &DivisorsOfDie(game_.Rules.ProbOfSix);
  factsKnown_ = true;
}

void BoardRatings::WorkOutSide(int16_t colour) {
  if (memo_ != nullptr) {
    assert(Pegs::SameSide(game_, colour, memo_->for_));
    opponents_ = &memo_->opponents_;
  } else {
    ownOpponents_ = WorkOutOpponentTerms(game_, colour);
    opponents_ = &ownOpponents_;
  }
  sideFirst_ = FirstOn(*opponents_, colour);
  sideFor_ = colour;
  if (memo_ == nullptr) return;  // the rest is for the memo's keys
  const int16_t partner = Pegs::Partner(game_, colour);
  const int16_t lower = std::min(colour, partner);
  const int16_t higher = std::max(colour, partner);
  // Up to two squares, a byte each (square + 1, and the side's colour first
  // on it in the top bits), in ascending order; 0 for none.
  const uint64_t squares = sideFirst_.Lower | sideFirst_.Higher;
  const uint64_t beyondOne = squares & (squares - 1);
  if ((beyondOne & (beyondOne - 1)) != 0) {  // a third square
    shared_ = TooManyShared;
    return;
  }
  shared_ = 0;
  int shift = 0;
  for (uint64_t rest = squares; rest != 0; rest &= rest - 1, shift += 8) {
    const int q = std::countr_zero(rest);
    const int16_t first = (sideFirst_.Lower >> q & 1) != 0 ? lower : higher;
    shared_ |= (static_cast<uint32_t>(q + 1) | static_cast<uint32_t>(first) << 6) << shift;
  }
}

BoardRatings::SideFirst BoardRatings::FirstOn(const OpponentTerms& opponents, int16_t colour) const {
  const int16_t partner = Pegs::Partner(game_, colour);
  const int16_t lower = std::min(colour, partner);
  const int16_t higher = std::max(colour, partner);
  const CounterTable& counters = game_.Counters;
  SideFirst first;
  first.Lower = counters.SquaresOf(lower) & opponents.After[static_cast<size_t>(lower)];
  if (higher != lower) {
    first.Higher = counters.SquaresOf(higher) & opponents.After[static_cast<size_t>(higher)] & ~first.Lower;
  }
  return first;
}

bool BoardRatings::OpposingAsWorkedOut() const {
  if (memo_ == nullptr) return true;
  OpposingSquares fresh;
  WorkOutOpposingSquares(game_, *opponents_, fresh);
  return SameOpposingSquares(*opponents_, fresh, memo_->opposing_);
}

bool BoardRatings::StandsAsWorkedOut() const {
  return opponents_ == nullptr || (*opponents_ == WorkOutOpponentTerms(game_, opponents_->For) && OpposingAsWorkedOut() &&
                                   sideFirst_ == FirstOn(*opponents_, sideFor_));
}

int32_t BoardRatings::RateSquare(int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  ForSide(colour);
  const uint64_t first = sideFirst_.Lower | sideFirst_.Higher;
  const OpposingSquares* opposing = memo_ != nullptr ? &memo_->opposing_ : nullptr;
  return SquareRating(game_, Facts(), *opponents_, opposing, first, position, colour, numPegs, arriving).Rate();
}

int32_t BoardRatings::RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  if (position >= Pegs::FirstHomeCell) return 0;  // home cells, yards and the centre carry no position value
  return squaresToo_ ? RateRemembered(position, colour, numPegs, arriving)
                     : RateSquare(position, colour, numPegs, arriving);
}

int32_t BoardRatings::RateRemembered(int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  assert(Pegs::SameSide(game_, colour, memo_->for_));
  // The opponents stand still: who stands first on their lone counters is
  // known from the side's squares alone.
  ForSide(colour);
  if (shared_ == TooManyShared) return RateSquare(position, colour, numPegs, arriving);
  // Four bits a count: none exceeds the eight counters of a side.
  const auto count = [](int value, int shift) { return static_cast<uint64_t>(value & 0xF) << shift; };
  const RatingKey key{static_cast<uint64_t>(position & 0x3F) | static_cast<uint64_t>(colour & 3) << 6 |
                      count(numPegs, 8) | uint64_t{arriving} << 12 |
                      count(game_.Counters.CountAt(position, colour), 16) |
                      count(Pegs::CountSideAt(game_, position, colour), 20) |
                      count(Pegs::SideHomeStretch(game_, colour), 24) |
                      count(Pegs::PlayerOnTrack(game_, colour), 28) | uint64_t{shared_} << 32};
  if (const int32_t* known = memo_->squares_.Find(key)) {
    // checked builds prove the key holds all it depends on
    assert(*known == RateSquare(position, colour, numPegs, arriving));
    return *known;
  }
  const int32_t value = RateSquare(position, colour, numPegs, arriving);
  memo_->squares_.Insert(key, value);
  return value;
}

// The move's value for the counters of one colour.
int32_t BoardRatings::RateForColour(const MoveRecord& move, int16_t col) {
  int32_t total = RatePosition(move.To, col, move.NumPegs, true) - RatePosition(move.From, col, move.NumPegs, false);
  const int32_t h = Pegs::SideHomeStretch(game_, col);
  const int16_t turnOff = Pegs::TurnOffSquare(col);
  if (move.To >= Pegs::FirstHomeCell) {
    total += (20 * h) / Div2(game_) + 1000;
    if (IsLastHome(game_, h)) total += move.To == Pegs::HomePosition ? 15000 : 10000;
  } else if (move.From <= turnOff && turnOff < move.To) {
    total -= 4100 - (20 * h) / Div2(game_);  // passing the turn-off square means another round
  }
  if (Captures(game_, move, col)) total += CaptureBonus(game_, col);
  if (move.From >= Pegs::FirstYard) total += YardExitBonus(game_);
  return total;
}

int32_t BoardRatings::RateMove(const MoveRecord& move, int16_t colour) {
  if (move.From >= Pegs::FirstHomeCell && move.From < Pegs::FirstYard) {
    return move.To == Pegs::HomePosition ? move.NumPegs : -move.NumPegs;  // inside the home column
  }
  if (memo_ == nullptr) return RateAnew(move, colour);
  ForSide(colour);
  if (shared_ == TooManyShared) return RateAnew(move, colour);
  // What the key reads of the board as a whole, once per board: its moves
  // are rated for one colour.
  if (keyFor_ != colour) {
    keyPartner_ = Pegs::Partner(game_, colour);
    keyBoard_ = static_cast<uint64_t>(colour & 3) << 18 |
                static_cast<uint64_t>(Pegs::SideHomeStretch(game_, colour)) << 32 |
                static_cast<uint64_t>(Pegs::SideHomeStretch(game_, keyPartner_)) << 36 |
                static_cast<uint64_t>(Pegs::PlayerOnTrack(game_, colour)) << 40 |
                static_cast<uint64_t>(Pegs::PlayerOnTrack(game_, keyPartner_)) << 44 | uint64_t{shared_} << 48;
    keyFor_ = colour;
  }
  auto counts = [&](int16_t p) {
    return static_cast<uint64_t>(game_.Counters.CountAt(p, colour) | game_.Counters.CountAt(p, keyPartner_) << 3);
  };
  const auto square = [](int16_t p) { return static_cast<uint64_t>(p & 0x7F); };
  const MoveRatingKey key{keyBoard_ | square(move.From) | square(move.To) << 7 |
                          static_cast<uint64_t>(move.NumPegs & 3) << 14 | static_cast<uint64_t>(move.Which & 3) << 16 |
                          counts(move.From) << 20 | counts(move.To) << 26};
  if (const int32_t* known = memo_->moves_.Find(key)) {
    assert(*known == RateAnew(move, colour));  // checked builds prove the key holds all it depends on
    return *known;
  }
  const int32_t value = RateAnew(move, colour);
  memo_->moves_.Insert(key, value);
  return value;
}

int32_t BoardRatings::RateAnew(const MoveRecord& move, int16_t colour) {
  int16_t col = move.Which == 1 ? Pegs::Partner(game_, colour) : colour;
  int32_t total = RateForColour(move, col);
  if (move.Which == 2) {  // one counter of each colour
    col = Pegs::Partner(game_, col);
    total += RateForColour(move, col);
  } else {
    total *= move.NumPegs;
  }
  return total;
}

int32_t RateMove(const GameState& game, const MoveRecord& move, int16_t colour) {
  return BoardRatings(game).RateMove(move, colour);
}

int32_t RatePosition(const GameState& game, int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  return BoardRatings(game).RatePosition(position, colour, numPegs, arriving);
}

}  // namespace Moves
