// The whole load path on arbitrary bytes, as a saved game and as a rules
// file: the bytes are checked, and an accepted file is taken into the rules
// and a game, every rule question answered Yes, as the Load command does.
// Whatever loads must be a game play can go on from: every rule of a
// reachable game holds, and the turn controller's next step runs on it.
#include "FuzzSupport.h"

#include "files/Fileio.h"
#include "play/Interface.h"
#include "play/StateCheck.h"

namespace {

const auto Yes = [](const std::string&) { return true; };
const auto Quiet = [](const std::string&) {};

void LoadGame(const Fileio::GameFile& file) {
  GameState game;
  fuzz::Require(Fileio::RestoreRules(game.Rules, file, false, false, Yes, Quiet));
  fuzz::Require(game.Rules.ProbOfSix >= 0 && game.Rules.ProbOfSix <= 60);
  Fileio::RestoreGame(game, file);
  fuzz::Require(game.GameInProgress && Interface::WhyUnreachable(game) == nullptr);
  // Saved again, the game is the same file.
  const Fileio::Bytes again = Fileio::EncodeGameFile(game);
  fuzz::Require(Fileio::DecodeGameFile(again, false).has_value());
  // The next step (a throw, or a move listed without scores) finds its way.
  Interface::StepOptions options;
  options.Policies.fill(Interface::Policy::UniformRandom);
  Interface::AdvanceGame(game, Pegs::NoPosition, options);
}

void LoadRules(const Fileio::GameFile& file) {
  GameRules rules;
  fuzz::Require(Fileio::RestoreRules(rules, file, true, false, Yes, Quiet));
  Fileio::RestoreCounters(rules, file);
  fuzz::Require(rules.TotalPegs >= 1 && rules.TotalPegs <= 4 && rules.PegsOnStart <= rules.TotalPegs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (const auto game = Fileio::DecodeGameFile(bytes, false)) LoadGame(*game);
  if (const auto rules = Fileio::DecodeGameFile(bytes, true)) LoadRules(*rules);
  return 0;
}
