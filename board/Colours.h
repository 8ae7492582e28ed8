// The four colours' names in colour order (0 Red, 1 Green, 2 Yellow, 3 Blue):
// the one table the windows, the pictures' file names, the settings keys and
// the tools read. The English names are keys and file names as they stand;
// shown to a player they are translated.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <string>

namespace Colours {

inline constexpr std::array<const char*, 4> Names = {
    QT_TRANSLATE_NOOP("Colour", "Red"), QT_TRANSLATE_NOOP("Colour", "Green"),
    QT_TRANSLATE_NOOP("Colour", "Yellow"), QT_TRANSLATE_NOOP("Colour", "Blue")};

// The names as check-box captions, each with its shortcut letter.
inline constexpr std::array<const char*, 4> Captions = {
    QT_TRANSLATE_NOOP("Colour", "&Red"), QT_TRANSLATE_NOOP("Colour", "&Green"),
    QT_TRANSLATE_NOOP("Colour", "&Yellow"), QT_TRANSLATE_NOOP("Colour", "&Blue")};

// In the player's language.
std::string Name(size_t colour);
std::string Caption(size_t colour);
// Two colours played together: "Red+Yellow".
std::string Pair(size_t first, size_t second);

}  // namespace Colours
