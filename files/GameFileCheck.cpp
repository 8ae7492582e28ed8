// Reading a file's bytes into a GameFile, and refusing any file the game
// could not have written: a loaded game must never hand the rules a counter,
// colour or throw they have no room for, nor a state play cannot go on from
// (nobody to move, a turn that never comes round, a game that never ends).
// Pure: no window, no message.
#include "board/Board.h"
#include "board/RuleLimits.h"
#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "play/StateCheck.h"

#include <algorithm>

namespace Fileio {

namespace {

constexpr size_t ThrowCountOffset = 52;

bool InRange(uint8_t value, RuleRange range) { return value >= range.Min && value <= range.Max; }

// Reads the bytes in order; the length was checked before.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t Byte() { return bytes_[pos_++]; }
  int16_t Word() {  // little-endian
    const uint8_t low = Byte();
    const uint8_t high = Byte();
    return static_cast<int16_t>(low | (high << 8));
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

bool HasExpectedLength(std::span<const uint8_t> bytes, bool rulesOnly) {
  if (rulesOnly) return bytes.size() == RulesFileSize;
  if (bytes.size() < GameFileSize) return false;
  const size_t throws = bytes[ThrowCountOffset];
  // What follows the plain layout is the history section.
  return throws <= MaxThrowsInFile && bytes.size() >= GameFileSize + throws;
}

bool HasSignature(ByteReader& in) {
  const auto matches = [&in](char c) { return in.Byte() == static_cast<uint8_t>(c); };
  return std::all_of(Signature.begin(), Signature.end(), matches);
}

void ReadRules(ByteReader& in, GameFile& f) {
  f.GameType = in.Byte();
  f.ExtraThrows = in.Byte();
  f.Discard3Sixes = in.Byte();
  f.JumpDouble = in.Byte();
  f.IgnoreStars = in.Byte();
  f.KillForHome = in.Byte();
  f.ProbOfSix = in.Byte();
}

void ReadGame(ByteReader& in, GameFile& f) {
  f.DoubleMode = in.Byte();
  f.TeamType = in.Byte();
  for (uint8_t& type : f.PlayerTypes) type = in.Byte();
  f.CurrentColor = in.Byte();
  f.PlayerCount = in.Byte();
  f.WinnerCount = in.Byte();
  for (int16_t& colour : f.Winners) colour = in.Word();
  for (size_t c = 0; c < 4; ++c) {
    for (size_t k = 0; k < 4; ++k) f.Positions[4 * c + k] = in.Byte();
    f.KillCount[c] = in.Byte();
  }
  f.AutoThrow = in.Byte();
  f.Throws.resize(in.Byte());
  for (uint8_t& value : f.Throws) value = in.Byte();
  f.ThrowsPending = in.Byte();
}

bool IsColour(int value) { return value >= 0 && value <= 3; }
bool IsFlag(uint8_t value) { return value <= 1; }

bool RulesInRange(const GameFile& f) {
  return InRange(f.GameType, RuleLimits::GameType) && InRange(f.ExtraThrows, RuleLimits::ExtraThrows) &&
         IsFlag(f.Discard3Sixes) && IsFlag(f.JumpDouble) && InRange(f.IgnoreStars, RuleLimits::IgnoreStars) &&
         IsFlag(f.KillForHome) && InRange(f.ProbOfSix, RuleLimits::ProbOfSix);
}

bool CountersInRange(const GameFile& f) {
  return InRange(f.TotalPegs, RuleLimits::TotalPegs) && f.PegsOnStart <= f.TotalPegs;
}


bool StandingsInRange(const GameFile& f) {
  if (f.PlayerCount < 1 || f.PlayerCount > 4 || f.WinnerCount > f.PlayerCount) return false;
  return std::all_of(f.Winners.begin(), f.Winners.begin() + f.WinnerCount, IsColour);
}

bool GameInRange(const GameFile& f) {
  // Double mode always has teams: one person plays a pair.
  if (!IsFlag(f.DoubleMode) || !IsColour(f.TeamType) || (f.DoubleMode && f.TeamType == 0)) return false;
  if (!std::all_of(f.PlayerTypes.begin(), f.PlayerTypes.end(), [](uint8_t t) { return t <= 2; })) return false;
  if (!IsColour(f.CurrentColor) || !StandingsInRange(f)) return false;
  for (size_t i = 0; i < f.Positions.size(); ++i) {
    if (!Pegs::MayStand(f.Positions[i], static_cast<int16_t>(i / 4))) return false;
  }
  const auto isFace = [](uint8_t value) { return value >= 1 && value <= 6; };
  return f.AutoThrow <= 15 && std::all_of(f.Throws.begin(), f.Throws.end(), isFace) && IsFlag(f.ThrowsPending);
}

// The game the file would resume, judged as self-play judges every step:
// what play cannot reach, it cannot go on from either.
bool PlayCanGoOn(const GameFile& f) {
  GameState game;
  game.Rules.GameType = static_cast<int8_t>(f.GameType);
  game.Rules.ExtraThrows = static_cast<int8_t>(f.ExtraThrows);
  game.Rules.Discard3Sixes = f.Discard3Sixes;
  game.Rules.JumpDouble = f.JumpDouble;
  game.Rules.IgnoreStars = static_cast<int8_t>(f.IgnoreStars);
  game.Rules.KillForHome = f.KillForHome;
  game.Rules.ProbOfSix = f.ProbOfSix;
  RestoreGame(game, f);
  return Interface::WhyUnreachable(game) == nullptr;
}

}  // namespace

std::optional<GameFile> DecodeGameFile(std::span<const uint8_t> bytes, bool rulesOnly) {
  if (!HasExpectedLength(bytes, rulesOnly)) return std::nullopt;
  ByteReader in(bytes);
  if (!HasSignature(in)) return std::nullopt;
  GameFile f;
  ReadRules(in, f);
  if (!RulesInRange(f)) return std::nullopt;
  if (rulesOnly) {
    f.PegsOnStart = in.Byte();
    f.TotalPegs = in.Byte();
    if (!CountersInRange(f)) return std::nullopt;
  } else {
    ReadGame(in, f);
    if (!GameInRange(f)) return std::nullopt;
    const size_t plain = GameFileSize + f.Throws.size();
    if (bytes.size() > plain) {
      f.History = DecodeHistory(bytes.subspan(plain), bytes.first(plain));
      if (!f.History) return std::nullopt;
    }
    // A finished game is taken only with the history that played it to its end.
    if (!PlayCanGoOn(f) && !(f.History && !f.History->Latest().GameInProgress)) return std::nullopt;
  }
  return f;
}

}  // namespace Fileio
