/*
 * Works out what the board can tell a person about a move: the squares in reach of the framed
 * counters, a remark on a click that moved nothing, and the suggested move to mark.
 * ReachableSquares gathers one entry per square with a bit for each throw value that leads there,
 * and ClickRemark words its answer from those entries. All functions take the game as const and
 * return their result by value.
 */
#include "ui/MoveMarks.h"

#include "board/Teams.h"
#include "dice/MovesList.h"
#include "platform/Text.h"
#include "rules/Moves.h"

#include <algorithm>
#include <array>

using platform::Fill;
using platform::Tr;

namespace Pegs {

namespace {

bool PersonToMove(const GameState& game) {
  return game.GameInProgress && game.Die.ThrowsPending == 0 && game.ThrowsInHand.Count > 0 &&
         game.PlayerTypes[static_cast<size_t>(game.CurrentColor)] == Human;
}

// Value 1 sets bit 0 and value 6 sets bit 5, so a square reached by a 2 and a 5 holds 2 + 16 = 18.
// A value of 0 would make the shift invalid; the caller lets through only 1 to 6.
void Add(std::vector<Reach>& reach, int16_t position, uint8_t value) {
  const uint8_t bit = static_cast<uint8_t>(1u << (value - 1));
  for (Reach& r : reach) {
    if (r.Position == position) {
      r.Values |= bit;
      return;
    }
  }
  reach.push_back({position, bit});
}

std::string Value(uint8_t value) { return std::to_string(value); }

}  // namespace

// The same tests a click's move passes: one counter of the colour to move or
// (double mode) of its partner, or two together when more than one is framed.
std::vector<Reach> ReachableSquares(const GameState& game) {
  std::vector<Reach> reach;
  const int16_t framed = game.HighlightPos;
  if (framed == NoPosition || !PersonToMove(game)) return reach;
  const int16_t current = game.CurrentColor;
  const std::array<int16_t, 2> colours = {current, game.DoubleMode ? Partner(game, current) : current};
  const bool stack = game.SelOwn + game.SelPartner > 1;
  uint8_t seen = 0;
  for (int16_t i = 0; i < game.ThrowsInHand.Count; ++i) {
    const uint8_t value = game.ThrowsInHand.Values[static_cast<size_t>(i)];
    // Equal throws reach the same squares, so a hand of 6, 6, 3 is worked out for 6 and 3 only.
    if (value < 1 || value > 6 || (seen >> (value - 1) & 1) != 0) continue;
    seen = static_cast<uint8_t>(seen | 1u << (value - 1));
    // Outside double mode both colours are the same and the second pass is skipped.
    for (size_t k = 0; k < colours.size() && (k == 0 || colours[k] != colours[0]); ++k) {
      std::array<MoveRecord, Moves::MaxPegMoves> list;
      const int16_t n = Moves::GetPegMoves(game, framed, colours[k], value, list.data());
      for (int16_t m = 0; m < n; ++m) {
        const MoveRecord& move = list[static_cast<size_t>(m)];
        if (move.NumPegs == 1 || stack) Add(reach, move.To, value);
      }
    }
  }
  std::sort(reach.begin(), reach.end(), [](const Reach& a, const Reach& b) { return a.Position < b.Position; });
  return reach;
}

// Here framed is the frame before the click, while game.HighlightPos is the one after it;
// comparing them tells whether the click set, kept or released the frame.
std::string ClickRemark(const GameState& game, int16_t framed, int16_t clicked, const Interface::StepReport& report) {
  if (report.MovedAny() || clicked == NoPosition || !PersonToMove(game)) return {};
  if (framed == NoPosition) {
    const bool justFramed = game.HighlightPos == clicked;
    if (justFramed && ReachableSquares(game).empty())
      return Tr("MoveMarks", "Those counters cannot move with the throws in hand.");
    return {};
  }
  // A click on the frame lets go of it; a cancelled colour split lets go too.
  if (clicked == framed || game.HighlightPos != framed) return {};
  const uint8_t value = Dice::SelectedValue(game.ThrowsInHand);
  const std::vector<Reach> reach = ReachableSquares(game);
  const auto there = std::find_if(reach.begin(), reach.end(), [&](const Reach& r) { return r.Position == clicked; });
  // The selected throw does reach the square, so no remark about reach would be true.
  if (there != reach.end() && there->By(value)) return {};
  if (there != reach.end()) {
    // Names the lowest value that fits, such as 3 for a square reached by 3 and 5. The search ends
    // because an entry exists only once a value has been added to it.
    uint8_t other = 1;
    while (!there->By(other)) ++other;
    return Fill(Tr("MoveMarks", "A %1 cannot reach that square; a %2 can."), {Value(value), Value(other)});
  }
  if (CountPlayerAt(game, clicked, game.CurrentColor) > 0) {
    return Fill(Tr("MoveMarks", "A %1 cannot reach that square. Click the frame to choose other counters."),
                {Value(value)});
  }
  return Fill(Tr("MoveMarks", "A %1 cannot reach that square."), {Value(value)});
}

std::optional<MarkedMove> SuggestedMove(const GameState& game, const Interface::Suggestion& given) {
  // A move already given wins, even with counters framed; one is worked out only with no frame and
  // a person to move.
  if (given.Move) return MarkedMove{given.Move->From, given.Move->To, given.Value};
  if (game.HighlightPos != NoPosition || !PersonToMove(game)) return std::nullopt;
  // GiveSuggestion is run on a copy, as game itself is const.
  GameState copy = game;
  const Interface::Suggestion worked = Interface::GiveSuggestion(copy, false);
  if (!worked.Move) return std::nullopt;
  return MarkedMove{worked.Move->From, worked.Move->To, worked.Value};
}

}  // namespace Pegs
