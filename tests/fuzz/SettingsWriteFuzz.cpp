// The settings written back at the end, from memory, over arbitrary text as
// "Rovu.ini": the merge onto the file as it was read gives exactly the text
// in memory, and that text reads back the settings that were written.
#include "FuzzSupport.h"

#include "platform/IniFile.h"
#include "settings/Settings.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Settings = {};
  platform::TIniFile file = platform::TIniFile::FromText(text);
  ReadSettings(file, {});
  const SettingsRecord read = Settings;
  WriteSettings(file, {});
  const std::string written = file.MergedOnto(text);
  fuzz::Require(written == file.Text());
  Settings = {};
  ReadSettings(platform::TIniFile::FromText(written), {});
  fuzz::Require(Settings == read);
  return 0;
}
