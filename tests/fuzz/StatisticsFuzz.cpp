// Feeds arbitrary bytes to the statistics reader (the seeds are files the
// game wrote), and checks that what it takes is written and read back as it was.
#include "FuzzSupport.h"
#include "files/StatisticsFile.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = Fileio::DecodeStatistics(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!record) return 0;
  const auto again = Fileio::DecodeStatistics(Fileio::EncodeStatistics(*record));
  fuzz::Require(again && *again == *record);
  return 0;
}
