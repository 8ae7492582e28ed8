#pragma once

#include <string>

// The executable's folder with its trailing separator; the settings file and
// the pictures folder lie in it. Set at start-up.
extern std::string ProgramFolder;

// ProgramFolder + "Bitmaps/": where every picture of the game is loaded from.
std::string PictureFolder();
