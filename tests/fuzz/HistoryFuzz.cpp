// Feeds arbitrary bytes to the saved-game reader with its history section
// (the seeds are saved games with a history), and checks that a history it
// takes replays from its start to exactly the position the file holds.
#include "FuzzSupport.h"
#include "files/Fileio.h"
#include "files/HistoryFile.h"

#include <algorithm>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const auto file = Fileio::DecodeGameFile(bytes, false);
  if (!file || !file->History) return 0;
  const History::GameHistory& history = *file->History;
  const std::vector<History::Event> events = history.Events();
  const auto replayed = History::Replay(history.Start(), events);
  fuzz::Require(replayed && replayed->Latest() == history.Latest());
  const Fileio::Bytes reached = Fileio::EncodeGameFile(history.Latest());
  fuzz::Require(reached.size() < size && std::equal(reached.begin(), reached.end(), bytes.begin()));
  // What was read is written again as it was.
  Fileio::Bytes again = reached;
  Fileio::AppendHistory(again, history, history.Latest());
  fuzz::Require(std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()));
  return 0;
}
