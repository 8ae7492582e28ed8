#include "expert/Features.h"

#include "board/Teams.h"
#include "expert/Network.h"

#include <cmath>

namespace Expert {

using namespace Pegs;

const std::array<const char*, FeatureCount> FeatureNames = {
    "race",     "race_squared", "yard",       "column", "home",    "threatened",
    "at_stake", "far_threat",   "attacks",    "needs_kill", "to_move", "on_star",
    "expected_loss", "expected_gain", "no_kill_yet", "loss_to_move", "gain_to_move",
    "on_track", "last_stretch", "race_to_move",
};

namespace {

constexpr double Lap = 57;        // steps from the start square to the centre
constexpr int16_t LastTrackStep = 50;  // a counter's progress on its turn-off square
constexpr int16_t LastStretch = 38;    // from here on a counter is a dozen squares from safety

bool Racing(const GameState& game, int16_t colour) {
  return game.PlayerTypes[static_cast<size_t>(colour)] != NotPlaying;
}

// The colour of the side that moves now, as a side is named.
int16_t SideToMove(const GameState& game) {
  const int16_t c = game.CurrentColor;
  return game.DoubleMode != 0 ? std::min(c, Partner(game, c)) : c;
}

// The chance that one throw, or a six and another, carries a counter `d`
// squares on (a rough die: the bonus throws and the bias left out).
double HitChance(int16_t d) {
  if (d >= 1 && d <= 6) return 1.0 / 6;
  if (d >= 7 && d <= 12) return 1.0 / 36;
  return 0;
}

// Steps from an attacker on track square `from` forward to track square `to`
// along its own path, or 0 when it turns off before reaching it.
int16_t Reach(int16_t from, int16_t attacker, int16_t to) {
  const auto d = static_cast<int16_t>((to - from + TrackLength) % TrackLength);
  return Progress(from, attacker) + d <= LastTrackStep ? d : int16_t{0};
}

}  // namespace

int RacingSides(const GameState& game, std::array<int16_t, 4>& sides) {
  int n = 0;
  for (int16_t c = 0; c < 4; ++c) {
    if (!Racing(game, c) || (game.DoubleMode != 0 && Partner(game, c) < c)) continue;
    sides[static_cast<size_t>(n++)] = c;
  }
  return n;
}

Features SideFeatures(const GameState& game, int16_t side) {
  Features f{};
  const bool pair = game.DoubleMode != 0 && Partner(game, side) != side;
  const std::array<int16_t, 2> colours = {side, pair ? Partner(game, side) : side};
  const int count = pair ? 2 : 1;
  const CounterTable& counters = game.Counters;
  const uint64_t stars = StarSquares(game.Rules.IgnoreStars);
  int kills = 0;
  int notHome = 0;
  for (int k = 0; k < count; ++k) {
    const int16_t colour = colours[static_cast<size_t>(k)];
    kills += game.KillCount[static_cast<size_t>(colour)];
    for (int16_t i = 0; i < 4; ++i) {
      const int16_t p = counters.Position(colour, i);
      if (p == NoPosition) continue;  // left out or eliminated: done
      if (p == HomePosition) {
        f[4] += 1;
        continue;
      }
      ++notHome;
      const bool yard = p >= FirstYard;
      const double remaining = yard ? Lap : Lap - Progress(p, colour);
      f[0] += remaining / Lap;
      f[1] += (remaining / Lap) * (remaining / Lap);
      if (yard) {
        f[2] += 1;
        continue;
      }
      if (p >= FirstHomeCell) {
        f[3] += 1;
        continue;
      }
      f[17] += 1;
      if (Progress(p, colour) >= LastStretch) f[18] += 1;
      const bool safe = (stars >> p & 1) != 0;
      if (safe) f[11] += 1;
      // Who could hit this counter, and whom it could hit.
      bool near = false;
      bool far = false;
      double escapes = 1;  // the chance that no attacker hits it
      for (int e = 0; e < CounterTable::Size; ++e) {
        const auto enemy = static_cast<int16_t>(e / 4);
        const int16_t q = counters.Position(e);
        if (q >= TrackLength || SameSide(game, enemy, colour) || !Racing(game, enemy)) continue;
        const int16_t behind = Reach(q, enemy, p);
        if (!safe && behind >= 1 && behind <= 6) near = true;
        if (!safe && behind >= 7 && behind <= 12) far = true;
        if (!safe) escapes *= 1 - HitChance(behind);
        const int16_t ahead = Reach(p, colour, q);
        if ((stars >> q & 1) == 0 && ahead >= 1 && ahead <= 6) f[8] += 1;
        if ((stars >> q & 1) == 0) f[13] += HitChance(ahead) * Progress(q, enemy) / Lap;
      }
      f[12] += (1 - escapes) * Progress(p, colour) / Lap;
      if (near) {
        f[5] += 1;
        f[6] += Progress(p, colour) / Lap;
      } else if (far) {
        f[7] += 1;
      }
    }
  }
  if (game.Rules.KillForHome != 0 && kills == 0) {
    f[9] = notHome;
    f[14] = 1;
  }
  f[10] = SideToMove(game) == side ? 1 : 0;
  // The side to move strikes and escapes first: its threats weigh otherwise.
  f[15] = f[10] * f[12];
  f[16] = f[10] * f[13];
  f[19] = f[10] * f[0];
  return f;
}

double FirstPlaceChance(const GameState& game, int16_t side) {
  std::array<int16_t, 4> sides{};
  return FirstPlaceChance(game, side, TrainedNetwork(RacingSides(game, sides)));
}

}  // namespace Expert
