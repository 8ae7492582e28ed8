// The Expert: beyond the best scored move, it plays a few rounds of dice to
// come for the best few candidates and keeps the one whose positions at the
// start of its turn some rounds on the learned evaluation likes clearly
// better.
//
// The rounds are played on copies of the game whose generator is reseeded
// from the game state, so the real dice are never thrown and a game stays
// reproducible from its seed. Every candidate sees the same dice in each
// sample (each colour's k-th throw alike), which makes their difference far
// steadier than their values.
#pragma once

#include "board/GameState.h"
#include "play/AllMoves.h"
#include "play/Interface.h"

#include <cstdint>

namespace Expert {

struct Limits {
  int32_t Candidates = 3;       // the best scored moves considered
  int32_t Margin = 2000;        // within this of the best score
  int32_t Samples = 64;         // samples of dice per candidate
  // Rounds a sample plays before the evaluation scores it, with two sides
  // racing and with more: the learned evaluation misjudges close positions,
  // and the dice of a few rounds more tell them apart.
  int32_t RoundsTwoSided = 8;
  int32_t RoundsMore = 3;
  // In double mode a round is four colours' turns, with the costlier hands of
  // a pair: half the rounds see as many turns as two colours' eight.
  int32_t RoundsDouble = 4;
  // Larger hands play the base move: every step of their rest scores a long
  // look-ahead, and a handful of samples costs seconds.
  int16_t MostValues = 3;
  // Search only under the standard rules (any players, teams or double mode).
  // Off: with the elimination aim left to the base move, the search measured
  // above the base move under random rules too.
  bool StandardRulesOnly = false;
  int64_t StepBudget = 60000;   // turn-controller steps over all samples; past it the samples so far decide
  int64_t MillisecondBudget = 80;  // a guard for a slow machine: past it the samples so far decide
  double Clear = 1.0;           // standard errors a gain must exceed
  double MinGain = 0.002;       // and at least this much chance of first place
};

// The index to play among the n moves, sorted best first, of which `base`
// is the best scored one (the player at score 2000's choice).
int32_t ChooseMove(const GameState& game, const Interface::AllMoves& moves, int32_t n, int32_t base,
                   const Limits& limits = {});

// The chooser the turn controller calls for the Expert's colours.
Interface::ExpertChooser Chooser(const Limits& limits = {});

}  // namespace Expert
