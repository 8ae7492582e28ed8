// Writes every sound of the game into the folder named on the command line.
#include "Sounds.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rovu-sounds <folder>\n");
    return 2;
  }
  for (const Sounds::NamedSound& sound : Sounds::All()) {
    const std::string path = std::string(argv[1]) + "/" + sound.Name + ".wav";
    std::ofstream file(path, std::ios::binary);
    file << Sounds::WaveFile(sound.Make());
    if (!file.flush()) {
      std::fprintf(stderr, "rovu-sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
