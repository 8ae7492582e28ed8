// The load and save commands' file work: a saved game or rules file written
// from the window's game and settings, or read into them after the rule
// questions.
#pragma once

#include <string>

class TRovuForm;

// Writes the file; failures are reported to the player, and the result is
// false. The old file of that name is replaced only once every byte of the
// new one is on disk.
bool SaveGameFile(TRovuForm& form, const std::string& fileName, bool rulesOnly);
// Reads and applies a file. True when it was read to its end and applied;
// false when nothing was applied (it could not be read, was refused, or the
// player declined to restore a saved game's aim).
bool LoadGameFile(TRovuForm& form, const std::string& fileName, bool rulesOnly);
// The "Rule Mismatch" question; true on Yes.
bool AskRuleMismatch(const std::string& question);
