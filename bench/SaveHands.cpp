// rovu-bench-hands DIR: writes the benchmarks' heaviest hands as saved games
// (heavy.rov, six.rov) with the game's own writer, so that the whole program
// (rovu-analyze) can be timed on them.
#include "HeaviestHand.h"

#include "files/Fileio.h"
#include "platform/FileWrite.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool Save(const GameState& game, const std::string& path) {
  const Fileio::Bytes bytes = Fileio::EncodeGameFile(game);
  const platform::WriteResult written = platform::WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written.Ok()) {
    std::fprintf(stderr, "rovu-bench-hands: cannot write %s: %s\n", path.c_str(), written.Cause().c_str());
  }
  return written.Ok();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rovu-bench-hands DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool saved = Save(HeaviestHandGame(), dir + "/heavy.rov") && Save(SixValuesGame(), dir + "/six.rov");
  return saved ? 0 : 1;
}
