/*
 * Counts the board in one pass over the peg table, then adds up the per-side totals from those
 * counts, so that the header's queries are plain array reads. The result is a snapshot: a counter
 * moved afterwards does not show in a Census already built.
 */
#include "rules/Census.h"

namespace Moves {

Census::Census() {
  std::array<int16_t, 4> onTrack{};
  std::array<int16_t, 4> homeStretch{};
  for (const Pegs::Peg* peg : Pegs::PegTable) {
    const int16_t p = peg->Position;
    const size_t c = Index(peg->Color);
    // Tested before the count below goes up, so only the first counter found on a square lists it.
    if (p >= 0 && p < Pegs::TrackLength && All(p) == 0) occupied_[occupiedCount_++] = p;
    if (p >= 0 && p < Positions) ++counts_[static_cast<size_t>(p)][c];
    if (p < Pegs::TrackLength) ++onTrack[c];
    if ((p >= Pegs::FirstHomeCell && p < Pegs::FirstYard) || p == Pegs::HomePosition) ++homeStretch[c];
  }
  teams_ = Pegs::TeamsActive();
  const bool pairs = Pegs::DoubleMode == 1;
  for (int16_t c = 0; c < 4; ++c) {
    const int16_t partner = Pegs::Partner(c);
    partner_[Index(c)] = partner;
    playerOnTrack_[Index(c)] = static_cast<int16_t>(onTrack[Index(c)] + (pairs ? onTrack[Index(partner)] : 0));
    sideHomeStretch_[Index(c)] =
        static_cast<int16_t>(homeStretch[Index(c)] + (teams_ ? homeStretch[Index(partner)] : 0));
  }
}

int16_t Census::FirstColourAt(int16_t p) const {
  for (int16_t c = 0; c < 4; ++c) {
    if (CountAt(p, c) > 0) return c;  // the table is colour-major
  }
  return -1;
}

}  // namespace Moves
