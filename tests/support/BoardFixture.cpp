/*
 * Builds the board's globals on a window that is never shown, puts the game state back to its
 * start and takes everything down again. The board picture and highlight frame belong to the
 * window, while Pegs holds plain pointers to them, so TearDown clears those pointers before the
 * window goes.
 */
#include "support/BoardFixture.h"

#include "board/Pegs.h"
#include "platform/Application.h"
#include "rules/Moves.h"
#include "settings/Settings.h"
#include "platform/ProgramFolder.h"

void BoardFixture::SetUp() {
  ProgramFolder = platform::ExeFolder();
  window_ = std::make_unique<QWidget>();
  window_->resize(441, 425);
  Pegs::BoardPicture = new platform::TImage(window_.get());
  Pegs::BoardPicture->SetBounds(16, 8, Pegs::BoardSize, Pegs::BoardSize);
  Pegs::Hilight = new platform::TShape(window_.get());
  Pegs::CreatePegs(window_.get());
  ResetGameState();
}

void BoardFixture::TearDown() {
  Pegs::ReleasePegs();
  Pegs::Hilight = nullptr;
  Pegs::BoardPicture = nullptr;
  window_.reset();  // deletes the counters, the frame and the board with it
}

void BoardFixture::Place(int16_t color, int16_t index, int16_t position) {
  // The table holds four counters per colour in a row, so colour 2, index 3 is entry 11.
  Pegs::PegTable[static_cast<size_t>(4 * color + index)]->MoveTo(position);
}

void BoardFixture::ResetGameState() {
  Pegs::UpdateBoard = true;
  for (Pegs::Peg* peg : Pegs::PegTable) {
    if (peg) peg->MoveTo(Pegs::NoPosition);
  }
  Pegs::SetHighlight(Pegs::NoPosition);
  Pegs::PlayerTypes = {};
  Pegs::CurrentColor = 0;
  Pegs::DoubleMode = 0;
  Pegs::ClearTeam();
  Moves::KillCount = {};
  Moves::EvaluateMoves = true;
  Moves::EvalDepth = 0;
  Moves::ThrowInUse = 0;
  Settings = DefaultSettings();
}
