#include "play/SelfPlay.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace SelfPlay {

using namespace Pegs;

namespace {

constexpr int8_t NormalGame = 1;

// SplitMix64: a well-mixed 64-bit step, so neighbouring indexes give
// unrelated seeds.
uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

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
uint64_t StepBound(const SettingsRecord& rules) {
  const int64_t six = std::max<int64_t>(rules.ProbOfSix, 1);
  return 200000 + static_cast<uint64_t>(40000 * 120 / six);
}

// A colour still to place with a counter in its yard and no six to bring it out.
bool CannotEnd() {
  if (Settings.ProbOfSix != 0) return false;
  for (const Peg* peg : PegTable) {
    if (PlayerTypes[peg->Color] != NotPlaying && peg->Position == YardPosition(peg->Color)) return true;
  }
  return false;
}

struct Snapshot {
  std::array<int16_t, 16> Positions = {};
  std::array<uint8_t, 4> Types = {};
  int16_t Current = 0;
  int16_t Pending = 0;
  int16_t WinnerCount = 0;
  std::array<int16_t, 4> Winners = {};
  uint8_t Value = 0;  // the selected value in hand, 0 for none

  static Snapshot Take() {
    Snapshot s;
    for (size_t i = 0; i < PegTable.size(); ++i) s.Positions[i] = PegTable[i]->Position;
    s.Types = PlayerTypes;
    s.Current = CurrentColor;
    s.Pending = Dice::ThrowsPending;
    s.WinnerCount = Interface::WinnerCount;
    s.Winners = Interface::Winners;
    const Dice::MovesList& hand = *Dice::ThrowsInHand;
    if (hand.Selected >= 0 && hand.Selected < hand.Count) s.Value = hand.Values[static_cast<size_t>(hand.Selected)];
    return s;
  }
};

// Squares moved along the colour's path. A counter that may not go home yet
// (the kill rule) goes on round the track, past its start square; the
// turn-off square leads straight into the first home cell.
int16_t StepsAlong(int16_t from, int16_t to, int16_t colour) {
  if (to < TrackLength) return static_cast<int16_t>((to - from + TrackLength) % TrackLength);
  const int16_t a = Progress(from, colour);
  const int16_t b = Progress(to, colour);
  return static_cast<int16_t>(b - a - (from < TrackLength ? 1 : 0));
}

// Checks one step of a running or just-ended game against the state before
// it. Returns what broke, or an empty string.
class Checker {
 public:
  explicit Checker(const GameSetup& setup) : setup_(setup), initial_(Snapshot::Take()) {}

  std::string AfterStep(const Snapshot& before) const {
    std::ostringstream why;
    const Snapshot now = Snapshot::Take();
    if (!CheckSquares(before, why) || !CheckMove(before, now, why) || !CheckStandings(before, why) ||
        !CheckTurn(why)) {
      return why.str();
    }
    return {};
  }

  std::string AtEnd() const {
    std::ostringstream why;
    if (Interface::WinnerCount != Interface::PlayerCount) {
      why << "the game ended with " << Interface::WinnerCount << " of " << Interface::PlayerCount << " places taken";
    }
    for (const Peg* peg : PegTable) {
      if (peg->Position != HomePosition && peg->Position != NoPosition) {
        why << "the game ended with colour " << peg->Color << " on " << peg->Position;
        break;
      }
    }
    return why.str();
  }

 private:
  bool Played(int16_t colour) const { return initial_.Types[static_cast<size_t>(colour)] != NotPlaying; }

  bool CheckSquares(const Snapshot& before, std::ostringstream& why) const {
    for (size_t i = 0; i < PegTable.size(); ++i) {
      const Peg& peg = *PegTable[i];
      if (!MayStand(peg.Position, peg.Color)) {
        why << "counter " << peg.Index << " of colour " << peg.Color << " on " << peg.Position;
        return false;
      }
      if (before.Positions[i] == NoPosition && peg.Position != NoPosition) {
        why << "counter " << peg.Index << " of colour " << peg.Color << " came back onto the board";
        return false;
      }
    }
    for (int16_t c = 0; c < 4; ++c) {
      const int16_t inPlay = CountInPlay(c);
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
  bool CheckMove(const Snapshot& before, const Snapshot& now, std::ostringstream& why) const {
    std::vector<size_t> movers;
    std::vector<size_t> victims;
    const int16_t side = before.Current;
    for (size_t i = 0; i < PegTable.size(); ++i) {
      if (before.Positions[i] == now.Positions[i]) continue;
      const int16_t c = PegTable[i]->Color;
      if (before.Types[static_cast<size_t>(c)] == NotPlaying) {
        why << "colour " << c << " moved after it had left play";
        return false;
      }
      const bool own = c == side || (DoubleMode && SameSide(c, side));
      (own ? movers : victims).push_back(i);
    }
    if (movers.empty() && victims.empty()) return true;
    if (before.Pending != 0) {
      why << "a counter moved on a throw";
      return false;
    }
    if (movers.empty() || movers.size() > 2) {
      why << movers.size() << " counters of the side to move moved at once";
      return false;
    }
    const int16_t from = before.Positions[movers[0]];
    const int16_t to = now.Positions[movers[0]];
    for (size_t i : movers) {
      if (before.Positions[i] != from || now.Positions[i] != to) {
        why << "two counters moved from or to different squares";
        return false;
      }
    }
    const int16_t colour = PegTable[movers[0]]->Color;
    const int value = before.Value;
    const bool fromYard = from == YardPosition(colour);
    const bool rightDistance =
        fromYard ? (to == StartSquare(colour) && value == 6)
                 : (StepsAlong(from, to, colour) == (movers.size() == 2 ? value / 2 : value));
    if (!rightDistance) {
      why << "colour " << colour << " moved " << movers.size() << " from " << from << " to " << to << " with "
          << value;
      return false;
    }
    for (size_t i : victims) {
      const Peg& victim = *PegTable[i];
      const int16_t back = setup_.Rules.GameType == NormalGame ? YardPosition(victim.Color) : NoPosition;
      if (before.Positions[i] != to || victim.Position != back) {
        why << "colour " << victim.Color << " went from " << before.Positions[i] << " to " << victim.Position
            << " when colour " << colour << " moved to " << to;
        return false;
      }
    }
    return true;
  }

  bool CheckStandings(const Snapshot& before, std::ostringstream& why) const {
    using Interface::Winners;
    using Interface::WinnerCount;
    if (WinnerCount < before.WinnerCount || WinnerCount > Interface::PlayerCount) {
      why << "places taken went from " << before.WinnerCount << " to " << WinnerCount;
      return false;
    }
    for (int16_t i = 0; i < WinnerCount; ++i) {
      const int16_t w = Winners[static_cast<size_t>(i)];
      if (w < 0 || w > 3 || !Played(w) || PlayerTypes[static_cast<size_t>(w)] != NotPlaying || !SideAllHome(w) ||
          std::count(Winners.begin(), Winners.begin() + WinnerCount, w) != 1) {
        why << "place " << i + 1 << " held by colour " << w << ", which is not a finished colour placed once";
        return false;
      }
      // The finishing order only grows in a normal game; an elimination game ranks by counters home.
      if (setup_.Rules.GameType == NormalGame && i < before.WinnerCount && w != before.Winners[static_cast<size_t>(i)]) {
        why << "place " << i + 1 << " changed hands";
        return false;
      }
    }
    for (int16_t c = 0; c < 4; ++c) {
      const bool placed = std::count(Winners.begin(), Winners.begin() + WinnerCount, c) != 0 ||
                          (DoubleMode && std::count(Winners.begin(), Winners.begin() + WinnerCount, Partner(c)) != 0);
      if (Played(c) && (PlayerTypes[static_cast<size_t>(c)] == NotPlaying) != placed) {
        why << "colour " << c << (placed ? " placed but still playing" : " left play without a place");
        return false;
      }
    }
    return true;
  }

  bool CheckTurn(std::ostringstream& why) const {
    if (!Interface::GameInProgress) return true;
    if (PlayerTypes[static_cast<size_t>(CurrentColor)] == NotPlaying) {
      why << "colour " << CurrentColor << " holds the turn out of play";
      return false;
    }
    if (Dice::ThrowsPending < 0 || Dice::ThrowsPending > 1 || Dice::ThrowsInHand->Count < 0 ||
        Dice::ThrowsInHand->Count > Dice::MovesList::MaxThrows) {
      why << Dice::ThrowsPending << " throws due with " << Dice::ThrowsInHand->Count << " in hand";
      return false;
    }
    return true;
  }

  const GameSetup& setup_;
  Snapshot initial_;
};

// Any point off the squares: the computer ignores where it is.
void Step() { Interface::ProcessClick(BoardPicture->Left(), BoardPicture->Top()); }

void ApplySetup(const GameSetup& setup) {
  Settings = setup.Rules;
  Settings.AutoComputer = 1;
  Settings.AutoCheckComputer = 0;
  Settings.AutoCheckHuman = 0;
  Settings.AutoHuman = 0;
  Settings.TimeOutComputer = 1;  // the die stops after its first frame: one draw per throw
  Settings.Alert3Sixes = 0;
  ClearTeam();
  if (setup.TeamType != NoTeam) SetTeam(0, setup.TeamType);
  DoubleMode = setup.DoubleMode ? 1 : 0;
  for (size_t c = 0; c < 4; ++c) PlayerTypes[c] = setup.Plays[c] ? Computer : NotPlaying;
  Interface::ComputerPolicy = setup.Policies;
  Dice::Rolling = false;
  Dice::SeedRandom(setup.Seed);
  platform::script::UseDrivenClock();
}

}  // namespace

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Finished: return "finished";
    case Outcome::UnableToEnd: return "unable to end";
    case Outcome::StepBound: return "did not end";
    case Outcome::BrokenInvariant: return "broken invariant";
  }
  return "?";
}

GameResult PlayGame(const GameSetup& setup) {
  ApplySetup(setup);
  const uint64_t turnsBefore = Interface::TurnsHanded;
  const size_t messagesBefore = platform::script::ShownMessages().size();
  Interface::SetupGame(false);
  const Checker checker(setup);
  const uint64_t bound = setup.MaxSteps != 0 ? setup.MaxSteps : StepBound(setup.Rules);

  GameResult result;
  result.PlayerCount = Interface::PlayerCount;
  while (Interface::GameInProgress) {
    if (CannotEnd()) {
      result.Result = Outcome::UnableToEnd;
      break;
    }
    if (result.Steps == bound) {
      result.Result = Outcome::StepBound;
      result.Fault = "still running after " + std::to_string(bound) + " steps";
      break;
    }
    const Snapshot before = Snapshot::Take();
    Step();
    ++result.Steps;
    if (before.Pending != 0) ++result.Throws;
    for (size_t i = 0; i < PegTable.size(); ++i) {
      const int16_t c = PegTable[i]->Color;
      const bool own = c == before.Current || (DoubleMode && SameSide(c, before.Current));
      if (own && PegTable[i]->Position != before.Positions[i]) {
        ++result.Moves;
        break;
      }
    }
    std::string fault;
    if (platform::script::ShownMessages().size() != messagesBefore) {
      fault = "message shown: " + platform::script::ShownMessages().back().Text;
    } else if (setup.Check) {
      fault = checker.AfterStep(before);
      if (fault.empty() && !Interface::GameInProgress) fault = checker.AtEnd();
    }
    if (!fault.empty()) {
      result.Result = Outcome::BrokenInvariant;
      result.Fault = "move " + std::to_string(result.Moves) + " (step " + std::to_string(result.Steps) + "): " + fault;
      break;
    }
  }
  result.Turns = Interface::TurnsHanded - turnsBefore + 1;
  result.WinnerCount = Interface::WinnerCount;
  result.Winners = Interface::Winners;
  Interface::GameInProgress = false;
  Interface::ComputerPolicy = {};
  return result;
}

uint32_t GameSeed(uint64_t seriesSeed, uint64_t index) {
  return static_cast<uint32_t>(Mix(Mix(seriesSeed) ^ index) >> 32);
}

GameSetup RandomSetup(uint32_t seed, const GameSetup& base) {
  GameSetup setup = base;
  setup.Seed = seed;
  Draws draw(Mix(seed) ^ 0x52554C4553ULL);  // not the game's own stream
  SettingsRecord& rules = setup.Rules;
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
  rules.TotalPegs = static_cast<int16_t>(1 + draw.Below(4));
  rules.PegsOnStart = static_cast<int16_t>(draw.Below(rules.TotalPegs + 1));
  rules.IgnoreStars = static_cast<int8_t>(draw.Below(4));
  rules.JumpDouble = static_cast<uint8_t>(draw.Below(2));
  rules.ExtraThrows = static_cast<int8_t>(draw.Below(16));
  rules.Discard3Sixes = static_cast<uint8_t>(draw.Below(2));
  rules.KillForHome = static_cast<uint8_t>(draw.Below(2));
  rules.GameType = static_cast<int8_t>(1 + draw.Below(2));
  rules.ProbOfSix = static_cast<int16_t>(draw.Below(61));
  for (int16_t& skill : rules.Skills) skill = static_cast<int16_t>(draw.Below(1901));
  return setup;
}

}  // namespace SelfPlay
