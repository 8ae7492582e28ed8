// Figures kept per player across games: what each player did in the games
// it finished, counted from a finished game and its history, in all, by the
// colour it played and against each computer strength it met; and the faces
// of every throw against what the die's bias expects. Values only: the file
// that keeps them is files/StatisticsFile.h.
#pragma once

#include "board/GameState.h"
#include "play/History.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Statistics {

struct Figures {
  uint64_t Games = 0;
  std::array<uint64_t, 4> Places{};  // games finished first, second, third, fourth
  uint64_t CapturesMade = 0;
  uint64_t CapturesSuffered = 0;
  std::array<uint64_t, 6> Faces{};  // throws per face, 1 to 6

  uint64_t Sixes() const { return Faces[5]; }
  uint64_t Throws() const;
  void Add(const Figures& more);
  bool operator==(const Figures&) const = default;
};

// Who played a seat: a person by the name given to the seat, or by the
// seat's default name; a computer by its strength.
struct PlayerId {
  bool Computer = false;
  std::string Name;  // a person's name (UTF-8); a computer's StrengthKey

  auto operator<=>(const PlayerId&) const = default;
};

struct PlayerStats {
  PlayerId Id;
  Figures All;
  std::array<Figures, 4> ByColour;         // by the colour of the seat played
  std::map<std::string, Figures> Against;  // by the StrengthKey of a computer on the other side

  bool operator==(const PlayerStats&) const = default;
};

// Faces thrown and the counts the bias setting of each throw expects.
struct DiceCounts {
  std::array<uint64_t, 6> Counts{};
  std::array<double, 6> Expected{};

  void Add(const DiceCounts& more);
  bool operator==(const DiceCounts&) const = default;
};

struct Record {
  std::vector<PlayerStats> Players;  // in the order they were first counted
  DiceCounts Dice;                   // every game counted
  // The last game counted, with the generator as the game began, so anyone
  // can play it again from there.
  std::optional<DiceCounts> LastGame;
  uint64_t LastSeed = 0;

  const PlayerStats* Find(const PlayerId& id) const;
  bool operator==(const Record&) const = default;
};

// What the window knows of a game's seats beyond the game itself.
struct Seats {
  std::array<std::string, 4> Names;  // given to the people's seats; empty: the default
  std::array<int16_t, 4> Skills = {1000, 1000, 1000, 1000};  // the computer's tolerance
  std::array<bool, 4> Expert{};
};

// A computer's strength as the strength dialog shows it ("1000"), or "Expert".
std::string StrengthKey(int16_t skill, bool expert);
// The name a person's seat has when none is given: "Red player". Kept in the
// file untranslated, so a change of language keeps the player's figures.
std::string DefaultName(int16_t colour);

// A player as the player's language names it: the name given, "Red player"
// for a seat's default, "Computer 1000", "Expert".
std::string ShownName(const PlayerId& id);

// One seat's part in a game.
struct SeatTally {
  PlayerId Id;
  int16_t Colour = 0;  // a double-mode pair under its lower colour
  Figures Did;
  std::vector<std::string> Against;  // each computer strength met, once
};

struct GameTally {
  std::vector<SeatTally> Seats;
  DiceCounts Dice;
  uint64_t Seed = 0;
};

// A finished game counted from its history: the seats are the colours that
// played it, each by its player at the last change of players; throws and
// captures by the colour to move. Nothing for a game that has not ended: a
// game abandoned, reset or still going counts for nobody.
std::optional<GameTally> CountGame(const History::GameHistory& history, const GameState& finished, const Seats& seats);

void Add(Record& record, const GameTally& game);

}  // namespace Statistics
