// The state of a game: every fact that play, the computer player, the files
// and the window read, in one plain value. Copies are independent games, so
// a search works on a copy, tools play many games at once on threads, and a
// window shows a game by drawing this value.
//
// The fields carry the names the rules use. Functions that play a game take
// the state as their first argument: the counters' queries here and in
// board/Teams.h, the die and the hand in dice/, the rules and the computer
// player in rules/, the turn controller in play/, the file layouts in files/.
#pragma once

#include "board/Board.h"
#include "board/RuleLimits.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Pegs {
enum PlayerType : uint8_t { NotPlaying = 0, Human = 1, Computer = 2 };
}  // namespace Pegs

// The settings the rules read, as they are in force for the game; the window
// keeps them in step with the player's settings.
struct GameRules {
  int8_t GameType = RuleLimits::GameType.Default;  // 1 normal, 2 elimination
  int8_t ExtraThrows =
      RuleLimits::ExtraThrows.Default;  // bit set: 1 six, 2 capture, 4 reaching home, 8 no move possible
  uint8_t Discard3Sixes = 1;
  uint8_t JumpDouble = 0;
  int8_t IgnoreStars = RuleLimits::IgnoreStars.Default;  // 1 white stars, 2 base stars, 3 both are ordinary squares
  uint8_t KillForHome = 1;
  int16_t ProbOfSix = RuleLimits::ProbOfSix.Default;  // chance of a six in 1/120ths; 20 is a fair die
  int16_t TotalPegs = RuleLimits::TotalPegs.Default;
  int16_t PegsOnStart = RuleLimits::PegsOnStart.Default;

  bool operator==(const GameRules&) const = default;
};

// One candidate move.
struct MoveRecord {
  int16_t From = 0;
  int16_t To = 0;
  int16_t NumPegs = 0;    // 1 a single counter, 2 a double moving together
  uint8_t Which = 0;      // double mode: 0 first colour, 1 partner colour, 2 one of each
  int32_t Advantage = 0;  // the computer player's score, 0 until scored

  bool operator==(const MoveRecord&) const = default;
};

// The sixteen counters, colour-major (counter 4 * colour + index), with the
// counts the rules ask for kept in step by Put, the one function that moves a
// counter.
class CounterTable {
 public:
  static constexpr int Size = 16;

  CounterTable() { position_.fill(Pegs::NoPosition); }

  int16_t Position(int counter) const { return position_[static_cast<std::size_t>(counter)]; }
  int16_t Position(int16_t colour, int16_t index) const { return Position(4 * colour + index); }

  // Puts a counter on a position; a request into another colour's yard is
  // ignored.
  void Put(int counter, int16_t to) {
    const int16_t colour = static_cast<int16_t>(counter / 4);
    if (to >= Pegs::FirstYard && to < Pegs::HomePosition && to != Pegs::YardPosition(colour)) return;
    const int16_t from = position_[static_cast<std::size_t>(counter)];
    if (from == to) return;
    Count(from, colour, -1);
    Count(to, colour, +1);
    position_[static_cast<std::size_t>(counter)] = to;
  }

  int16_t CountAt(int16_t position, int16_t colour) const { return Here(position)[static_cast<std::size_t>(colour)]; }
  int16_t CountAllAt(int16_t position) const {
    const auto& here = Here(position);
    return static_cast<int16_t>(here[0] + here[1] + here[2] + here[3]);
  }
  int16_t CountInPlay(int16_t colour) const { return inPlay_[static_cast<std::size_t>(colour)]; }       // not off the board
  int16_t CountOnTrack(int16_t colour) const { return onTrack_[static_cast<std::size_t>(colour)]; }     // squares 0..51
  int16_t CountHomeStretch(int16_t colour) const { return homeStretch_[static_cast<std::size_t>(colour)]; }  // column or centre
  // Bit q: track square q holds a counter.
  uint64_t OccupiedSquares() const { return occupied_; }
  // Bit q: track square q holds at least one (two) of the colour's counters.
  uint64_t SquaresOf(int16_t colour) const { return ones_[static_cast<std::size_t>(colour)]; }
  uint64_t DoublesOf(int16_t colour) const { return twos_[static_cast<std::size_t>(colour)]; }
  // The four colours' counts on a position 0..76, a byte each, Red lowest.
  uint32_t PackedCountsAt(int16_t position) const {
    static_assert(std::endian::native == std::endian::little, "Red's count is the lowest byte");
    return std::bit_cast<uint32_t>(count_[static_cast<std::size_t>(position)]);
  }

  // The k-th counter (from 0) of a colour on a position in table order, or -1.
  int Find(int16_t position, int16_t colour, int16_t k) const {
    unsigned here = 0;  // bit i: the colour's counter i stands there, gathered without branches
    for (int i = 0; i < 4; ++i) {
      here |= static_cast<unsigned>(position_[static_cast<std::size_t>(4 * colour + i)] == position) << i;
    }
    for (; k > 0 && here != 0; --k) here &= here - 1;
    return here != 0 && k == 0 ? 4 * colour + std::countr_zero(here) : -1;
  }
  // The k-th counter of any colour on a position in table order, or -1.
  int FindAny(int16_t position, int16_t k) const {
    for (int i = 0; i < Size; ++i) {
      if (position_[static_cast<std::size_t>(i)] == position && k-- == 0) return i;
    }
    return -1;
  }
  // The colour of the first counter on a position in table order, -1 for none.
  int16_t FirstColourAt(int16_t position) const {
    const auto& here = Here(position);
    for (int16_t c = 0; c < 4; ++c) {
      if (here[static_cast<std::size_t>(c)] > 0) return c;
    }
    return -1;
  }

  bool operator==(const CounterTable&) const = default;

 private:
  static constexpr int Counted = Pegs::HomePosition + 1;  // off the board is not a square

  const std::array<int8_t, 4>& Here(int16_t position) const {
    static constexpr std::array<int8_t, 4> nobody{};
    return position >= 0 && position < Counted ? count_[static_cast<std::size_t>(position)] : nobody;
  }

  void Count(int16_t position, int16_t colour, int delta) {
    const auto c = static_cast<std::size_t>(colour);
    if (position == Pegs::NoPosition) {
      inPlay_[c] = static_cast<int16_t>(inPlay_[c] - delta);  // leaving NoPosition brings it into play
      return;
    }
    // The square's four counts change as one word: a byte stored and the
    // word read back at once stalls the processor's store forwarding. A
    // count is never below 0 nor above 4, so no byte borrows or carries.
    auto& here = count_[static_cast<std::size_t>(position)];
    const uint32_t counts = std::bit_cast<uint32_t>(here) + static_cast<uint32_t>(delta) * (uint32_t{1} << (8 * c));
    here = std::bit_cast<std::array<int8_t, 4>>(counts);
    if (position < Pegs::TrackLength) {
      onTrack_[c] = static_cast<int16_t>(onTrack_[c] + delta);
      const uint64_t bit = uint64_t{1} << position;
      const auto now = static_cast<int8_t>(counts >> (8 * c));
      // Shifted truth values, not selects: the compiler would branch on them, and moves follow no pattern.
      const auto set = [position](bool on) { return static_cast<uint64_t>(on) << position; };
      occupied_ = (occupied_ & ~bit) | set(counts != 0);
      ones_[c] = (ones_[c] & ~bit) | set(now >= 1);
      twos_[c] = (twos_[c] & ~bit) | set(now >= 2);
    } else if (position < Pegs::FirstYard || position == Pegs::HomePosition) {
      homeStretch_[c] = static_cast<int16_t>(homeStretch_[c] + delta);
    }
  }

  std::array<int16_t, Size> position_{};
  std::array<std::array<int8_t, 4>, Counted> count_{};
  std::array<int16_t, 4> inPlay_{};
  std::array<int16_t, 4> onTrack_{};
  std::array<int16_t, 4> homeStretch_{};
  uint64_t occupied_ = 0;
  std::array<uint64_t, 4> ones_{};  // per colour, the track squares with one or more
  std::array<uint64_t, 4> twos_{};  // and with two or more
};

// The throws in hand: the values thrown and not yet used, one of them
// selected (their operations are in dice/MovesList.h).
struct MovesList {
  static constexpr int16_t MaxThrows = 18;

  std::array<uint8_t, MaxThrows> Values{};
  int16_t Count = 0;
  int16_t Selected = -1;  // -1 exactly when Count is 0
  int16_t SixCount = 0;   // sixes added in a row

  bool operator==(const MovesList&) const = default;
};

// The die: the program's random generator, the face it shows and the throws
// due before the player may move.
struct DieState {
  uint64_t Random = 0;  // state = state * 0x15A00004E35 + 1 (mod 2^64) per draw
  uint8_t Face = 0;     // 0 before the first
  int16_t ThrowsPending = 0;

  bool operator==(const DieState&) const = default;
};

// What each colour did in the game so far, for the result shown at its end
// (not held by the files: a loaded game counts from its loading).
struct GameFigures {
  std::array<int16_t, 4> Moves{};     // counter moves made, a double counting once
  std::array<int16_t, 4> Captures{};  // opposing counters taken
  std::array<int16_t, 4> Sixes{};     // sixes thrown

  bool operator==(const GameFigures&) const = default;
};

struct GameState {
  GameRules Rules;
  CounterTable Counters;
  MovesList ThrowsInHand;
  DieState Die;

  // The turn.
  std::array<uint8_t, 4> PlayerTypes{};
  int16_t CurrentColor = 0;
  uint8_t DoubleMode = 0;
  int16_t TeamType = 0;           // 0 no teams, else the colour index of Red's partner
  std::array<uint8_t, 4> AutoThrow{};  // per colour: the die is thrown automatically for it
  bool NoMoveYet = false;         // the colour to move has not moved yet in this turn
  // A game has been set up and has neither ended nor been reset; every play
  // input does nothing while it is off.
  bool GameInProgress = false;

  // Captures per colour in the current game (the kill needed to go home).
  std::array<int16_t, 4> KillCount{};

  // The standings: places in play (the colours at the start, 2 in double
  // mode), places taken, and the colours from first place down (a double-mode
  // pair under its lower colour).
  int16_t PlayerCount = 0;
  int16_t WinnerCount = 0;
  std::array<int16_t, 4> Winners{};

  // The square framed for the next move (NoPosition: none); with the human's
  // counters of the side on it as framed, which the colour-split question may
  // change, and the computer's move shown by its first step.
  int16_t HighlightPos = Pegs::NoPosition;
  int32_t SelOwn = 0;
  int32_t SelPartner = 0;
  MoveRecord ChosenMove{};

  GameFigures Figures;

  bool operator==(const GameState&) const = default;
};
