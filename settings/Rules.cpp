#include "settings/Settings.h"

GameRules RulesOf(const SettingsRecord& settings) {
  GameRules rules;
  rules.GameType = settings.GameType;
  rules.ExtraThrows = settings.ExtraThrows;
  rules.Discard3Sixes = settings.Discard3Sixes;
  rules.JumpDouble = settings.JumpDouble;
  rules.IgnoreStars = settings.IgnoreStars;
  rules.KillForHome = settings.KillForHome;
  rules.ProbOfSix = settings.ProbOfSix;
  rules.TotalPegs = settings.TotalPegs;
  rules.PegsOnStart = settings.PegsOnStart;
  return rules;
}

void SetRules(SettingsRecord& settings, const GameRules& rules) {
  settings.GameType = rules.GameType;
  settings.ExtraThrows = rules.ExtraThrows;
  settings.Discard3Sixes = rules.Discard3Sixes;
  settings.JumpDouble = rules.JumpDouble;
  settings.IgnoreStars = rules.IgnoreStars;
  settings.KillForHome = rules.KillForHome;
  settings.ProbOfSix = rules.ProbOfSix;
  settings.TotalPegs = rules.TotalPegs;
  settings.PegsOnStart = rules.PegsOnStart;
}
