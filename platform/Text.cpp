/*
 * Translates texts and fills their numbered marks.
 */
#include "platform/Text.h"

#include <QCoreApplication>

namespace platform {

std::string Tr(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string filled;
  filled.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const bool mark = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    // n equal to args.size() means "copy this character". With two arguments "%3" gives n = 2 and
    // stays as written; "%12" is the first argument followed by "2".
    const size_t n = mark ? static_cast<size_t>(text[i + 1] - '1') : args.size();
    if (n < args.size()) {
      filled += *(args.begin() + n);
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace platform
