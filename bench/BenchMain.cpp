// The benchmarks' program: a headless application with the counters, then
// every benchmark.
#include "BenchBoard.h"

#include "board/Pegs.h"
#include "platform/Application.h"
#include "ui/ProgramFolder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

BenchBoard::BenchBoard() : window_(std::make_unique<QWidget>()) {
  ProgramFolder = platform::ExeFolder();
  window_->resize(441, 425);
  Pegs::BoardPicture = new platform::TImage(window_.get());
  Pegs::BoardPicture->SetBounds(16, 8, Pegs::BoardSize, Pegs::BoardSize);
  Pegs::Hilight = new platform::TShape(window_.get());
  Pegs::CreatePegs(window_.get());
  auto* throwsPicture = new platform::TImage(window_.get());
  throwsPicture->SetBounds(449, 289, 150, 75);
  hand_ = std::make_unique<Dice::MovesList>(throwsPicture->Canvas());
  Dice::ThrowsInHand = hand_.get();
}

BenchBoard::~BenchBoard() {
  Dice::ThrowsInHand = nullptr;
  hand_.reset();
  Pegs::ReleasePegs();
  Pegs::Hilight = nullptr;
  Pegs::BoardPicture = nullptr;
}

}  // namespace bench

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  bench::BenchBoard board;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
