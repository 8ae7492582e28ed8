#include "play/AllMoves.h"

#include "board/Teams.h"
#include "dice/Dice.h"

#include <algorithm>
#include <utility>

namespace Interface {

namespace {

// The player moves CurrentColor's counters, in double mode its partner's too.
bool MovesFor(const GameState& game, int16_t colour) {
  return colour == game.CurrentColor || (game.DoubleMode == 1 && Pegs::SameSide(game, colour, game.CurrentColor));
}

bool FirstOfItsValue(const MovesList& hand, int16_t index) {
  const auto* values = hand.Values.data();
  return std::find(values, values + index, values[index]) == values + index;
}

// Lists every move into `out` and returns their number. A
// square that gave moves is not listed again: a second counter of a stack,
// or a partner's counter on the same square. (A square that gave none is
// asked again for the next counter on it.) Each distinct value is tried in
// the order of its first place in hand.
int32_t List(const GameState& game, AllMoves& out) {
  const MovesList& hand = game.ThrowsInHand;
  const int16_t count = std::clamp<int16_t>(hand.Count, 0, MovesList::MaxThrows);
  std::array<uint8_t, MovesList::MaxThrows> valueAt;
  std::array<uint8_t, MovesList::MaxThrows> values;
  size_t distinct = 0;
  bool six = false;
  for (int16_t s = 0; s < count; ++s) {
    if (!FirstOfItsValue(hand, s)) continue;
    valueAt[distinct] = static_cast<uint8_t>(s);
    values[distinct++] = hand.Values[static_cast<size_t>(s)];
    six = six || hand.Values[static_cast<size_t>(s)] == 6;
  }

  Moves::BoardMoves board(game);
  int32_t n = 0;
  std::array<int16_t, 8> listed;
  size_t listedCount = 0;
  for (int16_t colour = 0; colour < 4; ++colour) {
    if (!MovesFor(game, colour)) continue;
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t from = game.Counters.Position(colour, k);
      // The centre and off the board give no move, a yard only a six.
      if (from >= Pegs::HomePosition || (from >= Pegs::FirstYard && !six)) continue;
      if (std::find(listed.begin(), listed.begin() + listedCount, from) != listed.begin() + listedCount) continue;
      const int32_t before = n;
      const bool yard = from >= Pegs::FirstYard;
      for (size_t v = 0; v < distinct; ++v) {
        if (yard && values[v] != 6) continue;
        const auto room = static_cast<int16_t>(MaxMoves - n);
        const int16_t m = board.GetPegMoves(from, colour, values[v], out.Moves.data() + n, room);
        for (int16_t i = 0; i < m; ++i) out.MoveThrow[static_cast<size_t>(n + i)] = valueAt[v];
        n += m;
      }
      if (n > before) listed[listedCount++] = from;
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
