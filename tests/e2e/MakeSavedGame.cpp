// make-saved-game: writes a saved game in progress with the game's own writer,
// for the end-to-end tests that open one. Red (a person) is to move with a six
// and a three in hand; Green and Blue (the computer) have counters out.
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "files/Fileio.h"
#include "play/Interface.h"

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-saved-game FILE.rov\n");
    return 2;
  }
  GameState game;
  game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::NotPlaying, Pegs::Computer};
  Interface::SetupGame(game, false);
  game.CurrentColor = 0;
  game.Counters.Put(0, 12);
  game.Counters.Put(1, Pegs::HomeCell(0, 2));
  game.Counters.Put(4, 30);
  game.Counters.Put(5, 30);
  game.Counters.Put(12, 44);
  game.Counters.Put(13, Pegs::HomePosition);
  game.KillCount = {1, 0, 0, 2};
  game.AutoThrow = {0, 1, 0, 1};
  Dice::Clear(game);
  Dice::Add(game, 6);
  Dice::Add(game, 3);
  Dice::CancelThrows(game);
  const Fileio::Bytes bytes = Fileio::EncodeGameFile(game);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make-saved-game: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
