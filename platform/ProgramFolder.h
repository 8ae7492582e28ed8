// Where the game finds what it reads and keeps what it writes: the program's
// own folder, the shared data of an installed copy, and the settings file.
#pragma once

#include <string>

// The executable's folder with its trailing separator. Set at start-up.
// Names here are bytes, and need not be UTF-8.
extern std::string ProgramFolder;

// The folder of the pictures and the tips, with its trailing separator:
// ProgramFolder when a "Bitmaps" folder lies beside the executable (a build,
// or a copy unpacked in one folder), else ProgramFolder + "../share/rovu/"
// when that holds one (an installed copy). ProgramFolder when neither does,
// so a missing picture is reported where a player expects it.
std::string DataFolder();

// DataFolder() + "Bitmaps/": where every picture of the game is loaded from.
std::string PictureFolder();

// The settings file: "Rovu.ini" beside the executable when its folder is
// writable and holds the pictures too; otherwise (a folder the player cannot
// write, or an installed copy) "rovu/Rovu.ini" in the user's configuration
// folder ($XDG_CONFIG_HOME, by default ~/.config).
std::string SettingsFileName();

// Makes the configuration folder's "rovu" folder when the settings file
// belongs there. The program's own folder is never made: moved or removed
// while the program ran, it stays gone, and writing the settings fails.
void PrepareToWrite(const std::string& fileName);

// Where the game keeps the game it was closed during: "rovu/" in the user's
// state folder ($XDG_STATE_HOME, by default ~/.local/state), with its
// trailing separator; made when asked to.
std::string StateFolder(bool make = false);

// Where the game keeps what it learns of its players (their statistics):
// "rovu/" in the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share), with its trailing separator; made when asked to.
std::string PlayerDataFolder(bool make = false);
