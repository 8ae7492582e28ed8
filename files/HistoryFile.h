// A saved game's history: a section after the bytes of the plain layout,
// which a reader of that layout never reaches. It holds the game the history
// starts from (in the plain layout, with what that layout leaves out) and
// every event since, and is taken only when its events replay, step by step
// as play makes them, to exactly the position the file's plain part holds.
#pragma once

#include "board/GameState.h"
#include "play/History.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Fileio {

constexpr std::string_view HistoryMark = "RovuHistory1";
// Room for the longest games self-play plays, and a bound on what is read.
constexpr size_t MaxHistorySize = size_t{16} << 20;

// The section for a game's history, or nothing when its events would not
// lead a reader to this game (a file is then saved without one, as today).
std::vector<uint8_t> EncodeHistory(const History::GameHistory& history, const GameState& game);
// A saved game's bytes with the section after them.
inline void AppendHistory(std::vector<uint8_t>& bytes, const History::GameHistory& history, const GameState& game) {
  const std::vector<uint8_t> section = EncodeHistory(history, game);
  bytes.insert(bytes.end(), section.begin(), section.end());
}

// The history a file's section holds, checked against the plain part before
// it; nothing when the section is damaged, names a step play cannot make, or
// leads anywhere but to that position.
std::optional<History::GameHistory> DecodeHistory(std::span<const uint8_t> section, std::span<const uint8_t> plain);

// A loaded game takes its history's latest state (what the plain layout
// leaves out: the face shown, the run of sixes, whole capture counts) with
// the rules, the automatic throwing and the generator it has; a file without
// one starts a history at the loaded game.
History::GameHistory ResumeHistory(GameState& game, const std::optional<History::GameHistory>& loaded);

}  // namespace Fileio
