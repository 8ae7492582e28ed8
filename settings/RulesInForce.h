// The rules a game is played by, told as sentences a player reads: what each
// setting of the rules means at the board, not the name of its check box.
#pragma once

#include "settings/Settings.h"

#include <string>
#include <vector>

struct RuleSentence {
  std::string Topic;     // the rule, as the options dialog names it
  std::string Sentence;  // what it means for this game
};

// In the order of a game: the aim, the counters, the die and the bonus
// throws, then the board's rules. Translated.
std::vector<RuleSentence> RulesInForce(const SettingsRecord& settings);
