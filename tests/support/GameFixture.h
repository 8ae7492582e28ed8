// A game for the engine's tests: one GameState value, every field as a fresh
// game has it, with the small vocabulary the tests speak (put a counter
// somewhere, give the player a hand, step the game as a click or a timer tick
// would). Nothing is shared between tests: each has its own game.
#pragma once

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "play/AllMoves.h"
#include "play/Interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

// A failed comparison of two games names their fields, not their bytes.
inline void PrintTo(const GameState& g, std::ostream* os) {
  const auto list = [os](const char* name, const auto& values, size_t count) {
    *os << name << " [";
    for (size_t i = 0; i < count; ++i) *os << ' ' << static_cast<int>(values[i]);
    *os << " ] ";
  };
  const GameRules& r = g.Rules;
  *os << "rules " << int(r.GameType) << '/' << int(r.ExtraThrows) << '/' << int(r.Discard3Sixes) << '/'
      << int(r.JumpDouble) << '/' << int(r.IgnoreStars) << '/' << int(r.KillForHome) << '/' << r.ProbOfSix << '/'
      << r.TotalPegs << '/' << r.PegsOnStart << ' ';
  std::array<int, CounterTable::Size> positions{};
  for (int i = 0; i < CounterTable::Size; ++i) positions[static_cast<size_t>(i)] = g.Counters.Position(i);
  list("counters", positions, positions.size());
  list("hand", g.ThrowsInHand.Values, static_cast<size_t>(std::max<int16_t>(g.ThrowsInHand.Count, 0)));
  *os << "selected " << g.ThrowsInHand.Selected << " sixes " << g.ThrowsInHand.SixCount << " random "
      << g.Die.Random << " face " << int(g.Die.Face) << " pending " << g.Die.ThrowsPending << ' ';
  list("types", g.PlayerTypes, 4);
  *os << "to move " << g.CurrentColor << " double " << int(g.DoubleMode) << " team " << g.TeamType << ' ';
  list("auto", g.AutoThrow, 4);
  *os << "no move yet " << g.NoMoveYet << " in progress " << g.GameInProgress << ' ';
  list("kills", g.KillCount, 4);
  *os << "places " << g.WinnerCount << '/' << g.PlayerCount << ' ';
  list("winners", g.Winners, 4);
  *os << "framed " << g.HighlightPos << " own " << g.SelOwn << " partner " << g.SelPartner << " chosen "
      << g.ChosenMove.From << "->" << g.ChosenMove.To << " x" << g.ChosenMove.NumPegs << " which "
      << int(g.ChosenMove.Which) << " advantage " << g.ChosenMove.Advantage;
}

namespace gametest {

constexpr int16_t R = 0, G = 1, Y = 2, B = 3;
constexpr uint8_t H = Pegs::Human, C = Pegs::Computer, N = Pegs::NotPlaying;
constexpr int16_t Yard = -1;  // Put: the colour's own yard
constexpr int16_t Off = Pegs::NoPosition;
constexpr int16_t Centre = Pegs::HomePosition;

class GameFixture : public ::testing::Test {
 protected:
  GameState Game;
  // How steps are played: strengths, policies, the colour-split answer.
  Interface::StepOptions Options;
  // The colour-split questions asked, and the answers given in turn (none
  // left: cancelled).
  std::vector<Interface::SplitQuestion> SplitQuestions;
  std::vector<Interface::SplitAnswer> SplitAnswers;

  GameFixture() {
    Options.AskSplit = [this](const Interface::SplitQuestion& question) -> Interface::SplitAnswer {
      SplitQuestions.push_back(question);
      if (SplitAnswers.empty()) return std::nullopt;
      const Interface::SplitAnswer answer = SplitAnswers.front();
      SplitAnswers.erase(SplitAnswers.begin());
      return answer;
    };
  }

  // Counter `index` of `colour` to a position (Yard: its own yard).
  void Put(int16_t colour, int16_t index, int16_t position) {
    Game.Counters.Put(4 * colour + index, position == Yard ? Pegs::YardPosition(colour) : position);
  }
  void Place(int16_t colour, int16_t index, int16_t position) { Put(colour, index, position); }
  // All four counters of a colour, by index.
  void PutAll(int16_t colour, std::array<int16_t, 4> positions) {
    for (int16_t k = 0; k < 4; ++k) Put(colour, k, positions[static_cast<size_t>(k)]);
  }
  int16_t At(int16_t colour, int16_t index) const { return Game.Counters.Position(colour, index); }

  // A new game of these player types with every counter in its yard; the
  // first colour in play is to throw.
  void NewGame(std::array<uint8_t, 4> types) {
    Game.PlayerTypes = types;
    Interface::SetupGame(Game, false);
  }

  // The values in hand as thrown, the first selected, with no throw due.
  void Hand(std::initializer_list<uint8_t> values) {
    Dice::Clear(Game);
    for (uint8_t v : values) Dice::Add(Game, v);
    Dice::CancelThrows(Game);
  }
  // The values in hand as they stand, none thrown by the rules (the bonus
  // and discard rules do not look at them), the first selected.
  void SetHand(const std::vector<uint8_t>& values) {
    MovesList& hand = Game.ThrowsInHand;
    hand = MovesList{};
    hand.Count = static_cast<int16_t>(values.size());
    for (size_t i = 0; i < values.size(); ++i) hand.Values[i] = values[i];
    hand.Selected = values.empty() ? int16_t{-1} : int16_t{0};
  }
  std::vector<int> HandValues() const {
    const MovesList& hand = Game.ThrowsInHand;
    return {hand.Values.begin(), hand.Values.begin() + hand.Count};
  }

  // One step as a click on a position's cell, or on no square.
  Interface::StepReport Click(std::optional<int16_t> position = std::nullopt) {
    return Interface::AdvanceGame(Game, position.value_or(Pegs::NoPosition), Options);
  }
  Interface::StepReport Step() { return Click(); }

  // The scored entry of the player's move list, if the list has it.
  std::optional<MoveRecord> ScoredMove(int16_t from, int16_t to, int16_t numPegs, uint8_t which = 0) {
    Interface::AllMoves moves;
    const int32_t n = Interface::GetAllMoves(Game, moves);
    for (int32_t i = 0; i < n; ++i) {
      const MoveRecord& m = moves.Moves[static_cast<size_t>(i)];
      if (m.From == from && m.To == to && m.NumPegs == numPegs && m.Which == which) return m;
    }
    return std::nullopt;
  }
};

}  // namespace gametest
