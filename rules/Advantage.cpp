// The look-ahead over the other values in hand: a move's score is its static
// rating plus the best score a follow-up move with another value reaches.
// Moves are tried on the counters themselves with UpdateBoard off and taken
// back before anything else can look at the board.
#include "rules/Advantage.h"

#include "board/Pegs.h"
#include "dice/MovesList.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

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

// Look-ahead results already worked out in this evaluation. A result depends
// on where the counters stand (as a set per colour: which counter of a colour
// stands where changes no count), on the values still open, the depth and
// whether singles or doubles follow; moves in another order that reach the
// same board with the same values left are searched once.
struct LookAheadKey {
  std::array<uint8_t, 16> Positions{};
  uint8_t ValuesLeft = 0;  // bit v: value v (1..6) is still open
  uint8_t Depth = 0;
  uint8_t NumPegs = 0;

  bool operator==(const LookAheadKey&) const = default;
};

struct LookAheadHash {
  size_t operator()(const LookAheadKey& key) const {
    uint64_t low = 0;
    uint64_t high = 0;
    std::memcpy(&low, key.Positions.data(), 8);
    std::memcpy(&high, key.Positions.data() + 8, 8);
    const uint64_t extra = key.ValuesLeft | (uint64_t{key.Depth} << 8) | (uint64_t{key.NumPegs} << 16);
    uint64_t h = low * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 29) ^ high) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 31) ^ extra) * 0x94D049BB133111EBULL;
    return static_cast<size_t>(h ^ (h >> 32));
  }
};

std::unordered_map<LookAheadKey, int32_t, LookAheadHash> Known;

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

LookAheadKey KeyOfBoard(int16_t numPegs) {
  LookAheadKey key;
  for (size_t i = 0; i < Pegs::PegTable.size(); ++i) {
    key.Positions[i] = static_cast<uint8_t>(Pegs::PegTable[i]->Position);
  }
  for (size_t c = 0; c < 16; c += 4) std::sort(key.Positions.begin() + c, key.Positions.begin() + c + 4);
  key.ValuesLeft = ValuesLeft();
  key.Depth = static_cast<uint8_t>(EvalDepth);
  key.NumPegs = static_cast<uint8_t>(numPegs);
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

// The best score of a follow-up move with one value, less the depth it is made at.
int32_t BestMoveWith(uint8_t value, int16_t numPegs, int16_t c) {
  std::array<MoveRecord, MaxPegMoves> newMoves;
  std::array<int16_t, 8> asked{};
  size_t askedCount = 0;
  int32_t best = NoFollowUp;
  size_t count = 0;
  const auto counters = FollowUpCounters(c, count);
  for (size_t n = 0; n < count; ++n) {
    const int16_t from = counters[n]->Position;
    // Counters on one square give the same moves with the same scores.
    if (std::find(asked.begin(), asked.begin() + askedCount, from) != asked.begin() + askedCount) continue;
    asked[askedCount++] = from;
    int16_t listed = GetPegMoves(from, c, value, newMoves.data(), MaxPegMoves);
    if (listed > MaxPegMoves) {  // the rules give at most 7, and the list is never written past
      platform::ShowError("NewMoves is out of bounds in GetAdvantage, unit Moves.");
      listed = MaxPegMoves;
    }
    for (int16_t k = 0; k < listed; ++k) {
      const MoveRecord& next = newMoves[static_cast<size_t>(k)];
      if (next.NumPegs != numPegs) continue;
      const int32_t score = GetAdvantage(next, c, true);
      best = std::max(best, score - EvalDepth);
    }
  }
  return best;
}

// Each distinct value still open is tried once; a single is followed only by
// singles, a double only by doubles.
int32_t SearchFollowUps(int16_t numPegs, int16_t c) {
  int32_t best = NoFollowUp;
  for (size_t i = 0; i < ThrowUsed.size(); ++i) {
    if (ThrowUsed[i] != 0) continue;
    const uint8_t value = HandValue(i);
    MarkValue(value, 1);
    best = std::max(best, BestMoveWith(value, numPegs, c));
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

int32_t BestFollowUp(const MoveRecord& move, const Carried& carried, int16_t c) {
  if (!AnyThrowLeft()) return NoFollowUp;
  PutCarried(carried, move.To);
  const LookAheadKey key = KeyOfBoard(move.NumPegs);
  int32_t best = 0;
  if (const auto known = Known.find(key); known != Known.end()) {
    best = known->second;
    ReopenTriedValues();
  } else {
    best = SearchFollowUps(move.NumPegs, c);
    Known.emplace(key, best);
  }
  PutCarried(carried, move.From);
  return best;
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
  SixFactor = SixFactorFor(Settings.ProbOfSix);
  Known.clear();
}

void EndEvaluation() {
  ThrowUsed.clear();
  Known.clear();
  Pegs::UpdateBoard = true;
}

}  // namespace

int32_t GetAdvantage(const MoveRecord& move, int16_t colour, bool nested) {
  if (!EvaluateMoves) return 0;
  if (EvalDepth != 0 && !nested) return 0;  // lists made inside the look-ahead are not scored
  const int16_t depth = EvalDepth;
  EvalDepth = static_cast<int16_t>(depth + 1);
  if (depth == 0) BeginEvaluation(colour);

  const Carried carried = CarriedBy(move, colour);
  int32_t result = RateMove(move, colour);
  const int32_t best = BestFollowUp(move, carried, colour);
  if (best != NoFollowUp) result += best;

  EvalDepth = depth;
  if (depth == 0) EndEvaluation();
  return result;
}

}  // namespace Moves
