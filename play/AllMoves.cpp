#include "play/AllMoves.h"

#include "board/Teams.h"
#include "dice/Dice.h"
#include "rules/PegMoves.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Interface {

namespace {

// Lists every move into `out` and returns their number. A
// square that gave moves is not listed again: a second counter of a stack,
// or a partner's counter on the same square. (A square that gave none is
// asked again for the next counter on it.) Each distinct value is tried in
// the order of its first place in hand. The rules of each square are
// compiled into this loop: it runs for every decision of every player.
[[gnu::flatten]] int32_t List(const GameState& game, AllMoves& out) {
  const MovesList& hand = game.ThrowsInHand;
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  std::array<uint8_t, MovesList::MaxThrows> valueAt;
  std::array<uint8_t, MovesList::MaxThrows> values;
  size_t distinct = 0;
  std::array<uint64_t, 4> seen{};  // bit v % 64 of word v / 64: value v met
  for (int16_t s = 0; s < count; ++s) {
    const uint8_t value = hand.Values[static_cast<size_t>(s)];
    uint64_t& word = seen[value / 64u];
    const uint64_t bit = uint64_t{1} << (value % 64u);
    if ((word & bit) != 0) continue;
    word |= bit;
    valueAt[distinct] = static_cast<uint8_t>(s);
    values[distinct++] = value;
  }
  const bool six = (seen[0] & (uint64_t{1} << 6)) != 0;

  Moves::FixedBoardMoves board(game);
  int32_t n = 0;
  std::array<uint64_t, 2> listed{};  // bit p of the positions 0..75 that gave moves
  // The player moves CurrentColor's counters, in double mode its partner's too, in colour order.
  const int16_t own = game.CurrentColor;
  const int16_t partner = game.DoubleMode == 1 ? Pegs::Partner(game, own) : own;
  const std::array<int16_t, 2> colours = {std::min(own, partner), std::max(own, partner)};
  for (size_t i = 0; i < (partner == own ? size_t{1} : size_t{2}); ++i) {
    const int16_t colour = colours[i];
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t from = game.Counters.Position(colour, k);
      // The centre and off the board give no move, a yard only a six.
      if (from >= Pegs::HomePosition || from < 0 || (from >= Pegs::FirstYard && !six)) continue;
      uint64_t& word = listed[static_cast<size_t>(from / 64)];
      const uint64_t bit = uint64_t{1} << (from % 64);
      if ((word & bit) != 0) continue;
      const int32_t before = n;
      const bool yard = from >= Pegs::FirstYard;
      for (size_t v = 0; v < distinct; ++v) {
        if (yard && values[v] != 6) continue;
        const auto room = static_cast<int16_t>(MaxMoves - n);
        const int16_t m = board.GetPegMoves(from, colour, values[v], out.Moves.data() + n, room);
        if (n + Moves::MaxPegMoves <= MaxMoves) {
          // One store for the most one call lists; the next call's entries overwrite the rest.
          static_assert(Moves::MaxPegMoves == sizeof(uint64_t));
          const uint64_t eight = valueAt[v] * uint64_t{0x0101010101010101};
          std::memcpy(out.MoveThrow.data() + n, &eight, sizeof eight);
        } else {
          for (int16_t i = 0; i < m; ++i) out.MoveThrow[static_cast<size_t>(n + i)] = valueAt[v];
        }
        n += m;
      }
      if (n > before) word |= bit;
    }
  }
  out.Count = n;
  return n;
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
