// The look-ahead's memo key, apart from the search that uses it: what a
// follow-up's best score depends on while one move list is scored, packed
// into 64 bits so that a memo slot (key, score, generation) is 16 bytes.
//
// Opponents stand still while one list is scored, so only the side's
// counters have a place in the key, as a set per colour (which counter of a
// colour stands where changes no count). The depth of a line follows from the
// values still open, but for one fact of its first move: whether it spent a
// value the hand holds more than once (then that value stays open).
#pragma once

#include "board/Board.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Moves {

struct LookAheadKey {
  static constexpr int PositionBits = 7;  // 0..76 on the board, 127 off it
  static constexpr int PositionsPerColour = 4;
  static constexpr int ColourBits = PositionBits * PositionsPerColour;
  static constexpr int OpenShift = 2 * ColourBits;  // the values still open, 1..6 as bits 0..5
  static constexpr int OpenBits = 6;
  static constexpr int DoublesBit = OpenShift + OpenBits;  // doubles follow, not singles
  static constexpr int SpentTwiceBit = DoublesBit + 1;     // the line began with a value held twice
  static constexpr uint64_t OffBoard = (uint64_t{1} << PositionBits) - 1;

  static_assert(Pegs::HomePosition < OffBoard, "every position on the board has a code of its own");
  static_assert(SpentTwiceBit == 63, "the fields fill the 64 bits exactly");

  uint64_t Packed = 0;
  bool operator==(const LookAheadKey&) const = default;

  // A colour's four positions in ascending order (NoPosition last).
  static uint64_t ColourField(const std::array<int16_t, PositionsPerColour>& sorted) {
    uint64_t field = 0;
    for (size_t k = 0; k < sorted.size(); ++k) {
      const auto code = sorted[k] > Pegs::HomePosition ? OffBoard : static_cast<uint64_t>(sorted[k]);
      field |= code << (PositionBits * static_cast<int>(k));
    }
    return field;
  }

  // `open`: bit v for each value v still open.
  static LookAheadKey Of(uint64_t colour, uint64_t partner, uint8_t open, bool doubles, bool spentTwice) {
    return {colour | partner << ColourBits | uint64_t{static_cast<uint8_t>(open >> 1)} << OpenShift |
            uint64_t{doubles} << DoublesBit | uint64_t{spentTwice} << SpentTwiceBit};
  }
};

struct LookAheadHash {
  size_t operator()(const LookAheadKey& key) const {
    uint64_t h = key.Packed * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

}  // namespace Moves
