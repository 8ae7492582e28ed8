// The computer player on any game a file can load: the first bytes pick the
// rules and the hand (up to four values, as play deals them most of the
// time), the rest are a saved game's; its moves are listed and scored as the
// computer's first step scores them, and each score must be the same however
// the list is scored (alone, or with the look-ahead shared across the list).
#include "FuzzSupport.h"

#include "files/Fileio.h"
#include "play/AllMoves.h"
#include "play/StateCheck.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto game = Fileio::DecodeGameFile({data, size}, false);
  if (!game) return 0;
  GameState state;
  Fileio::RestoreRules(state.Rules, *game, false, false, [](const std::string&) { return true; },
                       [](const std::string&) {});
  Fileio::RestoreGame(state, *game);
  // A realistic hand: the look-ahead grows with the distinct values held.
  MovesList& hand = state.ThrowsInHand;
  hand.Count = std::min<int16_t>(hand.Count, 4);
  if (hand.Count == 0) return 0;
  std::fill(hand.Values.begin() + hand.Count, hand.Values.end(), uint8_t{0});
  hand.Selected = 0;
  state.Die.ThrowsPending = 0;

  static Interface::AllMoves moves;
  const int32_t n = Interface::GetAllMoves(state, moves);
  const int16_t colour = Interface::ScoredColour(state);
  for (int32_t i = 0; i < n; ++i) {
    const MoveRecord& move = moves.Moves[static_cast<size_t>(i)];
    const uint8_t spent = hand.Values[moves.MoveThrow[static_cast<size_t>(i)]];
    fuzz::Require(Moves::ThreadEvaluator().GetAdvantage(state, move, colour, spent) == move.Advantage);
  }
  return 0;
}
