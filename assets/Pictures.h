// The game's pictures by the names of their files, drawable at any scale: the
// generator writes them at build time, and the window draws them again when
// it is shown larger than designed.
#pragma once

#include "Drawing.h"

#include <QImage>

#include <span>
#include <string>

namespace Drawing {

struct NamedPicture {
  const char* Name;  // the file's name without ".bmp"
  QImage (*Draw)();  // at the current Drawing::Scale
};

// Every picture the game loads from its Bitmaps folder.
std::span<const NamedPicture> Pictures();

// The named picture at `scale` device pixels per unit (its size rounded to
// whole pixels, device pixel ratio 1) in a look; a null image for a name not
// listed.
QImage DrawInLook(const std::string& name, double scale, const Look& look);
// In the usual look.
inline QImage DrawAt(const std::string& name, double scale) { return DrawInLook(name, scale, Look{}); }

}  // namespace Drawing
