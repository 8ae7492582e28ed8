#include "rules/OpponentTerms.h"

#include "board/Teams.h"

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
    twoColours |= terms.Squares & counters.SquaresOf(c);
    terms.Squares |= counters.SquaresOf(c);
    terms.Doubles |= counters.DoublesOf(c);
  }
  terms.Lone = terms.Squares & ~twoColours & ~terms.Doubles;
  if (game.DoubleMode == 1) terms.Doubles |= twoColours;
  for (int16_t c = 0; c < 4; ++c) {
    if (Pegs::SameSide(game, c, colour)) continue;
    const uint64_t lone = terms.Lone & counters.SquaresOf(c);
    if (Pegs::PlayerOnTrack(game, c) == 1) terms.LoneOnlyOnTrack |= lone;
    for (int16_t before = 0; before < c; ++before) terms.After[static_cast<size_t>(before)] |= lone;
  }
  return terms;
}

}  // namespace Moves
