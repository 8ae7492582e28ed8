// Each rule's range and default, declared once: GameRules starts at the
// defaults, and the settings' key table, the saved-file check, the options
// dialog and self-play's random rules keep to the ranges.
#pragma once

#include <cstdint>

struct RuleRange {
  int16_t Min;
  int16_t Default;
  int16_t Max;
};

namespace RuleLimits {

inline constexpr RuleRange GameType{1, 1, 2};      // 1 normal, 2 elimination
inline constexpr RuleRange ExtraThrows{0, 7, 15};  // four bits
inline constexpr RuleRange IgnoreStars{0, 0, 3};   // two bits
// As far as the die may be biased: beyond it a six comes so often that a
// counter in its home column may never make the exact count.
inline constexpr RuleRange ProbOfSix{0, 20, 60};
inline constexpr RuleRange TotalPegs{1, 4, 4};
inline constexpr RuleRange PegsOnStart{0, 0, 4};  // and at most TotalPegs

}  // namespace RuleLimits
