/*
 * Condenses the opponents' counters into bit masks, then derives rating figures for the squares
 * they occupy. The masks come first: their Squares and OpposingBytes steer the second step, so
 * both must describe the same board. Entries of other squares are neither written nor compared.
 */
#include "rules/OpponentTerms.h"

#include "board/Teams.h"

#include <bit>

namespace Moves {

OpponentTerms WorkOutOpponentTerms(const GameState& game, int16_t colour) {
  const CounterTable& counters = game.Counters;
  OpponentTerms terms;
  terms.For = colour;
  uint64_t twoColours = 0;  // two opposing colours or more
  for (int16_t c = 0; c < 4; ++c) {
    if (Pegs::SameSide(game, c, colour)) continue;
    terms.OpposingBytes |= uint32_t{0xFF} << (8 * c);
    if (counters.CountAt(Pegs::YardPosition(c), c) > 0) terms.ThreatStarts |= static_cast<uint8_t>(1u << c);
    // Must come before this colour joins Squares, which so far holds only earlier opponents; the
    // other way round every occupied square would count as shared.
    twoColours |= terms.Squares & counters.SquaresOf(c);
    terms.Squares |= counters.SquaresOf(c);
    terms.Doubles |= counters.DoublesOf(c);
  }
  terms.Lone = terms.Squares & ~twoColours & ~terms.Doubles;
  if (game.DoubleMode == 1) terms.Doubles |= twoColours;
  // A second pass, since Lone is known only once all opponents are in.
  for (int16_t c = 0; c < 4; ++c) {
    if (Pegs::SameSide(game, c, colour)) continue;
    const uint64_t lone = terms.Lone & counters.SquaresOf(c);
    if (Pegs::PlayerOnTrack(game, c) == 1) terms.LoneOnlyOnTrack |= lone;
    // A lone counter of colour 2 sets its bit for colours 0 and 1.
    for (int16_t before = 0; before < c; ++before) terms.After[static_cast<size_t>(before)] |= lone;
  }
  return terms;
}

void WorkOutOpposingSquares(const GameState& game, const OpponentTerms& terms, OpposingSquares& squares) {
  const auto byAim = [&game](int32_t value) { return game.Rules.GameType == 1 ? value : value / 2; };
  for (uint64_t rest = terms.Squares; rest != 0; rest &= rest - 1) {
    const auto q = static_cast<int16_t>(std::countr_zero(rest));
    const uint32_t counts = game.Counters.PackedCountsAt(q) & terms.OpposingBytes;
    const auto count = static_cast<int32_t>((counts * 0x01010101U) >> 24);  // no count exceeds 4: no byte carries
    const auto b = static_cast<int16_t>(std::countr_zero(counts) / 8);
    OpposingSquare& at = squares[static_cast<size_t>(q)];
    at = {};
    // Two counters of colour 2 give 0x00020000: count 2, b 2, and 2 << 16 matches. One each of
    // colours 1 and 2 give 0x00010100: count 2, b 1, and 2 << 8 does not.
    at.Single = counts == static_cast<uint32_t>(count) << (8 * b);
    if (!at.Single) continue;
    const int16_t progress = Pegs::Progress(q, b);
    // On its own turn-off square it is about to leave the track, seen from behind.
    const int16_t leaving = progress == 50 ? int16_t{32} : progress;
    at.Leaving = leaving;
    at.Progress = progress;
    at.Colour = b;
    // With GameType 1, one counter at progress 50 gives 15 * 32 + 375 + 225 = 1080 here and 1350
    // from its own square.
    at.Numerator = 15 * byAim(leaving) + 375 * count + 225;
    at.Numerator0 = 15 * byAim(progress) + 375 * count + 225;
    const int32_t home = Pegs::SideHomeStretch(game, b);
    at.HomeRow = static_cast<uint8_t>(game.DoubleMode == 1 ? home : 2 * home);
  }
}

bool SameOpposingSquares(const OpponentTerms& terms, const OpposingSquares& a, const OpposingSquares& b) {
  for (uint64_t rest = terms.Squares; rest != 0; rest &= rest - 1) {
    const auto q = static_cast<size_t>(std::countr_zero(rest));
    if (!(a[q] == b[q])) return false;
  }
  return true;
}

}  // namespace Moves
