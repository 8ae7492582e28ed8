// Whole computer-only games played by the game's own turn controller: set up
// from rules, players, strengths, a seed and a policy, stepped as the
// automation timer would step them (every throw one frame of the die),
// counted, and optionally checked after every step. A game is a value of its
// own, so games run side by side on threads.
#pragma once

#include "board/GameState.h"
#include "board/Teams.h"
#include "play/History.h"
#include "play/Interface.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace SelfPlay {

struct GameSetup {
  GameRules Rules;
  std::array<int16_t, 4> Skills = {1000, 1000, 1000, 1000};  // tolerance per colour
  std::array<bool, 4> Plays = {true, true, true, true};
  int16_t TeamType = Pegs::NoTeam;  // Red's partner, or NoTeam
  bool DoubleMode = false;
  std::array<Interface::Policy, 4> Policies = {};
  Interface::ExpertChooser Expert;  // plays the Expert policy's colours
  uint32_t Seed = 1;
  // Check the game's invariants after every step.
  bool Check = false;
  // Steps before the game counts as one that does not end; 0 takes a bound
  // from the die's chance of a six.
  uint64_t MaxSteps = 0;
};

// The times of a policy's decisions, kept as counts in buckets a sixteenth
// of an octave of nanoseconds wide, so that the games of many shards add up
// to the same quantiles.
struct ThinkTimes {
  std::map<int, uint64_t> Buckets;
  uint64_t Decisions = 0;
  uint64_t MaxNs = 0;

  void Add(uint64_t ns);
  void Merge(const ThinkTimes& other);
  // The q-quantile in milliseconds, at the bucket's upper edge (the largest
  // time exactly).
  double QuantileMs(double q) const;
  static int BucketOf(uint64_t ns);
};

constexpr size_t PolicyCount = 3;

enum class Outcome {
  Finished,         // every place taken
  UnableToEnd,      // the rules leave a counter that can never move (no six on the die)
  StepBound,        // still running after MaxSteps: a fault
  BrokenInvariant,  // a check failed: a fault
};

struct GameResult {
  Outcome Result = Outcome::Finished;
  uint64_t Moves = 0;   // counter moves, each spending one thrown value
  uint64_t Throws = 0;  // rolls of the die
  uint64_t Turns = 0;
  uint64_t Steps = 0;  // calls of the turn controller
  int16_t PlayerCount = 0;
  int16_t WinnerCount = 0;
  std::array<int16_t, 4> Winners = {};  // the first WinnerCount are valid
  std::string Fault;                    // what broke, and at which move
  std::array<uint64_t, 6> Faces = {};   // throws per face, 1 to 6
  // Per policy: the time of every computer decision (choosing a move or
  // passing) in the game.
  std::array<ThinkTimes, PolicyCount> Think{};
};

const char* OutcomeName(Outcome outcome);

// The game a setup starts: players, teams, rules and the seeded generator,
// set up as the new-game command sets it up (no automatic throwing).
GameState StartGame(const GameSetup& setup);
// Plays one game to its end (or its bound, or the first broken invariant),
// every step kept in `record` when given.
GameResult PlayGame(const GameSetup& setup, History::GameHistory* record = nullptr);

// SplitMix64: a well-mixed 64-bit step, so neighbouring indexes give
// unrelated seeds.
uint64_t Mix(uint64_t x);

// The seed of game `index` of a series: depends on the series' seed and the
// index only, so a series splits over threads and machines unchanged.
uint32_t GameSeed(uint64_t seriesSeed, uint64_t index);

// A rule set, players and strengths drawn from a seed (a generator of its own,
// so the game's generator starts from the same seed as ever): two to four
// colours, teams and double mode, counters and counters on the start square,
// stars, jumping doubles, bonus throws, the discard and kill rules, both aims,
// a die bias of 0..60 and a strength per colour. Policies and Check are left
// as in `base`.
GameSetup RandomSetup(uint32_t seed, const GameSetup& base);

}  // namespace SelfPlay
