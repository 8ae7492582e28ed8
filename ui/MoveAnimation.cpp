#include "ui/MoveAnimation.h"

#include "board/Board.h"

#include <algorithm>

namespace Pegs {

namespace {

bool OnTrack(int16_t position) { return position >= 0 && position < TrackLength; }

bool InOwnColumn(int16_t position, int16_t colour) {
  return position >= HomeCell(colour, 0) && position <= HomeCell(colour, 4);
}

// Up the column from `cell` (a cell of it, or the first) to `to`, the centre
// past the last cell.
void ClimbColumn(std::vector<int16_t>& path, int16_t colour, int16_t cell, int16_t to) {
  for (int16_t p = cell; p <= HomeCell(colour, 4); ++p) {
    path.push_back(p);
    if (p == to) return;
  }
  path.push_back(HomePosition);
}

}  // namespace

std::vector<int16_t> CounterPath(int16_t colour, int16_t from, int16_t to) {
  std::vector<int16_t> path;
  const bool homeward = InOwnColumn(to, colour) || to == HomePosition;
  if (OnTrack(from) && OnTrack(to)) {
    for (int16_t p = from; p != to;) {
      p = static_cast<int16_t>((p + 1) % TrackLength);
      path.push_back(p);
    }
  } else if (OnTrack(from) && homeward) {
    for (int16_t p = from; p != TurnOffSquare(colour);) {
      p = static_cast<int16_t>((p + 1) % TrackLength);
      path.push_back(p);
    }
    ClimbColumn(path, colour, HomeCell(colour, 0), to);
  } else if (InOwnColumn(from, colour) && homeward && to > from) {
    ClimbColumn(path, colour, static_cast<int16_t>(from + 1), to);
  }
  // Past a throw's reach it is no move of the rules (a loaded position): straight there.
  if (path.empty() || path.size() > 12) path.assign(1, to);
  return path;
}

std::vector<Leg> PlanShowing(const Interface::StepReport& report) {
  std::vector<Leg> legs;
  size_t longest = 0;
  for (const Interface::CounterMove& move : report.Moved) {
    if (move.Counter < 0) continue;
    Leg leg{move.Counter, move.From, CounterPath(static_cast<int16_t>(move.Counter / 4), move.From, move.To)};
    longest = std::max(longest, leg.Path.size());
    legs.push_back(std::move(leg));
  }
  const bool captured = report.Captured[0].Counter >= 0;
  const uint32_t travel = LongestShowing - (captured ? HomewardTime : 0);
  const uint32_t stepTime = longest == 0 ? 0 : std::min(SquareTime, travel / static_cast<uint32_t>(longest));
  uint32_t arrival = 0;
  for (Leg& leg : legs) {
    leg.StepTime = stepTime;
    arrival = std::max(arrival, leg.End());
  }
  for (const Interface::CounterMove& victim : report.Captured) {
    if (victim.Counter < 0) continue;
    // Straight back, once the mover has landed on it.
    legs.push_back({victim.Counter, victim.From, {victim.To}, arrival, HomewardTime, victim.To == NoPosition});
  }
  return legs;
}

}  // namespace Pegs
