// The counters on every position, counted once from PegTable: rating a move
// asks these counts thousands of times per look-ahead, and arrays answer
// faster than a scan of all sixteen counters per query. Same answers as the
// board queries of the same names.
#pragma once

#include "board/Pegs.h"

#include <array>
#include <cstdint>
#include <span>

namespace Moves {

class Census {
 public:
  // Counts the board as it stands now (teams and double mode included).
  Census();

  int16_t CountAt(int16_t p, int16_t c) const { return At(p)[Index(c)]; }
  int16_t CountAllAt(int16_t p) const { return All(p); }
  int16_t CountSideAt(int16_t p, int16_t c) const {
    return static_cast<int16_t>(CountAt(p, c) + (teams_ ? CountAt(p, partner_[Index(c)]) : 0));
  }
  int16_t PlayerOnTrack(int16_t c) const { return playerOnTrack_[Index(c)]; }
  int16_t SideHomeStretch(int16_t c) const { return sideHomeStretch_[Index(c)]; }
  bool SameSide(int16_t a, int16_t b) const { return a == b || (teams_ && partner_[Index(a)] == b); }
  int16_t Partner(int16_t c) const { return partner_[Index(c)]; }
  // The colour of the first counter on p in table order (FindPegAt(p, 0)), -1 for none.
  int16_t FirstColourAt(int16_t p) const;
  // The track squares with counters on them, each once.
  std::span<const int16_t> OccupiedSquares() const { return {occupied_.data(), occupiedCount_}; }

 private:
  static constexpr int16_t Positions = Pegs::HomePosition + 1;  // NoPosition is not counted
  static size_t Index(int16_t c) { return static_cast<size_t>(c); }
  const std::array<int8_t, 4>& At(int16_t p) const {
    return p >= 0 && p < Positions ? counts_[static_cast<size_t>(p)] : nobody_;
  }
  int16_t All(int16_t p) const {
    const auto& here = At(p);
    return static_cast<int16_t>(here[0] + here[1] + here[2] + here[3]);
  }

  std::array<std::array<int8_t, 4>, Positions> counts_{};
  std::array<int8_t, 4> nobody_{};
  bool teams_ = false;
  std::array<int16_t, 4> partner_{};
  std::array<int16_t, 4> playerOnTrack_{};
  std::array<int16_t, 4> sideHomeStretch_{};
  std::array<int16_t, 16> occupied_{};
  size_t occupiedCount_ = 0;
};

}  // namespace Moves
