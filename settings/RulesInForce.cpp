/*
 * Turns a settings record into a list of translated topic and sentence pairs. RulesInForce goes
 * through the settings in a fixed order and picks one ready sentence for each value or bit,
 * filling in numbers where a sentence has them; CountersSentence does this for the two counter
 * settings, which have to be read together. Nothing is clamped or stored here, so the text follows
 * the record exactly as it is passed in.
 */
#include "settings/RulesInForce.h"

#include "platform/Text.h"

using platform::Fill;
using platform::Tr;

namespace {

// Whole sentences are chosen, rather than joined from parts, so that a translation can order its
// words freely and have its own singular and plural.
std::string CountersSentence(int total, int ready) {
  const std::string n = std::to_string(total);
  if (ready == 0) {
    return total == 1 ? Tr("RulesInForce", "Each colour plays one counter, which starts in its yard.")
                      : Fill(Tr("RulesInForce", "Each colour plays %1 counters, all of which start in its yard."), {n});
  }
  // At or above the total means all of them: 4 counters with 4 ready name no remainder in the
  // yard.
  if (ready >= total) {
    return total == 1
               ? Tr("RulesInForce", "Each colour plays one counter, which starts on its start square, ready to move.")
               : Fill(Tr("RulesInForce",
                         "Each colour plays %1 counters, all of which start on its start square, ready to "
                         "move."),
                      {n});
  }
  // With ready above 0, a total of one has already returned, so the plural "counters" holds here.
  // A total of 4 with 1 ready takes the first text; with 2 ready the second, where %1 becomes 4
  // and %2 becomes 2.
  return ready == 1 ? Fill(Tr("RulesInForce",
                              "Each colour plays %1 counters; one of them starts on its start square, ready to "
                              "move, the others in its yard."),
                           {n})
                    : Fill(Tr("RulesInForce",
                              "Each colour plays %1 counters; %2 of them start on its start square, ready to move, "
                              "the others in its yard."),
                           {n, std::to_string(ready)});
}

}  // namespace

// Takes the whole record rather than GameRules, since the sentences also depend on Alert3Sixes and
// AutoHuman, which RulesOf does not copy.
std::vector<RuleSentence> RulesInForce(const SettingsRecord& s) {
  std::vector<RuleSentence> rules;
  // QT_TRANSLATE_NOOP at the calls only marks a topic for the translation tools and yields it
  // unchanged; the lookup happens here, so both must name the same context. Sentences arrive
  // already translated.
  const auto add = [&rules](const char* topic, std::string sentence) {
    rules.push_back({Tr("RulesInForce", topic), std::move(sentence)});
  };
  // Any GameType other than 1 is told as the elimination game.
  add(QT_TRANSLATE_NOOP("RulesInForce", "Aim of game"),
      s.GameType == 1 ? Tr("RulesInForce",
                           "Normal game: the colours take their places in the order in which they bring all their "
                           "counters to the centre, and play goes on until every place is taken.")
                      : Tr("RulesInForce",
                           "Elimination game: a captured counter leaves the board for good, a colour with no counter "
                           "left outside the centre is out, and the colours are ranked by the number of counters they "
                           "brought to the centre."));
  add(QT_TRANSLATE_NOOP("RulesInForce", "Counters"), CountersSentence(s.TotalPegs, s.PegsOnStart));
  // The chance is counted in 120ths, so 20 is one in six. A value of 30 reaches the last text and
  // reads as 30 times in 120 throws.
  add(QT_TRANSLATE_NOOP("RulesInForce", "Die"),
      s.ProbOfSix == 20  ? Tr("RulesInForce", "The die is fair: a six comes once in six throws on average.")
      : s.ProbOfSix == 0 ? Tr("RulesInForce",
                              "The die never shows a six, so no counter can leave its yard but those ready on "
                              "the start square.")
                         : Fill(Tr("RulesInForce",
                                   "The die is biased: a six comes %1 times in 120 throws on average, where a fair "
                                   "die gives 20."),
                                {std::to_string(s.ProbOfSix)}));
  // Each bit of ExtraThrows is tested by itself: 5 is 1 + 4, so a six and reaching the centre earn
  // a throw while a capture does not. The six's bit is kept because it also decides whether the
  // three sixes are mentioned.
  const bool sixBonus = (s.ExtraThrows & 1) != 0;
  add(QT_TRANSLATE_NOOP("RulesInForce", "Throwing a six"),
      sixBonus ? Tr("RulesInForce", "A six earns another throw.") : Tr("RulesInForce", "A six earns no extra throw."));
  add(QT_TRANSLATE_NOOP("RulesInForce", "Removing opponent's counter"),
      (s.ExtraThrows & 2) ? Tr("RulesInForce", "Capturing a counter earns another throw.")
                          : Tr("RulesInForce", "A capture earns no extra throw."));
  add(QT_TRANSLATE_NOOP("RulesInForce", "Moving to Home"),
      (s.ExtraThrows & 4) ? Tr("RulesInForce", "Bringing a counter to the centre earns another throw.")
                          : Tr("RulesInForce", "Bringing a counter to the centre earns no extra throw."));
  add(QT_TRANSLATE_NOOP("RulesInForce", "No move possible"),
      (s.ExtraThrows & 8) ? Tr("RulesInForce", "A player whose throw allows no move throws again.")
                          : Tr("RulesInForce", "A throw that allows no move is lost, and the turn passes on."));
  // Without the bonus for a six this topic is left out and the list has 11 entries instead of 12,
  // so an entry is to be found by its topic, not by a fixed index. Alert3Sixes matters only once
  // Discard3Sixes is set.
  if (sixBonus) {
    add(QT_TRANSLATE_NOOP("RulesInForce", "Penalize 3 sixes"),
        !s.Discard3Sixes ? Tr("RulesInForce", "Three sixes in a row are played like any other throws.")
        : s.Alert3Sixes  ? Tr("RulesInForce", "Three sixes in a row are discarded, and a message says so.")
                         : Tr("RulesInForce", "Three sixes in a row are discarded without a message."));
  }
  add(QT_TRANSLATE_NOOP("RulesInForce", "Can jump over doubles"),
      s.JumpDouble ? Tr("RulesInForce", "A single counter may jump over a double of another colour.")
                   : Tr("RulesInForce",
                        "A single counter may not pass a double of another colour, unless the double stands on "
                        "a star."));
  // Indexed by the two bits of IgnoreStars, so the order is fixed: 0 both kinds safe, 1 white
  // stars ordinary, 2 base stars ordinary, 3 both ordinary.
  const char* stars[] = {
      QT_TRANSLATE_NOOP("RulesInForce",
                        "Counters on a star are safe from capture: the white stars and the "
                        "base stars, the start squares, alike."),
      QT_TRANSLATE_NOOP("RulesInForce",
                        "Only the base stars, the start squares, are safe from capture; the white "
                        "stars are ordinary squares."),
      QT_TRANSLATE_NOOP("RulesInForce",
                        "Only the white stars are safe from capture; the base stars, the start "
                        "squares, are ordinary squares."),
      QT_TRANSLATE_NOOP("RulesInForce", "No square is safe: every star is an ordinary square."),
  };
  // The mask keeps the index within the four texts whatever the field holds.
  add(QT_TRANSLATE_NOOP("RulesInForce", "Ignore stars"), Tr("RulesInForce", stars[s.IgnoreStars & 3]));
  add(QT_TRANSLATE_NOOP("RulesInForce", "Kill needed to go Home"),
      s.KillForHome ? Tr("RulesInForce",
                         "Your last counter may enter its home column only after your colour has captured a counter.")
                    : Tr("RulesInForce", "Your counters may enter their home column without any capture."));
  add(QT_TRANSLATE_NOOP("RulesInForce", "Auto play only move"),
      s.AutoHuman ? Tr("RulesInForce", "When a person has only one possible move, the game plays it for them.")
                  : Tr("RulesInForce", "A person makes every move, even the only one possible."));
  return rules;
}
