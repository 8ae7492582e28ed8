/*
 * Turns colour indices, which must be 0 to 3, into translated text on each call.
 */
#include "board/Colours.h"

#include "platform/Text.h"

namespace Colours {

std::string Name(size_t colour) { return platform::Tr("Colour", Names[colour]); }

std::string Caption(size_t colour) { return platform::Tr("Colour", Captions[colour]); }

std::string Pair(size_t first, size_t second) {
  // The pattern is translated too, so a language can join the two names its own way.
  return platform::Fill(platform::Tr("Colour", "%1+%2"), {Name(first), Name(second)});
}

}  // namespace Colours
