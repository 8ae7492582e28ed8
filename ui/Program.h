// The program's windows (the eight of the game and the display options after
// them): created once, in a fixed order, at start-up and destroyed in the
// reverse order at the end, so that each finds what it
// needs (the new-game dialog reads and writes its section through the main
// window's settings file; the tips dialog stores its choice before the main
// window writes the settings).
#pragma once

#include <optional>
#include <string>

// Creates the windows. False when the main window could not start (a picture
// is missing); the remaining windows are then not created.
bool CreateWindows();
// Destroys whatever exists, in the reverse order of creation.
void DestroyWindows();
// Loads a file as the Load command does once a file is chosen: a rules file
// when its name ends in ".rul", else a saved game. A refused file leaves the
// program as it started.
void OpenFromCommandLine(const std::string& fileName);
// The whole program: the windows, the message loop, the orderly end. A file
// named on the command line is opened once the main window is shown.
int RunProgram(const std::optional<std::string>& fileToOpen = std::nullopt);
