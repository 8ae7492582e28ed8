// The rules in force as sentences: each setting of the rules is told by what
// it means at the board, and a change of a setting changes its sentence.
#include "settings/RulesInForce.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Returns the first sentence whose topic matches exactly. The fallback text lets a case expect
// that a rule is left out, as the one with ExtraThrows at 6 does, and it also makes a misspelt
// topic fail with a readable message.
std::string SentenceOf(const SettingsRecord& settings, const std::string& topic) {
  for (const RuleSentence& rule : RulesInForce(settings)) {
    if (rule.Topic == topic) return rule.Sentence;
  }
  return "(no such rule)";
}

// One row of the table: Change edits a fresh set of defaults, and Sentence is the full text then
// expected under Topic. An empty Change checks the wording of the defaults themselves.
struct RuleCase {
  const char* Topic;
  std::function<void(SettingsRecord&)> Change;
  const char* Sentence;
};

// Sentences are compared whole, so any change of wording in RulesInForce has to be made here too.
TEST(RulesInForce, EachSettingIsToldAsWhatItMeans) {
  // Rows that share a topic cover the branches of one sentence. For Counters these are all in the
  // yard, a single counter, one or several on the start square, and all of them there. For Die,
  // ProbOfSix is told as a share of 120 throws, so 45 reads as 45 in 120 and the fair 20 as one in
  // six.
  const std::vector<RuleCase> cases = {
      {"Kill needed to go Home", [](SettingsRecord&) {},
       "Your last counter may enter its home column only after your colour has captured a counter."},
      {"Kill needed to go Home", [](SettingsRecord& s) { s.KillForHome = 0; },
       "Your counters may enter their home column without any capture."},
      {"Aim of game", [](SettingsRecord& s) { s.GameType = 2; },
       "Elimination game: a captured counter leaves the board for good, a colour with no counter left outside the "
       "centre is out, and the colours are ranked by the number of counters they brought to the centre."},
      {"Counters", [](SettingsRecord&) {}, "Each colour plays 4 counters, all of which start in its yard."},
      {"Counters", [](SettingsRecord& s) { s.TotalPegs = 1; }, "Each colour plays one counter, which starts in its yard."},
      {"Counters", [](SettingsRecord& s) { s.PegsOnStart = 1; },
       "Each colour plays 4 counters; one of them starts on its start square, ready to move, the others in its yard."},
      {"Counters", [](SettingsRecord& s) { s.PegsOnStart = 3; },
       "Each colour plays 4 counters; 3 of them start on its start square, ready to move, the others in its yard."},
      {"Counters", [](SettingsRecord& s) { s.TotalPegs = s.PegsOnStart = 2; },
       "Each colour plays 2 counters, all of which start on its start square, ready to move."},
      {"Die", [](SettingsRecord&) {}, "The die is fair: a six comes once in six throws on average."},
      {"Die", [](SettingsRecord& s) { s.ProbOfSix = 45; },
       "The die is biased: a six comes 45 times in 120 throws on average, where a fair die gives 20."},
      {"Penalize 3 sixes", [](SettingsRecord&) {}, "Three sixes in a row are discarded, and a message says so."},
      {"Penalize 3 sixes", [](SettingsRecord& s) { s.Alert3Sixes = 0; },
       "Three sixes in a row are discarded without a message."},
      {"Penalize 3 sixes", [](SettingsRecord& s) { s.Discard3Sixes = 0; },
       "Three sixes in a row are played like any other throws."},
      // Without a bonus for sixes there is no run of sixes to tell about.
      {"Penalize 3 sixes", [](SettingsRecord& s) { s.ExtraThrows = 6; }, "(no such rule)"},
      {"No move possible", [](SettingsRecord& s) { s.ExtraThrows = 15; },
       "A player whose throw allows no move throws again."},
      {"Can jump over doubles", [](SettingsRecord& s) { s.JumpDouble = 1; },
       "A single counter may jump over a double of another colour."},
      {"Ignore stars", [](SettingsRecord& s) { s.IgnoreStars = 1; },
       "Only the base stars, the start squares, are safe from capture; the white stars are ordinary squares."},
      {"Ignore stars", [](SettingsRecord& s) { s.IgnoreStars = 2; },
       "Only the white stars are safe from capture; the base stars, the start squares, are ordinary squares."},
      {"Ignore stars", [](SettingsRecord& s) { s.IgnoreStars = 3; },
       "No square is safe: every star is an ordinary square."},
  };
  for (const RuleCase& c : cases) {
    // Settings are built anew for each row, so a change made by one row cannot reach the next and
    // the rows may stand in any order.
    SettingsRecord settings = DefaultSettings();
    c.Change(settings);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The topic is printed
    // because the loop gives every failure the same line; where rows share a topic, the expected
    // sentence tells them apart.
    EXPECT_EQ(SentenceOf(settings, c.Topic), c.Sentence) << c.Topic;
  }
}

// Comparing whole vectors pins the order of the topics as well as their presence, so a rule that
// is added, dropped, repeated or moved fails here even if its sentence is right.
TEST(RulesInForce, EveryRuleOfTheDefaultsIsTold) {
  std::vector<std::string> topics;
  for (const RuleSentence& rule : RulesInForce(DefaultSettings())) topics.push_back(rule.Topic);
  EXPECT_EQ(topics, (std::vector<std::string>{"Aim of game", "Counters", "Die", "Throwing a six",
                                              "Removing opponent's counter", "Moving to Home", "No move possible",
                                              "Penalize 3 sixes", "Can jump over doubles", "Ignore stars",
                                              "Kill needed to go Home", "Auto play only move"}));
}

}  // namespace
