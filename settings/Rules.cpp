/*
 * Copies the nine rule fields between the settings record and a game's rules. RulesOf and SetRules
 * walk one list of member pointer pairs, so a field added there travels both ways; SetRules leaves
 * every other setting as it was.
 */
#include "settings/Settings.h"

namespace {

// Each rule in force beside the setting it comes from (they have one type).
template <class Visit>
void ForEachRule(Visit visit) {
  visit(&GameRules::GameType, &SettingsRecord::GameType);
  visit(&GameRules::ExtraThrows, &SettingsRecord::ExtraThrows);
  visit(&GameRules::Discard3Sixes, &SettingsRecord::Discard3Sixes);
  visit(&GameRules::JumpDouble, &SettingsRecord::JumpDouble);
  visit(&GameRules::IgnoreStars, &SettingsRecord::IgnoreStars);
  visit(&GameRules::KillForHome, &SettingsRecord::KillForHome);
  visit(&GameRules::ProbOfSix, &SettingsRecord::ProbOfSix);
  visit(&GameRules::TotalPegs, &SettingsRecord::TotalPegs);
  visit(&GameRules::PegsOnStart, &SettingsRecord::PegsOnStart);
}

}  // namespace

GameRules RulesOf(const SettingsRecord& settings) {
  GameRules rules;
  // The lambda is generic because the member pointers differ in type from field to field.
  ForEachRule([&](auto rule, auto setting) { rules.*rule = settings.*setting; });
  return rules;
}

void SetRules(SettingsRecord& settings, const GameRules& rules) {
  ForEachRule([&](auto rule, auto setting) { settings.*setting = rules.*rule; });
}
