// Feeds arbitrary bytes to the tips splitter: one tip per line whatever the
// line ends, and no line end inside a tip.
#include "FuzzSupport.h"

#include "dialogs/Tipsunit.h"

#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> tips = SplitTips(text);
  size_t characters = 0;
  for (const std::string& tip : tips) {
    fuzz::Require(tip.find_first_of("\r\n") == std::string::npos);
    characters += tip.size();
  }
  // Plain ASCII comes through as it is: the tips and their line ends are the file.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    const auto breaks = static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }));
    const size_t pairs = [&] {
      size_t n = 0;
      for (size_t i = 0; i + 1 < text.size(); ++i) n += text.compare(i, 2, "\r\n") == 0 ? 1 : 0;
      return n;
    }();
    fuzz::Require(characters + breaks == text.size());
    const size_t lineEnds = breaks - pairs;
    const bool openLast = !text.empty() && text.back() != '\r' && text.back() != '\n';
    fuzz::Require(tips.size() == lineEnds + (openLast ? 1 : 0));
  }
  return 0;
}
