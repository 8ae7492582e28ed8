// The static rating of a move: what the counters risk and threaten on the
// squares a move leaves and reaches, and bonuses for going home, capturing and
// leaving the yard. Every division truncates at the place it is written.
#include "rules/Advantage.h"
#include "rules/BoardRatings.h"
#include "rules/Census.h"
#include "rules/FlatMemo.h"

#include "board/Pegs.h"
#include "settings/Settings.h"

#include <array>
#include <cassert>
#include <utility>

namespace Moves {

int16_t SixFactor = 350;

int16_t SixFactorFor(int16_t probOfSix) {
  return probOfSix > 0 ? static_cast<int16_t>(9000 / probOfSix - 100) : int16_t{10000};
}

namespace {

using Pegs::IsStar;
using Pegs::Progress;

// A side's home-stretch count covers two colours in double mode.
int32_t Div2() { return Pegs::DoubleMode == 1 ? 2 : 1; }

// Settings are clamped on reading and game files validated, so only a fault
// could bring another aim here; the divisions by it would be meaningless.
int32_t GameType() {
  assert(Settings.GameType == 1 || Settings.GameType == 2);
  return Settings.GameType;
}

// Divisors of the threat terms by the number m (0..4) of sixes needed first:
// behind, an attacker needs them to reach the square; ahead, the colour needs
// them to reach its target. Worked in 64 bits, the results fit 32.
struct SixDivisors {
  std::array<int32_t, 5> Behind;
  std::array<int32_t, 5> Ahead;
};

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
  }
  return divisors;
}

// Worked out once per six factor rather than for every square rated.
const SixDivisors& DivisorsFor(int16_t sixFactor) {
  static int16_t workedOutFor = 0;
  static SixDivisors divisors = WorkOutDivisors(0);
  if (sixFactor != workedOutFor) {
    divisors = WorkOutDivisors(sixFactor);
    workedOutFor = sixFactor;
  }
  return divisors;
}

// One square's rating for one colour, with the board counted once.
class SquareRating {
 public:
  SquareRating(const Census& board, int16_t p, int16_t col, int16_t num, bool arriving)
      : board_(board), p_(p), col_(col), num_(num), arriving_(arriving), divisors_(DivisorsFor(SixFactor)) {}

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
    for (const int16_t q : board_.OccupiedSquares()) {
      const int i = Offset(q);
      const int32_t opp = board_.CountAllAt(q) - board_.CountSideAt(q, col_);
      if (i < -25 || opp == 0) continue;
      total += i < 0 ? DangerBehind(q, i, opp) : ChancesAhead(q, i, opp);
    }
    if (total < 0 && GameType() == 2 && Pegs::PlayerCount - Pegs::WinnerCount > 2) total = (6 * total) / 5;
    total = (12 * total) / 25;
    return total + StackValue();
  }

 private:
  // How far q lies ahead of p round the track, -26..25 (negative: behind).
  int Offset(int16_t q) const {
    const int i = (q - p_ + Pegs::TrackLength) % Pegs::TrackLength;
    return i > 25 ? i - Pegs::TrackLength : i;
  }

  int32_t HomeStretchTerm(int16_t colour, int32_t d) const {
    return ((30 * board_.SideHomeStretch(colour)) / Div2()) / d;
  }

  // An opposing start square just behind, with counters still in its yard.
  int32_t EntryThreat(int16_t q, int i) const {
    if (i < -25) return 0;
    const auto e = static_cast<int16_t>(q / 13);
    if (board_.SameSide(e, col_) || board_.CountAt(Pegs::YardPosition(e), e) == 0) return 0;
    const int32_t x = i / 2 + 3;
    return x > 0 ? x : 0;
  }

  bool OpposingDoubleOn(int16_t q) const {
    if (Pegs::DoubleMode == 1) return board_.CountSideAt(q, Pegs::OpposingColor(col_)) >= 2;
    for (int16_t j = 0; j < 4; ++j) {
      if (!board_.SameSide(j, col_) && board_.CountAt(q, j) >= 2) return true;
    }
    return false;
  }

  // Opponents behind: the danger they pose to the counters at stake on p.
  int32_t DangerBehind(int16_t q, int i, int32_t opp) const {
    const int32_t d = divisors_.Behind[static_cast<size_t>(-((i + 1) / 6))];
    const bool star = IsStar(p_);
    const int32_t t = star ? opp : board_.CountAt(p_, col_) + (arriving_ ? num_ : 0);
    int32_t r = (15 * t * (Progress(p_, col_) + t * (i + 25) + 15)) / d + HomeStretchTerm(col_, d);
    if (star) {
      r = (-2 * r) / 5;
      for (int16_t b = 0; b < 4; ++b) {
        if (board_.SameSide(b, col_)) continue;
        for (int16_t k = 0; k < board_.CountAt(q, b); ++k) r += HomeStretchTerm(b, d);
      }
    } else if (t >= 2) {
      r = WithDoubles(r, t, OpposingDoubleOn(q));
    }
    if (opp == 1 && i >= -2) {
      const int16_t b = board_.FirstColourAt(q);
      if (board_.PlayerOnTrack(b) == 1) r += Progress(q, b) / GameType() + 100;
    }
    return r;
  }

  // A double of the colour on p (t >= 2) against opponents behind.
  int32_t WithDoubles(int32_t r, int32_t t, bool opposingDouble) const {
    if (opposingDouble) return num_ == 2 && arriving_ ? r / 2 : r;
    if (num_ == 1) {
      if (arriving_ && board_.PlayerOnTrack(col_) > 2) return (-2 * r) / 5;
      if (!arriving_ && t == 2) return -3 * r;
      return r;
    }
    if (!arriving_ && Settings.JumpDouble == 0) return r - ((board_.PlayerOnTrack(col_) - 2) * r * 3) / 5;
    return r;
  }

  // Opponents at or ahead: the chances against them.
  int32_t ChancesAhead(int16_t q, int i, int32_t opp) const {
    const int32_t d = divisors_.Ahead[static_cast<size_t>((i + 3) / 6)];
    const bool lastTwo = Pegs::PlayerCount - Pegs::WinnerCount == 2;
    const int32_t ownHome = board_.SideHomeStretch(col_);
    int32_t r = 0;
    for (int16_t b = 0; b < 4; ++b) {
      if (board_.SameSide(b, col_)) continue;
      for (int16_t k = 0; k < board_.CountAt(q, b); ++k) {
        int32_t w = Progress(q, b);
        if (i > 0 && w == 50) w = 32;  // on its own turn-off square it is about to leave the track
        const int32_t theirHome = board_.SideHomeStretch(b);
        if (lastTwo && theirHome > ownHome) w = (w * (theirHome + 5)) / (ownHome + 5);
        r += HomeStretchTerm(b, d) + (((w / GameType()) + (25 - i) * opp) * 15 + 225) / d;
      }
    }
    if (opp == 2 && num_ == 2) {
      r = 2 * r;
    } else if (arriving_ && num_ >= 2 && opp == 1) {
      r = r / 2;
    }
    const bool loneOnTrack = opp == 1 && board_.PlayerOnTrack(board_.FirstColourAt(q)) == 1;
    if ((IsStar(q) && !loneOnTrack) || (i == 0 && !arriving_)) r = r / (3 * opp);
    if (i > 0 && (Progress(q, col_) == 51 || Progress(p_, col_) > Progress(q, col_))) r = r / 3;
    return r;
  }

  // Stars shelter; elsewhere a lone counter left behind is weak and a double is strong.
  int32_t StackValue() const {
    assert(num_ > 0);
    const int32_t s = board_.CountSideAt(p_, col_);
    const int32_t after = s + (arriving_ ? num_ : 0);
    if (IsStar(p_)) return (52 * Progress(p_, col_)) / 65 + 77 - ((s - (board_.CountAllAt(p_) - s)) * 4) / num_;
    int32_t value = 0;
    if (!arriving_ && s - num_ == 1) value -= 25;
    if (s == 1 && after > 1) value += 25;
    return value;
  }

  const Census& board_;
  int16_t p_;
  int16_t col_;
  int32_t num_;
  bool arriving_;
  const SixDivisors& divisors_;
};

// The last counter of the side to reach the home stretch.
bool IsLastHome(int32_t homeStretch) {
  const int32_t pegs = Pegs::TeamsActive() ? 2 * Settings.TotalPegs : Settings.TotalPegs;
  return homeStretch == pegs - 1;
}

bool Captures(const Census& board, const MoveRecord& move, int16_t col) {
  return move.To >= 0 && move.To < Pegs::TrackLength && !IsStar(move.To) &&
         board.CountAllAt(move.To) == move.NumPegs && board.CountSideAt(move.To, col) == 0;
}

int32_t CaptureBonus(int16_t col) {
  int32_t bonus = 3500;
  if (GameType() == 2) bonus += 500;
  if ((Settings.ExtraThrows & 2) == 0) bonus -= 500;  // no bonus throw for it
  if (Settings.KillForHome != 0 && KillCount[static_cast<size_t>(col)] == 0) bonus += 100;
  return bonus;
}

int32_t YardExitBonus() {
  assert(Settings.ProbOfSix + 30 != 0);
  int32_t bonus = 175500 / (Settings.ProbOfSix + 30);
  if (GameType() == 2) bonus -= 1000;
  return bonus;
}

}  // namespace

// What a square's rating depends on while only one side moves.
struct RatingKey {
  uint64_t FirstColoursLow = 0;  // see BoardRatings::FirstColours
  uint64_t FirstColoursHigh = 0;
  uint32_t Square = 0;  // position, colour, counters moving, arriving
  uint32_t Side = 0;    // the side's counts that vary

  bool operator==(const RatingKey&) const = default;
};

struct RatingKeyHash {
  size_t operator()(const RatingKey& key) const {
    uint64_t h = (uint64_t{key.Square} << 32 | key.Side) * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 29) ^ key.FirstColoursLow) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 31) ^ key.FirstColoursHigh) * 0x94D049BB133111EBULL;
    return static_cast<size_t>(h ^ (h >> 32));
  }
};

// What a move's rating depends on while only one side moves: the move, the
// side's counts on its two squares and over the board, and the squares where
// the side stands first on a lone opponent (the rest of FirstColours is the
// opponents', which stand still).
struct MoveRatingKey {
  uint64_t Id = 0;

  bool operator==(const MoveRatingKey&) const = default;
};

struct MoveRatingKeyHash {
  size_t operator()(const MoveRatingKey& key) const {
    uint64_t h = key.Id * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

namespace {

FlatMemo<RatingKey, int32_t, RatingKeyHash> Remembered;
FlatMemo<MoveRatingKey, int32_t, MoveRatingKeyHash> RememberedMoves;
int16_t RememberedFor = -1;  // a colour of the side that moves, -1 when not remembering

// More squares where the side stands first on a lone opponent than a move's
// key has room for.
constexpr uint32_t TooManyShared = 0xFFFFFFFF;

// Bit q: track square q holds exactly one opponent of the remembered side.
// Opponents stand still while ratings are remembered.
uint64_t LoneOpponentSquares = 0;

}  // namespace

void RememberRatingsFor(int16_t colour) {
  if (colour != RememberedFor) {
    Remembered.Clear();
    RememberedMoves.Clear();
  }
  RememberedFor = colour;
  const Census board;
  LoneOpponentSquares = 0;
  for (const int16_t q : board.OccupiedSquares()) {
    if (board.CountAllAt(q) - board.CountSideAt(q, colour) == 1) LoneOpponentSquares |= uint64_t{1} << q;
  }
}

void ForgetRatings() {
  Remembered.Clear();
  RememberedMoves.Clear();
  RememberedFor = -1;
}

// Up to two squares, a byte each (square + 1, and the side's colour first on
// it in the top bits), in ascending order; 0 for none.
uint32_t BoardRatings::SideFirstOnLoneOpponents(int16_t col) {
  if (sharedFor_ != -1 && board_.SameSide(col, sharedFor_)) return shared_;
  std::array<uint32_t, 2> found{};
  size_t count = 0;
  uint32_t shared = 0;
  for (const int16_t q : board_.OccupiedSquares()) {
    if ((LoneOpponentSquares >> q & 1) == 0) continue;
    const int32_t side = board_.CountSideAt(q, col);
    if (side == 0 || board_.CountAllAt(q) - side != 1) continue;
    const int16_t first = board_.FirstColourAt(q);
    if (!board_.SameSide(first, col)) continue;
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
  if (firstColoursFor_ != -1 && board_.SameSide(col, firstColoursFor_)) return firstColours_;
  firstColours_ = {};
  for (const int16_t q : board_.OccupiedSquares()) {
    if (board_.CountAllAt(q) - board_.CountSideAt(q, col) != 1) continue;
    firstColours_[static_cast<size_t>(q / 32)] |= static_cast<uint64_t>(board_.FirstColourAt(q)) << (2 * (q % 32));
  }
  firstColoursFor_ = col;
  return firstColours_;
}

int32_t BoardRatings::RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  if (position >= Pegs::FirstHomeCell) return 0;  // home cells, yards and the centre carry no position value
  if (RememberedFor == -1) return SquareRating(board_, position, colour, numPegs, arriving).Rate();
  assert(board_.SameSide(colour, RememberedFor));
  RatingKey key;
  const auto& firstColours = FirstColours(colour);
  key.FirstColoursLow = firstColours[0];
  key.FirstColoursHigh = firstColours[1];
  key.Square = static_cast<uint32_t>(position | colour << 8 | numPegs << 10 | (arriving ? 1 << 12 : 0));
  key.Side = static_cast<uint32_t>(board_.CountAt(position, colour) | board_.CountSideAt(position, colour) << 4 |
                                   board_.SideHomeStretch(colour) << 8 | board_.PlayerOnTrack(colour) << 12);
  if (const int32_t* known = Remembered.Find(key)) {
    // checked builds prove the key holds all it depends on
    assert(*known == SquareRating(board_, position, colour, numPegs, arriving).Rate());
    return *known;
  }
  const int32_t value = SquareRating(board_, position, colour, numPegs, arriving).Rate();
  Remembered.Insert(key, value);
  return value;
}

// The move's value for the counters of one colour.
int32_t BoardRatings::RateForColour(const MoveRecord& move, int16_t col) {
  int32_t total = RatePosition(move.To, col, move.NumPegs, true) - RatePosition(move.From, col, move.NumPegs, false);
  const int32_t h = board_.SideHomeStretch(col);
  const int16_t turnOff = Pegs::TurnOffSquare(col);
  if (move.To >= Pegs::FirstHomeCell) {
    total += (20 * h) / Div2() + 1000;
    if (IsLastHome(h)) total += move.To == Pegs::HomePosition ? 15000 : 10000;
  } else if (move.From <= turnOff && turnOff < move.To) {
    total -= 4100 - (20 * h) / Div2();  // passing the turn-off square means another round
  }
  if (Captures(board_, move, col)) total += CaptureBonus(col);
  if (move.From >= Pegs::FirstYard) total += YardExitBonus();
  return total;
}

int32_t BoardRatings::RateMove(const MoveRecord& move, int16_t colour) {
  if (move.From >= Pegs::FirstHomeCell && move.From < Pegs::FirstYard) {
    return move.To == Pegs::HomePosition ? move.NumPegs : -move.NumPegs;  // inside the home column
  }
  if (RememberedFor == -1) return RateAnew(move, colour);
  const uint32_t shared = SideFirstOnLoneOpponents(colour);
  if (shared == TooManyShared) return RateAnew(move, colour);
  const int16_t partner = board_.Partner(colour);
  auto counts = [&](int16_t p) {
    return static_cast<uint64_t>(board_.CountAt(p, colour) | board_.CountAt(p, partner) << 3);
  };
  const auto square = [](int16_t p) { return static_cast<uint64_t>(p & 0x7F); };
  const MoveRatingKey key{square(move.From) | square(move.To) << 7 | static_cast<uint64_t>(move.NumPegs & 3) << 14 |
                          static_cast<uint64_t>(move.Which & 3) << 16 | static_cast<uint64_t>(colour & 3) << 18 |
                          counts(move.From) << 20 | counts(move.To) << 26 |
                          static_cast<uint64_t>(board_.SideHomeStretch(colour)) << 32 |
                          static_cast<uint64_t>(board_.SideHomeStretch(partner)) << 36 |
                          static_cast<uint64_t>(board_.PlayerOnTrack(colour)) << 40 |
                          static_cast<uint64_t>(board_.PlayerOnTrack(partner)) << 44 | uint64_t{shared} << 48};
  if (const int32_t* known = RememberedMoves.Find(key)) {
    assert(*known == RateAnew(move, colour));  // checked builds prove the key holds all it depends on
    return *known;
  }
  const int32_t value = RateAnew(move, colour);
  RememberedMoves.Insert(key, value);
  return value;
}

int32_t BoardRatings::RateAnew(const MoveRecord& move, int16_t colour) {
  int16_t col = move.Which == 1 ? board_.Partner(colour) : colour;
  int32_t total = RateForColour(move, col);
  if (move.Which == 2) {  // one counter of each colour
    col = board_.Partner(col);
    total += RateForColour(move, col);
  } else {
    total *= move.NumPegs;
  }
  return total;
}

int32_t RatePosition(int16_t position, int16_t colour, int16_t numPegs, bool arriving) {
  return BoardRatings().RatePosition(position, colour, numPegs, arriving);
}

int32_t RateMove(const MoveRecord& move, int16_t colour) { return BoardRatings().RateMove(move, colour); }

}  // namespace Moves
