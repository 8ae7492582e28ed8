// The whole load path on arbitrary bytes, as a saved game and as a rules
// file: the bytes are checked, an accepted file is applied to a headless
// game, and the colour to move gets its move list scored, as the computer's
// first step would. Whatever loads must be a game play can go on from.
#include "FuzzSupport.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "files/Fileio.h"
#include "files/HeadlessGame.h"
#include "platform/Dialogs.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"

#include <QApplication>


namespace {

bool Plays(int colour) { return Pegs::PlayerTypes[static_cast<size_t>(colour)] != Pegs::NotPlaying; }

void CheckLoadedGame() {
  fuzz::Require(Interface::GameInProgress && Plays(Pegs::CurrentColor));
  fuzz::Require(Interface::WinnerCount < Interface::PlayerCount);
  fuzz::Require(Dice::ThrowsInHand->Count >= 0 && Dice::ThrowsInHand->Count <= Dice::MovesList::MaxThrows);
  fuzz::Require(Settings.ProbOfSix >= 0 && Settings.ProbOfSix <= 60);
  Moves::EvaluateMoves = true;
  const int32_t moves = Interface::GetAllMoves();
  fuzz::Require(moves >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Both live until the process ends: libFuzzer exits without unwinding, and
  // the game must not outlive the application in the static teardown.
  new QApplication(*argc, *argv);
  // Every rule question is answered Yes, so as much of a file as possible is applied.
  platform::script::SetMessageResponder([](const platform::ShownMessage& shown) {
    return shown.Buttons == platform::MsgButtons::YesNo ? platform::TModalResult::Yes : platform::TModalResult::Ok;
  });
  new Fileio::HeadlessGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::script::ClearShownMessages();
  const std::string& name = fuzz::ScratchFile(".rov");
  fuzz::WriteScratch(name, data, size);
  for (bool rulesOnly : {false, true}) {
    Settings = DefaultSettings();
    Interface::GameInProgress = false;
    const bool loaded = Fileio::LoadGameFile(name, rulesOnly);
    fuzz::Require(loaded == Fileio::CheckGameFile({data, size}, rulesOnly));
    if (!loaded) continue;
    if (rulesOnly) {
      fuzz::Require(Settings.TotalPegs >= 1 && Settings.TotalPegs <= 4 && Settings.PegsOnStart <= Settings.TotalPegs);
    } else {
      CheckLoadedGame();
    }
  }
  return 0;
}
