// Whole games between computer players, driven step by step through the one
// entry of play input as the automation timer would, with the clock driven
// so that no roll of the die waits. Reports counter moves per second (a move
// spends one thrown value).
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "play/Interface.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

struct GameKind {
  int16_t PartnerOfRed;  // 0: no teams
  uint8_t DoubleMode;
};

const GameKind FourColours = {0, 0};
const GameKind Pairs = {2, 1};  // Red and Yellow against Green and Blue

// Plays one game to its end; returns the moves made.
int64_t PlayGame(const GameKind& kind, uint32_t seed) {
  Settings = DefaultSettings();
  Settings.AutoComputer = 1;
  Settings.AutoCheckComputer = 0;
  Settings.TimeOutComputer = 1;  // one frame per roll
  Pegs::ClearTeam();
  if (kind.PartnerOfRed != 0) Pegs::SetTeam(0, kind.PartnerOfRed);
  Pegs::DoubleMode = kind.DoubleMode;
  Pegs::PlayerTypes = {Pegs::Computer, Pegs::Computer, Pegs::Computer, Pegs::Computer};
  Dice::SeedRandom(seed);
  Interface::SetupGame(false);
  const int x = Pegs::BoardPicture->Left();  // a point on no square
  const int y = Pegs::BoardPicture->Top();
  int64_t moves = 0;
  while (Interface::GameInProgress) {
    // The computer shows its move in one step and makes it in the next.
    if (Dice::ThrowsPending == 0 && Pegs::HighlightPos != Pegs::NoPosition) ++moves;
    Interface::ProcessClick(x, y);
  }
  return moves;
}

void SelfPlay(benchmark::State& state, const GameKind* kind) {
  platform::script::SetMessageResponder([](const platform::ShownMessage&) { return platform::TModalResult::Ok; });
  platform::script::UseDrivenClock();
  int64_t moves = 0;
  uint32_t seed = 1;
  for (auto _ : state) moves += PlayGame(*kind, seed++);
  state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  platform::script::Reset();
  platform::script::UseRealClock();
}

BENCHMARK_CAPTURE(SelfPlay, FullEvaluation, &FourColours)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelfPlay, FullEvaluation_DoubleMode, &Pairs)->Unit(benchmark::kMillisecond);

}  // namespace
