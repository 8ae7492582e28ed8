/*
 * Puts the state of a game into words, without changing it. StatusText tries the cases in turn: a
 * finished game, none in progress, a throw due, then a move to make; a warning goes in front when
 * the game cannot end. SideStandings turns the winners, entered by colour, into places by side,
 * and WinnerText names the first of them. Texts looked up under "Suggestion" are also used in
 * Suggestion.cpp, so the wording must stay the same in both to share a translation.
 */
#include "play/Status.h"

#include "board/Colours.h"
#include "board/Teams.h"
#include "play/AllMoves.h"
#include "play/Interface.h"

#include "platform/Text.h"

#include <QtGlobal>

#include <algorithm>

namespace Interface {

using namespace Pegs;

namespace {

// The texts are marked where they stand; this looks them up.
std::string Say(const char* text) { return platform::Tr("Status", text); }

bool IsHuman(const GameState& game) { return game.PlayerTypes[static_cast<size_t>(game.CurrentColor)] == Human; }

// PlayerCount > 0 keeps a board without players from passing as finished with 0 of 0 placed.
bool GameOver(const GameState& game) {
  return !game.GameInProgress && game.PlayerCount > 0 && game.WinnerCount >= game.PlayerCount;
}

std::string ThrowText(const GameState& game, bool automatic) {
  if (!IsHuman(game)) {
    return automatic ? Say(QT_TRANSLATE_NOOP("Status", "The computer is playing."))
                     : Say(QT_TRANSLATE_NOOP("Status", "Hit SPACE to make the computer throw."));
  }
  if (automatic) return Say(QT_TRANSLATE_NOOP("Status", "The die is thrown for you."));
  // Tested before Count so that a six in hand gets its own wording, not the bonus text.
  if (game.ThrowsInHand.SixCount > 0) return Say(QT_TRANSLATE_NOOP("Status", "You threw a six: throw again."));
  if (game.ThrowsInHand.Count > 0) {
    return Say(QT_TRANSLATE_NOOP("Status", "A bonus throw is due: click the die or press SPACE."));
  }
  return Say(QT_TRANSLATE_NOOP("Status", "Throw the die: click it or press SPACE."));
}

std::string MoveText(const GameState& game, bool automatic) {
  const bool framed = game.HighlightPos != NoPosition;
  if (!IsHuman(game)) {
    if (automatic) return Say(QT_TRANSLATE_NOOP("Status", "The computer is playing."));
    if (framed) return platform::Tr("Suggestion", "Hit SPACE to complete the computer's move.");
    if (CountMoves(game) == 0) {
      return platform::Tr("Suggestion", "Hit SPACE to make the computer pass since no move exists.");
    }
    return platform::Tr("Suggestion", "Hit SPACE to make the computer move.");
  }
  if (framed) {
    return platform::Tr("Suggestion", "Select a dice value and click on a possible destination to complete the move.");
  }
  if (CountMoves(game) == 0) {
    return automatic ? Say(QT_TRANSLATE_NOOP("Status", "No move is possible: the turn passes."))
                     : Say(QT_TRANSLATE_NOOP("Status", "No move is possible: click the die to pass."));
  }
  return Say(QT_TRANSLATE_NOOP("Status", "Hilight a position to select counter(s) for moving."));
}

}  // namespace

// A colour outside 0 to 3, such as the -1 of a side without a partner, gives an empty name.
std::string ColourName(int16_t colour) {
  return colour >= 0 && colour < 4 ? Colours::Name(static_cast<size_t>(colour)) : std::string();
}

bool CounterInAPlayingYard(const GameState& game) {
  for (int16_t c = 0; c < 4; ++c) {
    // A colour out of play is skipped: a counter left in its yard does not hold up the end.
    if (game.PlayerTypes[static_cast<size_t>(c)] != NotPlaying && game.Counters.CountAt(YardPosition(c), c) > 0) {
      return true;
    }
  }
  return false;
}

std::string StatusText(const GameState& game, bool automatic) {
  if (GameOver(game)) {
    return WinnerText(game) + " " + Say(QT_TRANSLATE_NOOP("Status", "GAME OVER: press F2 to start a new game."));
  }
  if (!game.GameInProgress) return platform::Tr("Suggestion", "Press F2 to start a new game.");
  const std::string next = game.Die.ThrowsPending != 0 ? ThrowText(game, automatic) : MoveText(game, automatic);
  if (CannotEnd(game)) {
    return Say(QT_TRANSLATE_NOOP("Status", "This game cannot end: the die never shows a six.")) + " " + next;
  }
  return next;
}

// In a team game outside double mode the second colour placed decides the order. With 0 and 2 as
// partners against 1 and 3, winners 0, 1, 3, 2 give {1, 3} first, when 3 finds 1 before it, and
// then {0, 2}, although colour 0 was placed first.
std::vector<SideStanding> SideStandings(const GameState& game) {
  std::vector<SideStanding> sides;
  const int16_t taken = std::min<int16_t>(game.WinnerCount, 4);
  for (int16_t i = 0; i < taken; ++i) {
    const int16_t colour = game.Winners[static_cast<size_t>(i)];
    if (!TeamsActive(game)) {
      sides.push_back({{colour, -1}});
      continue;
    }
    const int16_t partner = Partner(game, colour);
    // A pair stands in Winners once, under its lower colour, so waiting for the partner to appear
    // would leave it out.
    if (game.DoubleMode) {
      sides.push_back({{colour, partner}});
      continue;
    }
    // A team is placed once its second colour is: both must be home.
    for (int16_t j = 0; j < i; ++j) {
      if (game.Winners[static_cast<size_t>(j)] == partner) sides.push_back({{std::min(colour, partner), std::max(colour, partner)}});
    }
  }
  return sides;
}

std::string SideName(const SideStanding& side) {
  if (side.Colours[1] < 0) return ColourName(side.Colours[0]);
  return platform::Fill(platform::Tr("Status", "%1 and %2"), {ColourName(side.Colours[0]), ColourName(side.Colours[1])});
}

std::string WinnerText(const GameState& game) {
  const std::vector<SideStanding> sides = SideStandings(game);
  // Also empty in a team game while no side has both colours placed, even though one colour
  // already is.
  if (sides.empty()) return {};
  const char* text = sides.front().Colours[1] < 0 ? QT_TRANSLATE_NOOP("Status", "%1 wins.")
                                                   : QT_TRANSLATE_NOOP("Status", "%1 win.");
  return platform::Fill(Say(text), {SideName(sides.front())});
}

}  // namespace Interface
