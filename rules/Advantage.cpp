// The look-ahead over the other values in hand: a move's score is its static
// rating plus the best score a follow-up move with another value reaches.
// Moves are tried on the counters themselves with UpdateBoard off and taken
// back before anything else can look at the board.
//
// The search is exhaustive; it is kept fast by remembering what it has worked
// out (boards reached again in another order, the moves of a square, the
// ratings of squares), never by leaving anything out: every score is the one
// the plain search gives. Checked builds verify each remembered list and
// rating when it is used again.
#include "rules/Advantage.h"
#include "rules/BoardRatings.h"
#include "rules/FlatMemo.h"

#include "board/Pegs.h"
#include "dice/MovesList.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <deque>
#include <span>

namespace Moves {

std::vector<uint8_t> ThrowUsed;
int16_t EvalPartner = 0;

namespace {

constexpr int32_t NoFollowUp = -16777215;

// The counters a move carries; the second only for a double.
struct Carried {
  Pegs::Peg* First = nullptr;
  Pegs::Peg* Second = nullptr;
};

Carried CarriedBy(const MoveRecord& move, int16_t c) {
  Carried carried;
  switch (move.Which) {
    case 1:
      carried = {Pegs::FindPeg(move.From, EvalPartner, 0), Pegs::FindPeg(move.From, EvalPartner, 1)};
      break;
    case 2:
      carried = {Pegs::FindPeg(move.From, c, 0), Pegs::FindPeg(move.From, EvalPartner, 0)};
      break;
    default:
      carried = {Pegs::FindPeg(move.From, c, 0), Pegs::FindPeg(move.From, c, 1)};
  }
  if (move.NumPegs != 2) carried.Second = nullptr;
  return carried;
}

// Captures are not simulated: counters standing on the target stay there.
void PutCarried(const Carried& carried, int16_t position) {
  if (carried.First) carried.First->MoveTo(position);
  if (carried.Second) carried.Second->MoveTo(position);
}

uint8_t HandValue(size_t index) { return Dice::ThrowsInHand->Values[index]; }

void MarkValue(uint8_t value, uint8_t used) {
  for (size_t k = 0; k < ThrowUsed.size(); ++k) {
    if (HandValue(k) == value) ThrowUsed[k] = used;
  }
}

bool AnyThrowLeft() { return std::find(ThrowUsed.begin(), ThrowUsed.end(), 0) != ThrowUsed.end(); }

// Look-ahead results already worked out for this move list. A result depends
// on where the counters stand (as a set per colour: which counter of a colour
// stands where changes no count), on the values still open, the depth and
// whether singles or doubles follow; moves in another order that reach the
// same board with the same values left are searched once.
struct LookAheadKey {
  uint64_t RedAndGreen = 0;  // each colour's positions in ascending order, a byte each
  uint64_t YellowAndBlue = 0;
  uint32_t Search = 0;  // values still open (bit v for value v), depth, counters moving, colour

  bool operator==(const LookAheadKey&) const = default;
};

struct LookAheadHash {
  size_t operator()(const LookAheadKey& key) const {
    uint64_t h = key.RedAndGreen * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 29) ^ key.YellowAndBlue) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 31) ^ key.Search) * 0x94D049BB133111EBULL;
    return static_cast<size_t>(h ^ (h >> 32));
  }
};

FlatMemo<LookAheadKey, int32_t, LookAheadHash> Known;

// What the counters on one square may do with each value a die shows, as
// GetPegMoves lists it.
struct SquareMoves {
  std::array<std::array<MoveRecord, MaxPegMoves>, 6> Moves{};  // by value, 1 first
  std::array<int16_t, 6> Count{};

  std::span<const MoveRecord> With(uint8_t value) const {
    if (value < 1 || value > 6) return {};  // no die shows it
    return {Moves[value - 1u].data(), static_cast<size_t>(Count[value - 1u])};
  }
};

// While the look-ahead runs only the evaluated side moves, so what its
// counters on a square may do with a value depends on the board only through
// the side's counters on that square and on the track (the doubles that block
// are opponents', which stand still). The lists are remembered by those.
struct SquareMovesKey {
  uint64_t Id = 0;  // square, the colour's and its partner's counters there, side on the track, colour

  bool operator==(const SquareMovesKey&) const = default;
};

struct SquareMovesHash {
  size_t operator()(const SquareMovesKey& key) const {
    const uint64_t h = key.Id * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

// The lists stay where they are while more are added, so a search holds on
// to them while its follow-ups add their own.
FlatMemo<SquareMovesKey, size_t, SquareMovesHash> KnownMoves;
std::deque<SquareMoves> KnownLists;

// While a SharedLookAhead lives, Known and KnownMoves outlast each evaluation.
int SharingLevels = 0;

void Forget() {
  Known.Clear();
  KnownMoves.Clear();
  KnownLists.clear();
  ForgetRatings();
}

// A value left unused anywhere in the hand can still be played; values no die
// shows give no moves and need no bit.
uint8_t ValuesLeft() {
  uint8_t left = 0;
  for (size_t k = 0; k < ThrowUsed.size(); ++k) {
    const uint8_t value = HandValue(k);
    if (ThrowUsed[k] == 0 && value >= 1 && value <= 6) left = static_cast<uint8_t>(left | (1u << value));
  }
  return left;
}

uint64_t SortedPositions(int16_t colour) {
  std::array<uint8_t, 4> p{};
  for (size_t k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(Pegs::PegTable[static_cast<size_t>(4 * colour) + k]->Position);
  auto order = [&p](size_t a, size_t b) {
    if (p[b] < p[a]) std::swap(p[a], p[b]);
  };
  // These five exchanges sort any four.
  order(0, 1);
  order(2, 3);
  order(0, 2);
  order(1, 3);
  order(1, 2);
  return uint64_t{p[0]} | uint64_t{p[1]} << 8 | uint64_t{p[2]} << 16 | uint64_t{p[3]} << 24;
}

// Each colour's sorted positions as the evaluation began: only the side's
// change while it runs.
std::array<uint64_t, 4> StartingPositions{};

uint64_t PositionsNow(int16_t colour, int16_t c) {
  return colour == c || colour == EvalPartner ? SortedPositions(colour) : StartingPositions[static_cast<size_t>(colour)];
}

LookAheadKey KeyOfBoard(int16_t numPegs, int16_t c) {
  LookAheadKey key;
  key.RedAndGreen = PositionsNow(0, c) | PositionsNow(1, c) << 32;
  key.YellowAndBlue = PositionsNow(2, c) | PositionsNow(3, c) << 32;
  key.Search = static_cast<uint32_t>(ValuesLeft() | EvalDepth << 8 | numPegs << 16 | c << 24);
  return key;
}

// The counters whose follow-ups are tried: the colour's, then in double mode
// the partner's, each in table order.
std::array<Pegs::Peg*, 8> FollowUpCounters(int16_t c, size_t& count) {
  std::array<Pegs::Peg*, 8> counters{};
  count = 0;
  for (int16_t k = 0; k < 4; ++k) counters[count++] = Pegs::PegTable[static_cast<size_t>(4 * c + k)];
  if (Pegs::DoubleMode == 1) {
    for (int16_t k = 0; k < 4; ++k) counters[count++] = Pegs::PegTable[static_cast<size_t>(4 * EvalPartner + k)];
  }
  return counters;
}

int32_t ScoreAtDepth(const MoveRecord& move, int16_t c, BoardRatings& before);

// A follow-up's score, less the depth it is made at (the caller's depth):
// what GetAdvantage(next, c, nested) would give, scored on the board the
// caller has counted.
int32_t FollowUpScore(const MoveRecord& next, int16_t c, BoardRatings& board) {
  const int16_t depth = EvalDepth;
  EvalDepth = static_cast<int16_t>(depth + 1);
  const int32_t score = ScoreAtDepth(next, c, board);
  EvalDepth = depth;
  return score - depth;
}

SquareMoves ListFresh(int16_t from, int16_t c) {
  SquareMoves fresh;
  for (uint8_t value = 1; value <= 6; ++value) {
    auto& list = fresh.Moves[value - 1u];
    int16_t listed = GetPegMoves(from, c, value, list.data(), MaxPegMoves);
    if (listed > MaxPegMoves) {
      platform::ShowError("NewMoves is out of bounds in GetAdvantage, unit Moves.");  // the rules give at most 7
      listed = MaxPegMoves;
    }
    fresh.Count[value - 1u] = listed;
  }
  return fresh;
}

// Checks remembered lists against the rules (in checked builds).
[[maybe_unused]] bool ListedAgain(int16_t from, int16_t c, const SquareMoves& known) {
  const SquareMoves again = ListFresh(from, c);
  auto same = [](const MoveRecord& a, const MoveRecord& b) {
    return a.From == b.From && a.To == b.To && a.NumPegs == b.NumPegs && a.Which == b.Which &&
           a.Advantage == b.Advantage;
  };
  for (uint8_t value = 1; value <= 6; ++value) {
    const auto a = again.With(value);
    const auto b = known.With(value);
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end(), same)) return false;
  }
  return true;
}

// The follow-up moves of the counters on one square, for every value.
const SquareMoves& ListFollowUps(int16_t from, int16_t c, const Census& counts) {
  const SquareMovesKey key{static_cast<uint64_t>(from & 0xFF) | static_cast<uint64_t>(counts.CountAt(from, c)) << 16 |
                           static_cast<uint64_t>(counts.CountAt(from, EvalPartner)) << 24 |
                           static_cast<uint64_t>(counts.PlayerOnTrack(c)) << 32 | static_cast<uint64_t>(c) << 40};
  if (const size_t* known = KnownMoves.Find(key)) {
    assert(ListedAgain(from, c, KnownLists[*known]));
    return KnownLists[*known];
  }
  KnownMoves.Insert(key, KnownLists.size());
  return KnownLists.emplace_back(ListFresh(from, c));
}

// The lists of every square the side's counters stand on, each square once:
// counters on one square give the same moves with the same scores.
struct SideSquares {
  std::array<const SquareMoves*, 8> Lists{};
  size_t Count = 0;
};

SideSquares ListSideSquares(int16_t c, const Census& counts) {
  SideSquares squares;
  std::array<int16_t, 8> asked{};
  size_t count = 0;
  const auto counters = FollowUpCounters(c, count);
  for (size_t n = 0; n < count; ++n) {
    const int16_t from = counters[n]->Position;
    if (std::find(asked.begin(), asked.begin() + squares.Count, from) != asked.begin() + squares.Count) continue;
    asked[squares.Count] = from;
    squares.Lists[squares.Count++] = &ListFollowUps(from, c, counts);
  }
  return squares;
}

// The best score of a follow-up move with one value.
int32_t BestMoveWith(uint8_t value, int16_t numPegs, int16_t c, BoardRatings& board, const SideSquares& squares) {
  int32_t best = NoFollowUp;
  for (size_t n = 0; n < squares.Count; ++n) {
    for (const MoveRecord& next : squares.Lists[n]->With(value)) {
      if (next.NumPegs == numPegs) best = std::max(best, FollowUpScore(next, c, board));
    }
  }
  return best;
}

// Each distinct value still open is tried once; a single is followed only by
// singles, a double only by doubles.
int32_t SearchFollowUps(int16_t numPegs, int16_t c) {
  BoardRatings board;
  const SideSquares squares = ListSideSquares(c, board.Counts());
  int32_t best = NoFollowUp;
  for (size_t i = 0; i < ThrowUsed.size(); ++i) {
    if (ThrowUsed[i] != 0) continue;
    const uint8_t value = HandValue(i);
    MarkValue(value, 1);
    best = std::max(best, BestMoveWith(value, numPegs, c, board, squares));
    MarkValue(value, 0);
  }
  return best;
}

// What a search leaves in ThrowUsed: every value it tried is open again.
void ReopenTriedValues() {
  for (size_t i = 0; i < ThrowUsed.size(); ++i) {
    if (ThrowUsed[i] == 0) MarkValue(HandValue(i), 0);
  }
}

// The best follow-up after the move, tried on the board; NoFollowUp when no
// value is left.
int32_t BestFollowUp(const MoveRecord& move, int16_t c) {
  if (!AnyThrowLeft()) return NoFollowUp;
  const Carried carried = CarriedBy(move, c);
  PutCarried(carried, move.To);
  const LookAheadKey key = KeyOfBoard(move.NumPegs, c);
  int32_t best = 0;
  if (const int32_t* known = Known.Find(key)) {
    best = *known;
    ReopenTriedValues();
  } else {
    best = SearchFollowUps(move.NumPegs, c);
    Known.Insert(key, best);
  }
  PutCarried(carried, move.From);
  return best;
}

// A move's score at the current depth: its rating on the board before it,
// plus the best follow-up.
int32_t ScoreAtDepth(const MoveRecord& move, int16_t c, BoardRatings& before) {
  const int32_t result = before.RateMove(move, c);
  const int32_t best = BestFollowUp(move, c);
  return best == NoFollowUp ? result : result + best;
}

void BeginEvaluation(int16_t c) {
  const Dice::MovesList* hand = Dice::ThrowsInHand;
  const int16_t count = hand ? std::clamp<int16_t>(hand->Count, 0, Dice::MovesList::MaxThrows) : int16_t{0};
  ThrowUsed.assign(static_cast<size_t>(count), 0);
  for (int16_t i = static_cast<int16_t>(count - 1); i >= 0; --i) {
    if (hand->Values[static_cast<size_t>(i)] == ThrowInUse) {  // the throw this move spends
      ThrowUsed[static_cast<size_t>(i)] = 1;
      break;
    }
  }
  Pegs::UpdateBoard = false;
  EvalPartner = Pegs::Partner(c);
  for (int16_t colour = 0; colour < 4; ++colour) StartingPositions[static_cast<size_t>(colour)] = SortedPositions(colour);
  SixFactor = SixFactorFor(Settings.ProbOfSix);
  if (SharingLevels == 0) Known.Clear();
  RememberRatingsFor(c);
}

void EndEvaluation() {
  ThrowUsed.clear();
  if (SharingLevels == 0) Forget();
  Pegs::UpdateBoard = true;
}

}  // namespace

SharedLookAhead::SharedLookAhead() {
  if (SharingLevels++ == 0) Forget();
}

SharedLookAhead::~SharedLookAhead() {
  if (--SharingLevels == 0) Forget();
}

int32_t GetAdvantage(const MoveRecord& move, int16_t colour, bool nested) {
  if (!EvaluateMoves) return 0;
  if (EvalDepth != 0 && !nested) return 0;  // lists made inside the look-ahead are not scored
  const int16_t depth = EvalDepth;
  EvalDepth = static_cast<int16_t>(depth + 1);
  if (depth == 0) BeginEvaluation(colour);
  BoardRatings board;
  const int32_t result = ScoreAtDepth(move, colour, board);
  EvalDepth = depth;
  if (depth == 0) EndEvaluation();
  return result;
}

}  // namespace Moves
