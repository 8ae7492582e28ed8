// The rules a file brings: questions before a saved game changes one, and a
// rules file taking them as they are.
#include "FileFixture.h"

#include <functional>

namespace filetest {
namespace {

using platform::TModalResult;
using Questions = std::vector<std::string>;
constexpr TModalResult Yes = TModalResult::Yes;
constexpr TModalResult No = TModalResult::No;

struct Rules {
  int GameType = 1, ExtraThrows = 7, Discard3Sixes = 1, JumpDouble = 0, IgnoreStars = 0, KillForHome = 1,
      ProbOfSix = 20;
  bool operator==(const Rules&) const = default;

  void Apply() const {
    Settings.GameType = static_cast<int8_t>(GameType);
    Settings.ExtraThrows = static_cast<int8_t>(ExtraThrows);
    Settings.Discard3Sixes = static_cast<uint8_t>(Discard3Sixes);
    Settings.JumpDouble = static_cast<uint8_t>(JumpDouble);
    Settings.IgnoreStars = static_cast<int8_t>(IgnoreStars);
    Settings.KillForHome = static_cast<uint8_t>(KillForHome);
    Settings.ProbOfSix = static_cast<int16_t>(ProbOfSix);
  }
  static Rules Now() {
    return {Settings.GameType,   Settings.ExtraThrows, Settings.Discard3Sixes, Settings.JumpDouble,
            Settings.IgnoreStars, Settings.KillForHome, Settings.ProbOfSix};
  }
};

std::ostream& operator<<(std::ostream& os, const Rules& r) {
  return os << "type " << r.GameType << " extra " << r.ExtraThrows << " discard " << r.Discard3Sixes << " jump "
            << r.JumpDouble << " stars " << r.IgnoreStars << " kill " << r.KillForHome << " six " << r.ProbOfSix;
}

struct RuleCase {
  const char* Name;
  Rules InFile;
  Rules Current;
  std::vector<TModalResult> Answers;
  Questions Asked;
  Rules After;
  bool Loaded = true;
  bool DuringAGame = false;
};

Rules With(std::function<void(Rules&)> change) {
  Rules r;
  change(r);
  return r;
}

const Rules Defaults;
const Rules Other = {2, 15, 0, 1, 3, 0, 40};
const Questions EveryQuestion = {Fileio::GameTypeQuestion,   Fileio::ExtraThrowsQuestion, Fileio::Discard3SixesQuestion,
                                 Fileio::JumpDoubleQuestion, Fileio::IgnoreStarsQuestion, Fileio::KillForHomeQuestion,
                                 Fileio::ProbOfSixQuestion};

class SavedGameRules : public FileTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(SavedGameRules, AsksBeforeChangingARule) {
  const RuleCase& c = GetParam();
  MidGame();
  c.InFile.Apply();
  Fileio::SaveGameFile(PathOf("game.rov"), false);
  c.Current.Apply();
  Place(1, 1, 31);  // the game in progress moves on after saving
  const GameState playing = GameState::Now();
  script_.Answers.assign(c.Answers.begin(), c.Answers.end());

  EXPECT_EQ(Fileio::LoadGameFile(PathOf("game.rov"), false), c.Loaded);
  EXPECT_EQ(script_.MessageTexts(), c.Asked);
  for (const auto& shown : script_.Messages()) {
    EXPECT_EQ(shown.Caption, "Rule Mismatch");
    EXPECT_EQ(shown.Icon, platform::MsgIcon::Question);
    EXPECT_EQ(shown.Buttons, platform::MsgButtons::YesNo);
  }
  EXPECT_EQ(Rules::Now(), c.After);
  if (!c.Loaded) {
    EXPECT_EQ(GameState::Now(), playing);
  } else {
    EXPECT_EQ(Pegs::PegTable[5]->Position, 30) << "the saved game replaced the one in progress";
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
                   r.Discard3Sixes = 0; }),
                 Defaults,
                 {},
                 {Fileio::ExtraThrowsQuestion},
                 With([](Rules& r) { r.ExtraThrows = 2; })}),
    [](const auto& info) { return std::string(info.param.Name); });

class RulesFile : public FileTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(RulesFile, TakesTheRulesWithoutAsking) {
  const RuleCase& c = GetParam();
  c.InFile.Apply();
  Settings.PegsOnStart = 1;
  Settings.TotalPegs = 2;
  Fileio::SaveGameFile(PathOf("rules.rul"), true);
  c.Current.Apply();
  Settings.PegsOnStart = 0;
  Settings.TotalPegs = 4;
  Interface::GameInProgress = c.DuringAGame;

  EXPECT_TRUE(Fileio::LoadGameFile(PathOf("rules.rul"), true));
  EXPECT_EQ(script_.MessageTexts(), c.Asked);
  for (const auto& shown : script_.Messages()) {
    EXPECT_EQ(shown.Caption, "Warning");
    EXPECT_EQ(shown.Icon, platform::MsgIcon::Warning);
  }
  EXPECT_EQ(Rules::Now(), c.After);
  EXPECT_EQ(Settings.PegsOnStart, 1);
  EXPECT_EQ(Settings.TotalPegs, 2);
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
                   r.GameType = 1; }),
                             true,
                             true},
                    RuleCase{"SixBonusOnTakesTheFilesDiscard",
                             With([](Rules& r) { r.Discard3Sixes = 0; }),
                             With([](Rules& r) { r.ExtraThrows = 6;
                   r.Discard3Sixes = 1; }),
                             {},
                             {},
                             With([](Rules& r) { r.Discard3Sixes = 0; })},
                    RuleCase{"WithoutSixBonusDiscardStaysAsItWas",
                             With([](Rules& r) { r.ExtraThrows = 6;
                   r.Discard3Sixes = 0; }),
                             Defaults,
                             {},
                             {},
                             With([](Rules& r) { r.ExtraThrows = 6; })}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace filetest
