// What the player is told when a game or rules file cannot be read or
// written: the file's name as the player knows it, and the cause.
#pragma once

#include "board/GameState.h"
#include "platform/FileRead.h"
#include "platform/FileWrite.h"

#include <string>

namespace Fileio {

// A file's name (bytes, as the file system holds them) as the locale spells
// it, in UTF-8 for the window; a byte the locale cannot read is taken as
// Latin-1, so no name is shown as replacement marks.
std::string ShownName(const std::string& fileName);

// Why the file could not be read: a missing file, a folder and a file
// without permission each in their own words; any other failure in the
// reader's own sentence, followed by the name and the system's cause.
std::string ReadFailure(const std::string& fileName, const platform::FileContents& contents);

// "Unable to write to <name>: <cause>.": the words of every failed write.
std::string UnableToWrite(const std::string& fileName, const platform::WriteResult& result);
// A failed save: the writer's own sentence, then why.
std::string WriteFailure(const std::string& fileName, const platform::WriteResult& result);

// What loading a rules file did to the rules shown: the file, and each rule
// it changed by its name in the options, or that it changed none.
std::string RulesLoaded(const std::string& fileName, const GameRules& before, const GameRules& after);

}  // namespace Fileio
