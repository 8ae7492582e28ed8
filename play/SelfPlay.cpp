#include "play/SelfPlay.h"

#include "board/RuleLimits.h"
#include "board/Teams.h"
#include "dice/Dice.h"
#include "play/StateCheck.h"
#include "play/Status.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <sstream>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace SelfPlay {

using namespace Pegs;

namespace {

constexpr int8_t NormalGame = 1;

class Draws {
 public:
  explicit Draws(uint64_t seed) : state_(seed) {}
  int Below(int n) {
    state_ = Mix(state_);
    return static_cast<int>(state_ % static_cast<uint64_t>(n));
  }
  bool Coin() { return Below(2) == 1; }

 private:
  uint64_t state_;
};

// A die that never shows a six keeps a counter in its yard for ever; with a
// rare six the games grow long, so the bound grows with the rarity.
uint64_t StepBound(const GameRules& rules) {
  const int64_t six = std::max<int64_t>(rules.ProbOfSix, 1);
  return 200000 + static_cast<uint64_t>(40000 * 120 / six);
}

// Squares moved along the colour's path. A counter that may not go home yet
// (the kill rule) goes on round the track, past its start square; the
// turn-off square leads straight into the first home cell.
int16_t StepsAlong(int16_t from, int16_t to, int16_t colour) {
  if (to < TrackLength) return static_cast<int16_t>((to - from + TrackLength) % TrackLength);
  const int16_t a = Progress(from, colour);
  const int16_t b = Progress(to, colour);
  return static_cast<int16_t>(b - a - (from < TrackLength ? 1 : 0));
}

// Checks each step of a game against the state before it: the state itself
// must be one a saved game may hold (play's own rules for that), and the step
// must be one the rules allow. Returns what broke, or an empty string.
class Checker {
 public:
  Checker(const GameSetup& setup, const GameState& initial) : setup_(setup), initial_(initial) {}

  std::string AfterStep(const GameState& before, const GameState& now) const {
    std::ostringstream why;
    if (now.GameInProgress) {
      if (const char* unreachable = Interface::WhyUnreachable(now)) {
        why << unreachable;
        return why.str();
      }
    }
    if (!CheckCounters(before, now, why) || !CheckMove(before, now, why) || !CheckStandings(before, now, why)) {
      return why.str();
    }
    return {};
  }

  std::string AtEnd(const GameState& game) const {
    std::ostringstream why;
    if (game.WinnerCount != game.PlayerCount) {
      why << "the game ended with " << game.WinnerCount << " of " << game.PlayerCount << " places taken";
    }
    for (int counter = 0; counter < CounterTable::Size; ++counter) {
      const int16_t p = game.Counters.Position(counter);
      if (p != HomePosition && p != NoPosition) {
        why << "the game ended with colour " << counter / 4 << " on " << p;
        break;
      }
    }
    return why.str();
  }

 private:
  bool Played(int16_t colour) const { return initial_.PlayerTypes[static_cast<size_t>(colour)] != NotPlaying; }

  bool CheckCounters(const GameState& before, const GameState& now, std::ostringstream& why) const {
    for (int counter = 0; counter < CounterTable::Size; ++counter) {
      if (before.Counters.Position(counter) == NoPosition && now.Counters.Position(counter) != NoPosition) {
        why << "counter " << counter % 4 << " of colour " << counter / 4 << " came back onto the board";
        return false;
      }
    }
    for (int16_t c = 0; c < 4; ++c) {
      const int16_t inPlay = now.Counters.CountInPlay(c);
      const int16_t expected = Played(c) ? setup_.Rules.TotalPegs : int16_t{0};
      const bool counts = setup_.Rules.GameType == NormalGame ? inPlay == expected : inPlay <= expected;
      if (!counts) {
        why << "colour " << c << " has " << inPlay << " counters in play, " << expected << " at the start";
        return false;
      }
    }
    return true;
  }

  // A throw moves nothing; a move carries one or two counters of the side to
  // move from one square, by the value spent, and sends only what stood on
  // its target back to the yard (off the board in an elimination game).
  bool CheckMove(const GameState& before, const GameState& now, std::ostringstream& why) const {
    std::vector<int> movers;
    std::vector<int> victims;
    const int16_t side = before.CurrentColor;
    for (int i = 0; i < CounterTable::Size; ++i) {
      if (before.Counters.Position(i) == now.Counters.Position(i)) continue;
      const auto c = static_cast<int16_t>(i / 4);
      if (before.PlayerTypes[static_cast<size_t>(c)] == NotPlaying) {
        why << "colour " << c << " moved after it had left play";
        return false;
      }
      const bool own = c == side || (before.DoubleMode && SameSide(before, c, side));
      (own ? movers : victims).push_back(i);
    }
    if (movers.empty() && victims.empty()) return true;
    if (before.Die.ThrowsPending != 0) {
      why << "a counter moved on a throw";
      return false;
    }
    if (movers.empty() || movers.size() > 2) {
      why << movers.size() << " counters of the side to move moved at once";
      return false;
    }
    const int16_t from = before.Counters.Position(movers[0]);
    const int16_t to = now.Counters.Position(movers[0]);
    for (int i : movers) {
      if (before.Counters.Position(i) != from || now.Counters.Position(i) != to) {
        why << "two counters moved from or to different squares";
        return false;
      }
    }
    const auto colour = static_cast<int16_t>(movers[0] / 4);
    const MovesList& hand = before.ThrowsInHand;
    const int value = hand.Selected >= 0 && hand.Selected < hand.Count ? Dice::SelectedValue(hand) : 0;
    const bool fromYard = from == YardPosition(colour);
    const bool rightDistance =
        fromYard ? (to == StartSquare(colour) && value == 6)
                 : (StepsAlong(from, to, colour) == (movers.size() == 2 ? value / 2 : value));
    if (!rightDistance) {
      why << "colour " << colour << " moved " << movers.size() << " from " << from << " to " << to << " with "
          << value;
      return false;
    }
    for (int i : victims) {
      const auto victim = static_cast<int16_t>(i / 4);
      const int16_t back = setup_.Rules.GameType == NormalGame ? YardPosition(victim) : NoPosition;
      if (before.Counters.Position(i) != to || now.Counters.Position(i) != back) {
        why << "colour " << victim << " went from " << before.Counters.Position(i) << " to "
            << now.Counters.Position(i) << " when colour " << colour << " moved to " << to;
        return false;
      }
    }
    return true;
  }

  bool CheckStandings(const GameState& before, const GameState& now, std::ostringstream& why) const {
    if (now.WinnerCount < before.WinnerCount || now.WinnerCount > now.PlayerCount) {
      why << "places taken went from " << before.WinnerCount << " to " << now.WinnerCount;
      return false;
    }
    const auto placed = [&now](int16_t c) {
      return std::count(now.Winners.begin(), now.Winners.begin() + now.WinnerCount, c) != 0;
    };
    for (int16_t i = 0; i < now.WinnerCount; ++i) {
      const int16_t w = now.Winners[static_cast<size_t>(i)];
      if (w < 0 || w > 3 || !Played(w) || now.PlayerTypes[static_cast<size_t>(w)] != NotPlaying ||
          !SideAllHome(now, w) || std::count(now.Winners.begin(), now.Winners.begin() + now.WinnerCount, w) != 1) {
        why << "place " << i + 1 << " held by colour " << w << ", which is not a finished colour placed once";
        return false;
      }
      // The finishing order only grows in a normal game; an elimination game ranks by counters home.
      if (setup_.Rules.GameType == NormalGame && i < before.WinnerCount &&
          w != before.Winners[static_cast<size_t>(i)]) {
        why << "place " << i + 1 << " changed hands";
        return false;
      }
    }
    for (int16_t c = 0; c < 4; ++c) {
      const bool isPlaced = placed(c) || (now.DoubleMode && placed(Partner(now, c)));
      if (Played(c) && (now.PlayerTypes[static_cast<size_t>(c)] == NotPlaying) != isPlaced) {
        why << "colour " << c << (isPlaced ? " placed but still playing" : " left play without a place");
        return false;
      }
    }
    return true;
  }

  const GameSetup& setup_;
  GameState initial_;
};

int BucketByLog(uint64_t ns) {
  return static_cast<int>(std::floor(16.0 * std::log2(static_cast<double>(std::max<uint64_t>(ns, 1)))));
}

// The first time of each bucket below 2^40 ns, found from the logarithm
// itself (it grows with the time), so a look-up gives the same bucket as
// the logarithm does at a fraction of its cost.
class BucketEdges {
 public:
  static constexpr int Octaves = 40;
  static constexpr int Count = 16 * Octaves;

  BucketEdges() {
    for (int b = 0; b < Count; ++b) {
      uint64_t low = b == 0 ? 1 : first_[static_cast<size_t>(b - 1)];
      uint64_t high = uint64_t{1} << Octaves;
      while (low < high) {
        const uint64_t mid = low + (high - low) / 2;
        if (BucketByLog(mid) >= b) {
          high = mid;
        } else {
          low = mid + 1;
        }
      }
      first_[static_cast<size_t>(b)] = low;
    }
    // A first guess within the octave from the eight bits after the leading one.
    for (size_t i = 0; i < guess_.size(); ++i) {
      guess_[i] = static_cast<uint8_t>(std::floor(16.0 * std::log2(1.0 + static_cast<double>(i) / 256.0)));
    }
  }

  bool Within(uint64_t ns) const { return ns < uint64_t{1} << Octaves; }

  int Of(uint64_t ns) const {
    if (ns <= 1) return 0;
    const int e = std::bit_width(ns) - 1;
    const uint64_t top = e >= 8 ? ns >> (e - 8) : ns << (8 - e);
    int b = 16 * e + guess_[static_cast<size_t>(top & 0xFF)];
    while (b > 0 && first_[static_cast<size_t>(b)] > ns) --b;
    while (b + 1 < Count && first_[static_cast<size_t>(b + 1)] <= ns) ++b;
    return b;
  }

 private:
  std::array<uint64_t, Count> first_{};
  std::array<uint8_t, 256> guess_{};
};

const BucketEdges& Edges() {
  static const BucketEdges edges;
  return edges;
}

// The times of a game's decisions. The steady clock costs as much as a
// random player's whole decision, so they are taken in processor ticks where
// there are any and turned into nanoseconds at the end by the steady clock's
// reading over the same span.
class DecisionTimes {
  // A decision past this time, rare, goes to the map at once.
  static constexpr uint64_t BucketsCountedBelow = uint64_t{1} << 24;
  static constexpr size_t BucketsCounted = 16 * 24;

 public:
  DecisionTimes() : startTicks_(Now()), startClock_(std::chrono::steady_clock::now()) {}

  static uint64_t Now() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
  }

  void Took(size_t policy, uint64_t start) {
    const uint64_t now = Now();
    ticks_[policy].push_back(now >= start ? now - start : 0);  // a counter behind on another core reads as no time
  }

  void AddTo(std::array<ThinkTimes, PolicyCount>& think) const {
    const uint64_t now = Now();
    const uint64_t ticks = now > startTicks_ ? now - startTicks_ : 0;
    const auto elapsed = std::chrono::steady_clock::now() - startClock_;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
    const double perTick = ticks != 0 ? static_cast<double>(ns) / static_cast<double>(ticks) : 1.0;
    const BucketEdges& edges = Edges();
    for (size_t p = 0; p < PolicyCount; ++p) {
      if (ticks_[p].empty()) continue;
      // Counted per bucket first: one entry of the map per bucket, not per decision.
      std::vector<uint32_t> counts(BucketsCounted);
      for (uint64_t t : ticks_[p]) {
        const auto ns = static_cast<uint64_t>(static_cast<double>(t) * perTick + 0.5);
        if (ns >= BucketsCountedBelow) {
          think[p].Add(ns);
          continue;
        }
        ++counts[static_cast<size_t>(edges.Of(ns))];
        ++think[p].Decisions;
        think[p].MaxNs = std::max(think[p].MaxNs, ns);
      }
      for (size_t b = 0; b < counts.size(); ++b) {
        if (counts[b] != 0) think[p].Buckets[static_cast<int>(b)] += counts[b];
      }
    }
  }

 private:
  std::array<std::vector<uint64_t>, PolicyCount> ticks_;
  uint64_t startTicks_;
  std::chrono::steady_clock::time_point startClock_;
};

}  // namespace

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Finished: return "finished";
    case Outcome::UnableToEnd: return "unable to end";
    case Outcome::StepBound: return "did not end";
    case Outcome::BrokenInvariant: return "broken invariant";
  }
  return "?";
}

GameState StartGame(const GameSetup& setup) {
  GameState game;
  game.Rules = setup.Rules;
  game.TeamType = setup.TeamType;
  game.DoubleMode = setup.DoubleMode ? 1 : 0;
  for (size_t c = 0; c < 4; ++c) game.PlayerTypes[c] = setup.Plays[c] ? Computer : NotPlaying;
  Dice::SeedRandom(game, setup.Seed);
  Interface::SetupGame(game, false);
  return game;
}

int ThinkTimes::BucketOf(uint64_t ns) { return Edges().Within(ns) ? Edges().Of(ns) : BucketByLog(ns); }

void ThinkTimes::Add(uint64_t ns) {
  ++Buckets[BucketOf(ns)];
  ++Decisions;
  MaxNs = std::max(MaxNs, ns);
}

void ThinkTimes::Merge(const ThinkTimes& other) {
  for (const auto& [bucket, count] : other.Buckets) Buckets[bucket] += count;
  Decisions += other.Decisions;
  MaxNs = std::max(MaxNs, other.MaxNs);
}

double ThinkTimes::QuantileMs(double q) const {
  if (Decisions == 0) return 0;
  const auto rank = static_cast<uint64_t>(std::ceil(q * static_cast<double>(Decisions)));
  uint64_t seen = 0;
  for (const auto& [bucket, count] : Buckets) {
    seen += count;
    if (seen >= rank) {
      const double edge = std::exp2(static_cast<double>(bucket + 1) / 16.0);
      return std::min(edge, static_cast<double>(MaxNs)) / 1e6;
    }
  }
  return static_cast<double>(MaxNs) / 1e6;
}

GameResult PlayGame(const GameSetup& setup, History::GameHistory* record) {
  GameState game = StartGame(setup);
  if (record) *record = History::GameHistory(game);
  Interface::StepOptions options;
  options.Skills = setup.Skills;
  options.Policies = setup.Policies;
  options.Expert = setup.Expert;
  const Checker checker(setup, game);
  const uint64_t bound = setup.MaxSteps != 0 ? setup.MaxSteps : StepBound(setup.Rules);

  GameResult result;
  result.PlayerCount = game.PlayerCount;
  DecisionTimes times;
  GameState before;
  const bool watched = setup.Check || record;
  const auto broken = [&result](const std::string& fault) {
    result.Result = Outcome::BrokenInvariant;
    result.Fault = "move " + std::to_string(result.Moves) + " (step " + std::to_string(result.Steps) + "): " + fault;
  };
  while (game.GameInProgress) {
    if (Interface::CannotEnd(game)) {
      result.Result = Outcome::UnableToEnd;
      break;
    }
    if (result.Steps == bound) {
      result.Result = Outcome::StepBound;
      result.Fault = "still running after " + std::to_string(bound) + " steps";
      break;
    }
    const bool throwDue = game.Die.ThrowsPending != 0;
    // A decision: a computer chooses a move, or finds none and passes.
    const bool decides = !throwDue && game.HighlightPos == NoPosition && game.ThrowsInHand.Count != 0;
    const size_t policy = static_cast<size_t>(setup.Policies[static_cast<size_t>(game.CurrentColor)]);
    // An unchecked, unrecorded game short of its bound throws here and makes
    // a computer's choice and move in one call, with only counts reported;
    // the last step before the bound is one step.
    if (!watched && result.Steps + 1 < bound) {
      if (throwDue) {
        const Dice::ThrowResult thrown = Dice::Throw(game);
        ++result.Steps;
        ++result.Throws;
        ++result.Faces[static_cast<size_t>(game.Die.Face - 1)];
        if (thrown != Dice::ThrowResult::OutOfBounds) continue;
        broken("a throw found the hand out of bounds");
        break;
      }
      const uint64_t start = decides ? times.Now() : 0;
      const Interface::HeadlessStep step = Interface::StepHeadless(game, options);
      if (decides) times.Took(policy, start);
      result.Steps += step.Steps;
      result.Moves += step.Moved ? 1 : 0;
      result.Turns += step.TurnHanded ? 1 : 0;
      continue;
    }
    if (watched) before = game;
    const uint64_t start = decides ? times.Now() : 0;
    const Interface::StepReport report = Interface::AdvanceGame(game, NoPosition, options);
    if (decides) times.Took(policy, start);
    if (record) record->Record(before, game, report);
    ++result.Steps;
    if (report.Thrown) {
      ++result.Throws;
      ++result.Faces[static_cast<size_t>(game.Die.Face - 1)];
    }
    if (report.MovedAny()) ++result.Moves;
    if (report.TurnHanded) ++result.Turns;
    std::string fault;
    if (report.Thrown == Dice::ThrowResult::OutOfBounds) {
      fault = "a throw found the hand out of bounds";
    } else if (setup.Check) {
      fault = checker.AfterStep(before, game);
      if (fault.empty() && !game.GameInProgress) fault = checker.AtEnd(game);
    }
    if (!fault.empty()) {
      broken(fault);
      break;
    }
  }
  times.AddTo(result.Think);
  result.Turns += 1;
  result.WinnerCount = game.WinnerCount;
  result.Winners = game.Winners;
  return result;
}

uint32_t GameSeed(uint64_t seriesSeed, uint64_t index) {
  return static_cast<uint32_t>(Mix(Mix(seriesSeed) ^ index) >> 32);
}

GameSetup RandomSetup(uint32_t seed, const GameSetup& base) {
  GameSetup setup = base;
  setup.Seed = seed;
  Draws draw(Mix(seed) ^ 0x52554C4553ULL);  // not the game's own stream
  GameRules& rules = setup.Rules;
  const int colours = 2 + draw.Below(3);
  setup.Plays = {false, false, false, false};
  if (colours == 4) {
    setup.Plays = {true, true, true, true};
  } else {
    // Which colours sit out: any of them, so every colour sometimes moves first.
    std::array<int16_t, 4> order = {0, 1, 2, 3};
    for (int i = 3; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(draw.Below(i + 1))]);
    for (int i = 0; i < colours; ++i) setup.Plays[static_cast<size_t>(order[static_cast<size_t>(i)])] = true;
  }
  setup.TeamType = NoTeam;
  setup.DoubleMode = false;
  if (colours == 4 && draw.Coin()) {
    setup.TeamType = static_cast<int16_t>(1 + draw.Below(3));
    setup.DoubleMode = draw.Coin();
  }
  rules.TotalPegs = static_cast<int16_t>(RuleLimits::TotalPegs.Min + draw.Below(RuleLimits::TotalPegs.Max));
  rules.PegsOnStart = static_cast<int16_t>(draw.Below(rules.TotalPegs + 1));
  rules.IgnoreStars = static_cast<int8_t>(draw.Below(RuleLimits::IgnoreStars.Max + 1));
  rules.JumpDouble = static_cast<uint8_t>(draw.Below(2));
  rules.ExtraThrows = static_cast<int8_t>(draw.Below(RuleLimits::ExtraThrows.Max + 1));
  rules.Discard3Sixes = static_cast<uint8_t>(draw.Below(2));
  rules.KillForHome = static_cast<uint8_t>(draw.Below(2));
  rules.GameType = static_cast<int8_t>(1 + draw.Below(2));
  rules.ProbOfSix = static_cast<int16_t>(draw.Below(RuleLimits::ProbOfSix.Max + 1));
  for (int16_t& skill : setup.Skills) skill = static_cast<int16_t>(draw.Below(1901));
  return setup;
}

}  // namespace SelfPlay
