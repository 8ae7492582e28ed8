#include "rules/Moves.h"

#include "board/Pegs.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <algorithm>

namespace Moves {

std::array<int16_t, 4> KillCount = {};
bool EvaluateMoves = true;
int16_t ThrowInUse = 0;
int16_t EvalDepth = 0;

namespace {

using Pegs::CountAt;

int16_t Wrap(int square) {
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

void Append(MoveList& list, int16_t from, int16_t to, int16_t numPegs, uint8_t which, int16_t scoredFor) {
  if (list.Count >= list.Capacity) return;
  MoveRecord entry{from, to, numPegs, which, 0};
  entry.Advantage = GetAdvantage(entry, scoredFor, false);
  list.Entries[list.Count++] = entry;
}

// Whether a colour of the other side still plays, so a capture is still possible.
bool OpponentInPlay(int16_t colour) {
  for (int16_t other = 0; other < 4; ++other) {
    if (!Pegs::SameSide(other, colour) && Pegs::PlayerTypes[static_cast<size_t>(other)] != Pegs::NotPlaying) return true;
  }
  return false;
}

// The last counter on the track may not go home before its side has captured,
// as long as there is anybody left to capture (else the game could never end).
bool KillNeededForHome(int16_t colour) {
  return Settings.KillForHome != 0 && Pegs::PlayerOnTrack(colour) == 1 && KillCount[static_cast<size_t>(colour)] == 0 &&
         OpponentInPlay(colour);
}

void AddTrackMoves(MoveList& list, int16_t from, int16_t colour, int16_t steps, int16_t numPegs) {
  const bool single = numPegs == 1;
  const int16_t target = Wrap(from + steps);
  if (!(single && IsBlocked(static_cast<int16_t>(from + 1), static_cast<int16_t>(target - 1), colour))) {
    AddMove(list, from, target, colour, numPegs);
  }

  const int16_t turnOff = Pegs::TurnOffSquare(colour);
  if (!(from <= turnOff && turnOff < target)) return;
  if (single && IsBlocked(static_cast<int16_t>(from + 1), turnOff, colour)) return;
  if (KillNeededForHome(colour)) return;
  int16_t home = Pegs::HomeCell(colour, static_cast<int16_t>(target - turnOff - 1));
  if (home == PastLastHomeCell(colour)) home = Pegs::HomePosition;  // six steps past the turn-off square
  AddMove(list, from, home, colour, numPegs);
}

void AddHomeColumnMove(MoveList& list, int16_t from, int16_t colour, int16_t steps, int16_t numPegs) {
  int16_t target = static_cast<int16_t>(from + steps);
  if (target > PastLastHomeCell(colour)) return;  // the centre needs the exact count
  if (target == PastLastHomeCell(colour)) target = Pegs::HomePosition;
  if (Pegs::DoubleMode == 1 && numPegs == 2 && CountAt(from, colour) < 2 && CountAt(from, Pegs::Partner(colour)) < 2) {
    return;
  }
  AddMove(list, from, target, colour, numPegs);
}

}  // namespace

int16_t GetPegMoves(int16_t from, int16_t colour, uint8_t throwValue, MoveRecord* list, int16_t capacity) {
  if (EvalDepth == 0) ThrowInUse = throwValue;
  MoveList moves{list, capacity};
  if (throwValue < 1 || throwValue > 6) return 0;  // no die shows it

  const int16_t passes = throwValue % 2 == 1 ? 1 : 2;
  for (int16_t numPegs = 1; numPegs <= passes; ++numPegs) {
    const int16_t standing = Pegs::DoubleMode == 1 ? Pegs::CountSideAt(from, colour) : CountAt(from, colour);
    if (standing < numPegs) break;
    const int16_t steps = static_cast<int16_t>(throwValue / numPegs);  // a double moves half the throw
    if (from >= 0 && from < Pegs::TrackLength) {
      AddTrackMoves(moves, from, colour, steps, numPegs);
    } else if (from >= Pegs::FirstHomeCell && from < Pegs::FirstYard) {
      AddHomeColumnMove(moves, from, colour, steps, numPegs);
    }
  }

  // The yard's own colour leaves it, whoever asked.
  if (from >= Pegs::FirstYard && from < Pegs::HomePosition && throwValue == 6) {
    const auto yardColour = static_cast<int16_t>(from - Pegs::FirstYard);
    AddMove(moves, from, Pegs::StartSquare(yardColour), yardColour, 1);
  }
  return moves.Count;
}

void AddMove(MoveList& list, int16_t from, int16_t to, int16_t colour, int16_t numPegs) {
  if (Pegs::DoubleMode != 1) {
    Append(list, from, to, numPegs, 0, colour);
    return;
  }
  const int16_t first = std::min(colour, Pegs::Partner(colour));
  const int16_t second = Pegs::Partner(first);
  const int16_t firstHere = CountAt(from, first);
  const int16_t secondHere = CountAt(from, second);
  const bool firstMay = OpenTo(to, first, colour);
  const bool secondMay = OpenTo(to, second, colour);
  if (firstHere >= numPegs && firstMay) Append(list, from, to, numPegs, 0, first);
  if (secondHere >= numPegs && secondMay) Append(list, from, to, numPegs, 1, first);
  // One counter of each colour together, on the track only.
  if (numPegs == 2 && firstHere >= 1 && secondHere >= 1 && to < Pegs::TrackLength) Append(list, from, to, 2, 2, first);
}

bool IsBlocked(int16_t first, int16_t last, int16_t colour) {
  if (Settings.JumpDouble != 0) return false;
  first = Wrap(first);
  last = Wrap(last);
  if (Wrap(last - first) == Pegs::TrackLength - 1) return false;  // a move of one square passes nothing
  const int end = first > last ? last + Pegs::TrackLength : last;
  for (int q = first; q <= end; ++q) {
    const int16_t square = Wrap(q);
    if (Pegs::IsStar(square)) continue;
    for (int16_t other = 0; other < 4; ++other) {
      if (!Pegs::SameSide(other, colour) && Pegs::CountSideAt(square, other) >= 2) return true;
    }
  }
  return false;
}

bool IsMovePossible(int16_t from, int16_t to, uint8_t throwValue, int16_t numPegs, int16_t colour) {
  const bool evaluating = EvaluateMoves;
  EvaluateMoves = false;
  std::array<MoveRecord, MaxPegMoves> list;
  const int16_t count = GetPegMoves(from, colour, throwValue, list.data(), MaxPegMoves);
  EvaluateMoves = evaluating;
  if (count > MaxPegMoves) {  // the list is capped, so this cannot happen
    platform::ShowError("Out of bounds in IsMovePossible, unit Moves.");
    platform::Terminate();
    return false;
  }
  return std::any_of(list.begin(), list.begin() + count,
                     [&](const MoveRecord& m) { return m.To == to && m.NumPegs == numPegs; });
}

}  // namespace Moves
