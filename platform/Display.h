// Where the game's pictures go: nowhere at all (tools, benchmarks and games
// without a screen), or to a screen at its own pixel density.
#pragma once

#include <string>

namespace platform {

// Off until switched on. While on, canvases keep no bitmap and their drawing
// returns at once, pictures are checked but not decoded, and the die's roll
// looks at no input. The game's state never depends on it.
void SetDisplayless(bool displayless);
bool Displayless();

// Device pixels per unit of the game's layout the pictures are kept at: 2 on
// a screen whose device pixel ratio is above 1, else 1. Layout and hit tests
// stay in the game's own units either way.
int PictureScale();
// Tests pick the density instead of asking the screen; 0 asks the screen again.
void SetPictureScale(int scale);

// The twice-size twin of a picture file: "Bitmaps/Board.bmp" gives
// "Bitmaps/Board@2x.bmp".
std::string SharpFileName(const std::string& fileName);

}  // namespace platform
