#include "play/AllMoves.h"

#include "board/Teams.h"
#include "dice/Dice.h"
#include "rules/PegMoves.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace Interface {

namespace {

// The distinct values in hand, in the order of their first place, each with
// that place.
struct HandValues {
  std::array<uint8_t, MovesList::MaxThrows> At;
  std::array<uint8_t, MovesList::MaxThrows> Value;
  size_t Count = 0;
  bool Six = false;
  uint8_t SixAt = 0;  // the first six's place

  explicit HandValues(const MovesList& hand) {
    const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
    std::array<uint64_t, 4> seen{};  // bit v % 64 of word v / 64: value v met
    for (int16_t s = 0; s < count; ++s) {
      const uint8_t value = hand.Values[static_cast<size_t>(s)];
      uint64_t& word = seen[value / 64u];
      const uint64_t bit = uint64_t{1} << (value % 64u);
      if ((word & bit) != 0) continue;
      word |= bit;
      At[Count] = static_cast<uint8_t>(s);
      Value[Count++] = value;
      SixAt = static_cast<uint8_t>(SixAt | (value == 6 ? s : 0));  // one six gets this far
    }
    Six = (seen[0] & (uint64_t{1} << 6)) != 0;
  }
};

// Lists every move of a double-mode side into `out` and returns their
// number. A square that gave moves is not listed again: a second counter of
// a stack, or a partner's counter on the same square. (A square that gave
// none is asked again for the next counter on it.) Each distinct value is
// tried in the order of its first place in hand. The rules of each square
// are compiled into this loop: it runs for every decision of every player.
[[gnu::flatten]] int32_t ListSide(const GameState& game, const HandValues& values, AllMoves& out) {
  Moves::FixedBoardMoves board(game);
  int32_t n = 0;
  std::array<uint64_t, 2> listed{};  // bit p of the positions 0..75 that gave moves
  // The side moves CurrentColor's counters and its partner's, in colour order.
  const int16_t own = game.CurrentColor;
  const int16_t partner = Pegs::Partner(game, own);
  const std::array<int16_t, 2> colours = {std::min(own, partner), std::max(own, partner)};
  for (size_t i = 0; i < (partner == own ? size_t{1} : size_t{2}); ++i) {
    const int16_t colour = colours[i];
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t from = game.Counters.Position(colour, k);
      // The centre and off the board give no move, a yard only a six.
      if (from >= Pegs::HomePosition || from < 0 || (from >= Pegs::FirstYard && !values.Six)) continue;
      uint64_t& word = listed[static_cast<size_t>(from / 64)];
      const uint64_t bit = uint64_t{1} << (from % 64);
      if ((word & bit) != 0) continue;
      const int32_t before = n;
      const bool yard = from >= Pegs::FirstYard;
      for (size_t v = 0; v < values.Count; ++v) {
        if (yard && values.Value[v] != 6) continue;
        const auto room = static_cast<int16_t>(MaxMoves - n);
        const int16_t m = board.GetPegMoves(from, colour, values.Value[v], out.Moves.data() + n, room);
        if (n + Moves::MaxPegMoves <= MaxMoves) {
          // One store for the most one call lists; the next call's entries overwrite the rest.
          static_assert(Moves::MaxPegMoves == sizeof(uint64_t));
          const uint64_t eight = values.At[v] * uint64_t{0x0101010101010101};
          std::memcpy(out.MoveThrow.data() + n, &eight, sizeof eight);
        } else {
          for (int16_t i = 0; i < m; ++i) out.MoveThrow[static_cast<size_t>(n + i)] = values.At[v];
        }
        n += m;
      }
      if (n > before) word |= bit;
    }
  }
  return n;
}

// One colour's moves, the list ListSide gives: a square asked again gives
// what it gave before, so each square is asked once, at its first counter.
// Four squares with at most four moves per value fit the list, so nothing is
// counted against its room.
[[gnu::flatten]] int32_t ListColour(const GameState& game, const HandValues& values, AllMoves& out) {
  static_assert(4 * 6 * 4 + 4 <= MaxMoves);
  using namespace Moves::PegRules;
  const int16_t colour = game.CurrentColor;
  const CounterTable& counters = game.Counters;
  std::array<int16_t, 4> from{};
  for (int16_t k = 0; k < 4; ++k) from[static_cast<size_t>(k)] = counters.Position(colour, k);
  const uint64_t blocked = counters.CountOnTrack(colour) > 0 ? BlockedFor(game, colour) : 0;
  int8_t killNeeded = -1;  // worked out at the first move that could turn home
  const auto mayGoHome = [&game, colour, &killNeeded] {
    if (killNeeded < 0) killNeeded = KillNeededForHome(game, colour) ? 1 : 0;
    return killNeeded != 0;
  };
  // Bit k: counter k's square is asked, worked out without branches (where
  // the counters stand follows no pattern a predictor could learn).
  unsigned asked = 0;
  for (size_t k = 0; k < 4; ++k) {
    const int16_t square = from[k];
    // The centre and off the board give no move, a yard only a six.
    const unsigned movable = static_cast<unsigned>(square >= 0) & static_cast<unsigned>(square < Pegs::HomePosition) &
                             (static_cast<unsigned>(square < Pegs::FirstYard) | static_cast<unsigned>(values.Six));
    const unsigned first = static_cast<unsigned>(k < 1 || from[0] != square) &
                           static_cast<unsigned>(k < 2 || from[1] != square) &
                           static_cast<unsigned>(k < 3 || from[2] != square);
    asked |= (movable & first) << k;
  }
  Moves::MoveList list{out.Moves.data(), static_cast<int16_t>(MaxMoves)};
  for (; asked != 0; asked &= asked - 1) {
    const int16_t square = from[static_cast<size_t>(std::countr_zero(asked))];
    if (square >= Pegs::FirstYard) {
      // Only the six leaves the yard; one value, one move.
      out.MoveThrow[static_cast<size_t>(list.Count)] = values.SixAt;
      Append(list, square, Pegs::StartSquare(colour), 1, 0);
      continue;
    }
    const bool pair = counters.CountAt(square, colour) >= 2;
    for (size_t v = 0; v < values.Count; ++v) {
      const uint8_t value = values.Value[v];
      if (value < 1 || value > 6) continue;  // no die shows it
      const int16_t first = list.Count;
      const bool twin = value % 2 == 0 && pair;  // a double moves half the throw
      if (square < Pegs::TrackLength) {
        AddTrackMoves<false>(game, list, square, colour, value, 1, blocked, mayGoHome);
        if (twin) AddTrackMoves<false>(game, list, square, colour, static_cast<int16_t>(value / 2), 2, 0, mayGoHome);
      } else {
        AddHomeColumnMove<false>(game, list, square, colour, value, 1);
        if (twin) AddHomeColumnMove<false>(game, list, square, colour, static_cast<int16_t>(value / 2), 2);
      }
      // One store for the most one value lists; the next value's entries overwrite the rest.
      const uint32_t four = values.At[v] * uint32_t{0x01010101};
      std::memcpy(out.MoveThrow.data() + first, &four, sizeof four);
    }
  }
  return list.Count;
}

int32_t List(const GameState& game, AllMoves& out) {
  const HandValues values(game.ThrowsInHand);
  out.Count = game.DoubleMode == 1 ? ListSide(game, values, out) : ListColour(game, values, out);
  return out.Count;
}

}  // namespace

int32_t ListAllMoves(const GameState& game, AllMoves& moves) { return List(game, moves); }

int32_t CountMoves(const GameState& game) {
  thread_local AllMoves counted;
  return List(game, counted);
}

int16_t ScoredColour(const GameState& game) {
  return game.DoubleMode == 1 ? std::min(game.CurrentColor, Pegs::Partner(game, game.CurrentColor))
                              : game.CurrentColor;
}

int32_t GetAllMoves(const GameState& game, AllMoves& moves, Moves::Evaluator& evaluator) {
  const int32_t n = ListAllMoves(game, moves);
  std::array<uint8_t, MaxMoves> spent{};
  for (int32_t i = 0; i < n; ++i) {
    spent[static_cast<size_t>(i)] = game.ThrowsInHand.Values[moves.MoveThrow[static_cast<size_t>(i)]];
  }
  evaluator.ScoreList(game, ScoredColour(game), {moves.Moves.data(), static_cast<size_t>(n)},
                      {spent.data(), static_cast<size_t>(n)});
  return n;
}

int32_t ChooseComputerMove(GameState& game, AllMoves& moves, int32_t n, int16_t tolerance) {
  if (n <= 0) return 0;
  auto& list = moves.Moves;
  // This exchange sort fixes the order of equal scores, and with it which move a seed draws.
  for (int32_t j = 1; j < n; ++j) {
    for (int32_t k = 0; k < j; ++k) {
      if (list[static_cast<size_t>(j)].Advantage > list[static_cast<size_t>(k)].Advantage) {
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(k)]);
        std::swap(moves.MoveThrow[static_cast<size_t>(j)], moves.MoveThrow[static_cast<size_t>(k)]);
      }
    }
  }
  const int32_t lowest = list[0].Advantage - tolerance;
  int32_t band = 0;
  while (band < n && list[static_cast<size_t>(band)].Advantage >= lowest) ++band;
  return Dice::RandomBelow(game, band);
}

}  // namespace Interface
