/*
 * Builds the board picture, counters, die, throws list and player panel on a widget that is never
 * shown here, and points the globals of Pegs, Dice and Interface at them, so that game code can
 * run without a main window. The constructor fills those globals and Release clears them, after a
 * failed build as well as at the end of the object's life. The globals are shared, so a second
 * game built meanwhile would take them over from the first.
 */
#include "files/HeadlessGame.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Display.h"
#include "play/Interface.h"
#include "platform/ProgramFolder.h"

namespace Fileio {

namespace {

template <class Control>
Control* Place(QWidget* parent, int left, int top, int width, int height) {
  auto* control = new Control(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

void CreatePanel(QWidget* window) {
  using namespace Interface;
  CurPlayerImage = Place<platform::TImage>(window, 536, 240, ColorPictureWidth, ColorPictureHeight);
  PlayerTypeLabel = new platform::TLabel(window);
  PlayerTypeLabel->SetAutoSize(false);
  PlayerTypeLabel->SetBounds(448, 405, 153, 15);
  GroupWinners = new platform::TGroupBox(window, "Winners");
  GroupWinners->SetBounds(448, 72, 153, 145);
  GroupWinners->SetVisible(false);
  for (int row = 0; row < 4; ++row) {
    WinnerLabels[row] = new platform::TLabel(GroupWinners);
    WinnerLabels[row]->move(24, 21 + 32 * row);
    WinnerImages[row] = Place<platform::TImage>(GroupWinners, 88, 16 + 32 * row, ColorPictureWidth,
                                                ColorPictureHeight);
  }
}

}  // namespace

HeadlessGame::HeadlessGame(bool displayless)
    : window_(std::make_unique<QWidget>()), wasDisplayless_(platform::Displayless()) {
  // The earlier mode was read in the initialiser list, before this call, so Release can put it
  // back.
  platform::SetDisplayless(displayless);
  ProgramFolder = platform::ExeFolder();
  window_->resize(617, 433);
  try {
    Pegs::BoardPicture = Place<platform::TImage>(window_.get(), 16, 8, Pegs::BoardSize, Pegs::BoardSize);
    Pegs::Hilight = new platform::TShape(window_.get());
    Pegs::CreatePegs(window_.get());
    Dice::LoadDieImages(Place<platform::TImage>(window_.get(), 512, 376, Dice::DieSize, Dice::DieSize));
    throws_ = std::make_unique<Dice::MovesList>(Place<platform::TImage>(window_.get(), 449, 289, 150, 75)->Canvas());
    Dice::ThrowsInHand = throws_.get();
    CreatePanel(window_.get());
  } catch (...) {
    // A constructor that throws gets no destructor call, so the globals already set must be
    // cleared here.
    Release();
    throw;
  }
}

HeadlessGame::~HeadlessGame() { Release(); }

// Clears the borrowed pointers before the controls die. The throws list goes before the window,
// because it was built on the canvas of an image the window owns.
void HeadlessGame::Release() {
  Interface::CurPlayerImage = nullptr;
  Interface::PlayerTypeLabel = nullptr;
  Interface::GroupWinners = nullptr;
  Interface::WinnerLabels = {};
  Interface::WinnerImages = {};
  Dice::ThrowsInHand = nullptr;
  throws_.reset();
  Dice::LoadDieImages(nullptr);
  Pegs::ReleasePegs();
  Pegs::Hilight = nullptr;
  Pegs::BoardPicture = nullptr;
  window_.reset();  // the controls and counters go with it
  platform::SetDisplayless(wasDisplayless_);
}

}  // namespace Fileio
