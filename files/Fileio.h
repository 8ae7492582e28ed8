// Saved games (".rov") and rules files (".rul"): two small binary layouts that
// share their beginning, the writer, and the reader that asks before a saved
// game changes a rule. Chief header of the files unit.
//
// Both start with the signature "Rovu311" and the seven rule bytes; a rules
// file adds PegsOnStart and TotalPegs (16 bytes in all), a saved game adds the
// whole game state (54 bytes plus one per throw in hand). Nothing in a file
// tells its kind: its name's extension does (NamesRulesFile).
#pragma once

#include "board/GameState.h"
#include "platform/FileRead.h"
#include "play/History.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fileio {

using Bytes = std::vector<uint8_t>;

constexpr std::string_view Signature = "Rovu311";
constexpr size_t RulesFileSize = 16;
constexpr size_t GameFileSize = 54;  // with no throw in hand
constexpr size_t MaxThrowsInFile = 18;
constexpr size_t MaxFileSize = GameFileSize + MaxThrowsInFile;

inline const std::string WriteDenied = QT_TRANSLATE_NOOP("Fileio", "Write access to specified file denied.");
inline const std::string ReadDenied = QT_TRANSLATE_NOOP("Fileio", "Read access to specified file denied.");
inline const std::string NotCompatible = QT_TRANSLATE_NOOP(
    "Fileio", "Specified file is not a Rovu file or its format is not compatible with current version.");
inline const std::string InvalidNumber =
    QT_TRANSLATE_NOOP("Fileio", "Invalid number in procedure SaveNumber, might cause error while loading this file.");
inline const std::string GameTypeKept =
    QT_TRANSLATE_NOOP("Fileio", "Game Type will not be restored since a game has already started.");
inline const std::string NotStarted = QT_TRANSLATE_NOOP("Fileio", "Can't save game because game has not started.");
inline const std::string GameOver = QT_TRANSLATE_NOOP(
    "Fileio",
    "Can't save game because game is over: a finished game cannot be loaded again. Its rules can be saved as a "
    "rules file (.rul).");

// The questions a saved game asks before it changes a rule, in file order.
inline const std::string GameTypeQuestion = QT_TRANSLATE_NOOP(
    "Fileio", "Game Type doesn't match. Can't proceed without restoring game type.\nRestore game type?");
inline const std::string ExtraThrowsQuestion =
    QT_TRANSLATE_NOOP("Fileio", "Extra Throw rules don't match.\nRestore extra throw rules?");
inline const std::string Discard3SixesQuestion =
    QT_TRANSLATE_NOOP("Fileio", "Discard three sixes rule doesn't match.\nRestore discard three sixes rule?");
inline const std::string JumpDoubleQuestion =
    QT_TRANSLATE_NOOP("Fileio", "Jump Doubles rule doesn't match.\nRestore Jump Doubles rule?");
inline const std::string IgnoreStarsQuestion =
    QT_TRANSLATE_NOOP("Fileio", "Ignore Stars rule doesn't match.\nRestore Ignore Stars rule?");
inline const std::string KillForHomeQuestion =
    QT_TRANSLATE_NOOP("Fileio", "Kill for Home rule doesn't match.\nRestore Kill for Home rule?");
inline const std::string ProbOfSixQuestion =
    QT_TRANSLATE_NOOP("Fileio", "Probability of six doesn't match.\nRestore probability of six?");

// What a file holds, decoded and checked. The rules part is always filled;
// PegsOnStart and TotalPegs only for a rules file, the rest only for a saved
// game.
struct GameFile {
  uint8_t GameType = 0;
  uint8_t ExtraThrows = 0;
  uint8_t Discard3Sixes = 0;
  uint8_t JumpDouble = 0;
  uint8_t IgnoreStars = 0;
  uint8_t KillForHome = 0;
  uint8_t ProbOfSix = 0;

  uint8_t PegsOnStart = 0;
  uint8_t TotalPegs = 0;

  uint8_t DoubleMode = 0;
  uint8_t TeamType = 0;
  std::array<uint8_t, 4> PlayerTypes{};
  uint8_t CurrentColor = 0;
  uint8_t PlayerCount = 0;
  uint8_t WinnerCount = 0;
  std::array<int16_t, 4> Winners{};
  std::array<uint8_t, 16> Positions{};  // PegTable order; 255 off the board
  std::array<uint8_t, 4> KillCount{};
  uint8_t AutoThrow = 0;  // bit 3 Red .. bit 0 Blue
  std::vector<uint8_t> Throws;
  uint8_t ThrowsPending = 0;
  // A saved game's history, when its section follows the plain layout.
  std::optional<History::GameHistory> History;
};

// Decodes a whole file of the given kind, or nothing when it is not one: the
// wrong signature or length, or any value the game could not have written
// (a counter where its colour cannot stand, a colour index above 3, a throw
// outside 1..6, more places taken than there are, ...), or a game that play
// cannot go on from (the colour to move out of play, a finished game, places
// that do not match the colours in play, ...). Needs no window.
std::optional<GameFile> DecodeGameFile(std::span<const uint8_t> bytes, bool rulesOnly);

// The bytes of a file to decode: nothing when it cannot be read. Nothing past
// the longest file the game writes (with its history) is read; a longer file
// keeps one byte more, which is enough for the length check to refuse it.
// `why`, when given, learns why nothing could be read.
std::optional<Bytes> ReadGameFileBytes(const std::string& fileName, platform::FileContents* why = nullptr);

// Appends one number as its low byte; false when it lies outside 0..255
// (8-bit settings arrive widened with their sign), which the writer warns of.
bool SaveNumber(int16_t value, Bytes& stream);

// The bytes of either kind: a rules file from the rules, a saved game from
// the whole game. The count of numbers out of range goes to `invalid` (the
// writer shows InvalidNumber for each).
Bytes EncodeRulesFile(const GameRules& rules, int* invalid = nullptr);
Bytes EncodeGameFile(const GameState& game, int* invalid = nullptr);

// The kind of file a name says: ".rul" rules, ".rov" a saved game, in any
// case; a name with another extension or none is of the kind `chosen`.
bool NamesRulesFile(const std::string& fileName, bool chosen);

// Why the game cannot be written as a saved game, or nothing when it can: no
// game was started, or it is over (a finished game could not be loaded again).
std::optional<std::string> WhyNotSavable(const GameState& game);

// Takes a file's rules into `rules`: from a rules file at once, from a saved
// game each rule that differs only when `ask` (with the rule's question)
// agrees. A rules file keeps the aim of a game in progress and says so
// through `warn`. False when the player would not restore a saved game's aim:
// nothing has been changed then.
bool RestoreRules(GameRules& rules, const GameFile& file, bool rulesOnly, bool gameInProgress,
                  const std::function<bool(const std::string& question)>& ask,
                  const std::function<void(const std::string& warning)>& warn);
// Takes a rules file's counters into the rules.
void RestoreCounters(GameRules& rules, const GameFile& file);
// Resumes a saved game: the players, the counters, the standings, the hand
// and the throw due, with the game's rules already restored.
void RestoreGame(GameState& game, const GameFile& file);

}  // namespace Fileio
