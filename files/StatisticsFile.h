// The players' statistics on disk: a JSON document that names its format and
// version, replaced whole on every write. The reader takes any bytes and
// either gives back figures a writer could have written or refuses the file.
#pragma once

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "play/Statistics.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Fileio {

constexpr int StatisticsVersion = 1;
// Thousands of players with every strength met fit in far less.
constexpr size_t MaxStatisticsSize = size_t{4} << 20;

std::string EncodeStatistics(const Statistics::Record& record);
// Nothing when the bytes are not a statistics document of a version this
// program reads, or a figure in it is not a count (negative, fractional, too
// large) or a player appears twice.
std::optional<Statistics::Record> DecodeStatistics(std::string_view bytes);

enum class StatisticsStatus { Ok, Missing, Unreadable, Damaged };

struct LoadedStatistics {
  StatisticsStatus Status = StatisticsStatus::Missing;
  Statistics::Record Record;  // empty unless Ok
  platform::FileContents Contents;  // for the message of a file that could not be read
};

// A missing file is no games yet; any other failure leaves the file alone.
LoadedStatistics LoadStatistics(const std::string& fileName);
platform::WriteResult SaveStatistics(const std::string& fileName, const Statistics::Record& record);

}  // namespace Fileio
