#include "rules/Moves.h"

#include "board/Teams.h"

#include <algorithm>
#include <array>

namespace Moves {

namespace {

int16_t Wrap(int square) {
  if (square >= 0 && square < Pegs::TrackLength) return static_cast<int16_t>(square);
  return static_cast<int16_t>((square % Pegs::TrackLength + Pegs::TrackLength) % Pegs::TrackLength);
}

// The cell beyond the last home cell of a colour: reaching it means the centre.
int16_t PastLastHomeCell(int16_t colour) { return static_cast<int16_t>(5 * colour + 57); }

bool InHomeColumnOf(int16_t position, int16_t colour) {
  return position >= Pegs::FirstHomeCell && position < Pegs::FirstYard &&
         (position - Pegs::FirstHomeCell) / 5 == colour;
}

// In double mode a move is open to a colour when it stays on the track, ends
// in that colour's own home column, or reaches the centre through the column
// of the colour the moves are listed for.
bool OpenTo(int16_t to, int16_t pairColour, int16_t listedFor) {
  return to < Pegs::TrackLength || InHomeColumnOf(to, pairColour) ||
         (to == Pegs::HomePosition && pairColour == listedFor);
}

void Append(MoveList& list, int16_t from, int16_t to, int16_t numPegs, uint8_t which) {
  if (list.Count >= list.Capacity) return;
  list.Entries[list.Count++] = {from, to, numPegs, which, 0};
}

// Whether a colour of the other side still plays, so a capture is still possible.
bool OpponentInPlay(const GameState& game, int16_t colour) {
  for (int16_t other = 0; other < 4; ++other) {
    if (!Pegs::SameSide(game, other, colour) && game.PlayerTypes[static_cast<size_t>(other)] != Pegs::NotPlaying) {
      return true;
    }
  }
  return false;
}

// The last counter on the track may not go home before its side has captured,
// as long as there is anybody left to capture (else the game could never end).
bool KillNeededForHome(const GameState& game, int16_t colour) {
  return game.Rules.KillForHome != 0 && Pegs::PlayerOnTrack(game, colour) == 1 &&
         game.KillCount[static_cast<size_t>(colour)] == 0 && OpponentInPlay(game, colour);
}

void AddHomeColumnMove(const GameState& game, MoveList& list, int16_t from, int16_t colour, int16_t steps,
                       int16_t numPegs) {
  int16_t target = static_cast<int16_t>(from + steps);
  if (target > PastLastHomeCell(colour)) return;  // the centre needs the exact count
  if (target == PastLastHomeCell(colour)) target = Pegs::HomePosition;
  const CounterTable& counters = game.Counters;
  if (game.DoubleMode == 1 && numPegs == 2 && counters.CountAt(from, colour) < 2 &&
      counters.CountAt(from, Pegs::Partner(game, colour)) < 2) {
    return;
  }
  AddMove(game, list, from, target, colour, numPegs);
}

// Track squares first..last, going round past 51 when last < first.
uint64_t SquaresBetween(int16_t first, int16_t last) {
  const uint64_t fromFirst = ~uint64_t{0} << first;
  const uint64_t toLast = (last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1);
  constexpr uint64_t track = (uint64_t{1} << Pegs::TrackLength) - 1;
  return (first <= last ? fromFirst & toLast : (fromFirst | toLast)) & track;
}

}  // namespace

uint64_t BoardMoves::Blocked(int16_t colour) const {
  // A double of an opposing side (in a team game a pair's two colours
  // together) stands on an ordinary square.
  const bool pairs = Pegs::TeamsActive(game_);
  const CounterTable& counters = game_.Counters;
  uint64_t one = 0;
  uint64_t two = 0;
  for (int16_t other = 0; other < 4; ++other) {
    if (Pegs::SameSide(game_, other, colour)) continue;
    two |= counters.DoublesOf(other) | (pairs ? one & counters.SquaresOf(other) : 0);
    one |= counters.SquaresOf(other);
  }
  return two & ~Pegs::StarSquares(game_.Rules.IgnoreStars);
}

bool BoardMoves::IsBlocked(int16_t first, int16_t last, int16_t colour) {
  if (game_.Rules.JumpDouble != 0) return false;
  first = Wrap(first);
  last = Wrap(last);
  if (Wrap(last - first) == Pegs::TrackLength - 1) return false;  // a move of one square passes nothing
  return (SquaresBetween(first, last) & Blocked(colour)) != 0;
}

void BoardMoves::AddTrackMoves(MoveList& list, int16_t from, int16_t colour, int16_t steps, int16_t numPegs) {
  const bool single = numPegs == 1;
  const int16_t target = Wrap(from + steps);
  if (!(single && IsBlocked(static_cast<int16_t>(from + 1), static_cast<int16_t>(target - 1), colour))) {
    AddMove(game_, list, from, target, colour, numPegs);
  }

  const int16_t turnOff = Pegs::TurnOffSquare(colour);
  if (!(from <= turnOff && turnOff < target)) return;
  if (single && IsBlocked(static_cast<int16_t>(from + 1), turnOff, colour)) return;
  if (KillNeededForHome(game_, colour)) return;
  int16_t home = Pegs::HomeCell(colour, static_cast<int16_t>(target - turnOff - 1));
  if (home == PastLastHomeCell(colour)) home = Pegs::HomePosition;  // six steps past the turn-off square
  AddMove(game_, list, from, home, colour, numPegs);
}

int16_t BoardMoves::GetPegMoves(int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list,
                                int16_t capacity) {
  MoveList moves{list, capacity};
  if (throwValue < 1 || throwValue > 6) return 0;  // no die shows it

  const int16_t passes = throwValue % 2 == 1 ? 1 : 2;
  for (int16_t numPegs = 1; numPegs <= passes; ++numPegs) {
    const int16_t standing =
        game_.DoubleMode == 1 ? Pegs::CountSideAt(game_, from, colour) : game_.Counters.CountAt(from, colour);
    if (standing < numPegs) break;
    const int16_t steps = static_cast<int16_t>(throwValue / numPegs);  // a double moves half the throw
    if (from >= 0 && from < Pegs::TrackLength) {
      AddTrackMoves(moves, from, colour, steps, numPegs);
    } else if (from >= Pegs::FirstHomeCell && from < Pegs::FirstYard) {
      AddHomeColumnMove(game_, moves, from, colour, steps, numPegs);
    }
  }

  // The yard's own colour leaves it, whoever asked.
  if (from >= Pegs::FirstYard && from < Pegs::HomePosition && throwValue == 6) {
    const auto yardColour = static_cast<int16_t>(from - Pegs::FirstYard);
    AddMove(game_, moves, from, Pegs::StartSquare(yardColour), yardColour, 1);
  }
  return moves.Count;
}

int16_t GetPegMoves(const GameState& game, int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list,
                    int16_t capacity) {
  return BoardMoves(game).GetPegMoves(from, colour, throwValue, list, capacity);
}

void AddMove(const GameState& game, MoveList& list, int16_t from, int16_t to, int16_t colour, int16_t numPegs) {
  if (game.DoubleMode != 1) {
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

bool IsBlocked(const GameState& game, int16_t first, int16_t last, int16_t colour) {
  return BoardMoves(game).IsBlocked(first, last, colour);
}

bool IsMovePossible(const GameState& game, int16_t from, int16_t to, uint8_t throwValue, int16_t numPegs,
                    int16_t colour) {
  std::array<MoveRecord, MaxPegMoves> list;
  const int16_t count = GetPegMoves(game, from, colour, throwValue, list.data(), MaxPegMoves);
  return std::any_of(list.begin(), list.begin() + count,
                     [&](const MoveRecord& m) { return m.To == to && m.NumPegs == numPegs; });
}

}  // namespace Moves
