// Every division truncates at the place it is written.
#include "rules/Rating.h"

#include "board/Teams.h"

#include <array>
#include <bit>
#include <cassert>
#include <utility>

namespace Moves {

int16_t SixFactorFor(int16_t probOfSix) {
  return probOfSix > 0 ? static_cast<int16_t>(9000 / probOfSix - 100) : int16_t{10000};
}

// The round-up reciprocal with a shift of 32 + ceil(log2 divisor): its error
// stays below one part in 2^32 of the quotient, so every numerator below 2^32
// gives the truncated quotient (and the product of one below Numerators fits
// 64 bits).
Reciprocal Reciprocal::Of(int32_t divisor) {
  assert(divisor >= 1);
  const auto d = static_cast<uint64_t>(divisor);
  const auto log = static_cast<uint32_t>(std::bit_width(d - 1));  // ceil(log2 d)
  Reciprocal r;
  r.Shift = 32 + log;
  r.Multiplier = ((uint64_t{1} << r.Shift) + d - 1) / d;
  return r;
}

// Worked in 64 bits, the results fit 32.
SixDivisors WorkOutDivisors(int16_t sixFactor) {
  SixDivisors divisors{};
  for (size_t m = 0; m < 5; ++m) {
    int64_t power = 1;
    for (size_t k = 0; k < m; ++k) power *= sixFactor;
    int64_t behind = -power;
    int64_t ahead = power;
    for (size_t k = 0; k < m; ++k) {
      behind = (behind + 25) / 100 - 1;
      ahead = (ahead + 25) / 100 + 1;
    }
    assert(behind != 0 && ahead != 0);  // only a ProbOfSix far outside the settings' range
    divisors.Behind[m] = static_cast<int32_t>(behind);
    divisors.Ahead[m] = static_cast<int32_t>(ahead);
    divisors.ByBehind[m] = Reciprocal::Of(-divisors.Behind[m]);
    divisors.ByAhead[m] = Reciprocal::Of(divisors.Ahead[m]);
  }
  return divisors;
}

namespace {

using Pegs::Progress;

// Worked out once per six factor (and thread) rather than for every square rated.
const SixDivisors& DivisorsFor(int16_t sixFactor) {
  thread_local int16_t workedOutFor = 0;
  thread_local SixDivisors divisors = WorkOutDivisors(0);
  if (sixFactor != workedOutFor) {
    divisors = WorkOutDivisors(sixFactor);
    workedOutFor = sixFactor;
  }
  return divisors;
}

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
// the total is the one adding them counter by counter gives).
class SquareRating {
 public:
  SquareRating(const GameState& game, const BoardFacts& facts, uint64_t opponentSquares, int16_t p, int16_t col,
               int16_t num, bool arriving)
      : g_(game), opponentSquares_(opponentSquares), p_(p), col_(col), num_(num), arriving_(arriving),
        divisors_(*facts.Divisors),
        sideHome_(facts.SideHome), homeStretch30_(facts.HomeStretch30), gameType_(facts.GameType),
        stars_(facts.Stars) {
    for (int16_t c = 0; c < 4; ++c) {
      const bool opposes = !Pegs::SameSide(game, c, col);
      opponent_[static_cast<size_t>(c)] = opposes;
      if (opposes) opponentBytes_ |= uint32_t{0xFF} << (8 * c);
    }
    if (p < Pegs::FirstHomeCell) {
      starHere_ = IsStar(p);
      progressHere_ = Progress(p, col);
      ownHere_ = CountAt(p, col);
    }
  }

  int32_t Rate() const {
    if (p_ >= Pegs::FirstHomeCell) return 0;  // home cells, yards and the centre carry no position value
    // The squares up to 25 behind and ahead: only those with counters on them
    // and the start squares add anything, so only they are visited.
    int32_t total = 0;
    if (!arriving_) {
      for (int16_t e = 0; e < 4; ++e) {
        const int16_t start = Pegs::StartSquare(e);
        const int i = Offset(start);
        if (i < 0) total -= EntryThreat(start, i);
      }
    }
    // Only the square 26 behind lies out of reach both ways.
    const int far = p_ < 26 ? p_ + 26 : p_ - 26;
    for (uint64_t squares = opponentSquares_ & ~(uint64_t{1} << far); squares != 0; squares &= squares - 1) {
      const auto q = static_cast<int16_t>(std::countr_zero(squares));
      const int i = Offset(q);
      // The opponents' bytes added up: no count exceeds 4, so no byte carries.
      const auto opp = static_cast<int32_t>(((g_.Counters.PackedCountsAt(q) & opponentBytes_) * 0x01010101U) >> 24);
      total += i < 0 ? DangerBehind(q, i, opp) : ChancesAhead(q, i, opp);
    }
    if (total < 0 && gameType_ == 2 && g_.PlayerCount - g_.WinnerCount > 2) total = (6 * total) / 5;
    total = (12 * total) / 25;
    return total + StackValue();
  }

 private:
  bool IsStar(int16_t q) const { return q >= 0 && q < Pegs::TrackLength && ((stars_ >> q) & 1) != 0; }
  bool Opposes(int16_t c) const { return opponent_[static_cast<size_t>(c)]; }
  // The aim is 1 or 2: a halving the compiler can do without dividing.
  int32_t ByGameType(int32_t value) const { return gameType_ == 1 ? value : value / 2; }
  int16_t CountAt(int16_t q, int16_t c) const { return g_.Counters.CountAt(q, c); }

  // How far q lies ahead of p round the track, -26..25 (negative: behind).
  int Offset(int16_t q) const {
    const int i = q - p_;  // both on the track
    return i > 25 ? i - Pegs::TrackLength : i < -26 ? i + Pegs::TrackLength : i;
  }

  int32_t HomeStretchTerm(int16_t colour, const Reciprocal& by) const {
    return by.Divide(homeStretch30_[static_cast<size_t>(colour)]);
  }

  // An opposing start square just behind, with counters still in its yard.
  int32_t EntryThreat(int16_t q, int i) const {
    if (i < -25) return 0;
    const auto e = static_cast<int16_t>(q / 13);
    if (!Opposes(e) || CountAt(Pegs::YardPosition(e), e) == 0) return 0;
    const int32_t x = i / 2 + 3;
    return x > 0 ? x : 0;
  }

  bool OpposingDoubleOn(int16_t q) const {
    if (g_.DoubleMode == 1) return Pegs::CountSideAt(g_, q, Pegs::OpposingColor(g_, col_)) >= 2;
    for (int16_t j = 0; j < 4; ++j) {
      if (Opposes(j) && CountAt(q, j) >= 2) return true;
    }
    return false;
  }

  // Opponents behind: the danger they pose to the counters at stake on p.
  int32_t DangerBehind(int16_t q, int i, int32_t opp) const {
    // The divisor is negative: each quotient is the one by its magnitude, negated.
    const Reciprocal& by = divisors_.ByBehind[static_cast<size_t>(-((i + 1) / 6))];
    const bool star = starHere_;
    const int32_t t = star ? opp : ownHere_ + (arriving_ ? num_ : 0);
    int32_t r = -by.Divide(15 * t * (progressHere_ + t * (i + 25) + 15)) - HomeStretchTerm(col_, by);
    if (star) {
      r = (-2 * r) / 5;
      for (int16_t b = 0; b < 4; ++b) {
        if (Opposes(b)) r -= CountAt(q, b) * HomeStretchTerm(b, by);
      }
    } else if (t >= 2) {
      r = WithDoubles(r, t, OpposingDoubleOn(q));
    }
    if (opp == 1 && i >= -2) {
      const int16_t b = g_.Counters.FirstColourAt(q);
      if (Pegs::PlayerOnTrack(g_, b) == 1) r += ByGameType(Progress(q, b)) + 100;
    }
    return r;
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

  // Opponents at or ahead: the chances against them.
  int32_t ChancesAhead(int16_t q, int i, int32_t opp) const {
    const Reciprocal& by = divisors_.ByAhead[static_cast<size_t>((i + 3) / 6)];
    const bool lastTwo = g_.PlayerCount - g_.WinnerCount == 2;
    const int32_t ownHome = sideHome_[static_cast<size_t>(col_)];
    int32_t r = 0;
    for (int16_t b = 0; b < 4; ++b) {
      const int16_t count = Opposes(b) ? CountAt(q, b) : int16_t{0};
      if (count == 0) continue;
      int32_t w = Progress(q, b);
      if (i > 0 && w == 50) w = 32;  // on its own turn-off square it is about to leave the track
      const int32_t theirHome = sideHome_[static_cast<size_t>(b)];
      if (lastTwo && theirHome > ownHome) w = (w * (theirHome + 5)) / (ownHome + 5);
      r += count * (HomeStretchTerm(b, by) + by.Divide((ByGameType(w) + (25 - i) * opp) * 15 + 225));
    }
    if (opp == 2 && num_ == 2) {
      r = 2 * r;
    } else if (arriving_ && num_ >= 2 && opp == 1) {
      r = r / 2;
    }
    const bool loneOnTrack = opp == 1 && Pegs::PlayerOnTrack(g_, g_.Counters.FirstColourAt(q)) == 1;
    if ((IsStar(q) && !loneOnTrack) || (i == 0 && !arriving_)) r = r / (3 * opp);
    if (i > 0) {
      const int16_t there = Progress(q, col_);
      if (there == 51 || progressHere_ > there) r = r / 3;
    }
    return r;
  }

  // Stars shelter; elsewhere a lone counter left behind is weak and a double is strong.
  int32_t StackValue() const {
    assert(num_ > 0);
    const int32_t s = Pegs::CountSideAt(g_, p_, col_);
    const int32_t after = s + (arriving_ ? num_ : 0);
    if (IsStar(p_)) return (52 * Progress(p_, col_)) / 65 + 77 - ((s - (g_.Counters.CountAllAt(p_) - s)) * 4) / num_;
    int32_t value = 0;
    if (!arriving_ && s - num_ == 1) value -= 25;
    if (s == 1 && after > 1) value += 25;
    return value;
  }

  const GameState& g_;
  uint64_t opponentSquares_;  // bit q: track square q holds an opponent
  int16_t p_;
  int16_t col_;
  int32_t num_;
  bool arriving_;
  const SixDivisors& divisors_;
  const std::array<int32_t, 4>& sideHome_;
  const std::array<int32_t, 4>& homeStretch30_;
  int32_t gameType_;
  uint64_t stars_;
  std::array<bool, 4> opponent_{};
  uint32_t opponentBytes_ = 0;  // 0xFF in the byte of each opposing colour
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

// More squares where the side stands first on a lone opponent than a move's
// key has room for.
constexpr uint32_t TooManyShared = 0xFFFFFFFF;

}  // namespace

void RatingMemo::RememberFor(const GameState& game, int16_t colour) {
  if (colour != for_) {
    squares_.Clear();
    moves_.Clear();
  }
  for_ = colour;
  loneOpponentSquares_ = 0;
  for (uint64_t squares = game.Counters.OccupiedSquares(); squares != 0; squares &= squares - 1) {
    const int q = std::countr_zero(squares);
    const auto square = static_cast<int16_t>(q);
    if (game.Counters.CountAllAt(square) - Pegs::CountSideAt(game, square, colour) == 1) {
      loneOpponentSquares_ |= uint64_t{1} << q;
    }
  }
}

void RatingMemo::Forget() {
  squares_.Clear();
  moves_.Clear();
  for_ = -1;
}

BoardRatings::BoardRatings(const GameState& game, RatingMemo* memo)
    : game_(game), memo_(memo != nullptr && memo->for_ != -1 ? memo : nullptr) {
  facts_.Div2 = Div2(game);
  for (int16_t c = 0; c < 4; ++c) {
    const auto i = static_cast<size_t>(c);
    facts_.SideHome[i] = Pegs::SideHomeStretch(game, c);
    facts_.HomeStretch30[i] = (30 * facts_.SideHome[i]) / facts_.Div2;
  }
  facts_.Stars = Pegs::StarSquares(game.Rules.IgnoreStars);
  facts_.GameType = GameType(game);
  facts_.Divisors = &DivisorsFor(SixFactorFor(game.Rules.ProbOfSix));
}

int32_t BoardRatings::RateSquare(int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  return SquareRating(game_, facts_, OpponentSquares(colour), position, colour, numPegs, arriving).Rate();
}

uint64_t BoardRatings::OpponentSquares(int16_t colour) {
  const auto c = static_cast<size_t>(colour);
  if ((opponentSquaresKnown_ >> c & 1) != 0) return opponentSquares_[c];
  uint32_t opposing = 0;
  for (int16_t other = 0; other < 4; ++other) {
    if (!Pegs::SameSide(game_, other, colour)) opposing |= uint32_t{0xFF} << (8 * other);
  }
  uint64_t found = 0;
  for (uint64_t squares = game_.Counters.OccupiedSquares(); squares != 0; squares &= squares - 1) {
    const int q = std::countr_zero(squares);
    found |= uint64_t{(game_.Counters.PackedCountsAt(static_cast<int16_t>(q)) & opposing) != 0} << q;
  }
  opponentSquares_[c] = found;
  opponentSquaresKnown_ = static_cast<uint8_t>(opponentSquaresKnown_ | 1u << c);
  return found;
}

// Up to two squares, a byte each (square + 1, and the side's colour first on
// it in the top bits), in ascending order; 0 for none.
uint32_t BoardRatings::SideFirstOnLoneOpponents(int16_t col) {
  if (sharedFor_ != -1 && Pegs::SameSide(game_, col, sharedFor_)) return shared_;
  std::array<uint32_t, 2> found{};
  size_t count = 0;
  uint32_t shared = 0;
  for (uint64_t squares = game_.Counters.OccupiedSquares() & memo_->loneOpponentSquares_; squares != 0;
       squares &= squares - 1) {
    const auto q = static_cast<int16_t>(std::countr_zero(squares));
    const int32_t side = Pegs::CountSideAt(game_, q, col);
    if (side == 0 || game_.Counters.CountAllAt(q) - side != 1) continue;
    const int16_t first = game_.Counters.FirstColourAt(q);
    if (!Pegs::SameSide(game_, first, col)) continue;
    if (count == found.size()) {
      shared = TooManyShared;
      break;
    }
    found[count++] = static_cast<uint32_t>(q + 1) | static_cast<uint32_t>(first) << 6;
  }
  if (shared != TooManyShared) {
    if (count == 2 && found[1] < found[0]) std::swap(found[0], found[1]);
    shared = found[0] | found[1] << 8;
  }
  sharedFor_ = col;
  shared_ = shared;
  return shared;
}

const std::array<uint64_t, 2>& BoardRatings::FirstColours(int16_t col) {
  if (firstColoursFor_ != -1 && Pegs::SameSide(game_, col, firstColoursFor_)) return firstColours_;
  firstColours_ = {};
  for (uint64_t squares = game_.Counters.OccupiedSquares(); squares != 0; squares &= squares - 1) {
    const auto q = static_cast<int16_t>(std::countr_zero(squares));
    if (game_.Counters.CountAllAt(q) - Pegs::CountSideAt(game_, q, col) != 1) continue;
    firstColours_[static_cast<size_t>(q / 32)] |= static_cast<uint64_t>(game_.Counters.FirstColourAt(q))
                                                   << (2 * (q % 32));
  }
  firstColoursFor_ = col;
  return firstColours_;
}

int32_t BoardRatings::RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  if (position >= Pegs::FirstHomeCell) return 0;  // home cells, yards and the centre carry no position value
  if (memo_ == nullptr) return RateSquare(position, colour, numPegs, arriving);
  assert(Pegs::SameSide(game_, colour, memo_->for_));
  RatingKey key;
  const auto& firstColours = FirstColours(colour);
  key.FirstColoursLow = firstColours[0];
  key.FirstColoursHigh = firstColours[1];
  key.Square = static_cast<uint32_t>(position | colour << 8 | numPegs << 10 | (arriving ? 1 << 12 : 0));
  key.Side = static_cast<uint32_t>(game_.Counters.CountAt(position, colour) |
                                   Pegs::CountSideAt(game_, position, colour) << 4 |
                                   Pegs::SideHomeStretch(game_, colour) << 8 | Pegs::PlayerOnTrack(game_, colour) << 12);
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
  const uint32_t shared = SideFirstOnLoneOpponents(colour);
  if (shared == TooManyShared) return RateAnew(move, colour);
  const int16_t partner = Pegs::Partner(game_, colour);
  auto counts = [&](int16_t p) {
    return static_cast<uint64_t>(game_.Counters.CountAt(p, colour) | game_.Counters.CountAt(p, partner) << 3);
  };
  const auto square = [](int16_t p) { return static_cast<uint64_t>(p & 0x7F); };
  const MoveRatingKey key{square(move.From) | square(move.To) << 7 | static_cast<uint64_t>(move.NumPegs & 3) << 14 |
                          static_cast<uint64_t>(move.Which & 3) << 16 | static_cast<uint64_t>(colour & 3) << 18 |
                          counts(move.From) << 20 | counts(move.To) << 26 |
                          static_cast<uint64_t>(Pegs::SideHomeStretch(game_, colour)) << 32 |
                          static_cast<uint64_t>(Pegs::SideHomeStretch(game_, partner)) << 36 |
                          static_cast<uint64_t>(Pegs::PlayerOnTrack(game_, colour)) << 40 |
                          static_cast<uint64_t>(Pegs::PlayerOnTrack(game_, partner)) << 44 | uint64_t{shared} << 48};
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
