// A rules file of arbitrary bytes, taken into the rules with or without a
// game running: only a rules file the game could have written changes
// anything, and what it leaves is a set of rules the game can play by.
#include "FuzzSupport.h"

#include "files/Fileio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const GameRules before;
  const bool gameInProgress = size % 2 == 1;  // a game in progress keeps its aim
  const auto file = Fileio::DecodeGameFile({data, size}, true);
  if (!file) return 0;
  GameRules rules = before;
  fuzz::Require(Fileio::RestoreRules(rules, *file, true, gameInProgress, [](const std::string&) { return true; },
                                     [](const std::string&) {}));
  Fileio::RestoreCounters(rules, *file);
  fuzz::Require(rules.GameType == (gameInProgress ? before.GameType : data[7]));
  fuzz::Require(rules.ExtraThrows >= 0 && rules.ExtraThrows <= 15 && rules.IgnoreStars >= 0 && rules.IgnoreStars <= 3);
  fuzz::Require(rules.ProbOfSix >= 0 && rules.ProbOfSix <= 60);
  fuzz::Require(rules.TotalPegs >= 1 && rules.TotalPegs <= 4 && rules.PegsOnStart <= rules.TotalPegs);
  return 0;
}
