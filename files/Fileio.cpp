// Writing saved games and rules files, and taking a decoded file into a game.
#include "files/Fileio.h"

#include "board/Teams.h"
#include "dice/Dice.h"
#include "files/HistoryFile.h"
#include "platform/FileRead.h"
#include "play/Interface.h"

#include <algorithm>
#include <cctype>

namespace Fileio {

namespace {

constexpr uint8_t SixBonus = 1;  // the ExtraThrows bit of another throw after a six

class Writer {
 public:
  explicit Writer(Bytes& out) : out_(out) {}
  void Raw(uint8_t value) { out_.push_back(value); }
  void Number(int16_t value) {
    if (!SaveNumber(value, out_)) ++invalid_;
  }
  int Invalid() const { return invalid_; }

 private:
  Bytes& out_;
  int invalid_ = 0;
};

void WriteRules(Writer& out, const GameRules& rules) {
  out.Number(rules.GameType);
  out.Number(rules.ExtraThrows);
  out.Number(rules.Discard3Sixes);
  out.Number(rules.JumpDouble);
  out.Number(rules.IgnoreStars);
  out.Number(rules.KillForHome);
  out.Number(rules.ProbOfSix);
}

// Bit 3 Red down to bit 0 Blue.
int16_t PackedAutoThrow(const GameState& game) {
  int16_t packed = 0;
  for (uint8_t flag : game.AutoThrow) packed = static_cast<int16_t>((packed << 1) + (flag ? 1 : 0));
  return packed;
}

void WriteGame(Writer& out, const GameState& game) {
  out.Raw(game.DoubleMode);
  out.Number(Pegs::Partner(game, 0));
  for (uint8_t type : game.PlayerTypes) out.Raw(type);
  out.Number(game.CurrentColor);
  out.Number(game.PlayerCount);
  out.Number(game.WinnerCount);
  for (int16_t colour : game.Winners) {
    const auto raw = static_cast<uint16_t>(colour);
    out.Raw(static_cast<uint8_t>(raw & 0xFF));
    out.Raw(static_cast<uint8_t>(raw >> 8));
  }
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t k = 0; k < 4; ++k) out.Number(game.Counters.Position(c, k));
    // Only none or some matters to the rules, so a count past one byte keeps
    // the colour's capture instead of wrapping to none.
    out.Number(std::min<int16_t>(game.KillCount[static_cast<size_t>(c)], 255));
  }
  out.Number(PackedAutoThrow(game));
  const MovesList& hand = game.ThrowsInHand;
  out.Number(hand.Count);
  for (int16_t i = 0; i < hand.Count; ++i) out.Number(hand.Values[static_cast<size_t>(i)]);
  out.Number(game.Die.ThrowsPending);
}

Bytes Begin() { return Bytes(Signature.begin(), Signature.end()); }

// A rule that differs is taken from a rules file at once, from a saved game
// only when the player agrees.
bool Restores(int16_t stored, int16_t setting, bool rulesOnly, const std::function<bool(const std::string&)>& ask,
              const std::string& question) {
  return stored != setting && (rulesOnly || ask(question));
}

// The hand holds throws the three-sixes rule has already let through; judged
// again, a 6, 6, 6 left after a bonus throw would be dropped. They are counted
// as thrown, but not discarded.
void RestoreThrows(GameState& game, const GameFile& f) {
  for (uint8_t value : f.Throws) Dice::Add(game, value, false);
  if (f.ThrowsPending) {
    Dice::GrantThrow(game);
  } else {
    Dice::CancelThrows(game);
    // No throw is due only after a throw other than a six, which ends a run.
    game.ThrowsInHand.SixCount = 0;
  }
}

}  // namespace

std::optional<Bytes> ReadGameFileBytes(const std::string& fileName, platform::FileContents* why) {
  platform::FileContents contents = platform::ReadFileBounded(fileName, MaxFileSize + MaxHistorySize);
  if (contents.Status != platform::ReadStatus::Ok) {
    if (why) *why = std::move(contents);
    return std::nullopt;
  }
  Bytes bytes(contents.Bytes.begin(), contents.Bytes.end());
  if (contents.Truncated) bytes.push_back(0);
  return bytes;
}

bool SaveNumber(int16_t value, Bytes& stream) {
  stream.push_back(static_cast<uint8_t>(value & 0xFF));
  return value >= 0 && value <= 255;
}

Bytes EncodeRulesFile(const GameRules& rules, int* invalid) {
  Bytes bytes = Begin();
  Writer out(bytes);
  WriteRules(out, rules);
  out.Number(rules.PegsOnStart);
  out.Number(rules.TotalPegs);
  if (invalid) *invalid = out.Invalid();
  return bytes;
}

Bytes EncodeGameFile(const GameState& game, int* invalid) {
  Bytes bytes = Begin();
  Writer out(bytes);
  WriteRules(out, game.Rules);
  WriteGame(out, game);
  if (invalid) *invalid = out.Invalid();
  return bytes;
}

bool NamesRulesFile(const std::string& fileName, bool chosen) {
  const size_t slash = fileName.rfind('/');
  const size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return chosen;
  std::string extension = fileName.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "rul") return true;
  if (extension == "rov") return false;
  return chosen;
}

std::optional<std::string> WhyNotSavable(const GameState& game) {
  if (game.GameInProgress) return std::nullopt;
  // Reset takes every counter off the board; game over leaves them where they finished.
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    if (game.Counters.Position(counter) != Pegs::NoPosition) return GameOver;
  }
  return NotStarted;
}

bool RestoreRules(GameRules& rules, const GameFile& f, bool rulesOnly, bool gameInProgress,
                  const std::function<bool(const std::string&)>& ask, const std::function<void(const std::string&)>& warn) {
  // The aim comes first in the file: declined, nothing has been changed.
  if (f.GameType != rules.GameType) {
    if (!rulesOnly) {
      if (!ask(GameTypeQuestion)) return false;
      rules.GameType = static_cast<int8_t>(f.GameType);
    } else if (gameInProgress) {
      warn(GameTypeKept);
    } else {
      rules.GameType = static_cast<int8_t>(f.GameType);
    }
  }
  if (Restores(f.ExtraThrows, rules.ExtraThrows, rulesOnly, ask, ExtraThrowsQuestion)) {
    // Bonus sixes switched on bring the three-sixes rule with them.
    if (!(rules.ExtraThrows & SixBonus) && (f.ExtraThrows & SixBonus)) rules.Discard3Sixes = 1;
    rules.ExtraThrows = static_cast<int8_t>(f.ExtraThrows);
  }
  // Three sixes cannot come without bonus sixes, so the rule is not asked about.
  if ((rules.ExtraThrows & SixBonus) &&
      Restores(f.Discard3Sixes, rules.Discard3Sixes, rulesOnly, ask, Discard3SixesQuestion)) {
    rules.Discard3Sixes = f.Discard3Sixes ? 1 : 0;
  }
  if (Restores(f.JumpDouble, rules.JumpDouble, rulesOnly, ask, JumpDoubleQuestion)) {
    rules.JumpDouble = f.JumpDouble ? 1 : 0;
  }
  if (Restores(f.IgnoreStars, rules.IgnoreStars, rulesOnly, ask, IgnoreStarsQuestion)) {
    rules.IgnoreStars = static_cast<int8_t>(f.IgnoreStars);
  }
  if (Restores(f.KillForHome, rules.KillForHome, rulesOnly, ask, KillForHomeQuestion)) {
    rules.KillForHome = f.KillForHome ? 1 : 0;
  }
  if (Restores(f.ProbOfSix, rules.ProbOfSix, rulesOnly, ask, ProbOfSixQuestion)) rules.ProbOfSix = f.ProbOfSix;
  return true;
}

void RestoreCounters(GameRules& rules, const GameFile& f) {
  rules.PegsOnStart = f.PegsOnStart;
  rules.TotalPegs = f.TotalPegs;
}

void RestoreGame(GameState& game, const GameFile& f) {
  game.DoubleMode = f.DoubleMode;
  game.TeamType = Pegs::TeamOf(0, f.TeamType);
  game.PlayerTypes = f.PlayerTypes;
  game.CurrentColor = f.CurrentColor;
  game.PlayerCount = f.PlayerCount;
  game.WinnerCount = f.WinnerCount;
  game.Winners = f.Winners;
  for (size_t c = 0; c < 4; ++c) {
    for (size_t k = 0; k < 4; ++k) game.Counters.Put(static_cast<int>(4 * c + k), f.Positions[4 * c + k]);
    game.KillCount[c] = f.KillCount[c];
  }
  Interface::SetupGame(game, true);
  for (size_t c = 0; c < 4; ++c) game.AutoThrow[c] = (f.AutoThrow >> (3 - c)) & 1;
  RestoreThrows(game, f);
}

}  // namespace Fileio
