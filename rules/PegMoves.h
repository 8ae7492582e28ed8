// The rules of one square's moves as inline code, for the listings that
// run them many times a turn: the computer's search (rules/Advantage) through
// BoardMoves, a player's whole list (play/AllMoves) through FixedBoardMoves.
#pragma once

#include "board/Teams.h"
#include "rules/Moves.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace Moves {

namespace PegRules {

constexpr int16_t Wrap(int square) {
  if (square >= 0 && square < Pegs::TrackLength) return static_cast<int16_t>(square);
  return static_cast<int16_t>((square % Pegs::TrackLength + Pegs::TrackLength) % Pegs::TrackLength);
}

// The cell beyond the last home cell of a colour: reaching it means the centre.
constexpr int16_t PastLastHomeCell(int16_t colour) { return static_cast<int16_t>(5 * colour + 57); }

inline bool InHomeColumnOf(int16_t position, int16_t colour) {
  return position >= Pegs::FirstHomeCell && position < Pegs::FirstYard &&
         (position - Pegs::FirstHomeCell) / 5 == colour;
}

// In double mode a move is open to a colour when it stays on the track, ends
// in that colour's own home column, or reaches the centre through the column
// of the colour the moves are listed for.
inline bool OpenTo(int16_t to, int16_t pairColour, int16_t listedFor) {
  return to < Pegs::TrackLength || InHomeColumnOf(to, pairColour) ||
         (to == Pegs::HomePosition && pairColour == listedFor);
}

inline void Append(MoveList& list, int16_t from, int16_t to, int16_t numPegs, uint8_t which) {
  if (list.Count >= list.Capacity) return;
  list.Entries[list.Count++] = {from, to, numPegs, which, 0};
}

// Whether a colour of the other side still plays, so a capture is still possible.
inline bool OpponentInPlay(const GameState& game, int16_t colour) {
  for (int16_t other = 0; other < 4; ++other) {
    if (!Pegs::SameSide(game, other, colour) && game.PlayerTypes[static_cast<size_t>(other)] != Pegs::NotPlaying) {
      return true;
    }
  }
  return false;
}

// The last counter on the track may not go home before its side has captured,
// as long as there is anybody left to capture (else the game could never end).
inline bool KillNeededForHome(const GameState& game, int16_t colour) {
  return game.Rules.KillForHome != 0 && Pegs::PlayerOnTrack(game, colour) == 1 &&
         game.KillCount[static_cast<size_t>(colour)] == 0 && OpponentInPlay(game, colour);
}

// One move of `numPegs` counters, or in double mode one per colour
// combination that can make it. `Pairs`: the game is in double mode, known
// when compiled so that a single colour's listing never asks.
template <bool Pairs>
void Add(const GameState& game, MoveList& list, int16_t from, int16_t to, int16_t colour, int16_t numPegs) {
  if constexpr (!Pairs) {
    Append(list, from, to, numPegs, 0);
    return;
  }
  const int16_t first = std::min(colour, Pegs::Partner(game, colour));
  const int16_t second = Pegs::Partner(game, first);
  const int16_t firstHere = game.Counters.CountAt(from, first);
  const int16_t secondHere = game.Counters.CountAt(from, second);
  if (firstHere >= numPegs && OpenTo(to, first, colour)) Append(list, from, to, numPegs, 0);
  if (secondHere >= numPegs && OpenTo(to, second, colour)) Append(list, from, to, numPegs, 1);
  // One counter of each colour together, on the track only.
  if (numPegs == 2 && firstHere >= 1 && secondHere >= 1 && to < Pegs::TrackLength) Append(list, from, to, 2, 2);
}

template <bool Pairs>
void AddHomeColumnMove(const GameState& game, MoveList& list, int16_t from, int16_t colour, int16_t steps,
                       int16_t numPegs) {
  int16_t target = static_cast<int16_t>(from + steps);
  if (target > PastLastHomeCell(colour)) return;  // the centre needs the exact count
  if (target == PastLastHomeCell(colour)) target = Pegs::HomePosition;
  const CounterTable& counters = game.Counters;
  if (Pairs && numPegs == 2 && counters.CountAt(from, colour) < 2 &&
      counters.CountAt(from, Pegs::Partner(game, colour)) < 2) {
    return;
  }
  Add<Pairs>(game, list, from, target, colour, numPegs);
}

// Track squares first..last, going round past 51 when last < first.
constexpr uint64_t SquaresBetween(int16_t first, int16_t last) {
  const uint64_t fromFirst = ~uint64_t{0} << first;
  const uint64_t toLast = (last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1);
  constexpr uint64_t track = (uint64_t{1} << Pegs::TrackLength) - 1;
  return (first <= last ? fromFirst & toLast : (fromFirst | toLast)) & track;
}

// Per square and number of steps 1..6: the squares a counter passes on the
// way, without the one it reaches.
inline constexpr auto PassedSquares = [] {
  std::array<std::array<uint64_t, 7>, Pegs::TrackLength> passed{};
  for (int16_t from = 0; from < Pegs::TrackLength; ++from) {
    for (int16_t steps = 2; steps <= 6; ++steps) {
      passed[static_cast<size_t>(from)][static_cast<size_t>(steps)] =
          SquaresBetween(Wrap(from + 1), Wrap(from + steps - 1));
    }
  }
  return passed;
}();

// The squares where an opposing double (in a team game a pair's two colours
// together) stops a single counter of the colour's side: not on a star, and
// nowhere when doubles may be jumped.
inline uint64_t BlockedFor(const GameState& game, int16_t colour) {
  if (game.Rules.JumpDouble != 0) return 0;
  const bool pairs = Pegs::TeamsActive(game);
  const int16_t partner = Pegs::Partner(game, colour);  // the colour itself without teams
  const CounterTable& counters = game.Counters;
  uint64_t one = 0;
  uint64_t two = 0;
  for (int16_t other = 0; other < 4; ++other) {
    // The side's own squares drop out by a mask, not a branch: whose turn it is has no pattern.
    const uint64_t theirs = static_cast<uint64_t>((other == colour) | (other == partner)) - 1;
    two |= (counters.DoublesOf(other) | (pairs ? one & counters.SquaresOf(other) : 0)) & theirs;
    one |= counters.SquaresOf(other) & theirs;
  }
  return two & ~Pegs::StarSquares(game.Rules.IgnoreStars);
}

// The moves along the track from `from` (0..51), or into the home column
// past the colour's turn-off square. `blocked` as BlockedFor; the kill rule
// is asked only of a move that could turn off.
template <bool Pairs, class KillNeeded>
void AddTrackMoves(const GameState& game, MoveList& list, int16_t from, int16_t colour, int16_t steps,
                   int16_t numPegs, uint64_t blocked, KillNeeded killNeeded) {
  if (numPegs != 1) blocked = 0;  // a double passes doubles
  const auto& passed = PassedSquares[static_cast<size_t>(from)];
  const int16_t ahead = static_cast<int16_t>(from + steps);
  const int16_t target = ahead >= Pegs::TrackLength ? static_cast<int16_t>(ahead - Pegs::TrackLength) : ahead;
  if ((passed[static_cast<size_t>(steps)] & blocked) == 0) Add<Pairs>(game, list, from, target, colour, numPegs);

  const int16_t turnOff = Pegs::TurnOffSquare(colour);
  if (((from <= turnOff) & (turnOff < target)) == 0) return;  // one branch, mostly not taken
  if ((passed[static_cast<size_t>(turnOff - from + 1)] & blocked) != 0) return;
  if (killNeeded()) return;
  int16_t home = Pegs::HomeCell(colour, static_cast<int16_t>(target - turnOff - 1));
  if (home == PastLastHomeCell(colour)) home = Pegs::HomePosition;  // six steps past the turn-off square
  Add<Pairs>(game, list, from, home, colour, numPegs);
}

// The moves of the counters of `colour` (in double mode of its side) on
// `from` with one throw, in the order: single, then double; along the track,
// then home; a yard's own colour leaving it last.
template <bool Pairs, class Blocked, class KillNeeded>
int16_t ListPegMoves(const GameState& game, int16_t from, int16_t colour, uint8_t throwValue, MoveList& moves,
                     Blocked blockedFor, KillNeeded killNeeded) {
  if (throwValue < 1 || throwValue > 6) return 0;  // no die shows it
  const bool track = from >= 0 && from < Pegs::TrackLength;
  const bool column = from >= Pegs::FirstHomeCell && from < Pegs::FirstYard;
  if (track || column) {
    const int16_t standing = Pairs ? Pegs::CountSideAt(game, from, colour) : game.Counters.CountAt(from, colour);
    const int16_t passes = std::min<int16_t>(throwValue % 2 == 1 ? 1 : 2, standing);
    const uint64_t blocked = track && standing > 0 ? blockedFor(colour) : 0;
    for (int16_t numPegs = 1; numPegs <= passes; ++numPegs) {
      const int16_t steps = static_cast<int16_t>(throwValue / numPegs);  // a double moves half the throw
      if (track) {
        AddTrackMoves<Pairs>(game, moves, from, colour, steps, numPegs, blocked, killNeeded);
      } else {
        AddHomeColumnMove<Pairs>(game, moves, from, colour, steps, numPegs);
      }
    }
  }

  // The yard's own colour leaves it, whoever asked.
  if (from >= Pegs::FirstYard && from < Pegs::HomePosition && throwValue == 6) {
    const auto yardColour = static_cast<int16_t>(from - Pegs::FirstYard);
    Add<Pairs>(game, moves, from, Pegs::StartSquare(yardColour), yardColour, 1);
  }
  return moves.Count;
}

}  // namespace PegRules

// Lists moves on a board that stays as it is while they are listed (one
// player's whole list): the blocked squares and the kill rule of each colour
// are worked out once, at their first use.
class FixedBoardMoves {
 public:
  explicit FixedBoardMoves(const GameState& game) : game_(game) {}

  // As GetPegMoves in rules/Moves.h.
  int16_t GetPegMoves(int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list,
                      int16_t capacity = MaxPegMoves) {
    MoveList moves{list, capacity};
    const auto blocked = [this](int16_t of) {
      const auto i = static_cast<size_t>(of);
      if ((known_ & (1u << i)) == 0) {
        blocked_[i] = PegRules::BlockedFor(game_, of);
        known_ = static_cast<uint8_t>(known_ | (1u << i));
      }
      return blocked_[i];
    };
    const auto killNeeded = [this, colour] {
      const auto c = static_cast<size_t>(colour);
      if ((known_ & (16u << c)) == 0) {
        killNeeded_[c] = PegRules::KillNeededForHome(game_, colour);
        known_ = static_cast<uint8_t>(known_ | (16u << c));
      }
      return killNeeded_[c];
    };
    return game_.DoubleMode == 1
               ? PegRules::ListPegMoves<true>(game_, from, colour, throwValue, moves, blocked, killNeeded)
               : PegRules::ListPegMoves<false>(game_, from, colour, throwValue, moves, blocked, killNeeded);
  }

 private:
  const GameState& game_;
  uint8_t known_ = 0;  // bit c: blocked_[c] worked out; bit 4 + c: killNeeded_[c]
  std::array<uint64_t, 4> blocked_{};
  std::array<bool, 4> killNeeded_{};
};

}  // namespace Moves
