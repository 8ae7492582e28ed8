// The rules a file brings: questions before a saved game changes one, and a
// rules file taking them as they are.
#include "FileFixture.h"

#include <functional>

namespace filetest {
namespace {

using Questions = std::vector<std::string>;
// Two table-driven tests send a set of rules through an encoded file and compare what ends up in
// Game.Rules with the expected set. Each case is applied to the file side first and to the current
// side after encoding, so the bytes keep the file's rules while the game holds others. The
// saved-game test queues answers in the fixture's Answers before Load and then reads the questions
// from Asked. The rules-file test expects Asked to stay empty and compares the case's list with
// Warned instead.
constexpr bool Yes = true;
constexpr bool No = false;

// Plain ints stand in for the narrow fields of GameRules, so a failed comparison prints numbers
// where an int8_t would print as a character. The member order matters: Other and Of fill the
// struct by position.
struct Rules {
  int GameType = 1, ExtraThrows = 7, Discard3Sixes = 1, JumpDouble = 0, IgnoreStars = 0, KillForHome = 1,
      ProbOfSix = 20;
  bool operator==(const Rules&) const = default;

  // Writes these seven rules only. PegsOnStart and TotalPegs keep what they held, which is why the
  // rules-file test sets them by hand.
  void Apply(GameRules& rules) const {
    rules.GameType = static_cast<int8_t>(GameType);
    rules.ExtraThrows = static_cast<int8_t>(ExtraThrows);
    rules.Discard3Sixes = static_cast<uint8_t>(Discard3Sixes);
    rules.JumpDouble = static_cast<uint8_t>(JumpDouble);
    rules.IgnoreStars = static_cast<int8_t>(IgnoreStars);
    rules.KillForHome = static_cast<uint8_t>(KillForHome);
    rules.ProbOfSix = static_cast<int16_t>(ProbOfSix);
  }
  static Rules Of(const GameRules& rules) {
    return {rules.GameType,   rules.ExtraThrows, rules.Discard3Sixes, rules.JumpDouble,
            rules.IgnoreStars, rules.KillForHome, rules.ProbOfSix};
  }
};

std::ostream& operator<<(std::ostream& os, const Rules& r) {
  return os << "type " << r.GameType << " extra " << r.ExtraThrows << " discard " << r.Discard3Sixes << " jump "
            << r.JumpDouble << " stars " << r.IgnoreStars << " kill " << r.KillForHome << " six " << r.ProbOfSix;
}

// Both tests share this table row but read it differently: Asked lists questions for a saved game
// and warnings for a rules file. Answers and Loaded matter only to the saved-game test,
// DuringAGame only to the rules-file test.
struct RuleCase {
  const char* Name;
  Rules InFile;
  Rules Current;
  // Used in the order the questions come. Cases with an empty list count on Yes for each question:
  // EveryRuleDiffersYesToAll gives no answers and expects the whole of Other.
  std::vector<bool> Answers;
  Questions Asked;
  Rules After;
  bool Loaded = true;
  bool DuringAGame = false;
};

// Starts from the default rules, so a case spells out only what differs from them.
Rules With(std::function<void(Rules&)> change) {
  Rules r;
  change(r);
  return r;
}

const Rules Defaults;
// Differs from Defaults in each of the seven rules, so no question can be missing because two
// values happen to match.
const Rules Other = {2, 15, 0, 1, 3, 0, 40};
// The order is part of the expectation, since the lists are compared element by element.
const Questions EveryQuestion = {Fileio::GameTypeQuestion,   Fileio::ExtraThrowsQuestion, Fileio::Discard3SixesQuestion,
                                 Fileio::JumpDoubleQuestion, Fileio::IgnoreStarsQuestion, Fileio::KillForHomeQuestion,
                                 Fileio::ProbOfSixQuestion};

class SavedGameRules : public FileTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(SavedGameRules, AsksBeforeChangingARule) {
  const RuleCase& c = GetParam();
  MidGame();
  c.InFile.Apply(Game.Rules);
  const Fileio::Bytes bytes = Saved();
  c.Current.Apply(Game.Rules);
  Place(1, 1, 31);  // the game in progress moves on after saving
  // Taken after the last change to the game, so that a declined load can be compared with the
  // complete state and not just the rules.
  const GameState playing = Game;
  Answers.assign(c.Answers.begin(), c.Answers.end());

  EXPECT_EQ(Load(bytes, false), c.Loaded ? Loaded::Yes : Loaded::Declined);
  EXPECT_EQ(Asked, c.Asked);
  EXPECT_TRUE(Warned.empty());
  EXPECT_EQ(Rules::Of(Game.Rules), c.After);
  if (!c.Loaded) {
    EXPECT_EQ(Game, playing);
  } else {
    EXPECT_EQ(At(1, 1), 30) << "the saved game replaced the one in progress";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, SavedGameRules,
    testing::Values(
        RuleCase{"SameRulesAskNothing", Defaults, Defaults, {}, {}, Defaults},
        RuleCase{"EveryRuleDiffersYesToAll", Other, Defaults, {}, EveryQuestion, Other},
        // Bit 0 stays on (7 -> 15), so the discard question comes too.
        RuleCase{"NoToEveryRuleButTheAim",
                 Other,
                 Defaults,
                 {Yes, No, No, No, No, No, No},
                 EveryQuestion,
                 With([](Rules& r) { r.GameType = 2; })},
        RuleCase{"NoToTheAimChangesNothing", Other, Defaults, {No}, {Fileio::GameTypeQuestion}, Defaults, false},
        RuleCase{"OnlyTheDifferingRuleIsAsked",
                 With([](Rules& r) { r.IgnoreStars = 1; }),
                 Defaults,
                 {},
                 {Fileio::IgnoreStarsQuestion},
                 With([](Rules& r) { r.IgnoreStars = 1; })},
        RuleCase{"KillForHomeAndProbabilityInOrder",
                 With([](Rules& r) { r.KillForHome = 0;
                   // Opposite answers show which question each one reaches: No keeps KillForHome
                   // at 1, Yes takes ProbOfSix from 20 to 0.
                   r.ProbOfSix = 0; }),
                 Defaults,
                 {No, Yes},
                 {Fileio::KillForHomeQuestion, Fileio::ProbOfSixQuestion},
                 With([](Rules& r) { r.ProbOfSix = 0; })},
        // Bonus sixes switched on bring the discard rule at 1; the file's 0 is
        // then asked about, and No keeps the 1.
        RuleCase{"SixBonusOnBringsDiscardThenAsks",
                 With([](Rules& r) { r.Discard3Sixes = 0; }),
                 With([](Rules& r) { r.ExtraThrows = 6;
                   // 6 has bit 0 off and the file's 7 has it on, so the Yes to the extra throws is
                   // what switches the bonus on.
                   r.Discard3Sixes = 0; }),
                 {Yes, No},
                 {Fileio::ExtraThrowsQuestion, Fileio::Discard3SixesQuestion},
                 Defaults},
        RuleCase{"SixBonusRefusedLeavesDiscardUnasked",
                 With([](Rules& r) { r.Discard3Sixes = 0; }),
                 With([](Rules& r) { r.ExtraThrows = 6; }),
                 {No},
                 {Fileio::ExtraThrowsQuestion},
                 With([](Rules& r) { r.ExtraThrows = 6; })},
        RuleCase{"WithoutSixBonusDiscardIsNotCompared",
                 With([](Rules& r) { r.ExtraThrows = 2;
                   // 2 leaves bit 0 off, so the file's discard 0 raises no question although the
                   // current value is 1, and the 1 stays.
                   r.Discard3Sixes = 0; }),
                 Defaults,
                 {},
                 {Fileio::ExtraThrowsQuestion},
                 With([](Rules& r) { r.ExtraThrows = 2; })}),
    [](const auto& info) { return std::string(info.param.Name); });

class RulesFile : public FileTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(RulesFile, TakesTheRulesWithoutAsking) {
  const RuleCase& c = GetParam();
  GameRules inFile;
  c.InFile.Apply(inFile);
  // The file gets 1 and 2 while the game gets 0 and 4 below, so the final checks pass only if both
  // counts came from the file.
  inFile.PegsOnStart = 1;
  inFile.TotalPegs = 2;
  const Fileio::Bytes bytes = Fileio::EncodeRulesFile(inFile);
  c.Current.Apply(Game.Rules);
  Game.Rules.PegsOnStart = 0;
  Game.Rules.TotalPegs = 4;
  Game.GameInProgress = c.DuringAGame;

  EXPECT_EQ(Load(bytes, true), Loaded::Yes);
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(Warned, c.Asked);
  EXPECT_EQ(Rules::Of(Game.Rules), c.After);
  EXPECT_EQ(Game.Rules.PegsOnStart, 1);
  EXPECT_EQ(Game.Rules.TotalPegs, 2);
}

INSTANTIATE_TEST_SUITE_P(
    NoQuestions, RulesFile,
    testing::Values(RuleCase{"EveryRuleTaken", Other, Defaults, {}, {}, Other},
                    RuleCase{"AimKeptDuringAGame",
                             Other,
                             Defaults,
                             {},
                             {Fileio::GameTypeKept},
                             With([](Rules& r) { r = Other;
                   // All of Other is taken except the aim, which stays at the current 1 and is
                   // reported by the GameTypeKept warning.
                   r.GameType = 1; }),
                             true,
                             true},
                    RuleCase{"SixBonusOnTakesTheFilesDiscard",
                             With([](Rules& r) { r.Discard3Sixes = 0; }),
                             With([](Rules& r) { r.ExtraThrows = 6;
                   // Bit 0 goes on here too (6 -> 7), but with nobody to ask, the file's 0
                   // replaces the current 1 directly.
                   r.Discard3Sixes = 1; }),
                             {},
                             {},
                             With([](Rules& r) { r.Discard3Sixes = 0; })},
                    RuleCase{"WithoutSixBonusDiscardStaysAsItWas",
                             With([](Rules& r) { r.ExtraThrows = 6;
                   // The file's 6 has bit 0 off, so its discard 0 is passed over and the current 1
                   // remains.
                   r.Discard3Sixes = 0; }),
                             Defaults,
                             {},
                             {},
                             With([](Rules& r) { r.ExtraThrows = 6; })}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace filetest
