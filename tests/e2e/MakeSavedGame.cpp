// make-saved-game: writes a saved game in progress with the game's own writer,
// for the end-to-end tests that open one. Red (a person) is to move with a six
// and a three in hand; Green and Blue (the computer) have counters out.
#include "board/Pegs.h"
#include "board/Teams.h"
#include "dice/Dice.h"
#include "files/Fileio.h"
#include "files/HeadlessGame.h"
#include "platform/Dialogs.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void Place(int16_t colour, int16_t index, int16_t position) {
  Pegs::PegTable[static_cast<size_t>(4 * colour + index)]->MoveTo(position);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-saved-game FILE.rov\n");
    return 2;
  }
  // No one sees a box here: a message is a failure, said on standard error.
  platform::script::SetMessageResponder([](const platform::ShownMessage& message) -> platform::TModalResult {
    std::fprintf(stderr, "make-saved-game: %s\n", message.Text.c_str());
    std::exit(1);
  });
  Settings = DefaultSettings();
  Fileio::HeadlessGame game;
  Pegs::PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::NotPlaying, Pegs::Computer};
  Interface::SetupGame(false);
  Pegs::CurrentColor = 0;
  Place(0, 0, 12);
  Place(0, 1, Pegs::HomeCell(0, 2));
  Place(1, 0, 30);
  Place(1, 1, 30);
  Place(3, 0, 44);
  Place(3, 1, Pegs::HomePosition);
  Moves::KillCount = {1, 0, 0, 2};
  Interface::AutoThrow = {0, 1, 0, 1};
  Dice::ThrowsInHand->Clear();
  Dice::ThrowsInHand->Add(6);
  Dice::ThrowsInHand->Add(3);
  Dice::CancelThrows();
  return Fileio::SaveGameFile(argv[1], false) ? 0 : 1;
}
