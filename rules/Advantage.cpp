// The look-ahead over the other values in hand: a move's score is its static
// rating plus the best score a follow-up move with another value reaches.
// Follow-ups are tried on a copy of the game, moving only the evaluated
// side's counters (captures are not simulated) and putting them back.
//
// A line of play spends each distinct value once: the values still open form
// a set, and the value the scored move spends stays open only when the hand
// holds it more than once. A follow-up at depth d (the scored move is at
// depth 1) counts its score less d; a single is followed only by singles, a
// double only by doubles.
//
// Every score is the one the plain search gives. The search is kept fast by
// remembering what it has worked out (boards reached again in another order,
// the ratings of squares and moves) and, for hands of many values, by
// skipping a line that cannot beat the best found even if each value still
// open earned the most any move with it can be rated (rules/FollowUpBound.h):
// such a line cannot change a maximum. A search told it only needs to beat a
// given score may then return a ceiling instead of its exact best; the memo
// keeps which it is. Checked builds verify remembered ratings when they are
// used again, and every rated follow-up against its bound.
#include "rules/Advantage.h"

#include "board/Teams.h"
#include "rules/FlatMemo.h"
#include "rules/FollowUpBound.h"
#include "rules/LookAheadKey.h"
#include "rules/Moves.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace Moves {
namespace {

constexpr int32_t NoFollowUp = -16777215;
// A follow-up listed but not rated yet: a skipping search rates a move only
// when it is about to try it, and orders the others by their bounds.
constexpr int32_t Unrated = std::numeric_limits<int32_t>::min();
// Below every score a line can reach, and far enough from the type's limit
// that scores can be taken from it.
constexpr int32_t Lowest = -(int32_t{1} << 29);
// Hands of fewer distinct values search too little for the bound to pay.
constexpr int BoundFrom = 4;

// A search's result: its best score, or when not exact a ceiling on it, no
// higher than the score it was asked to beat.
struct Found {
  int32_t Score;
  bool Exact;
};

// The memo keeps both in one number: scores stay far inside 31 bits.
int32_t Packed(const Found& found) { return found.Score * 2 + (found.Exact ? 1 : 0); }
Found Unpacked(int32_t packed) { return {packed >> 1, (packed & 1) != 0}; }

// Four positions in ascending order.
std::array<int16_t, 4> Sorted(std::array<int16_t, 4> p) {
  auto order = [&p](size_t a, size_t b) {
    if (p[b] < p[a]) std::swap(p[a], p[b]);
  };
  // These five exchanges sort any four.
  order(0, 1);
  order(2, 3);
  order(0, 2);
  order(1, 3);
  order(1, 2);
  return p;
}

// A colour's four positions in ascending order.
std::array<int16_t, 4> SortedPositions(const CounterTable& counters, int16_t colour) {
  std::array<int16_t, 4> p{};
  for (int16_t k = 0; k < 4; ++k) p[static_cast<size_t>(k)] = counters.Position(colour, k);
  return Sorted(p);
}

// How many values a set holds: the processor the build targets may have no
// instruction for it, and the key of every child asks.
constexpr std::array<uint8_t, 128> ValueCounts = [] {
  std::array<uint8_t, 128> counts{};
  for (size_t set = 0; set < counts.size(); ++set) counts[set] = static_cast<uint8_t>(std::popcount(set));
  return counts;
}();

// The values a hand offers, bit v for value v.
uint8_t ValuesOf(const MovesList& hand) {
  uint8_t values = 0;
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  for (int16_t i = 0; i < count; ++i) {
    const uint8_t value = hand.Values[static_cast<size_t>(i)];
    if (value >= 1 && value <= 6) values = static_cast<uint8_t>(values | (1u << value));
  }
  return values;
}

// The values open after a move that spends a value: it stays open only when
// the hand holds it again. Worked out once per hand for every value.
class OpenAfter {
 public:
  explicit OpenAfter(const MovesList& hand) {
    const uint8_t values = ValuesOf(hand);
    std::array<int, 7> copies{};
    const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
    for (int16_t i = 0; i < count; ++i) {
      const uint8_t value = hand.Values[static_cast<size_t>(i)];
      if (value >= 1 && value <= 6) ++copies[value];
    }
    open_.fill(values);
    for (uint8_t value = 1; value <= 6; ++value) {
      if (copies[value] == 1) open_[value] = static_cast<uint8_t>(values & ~(1u << value));
    }
  }
  // A value the hand does not hold closes nothing.
  uint8_t operator()(uint8_t spent) const { return spent <= 6 ? open_[spent] : open_[0]; }

 private:
  std::array<uint8_t, 7> open_{};
};

}  // namespace

struct Evaluator::Search {
  GameState Work;  // the game the follow-ups are tried on
  // Listing on Work, whose counters move as the line goes on.
  std::optional<BoardMoves> Listing;
  int16_t Colour = 0;
  int16_t Partner = 0;
  FlatMemo<LookAheadKey, int32_t, LookAheadHash> Known;
  static_assert(decltype(Known)::SlotBytes == 16);
  RatingMemo Ratings;
  int Distinct = 0;  // distinct values in hand
  bool Skipping = true;
  // For lines of singles and of doubles.
  std::array<std::optional<FollowUpBound>, 2> Bounds;
  // Per set of open values (bit v - 1 for value v): the most its moves can add.
  std::array<std::array<int32_t, 64>, 2> Ceilings{};

  void Begin(const GameState& game, int16_t colour) {
    Work = game;
    Distinct = std::popcount(ValuesOf(game.ThrowsInHand));
    Listing.emplace(Work);
    Colour = colour;
    Partner = Pegs::Partner(game, colour);
    Known.Clear();
    Ratings.Forget();
    Ratings.RememberFor(game, colour);
  }

  void Bind(int16_t numPegs) {
    const auto kind = static_cast<size_t>(numPegs - 1);
    const FollowUpBound& bound = Bounds[kind].emplace(Work, Colour, numPegs);
    for (uint8_t set = 0; set < 64; ++set) {
      int32_t most = 0;
      for (uint8_t value = 1; value <= 6; ++value) {
        if ((set >> (value - 1) & 1) != 0) most += std::max(0, bound.Of(value));
      }
      Ceilings[kind][set] = most;
    }
  }

  const FollowUpBound* BoundFor(int16_t numPegs) const {
    const auto& bound = Bounds[static_cast<size_t>(numPegs - 1)];
    return bound ? &*bound : nullptr;
  }

  void End() {
    Known.Clear();
    Ratings.Forget();
    for (auto& bound : Bounds) bound.reset();
  }

  // The counters a move carries; the second only for a double.
  std::array<int, 2> CarriedBy(const MoveRecord& move) const {
    const CounterTable& counters = Work.Counters;
    std::array<int, 2> carried{};
    switch (move.Which) {
      case 1: carried = {counters.Find(move.From, Partner, 0), counters.Find(move.From, Partner, 1)}; break;
      case 2: carried = {counters.Find(move.From, Colour, 0), counters.Find(move.From, Partner, 0)}; break;
      default: carried = {counters.Find(move.From, Colour, 0), counters.Find(move.From, Colour, 1)};
    }
    if (move.NumPegs != 2) carried[1] = -1;
    return carried;
  }

  // Captures are not simulated: counters standing on the target stay there.
  void PutCarried(const std::array<int, 2>& carried, int16_t position) {
    for (int counter : carried) {
      if (counter >= 0) Work.Counters.Put(counter, position);
    }
  }

  // The squares the side's counters stand on, each once: counters on one
  // square give the same moves with the same scores. The colour's counters
  // come first, then in double mode its partner's, each in table order.
  struct Squares {
    std::array<int16_t, 8> From{};
    size_t Count = 0;
  };

  Squares SideSquares() const {
    Squares squares;
    std::array<uint64_t, 4> seen{};  // bit p of the 256 positions
    auto add = [&squares, &seen](int16_t from) {
      const auto p = static_cast<uint8_t>(from);
      const uint64_t bit = uint64_t{1} << (p & 63);
      if ((seen[p >> 6] & bit) != 0) return;
      seen[p >> 6] |= bit;
      squares.From[squares.Count++] = from;
    };
    for (int16_t k = 0; k < 4; ++k) add(Work.Counters.Position(Colour, k));
    if (Work.DoubleMode == 1) {
      for (int16_t k = 0; k < 4; ++k) add(Work.Counters.Position(Partner, k));
    }
    return squares;
  }

  // The follow-ups a board offers: for each value still open, the moves the
  // side's counters can make with it (NumPegs counters each, as the line
  // goes on), with their ratings on this board in Advantage.
  struct FollowUps {
    FollowUps() {}  // the list is filled before it is read: no need to clear it first
    static constexpr size_t Room = 6 * 8 * MaxPegMoves;
    union {
      MoveRecord Moves[Room];
    };
    std::array<uint16_t, 7> Begin{};  // value v's moves: Begin[v - 1] up to End[v - 1]
    std::array<uint16_t, 7> End{};
    uint16_t Count = 0;
    uint8_t Listed = 0;  // bit v: value v's moves are in the list

    std::span<const MoveRecord> With(uint8_t value) const {
      return {Moves + Begin[value - 1u], static_cast<size_t>(End[value - 1u] - Begin[value - 1u])};
    }
    void Add(const MoveRecord& move) { Moves[Count++] = move; }
  };

  bool SideOn(int16_t square) const {
    const CounterTable& counters = Work.Counters;
    return counters.CountAt(square, Colour) > 0 || (Work.DoubleMode == 1 && counters.CountAt(square, Partner) > 0);
  }

  // Whether the lines of `numPegs` counters skip what cannot win, and so
  // rate their follow-ups only when about to try them.
  bool Lazy(int16_t numPegs) const { return Skipping && BoundFor(numPegs) != nullptr; }

  // Lists the moves with `value` from one square, rated unless the search
  // rates them lazily.
  void ListFrom(FollowUps& out, int16_t from, uint8_t value, int16_t numPegs, BoardRatings& board) {
    union Listed {
      Listed() {}  // the lister fills what is read: no need to clear it first
      MoveRecord Moves[MaxPegMoves];
    } moves;
    const int16_t listed = Listing->GetPegMoves(from, Colour, value, moves.Moves, MaxPegMoves);
    const bool lazy = Lazy(numPegs);
    for (int16_t m = 0; m < listed; ++m) {
      MoveRecord move = moves.Moves[m];
      if (move.NumPegs != numPegs) continue;
      move.Advantage = lazy ? Unrated : board.RateMove(move, Colour);
      // Checked builds hold every move listed to its bound, rated or not.
      assert(BoundFor(numPegs) == nullptr || board.RateMove(move, Colour) <= BoundFor(numPegs)->Of(value, move.From));
      out.Add(move);
    }
  }

  // A board's moves with a value from a square are left unlisted when even
  // their bound cannot beat the score needed; the value's list is then
  // incomplete (not Listed), and what was left out is bounded by Ceiling.
  struct Cut {
    const FollowUpBound& Bound;
    const std::array<int32_t, 64>& Ceilings;
    uint8_t Open;
    int16_t Depth;
    int32_t Beat;
    int32_t Ceiling = Lowest;

    bool Skips(uint8_t value, int16_t from) {
      const int32_t most = Bound.Of(value, from) - (Depth - 1) + Ceilings[(Open & ~(1u << value)) >> 1];
      if (most > Beat) return false;
      Ceiling = std::max(Ceiling, most);
      return true;
    }
  };

  // Every follow-up of the board as it stands with the values of `open`, but
  // for what `cut` leaves out.
  void ListAll(FollowUps& out, const Squares& squares, uint8_t open, int16_t numPegs, BoardRatings& board,
               Cut* cut = nullptr) {
    for (uint8_t values = open; values != 0; values &= static_cast<uint8_t>(values - 1)) {
      const auto value = static_cast<uint8_t>(std::countr_zero(values));
      ListValue(out, squares, value, numPegs, board, cut);
    }
  }

  void ListValue(FollowUps& out, const Squares& squares, uint8_t value, int16_t numPegs, BoardRatings& board,
                 Cut* cut) {
    out.Begin[value - 1u] = out.Count;
    bool complete = true;
    for (size_t n = 0; n < squares.Count; ++n) {
      if (cut != nullptr && cut->Skips(value, squares.From[n])) {
        complete = false;
      } else {
        ListFrom(out, squares.From[n], value, numPegs, board);
      }
    }
    out.End[value - 1u] = out.Count;
    if (complete) out.Listed = static_cast<uint8_t>(out.Listed | 1u << value);
  }

  // A move changes nothing the other follow-ups depend on but the counts on
  // its two squares when it stays on the track (or inside the home column)
  // and neither square holds a lone opponent (whose colour decides who
  // stands first there). Leaving the yard or entering the home stretch
  // changes the side's counts on the track and at home, which every rating
  // reads.
  bool Local(const MoveRecord& move) const {
    if (move.From >= Pegs::FirstYard) return false;
    if (move.From < Pegs::TrackLength && move.To >= Pegs::FirstHomeCell) return false;
    return !LoneOpponentOn(move.From) && !LoneOpponentOn(move.To);
  }

  bool LoneOpponentOn(int16_t square) const {
    return square < Pegs::TrackLength &&
           Work.Counters.CountAllAt(square) - Pegs::CountSideAt(Work, square, Colour) == 1;
  }

  // The follow-ups after a local move, from those before it: moves from
  // other squares keep their place in the lists and, unless they land on one
  // of the move's squares, their ratings; the move's two squares are listed
  // afresh, but for what `cut` leaves out. A value the list before did not
  // hold in full is listed afresh.
  void Derive(FollowUps& out, const FollowUps& before, const MoveRecord& move, const Squares& squares, uint8_t open,
              int16_t numPegs, BoardRatings& board, Cut* cut) {
    const int16_t left = move.From;
    const int16_t reached = move.To;
    const bool leftHasSide = SideOn(left);
    const bool lazy = Lazy(numPegs);
    for (uint8_t values = open; values != 0; values &= static_cast<uint8_t>(values - 1)) {
      const auto value = static_cast<uint8_t>(std::countr_zero(values));
      if ((before.Listed >> value & 1) == 0) {
        ListValue(out, squares, value, numPegs, board, cut);
        continue;
      }
      out.Begin[value - 1u] = out.Count;
      for (const MoveRecord& kept : before.With(value)) {
        if (kept.From == left || kept.From == reached) continue;
        MoveRecord copy = kept;
        if (kept.To == left || kept.To == reached) copy.Advantage = lazy ? Unrated : board.RateMove(kept, Colour);
        assert(BoundFor(numPegs) == nullptr || copy.Advantage <= BoundFor(numPegs)->Of(value, copy.From));
        out.Add(copy);
      }
      bool complete = true;
      for (const int16_t from : {left, reached}) {
        if (from == left && !leftHasSide) continue;
        if (cut != nullptr && cut->Skips(value, from)) {
          complete = false;
        } else {
          ListFrom(out, from, value, numPegs, board);
        }
      }
      out.End[value - 1u] = out.Count;
      if (complete) out.Listed = static_cast<uint8_t>(out.Listed | 1u << value);
    }
  }

  // The board's key fields, the colour's and in double mode its partner's,
  // with the positions they come from. A child's key follows from them by
  // moving the counters its move carries: cheaper than moving them on the
  // table and sorting both colours again for every child.
  struct BoardKey {
    std::array<std::array<int16_t, 4>, 2> Sorted{};
    std::array<uint64_t, 2> Field{};
  };

  BoardKey KeyFields() const {
    BoardKey board;
    board.Sorted[0] = SortedPositions(Work.Counters, Colour);
    board.Field[0] = LookAheadKey::ColourField(board.Sorted[0]);
    if (Work.DoubleMode == 1) {
      board.Sorted[1] = SortedPositions(Work.Counters, Partner);
      board.Field[1] = LookAheadKey::ColourField(board.Sorted[1]);
    }
    return board;
  }

  // The most a move with `value` can rate on the board a local `move` led
  // to, from the list before it: Derive's list, without listing it.
  int32_t MostDerived(const FollowUps& before, const MoveRecord& move, uint8_t value, bool leftHasSide,
                      const FollowUpBound& bound) const {
    const int16_t left = move.From;
    const int16_t reached = move.To;
    int32_t most = bound.Of(value, reached);
    if (leftHasSide) most = std::max(most, bound.Of(value, left));
    for (const MoveRecord& kept : before.With(value)) {
      if (kept.From == left || kept.From == reached) continue;
      const bool rerated = kept.Advantage == Unrated || kept.To == left || kept.To == reached;
      most = std::max(most, rerated ? bound.Of(value, kept.From) : kept.Advantage);
    }
    return most;
  }

  // The memo's key of the board `move` (made at depth - 1 on `board`) leads to.
  LookAheadKey ChildKey(const BoardKey& board, const MoveRecord& move, int16_t depth, uint8_t open) const {
    std::array<uint64_t, 2> field = board.Field;
    // Which side's counters move: Which 0 the colour's, 1 the partner's, 2
    // one of each.
    std::array<int, 2> carried{};
    if (move.Which == 2) {
      carried = {1, 1};
    } else {
      carried[move.Which == 1 ? 1 : 0] = move.NumPegs == 2 ? 2 : 1;
    }
    for (size_t side = 0; side < 2; ++side) {
      if (carried[side] == 0) continue;
      std::array<int16_t, 4> moved = board.Sorted[side];
      int left = carried[side];
      for (int16_t& position : moved) {
        if (left > 0 && position == move.From) {
          position = move.To;
          --left;
        }
      }
      field[side] = LookAheadKey::ColourField(Sorted(moved));
    }
    // Each move of a line closes one value, so the depth is the values closed
    // but for the first move, which leaves a value held twice open.
    const int beyond = depth - 1 - (Distinct - ValueCounts[open & 127]);
    assert(beyond == 0 || beyond == 1);
    return LookAheadKey::Of(field[0], Work.DoubleMode == 1 ? field[1] : 0, open, move.NumPegs == 2, beyond == 1);
  }

  // The best follow-up after `move` (made at depth - 1 on the board that
  // offered `before`, leading to the board of `key`): NoFollowUp when no
  // value is left or none can be used. Only a score above `beat` needs to be
  // exact.
  Found BestFollowUp(const FollowUps& before, const MoveRecord& move, int16_t depth, uint8_t open,
                     const LookAheadKey& key, int32_t beat) {
    if (open == 0) return {NoFollowUp, true};
    if (const int32_t* known = Known.Find(key)) {
      const Found found = Unpacked(*known);
      if (found.Exact || found.Score <= beat) return found;
    }
    const bool local = Local(move);
    const std::array<int, 2> carried = CarriedBy(move);
    PutCarried(carried, move.To);
    const Found best = SearchFollowUps(local ? &before : nullptr, move, move.NumPegs, depth, open, beat);
    Known.Insert(key, Packed(best));
    PutCarried(carried, move.From);
    return best;
  }

  // The best line from the board as it stands, its moves made at `depth` and
  // deeper: each distinct value still open is tried once, each move's score
  // its rating plus its own best follow-up, less the depth of the move before.
  Found SearchFollowUps(const FollowUps* before, const MoveRecord& move, int16_t numPegs, int16_t depth,
                        uint8_t open, int32_t beat) {
    const bool skipping = Skipping && BoundFor(numPegs) != nullptr;
    const std::array<int32_t, 64>& ceilings = Ceilings[static_cast<size_t>(numPegs - 1)];
    int32_t ceiling = Lowest;  // of the lines skipped or only bounded
    // A value whose every line stays at or below the score to beat is not
    // even listed: its moves start from the side's squares, and the bound
    // of each is known; after a local move, so are the ratings of the moves
    // it does not touch.
    uint8_t wanted = open;
    const Squares squares = SideSquares();
    if (skipping) {
      const FollowUpBound& bound = *BoundFor(numPegs);
      const bool derived = before != nullptr;
      const bool leftHasSide = derived && SideOn(move.From);
      for (uint8_t values = open; values != 0; values &= static_cast<uint8_t>(values - 1)) {
        const auto value = static_cast<uint8_t>(std::countr_zero(values));
        const auto rest = static_cast<uint8_t>(open & ~(1u << value));
        int32_t from = FollowUpBound::NoMove;
        if (derived && (before->Listed >> value & 1) != 0) {
          from = MostDerived(*before, move, value, leftHasSide, bound);
        } else {
          for (size_t n = 0; n < squares.Count; ++n) from = std::max(from, bound.Of(value, squares.From[n]));
        }
        const int32_t most = from - (depth - 1) + ceilings[rest >> 1];
        if (most > beat) continue;
        wanted = static_cast<uint8_t>(wanted & ~(1u << value));
        ceiling = std::max(ceiling, most);
      }
    }
    BoardRatings board(Work, &Ratings);
    FollowUps here;
    std::optional<Cut> cut;
    if (skipping) cut.emplace(Cut{*BoundFor(numPegs), ceilings, open, depth, beat});
    Cut* cutting = cut ? &*cut : nullptr;
    if (before != nullptr) {
      Derive(here, *before, move, squares, wanted, numPegs, board, cutting);
      assert(SameFollowUps(here, wanted, numPegs, board));
    } else {
      ListAll(here, squares, wanted, numPegs, board, cutting);
    }
    if (cut) ceiling = std::max(ceiling, cut->Ceiling);
    // With no move listed, there may be none at all: no follow-up, which adds
    // nothing, more than the score to beat when that is below zero.
    if (here.Count == 0 && ceiling != Lowest) {
      if (beat >= 0) return {std::max(0, ceiling), false};
      here.Listed = 0;
      ListAll(here, squares, open, numPegs, board);
    }
    if (here.Count == 0) return {NoFollowUp, true};
    if (!skipping) return {Every(here, depth, open), true};
    return Hopeful(here, board, numPegs, depth, open, beat, ceiling);
  }

  // The best of the children of a board that offered `here` that can beat
  // `beat`, or a ceiling no higher than it; `ceiling` bounds the values not
  // listed. A child is rated when it comes to the front, so a board's
  // follow-ups that cannot beat the bar are never rated; the rating stays in
  // `here` for the boards after it. Apart from the search above so that its
  // arrays are not on the stack of every board of an ordinary search.
  [[gnu::noinline]] Found Hopeful(FollowUps& here, BoardRatings& board, int16_t numPegs, int16_t depth, uint8_t open,
                                  int32_t beat, int32_t ceiling) {
    const std::array<int32_t, 64>& ceilings = Ceilings[static_cast<size_t>(numPegs - 1)];
    const FollowUpBound& bound = *BoundFor(numPegs);
    // Each child with the most its line can reach: from its rating, or until
    // it is rated from the bound of its value and square.
    struct Child {
      int32_t Most;
      uint16_t Index;
      uint8_t Rest;
    };
    // Only a child that may beat the score to beat is kept.
    Child children[FollowUps::Room];
    uint16_t count = 0;
    for (uint8_t values = open; values != 0; values &= static_cast<uint8_t>(values - 1)) {
      const auto value = static_cast<uint8_t>(std::countr_zero(values));
      const auto rest = static_cast<uint8_t>(open & ~(1u << value));
      for (uint16_t i = here.Begin[value - 1u]; i < here.End[value - 1u]; ++i) {
        const MoveRecord& move = here.Moves[i];
        const int32_t most = (move.Advantage == Unrated ? bound.Of(value, move.From) : move.Advantage) - (depth - 1) +
                             ceilings[rest >> 1];
        if (most > beat) {
          children[count++] = {most, i, rest};
        } else {
          ceiling = std::max(ceiling, most);
        }
      }
    }
    // The most promising first: the bar rises early, and once the front's
    // most is at or below it, so is every later one's. A rating is never
    // above its bound, so a child rated at the front only moves back.
    auto higher = [](const Child& a, const Child& b) { return a.Most > b.Most; };
    std::sort(children, children + count, higher);
    const BoardKey key = KeyFields();
    int32_t best = Lowest;
    for (uint16_t n = 0; n < count;) {
      const int32_t bar = std::max(best, beat);
      if (children[n].Most <= bar) {
        ceiling = std::max(ceiling, children[n].Most);
        break;
      }
      MoveRecord& next = here.Moves[children[n].Index];
      if (next.Advantage == Unrated) {
        next.Advantage = board.RateMove(next, Colour);
        assert(next.Advantage <=
               bound.Of(static_cast<uint8_t>(std::countr_zero(static_cast<uint8_t>(open & ~children[n].Rest))), next.From));
        Child rated = children[n];
        rated.Most = next.Advantage - (depth - 1) + ceilings[rated.Rest >> 1];
        uint16_t k = n;
        for (; k + 1 < count && higher(children[k + 1], rated); ++k) children[k] = children[k + 1];
        children[k] = rated;
        continue;
      }
      const Child child = children[n++];
      const int32_t rated = next.Advantage - (depth - 1);
      if (child.Rest == 0) {
        best = std::max(best, rated);
        continue;
      }
      const LookAheadKey childKey = ChildKey(key, next, static_cast<int16_t>(depth + 1), child.Rest);
      const Found following = BestFollowUp(here, next, static_cast<int16_t>(depth + 1), child.Rest, childKey, bar - rated);
      const int32_t score = rated + (following.Score == NoFollowUp ? 0 : following.Score);
      if (following.Exact) {
        best = std::max(best, score);
      } else {
        ceiling = std::max(ceiling, score);
      }
    }
    // A line not searched to the end stayed at or below the bar: when that is
    // the best found, the best is exact.
    if (ceiling <= best) return {best, true};
    return {ceiling, false};
  }

  // The best of every child of a board that offered `here`, each searched to
  // the end.
  int32_t Every(const FollowUps& here, int16_t depth, uint8_t open) {
    int32_t best = NoFollowUp;
    // With one value open, the last move of the line: the best rating.
    if ((open & (open - 1)) == 0) {
      for (uint16_t i = 0; i < here.Count; ++i) best = std::max(best, here.Moves[i].Advantage - (depth - 1));
      return best;
    }
    // Every child's slot is asked for before the first is read: the memo
    // outgrows the caches, and the loads then overlap instead of each waiting.
    uint64_t keys[FollowUps::Room];  // filled for the children that have values left
    const BoardKey board = KeyFields();
    for (uint8_t values = open; values != 0; values &= static_cast<uint8_t>(values - 1)) {
      const auto value = static_cast<uint8_t>(std::countr_zero(values));
      const auto rest = static_cast<uint8_t>(open & ~(1u << value));
      if (rest == 0) continue;
      for (uint16_t i = here.Begin[value - 1u]; i < here.End[value - 1u]; ++i) {
        const LookAheadKey key = ChildKey(board, here.Moves[i], static_cast<int16_t>(depth + 1), rest);
        Known.Prefetch(key);
        keys[i] = key.Packed;
      }
    }
    for (uint8_t values = open; values != 0; values &= static_cast<uint8_t>(values - 1)) {
      const auto value = static_cast<uint8_t>(std::countr_zero(values));
      const auto rest = static_cast<uint8_t>(open & ~(1u << value));
      for (uint16_t i = here.Begin[value - 1u]; i < here.End[value - 1u]; ++i) {
        const MoveRecord& next = here.Moves[i];
        const int32_t following =
            rest == 0 ? NoFollowUp
                      : BestFollowUp(here, next, static_cast<int16_t>(depth + 1), rest, {keys[i]}, Lowest).Score;
        const int32_t score = next.Advantage + (following == NoFollowUp ? 0 : following) - (depth - 1);
        best = std::max(best, score);
      }
    }
    return best;
  }

  // Checked builds prove a derived list holds what listing afresh gives, and
  // each rating it holds is the one the board gives.
  [[maybe_unused]] bool SameFollowUps(const FollowUps& derived, uint8_t open, int16_t numPegs,
                                      BoardRatings& board) {
    FollowUps fresh;
    ListAll(fresh, SideSquares(), open, numPegs, board);
    auto sorted = [](std::span<const MoveRecord> moves) {
      std::vector<MoveRecord> list(moves.begin(), moves.end());
      std::sort(list.begin(), list.end(), [](const MoveRecord& a, const MoveRecord& b) {
        return std::tie(a.From, a.To, a.NumPegs, a.Which) < std::tie(b.From, b.To, b.NumPegs, b.Which);
      });
      return list;
    };
    for (uint8_t values = open; values != 0; values &= static_cast<uint8_t>(values - 1)) {
      const auto value = static_cast<uint8_t>(std::countr_zero(values));
      // A value's list left incomplete holds some of the fresh moves.
      const std::vector<MoveRecord> a = sorted(derived.With(value));
      const std::vector<MoveRecord> b = sorted(fresh.With(value));
      const bool complete = (derived.Listed >> value & 1) != 0;
      if (complete ? a.size() != b.size() : a.size() > b.size()) return false;
      size_t j = 0;
      for (const MoveRecord& m : a) {
        auto same = [&m](const MoveRecord& f) {
          return std::tie(m.From, m.To, m.NumPegs, m.Which) == std::tie(f.From, f.To, f.NumPegs, f.Which);
        };
        while (j < b.size() && !same(b[j])) {
          if (complete) return false;
          ++j;
        }
        if (j == b.size()) return false;
        if (m.Advantage != Unrated && m.Advantage != board.RateMove(b[j], Colour)) return false;
        ++j;
      }
    }
    return true;
  }

  // The scored move's own follow-ups are derived from the board it leaves,
  // listed once per move list for singles and once for doubles, each only
  // when a scored move of its kind needs it.
  std::array<FollowUps, 2> Root;

  void ListRoot(uint8_t values, std::span<const MoveRecord> scored) {
    BoardRatings board(Work, &Ratings);
    for (int16_t numPegs = 1; numPegs <= 2; ++numPegs) {
      const bool needed = std::any_of(scored.begin(), scored.end(),
                                      [numPegs](const MoveRecord& move) { return move.NumPegs == numPegs; });
      if (!needed) continue;
      // A double goes half an even value: its lines spend at most the three
      // even ones.
      const uint8_t usable = numPegs == 2 ? static_cast<uint8_t>(values & 0b1010100) : values;
      if (ValueCounts[usable & 127] >= BoundFrom) Bind(numPegs);
      FollowUps& root = Root[static_cast<size_t>(numPegs - 1)];
      root.Count = 0;
      root.Listed = 0;
      ListAll(root, SideSquares(), values, numPegs, board);
    }
  }

  // A scored move's score: its rating on the board as it stands plus the best
  // follow-up.
  int32_t Score(const MoveRecord& move, uint8_t open, BoardRatings& board) {
    const int32_t result = board.RateMove(move, Colour);
    const FollowUps& root = Root[static_cast<size_t>(move.NumPegs == 2 ? 1 : 0)];
    if (open == 0) return result;
    const Found best = BestFollowUp(root, move, 2, open, ChildKey(KeyFields(), move, 2, open), Lowest);
    assert(best.Exact);
    return best.Score == NoFollowUp ? result : result + best.Score;
  }
};

Evaluator::Evaluator() : search_(std::make_unique<Search>()) {}
Evaluator::~Evaluator() = default;

void Evaluator::ScoreList(const GameState& game, int16_t colour, std::span<MoveRecord> moves,
                          std::span<const uint8_t> spent) {
  assert(moves.size() == spent.size());
  if (moves.empty()) return;
  // With one value in hand there is no follow-up: each move is rated once, on
  // the board as it stands, and nothing is worth remembering.
  const OpenAfter openAfter(game.ThrowsInHand);
  const bool followUps = std::any_of(spent.begin(), spent.end(), [&](uint8_t value) { return openAfter(value) != 0; });
  if (!followUps) {
    BoardRatings board(game);
    for (MoveRecord& move : moves) move.Advantage = board.RateMove(move, colour);
    return;
  }
  Search& search = *search_;
  search.Begin(game, colour);
  search.ListRoot(ValuesOf(game.ThrowsInHand), moves);
  BoardRatings board(search.Work, &search.Ratings);
  for (size_t i = 0; i < moves.size(); ++i) {
    moves[i].Advantage = search.Score(moves[i], openAfter(spent[i]), board);
  }
  search.End();
}

int32_t Evaluator::GetAdvantage(const GameState& game, const MoveRecord& move, int16_t colour, uint8_t spent) {
  MoveRecord scored = move;
  ScoreList(game, colour, {&scored, 1}, {&spent, 1});
  return scored.Advantage;
}

void Evaluator::SetSkipping(bool skipping) { search_->Skipping = skipping; }

Evaluator& ThreadEvaluator() {
  thread_local Evaluator evaluator;
  return evaluator;
}

}  // namespace Moves
