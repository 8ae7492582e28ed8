// Writing and reading saved games and rules files.
#include "files/Fileio.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Dialogs.h"
#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"

#include <algorithm>

namespace Fileio {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

constexpr int16_t Red = 0;
constexpr uint8_t SixBonus = 1;  // the ExtraThrows bit of another throw after a six

// ---- writing ----

void WriteRaw(uint8_t value, Bytes& stream) { stream.push_back(value); }

void WriteRules(Bytes& out) {
  SaveNumber(Settings.GameType, out);
  SaveNumber(Settings.ExtraThrows, out);
  SaveNumber(Settings.Discard3Sixes, out);
  SaveNumber(Settings.JumpDouble, out);
  SaveNumber(Settings.IgnoreStars, out);
  SaveNumber(Settings.KillForHome, out);
  SaveNumber(Settings.ProbOfSix, out);
}

// Bit 3 Red down to bit 0 Blue.
int16_t PackedAutoThrow() {
  int16_t packed = 0;
  for (uint8_t flag : Interface::AutoThrow) packed = static_cast<int16_t>((packed << 1) + (flag ? 1 : 0));
  return packed;
}

void WriteGame(Bytes& out) {
  WriteRaw(Pegs::DoubleMode, out);
  SaveNumber(Pegs::Partner(Red), out);
  for (uint8_t type : Pegs::PlayerTypes) WriteRaw(type, out);
  SaveNumber(Pegs::CurrentColor, out);
  SaveNumber(Interface::PlayerCount, out);
  SaveNumber(Interface::WinnerCount, out);
  for (int16_t colour : Interface::Winners) {
    const auto raw = static_cast<uint16_t>(colour);
    WriteRaw(static_cast<uint8_t>(raw & 0xFF), out);
    WriteRaw(static_cast<uint8_t>(raw >> 8), out);
  }
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t k = 0; k < 4; ++k) SaveNumber(Pegs::PegTable[static_cast<size_t>(4 * c + k)]->Position, out);
    // Only none or some matters to the rules, so a count past one byte keeps
    // the colour's capture instead of wrapping to none.
    SaveNumber(std::min<int16_t>(Moves::KillCount[static_cast<size_t>(c)], 255), out);
  }
  SaveNumber(PackedAutoThrow(), out);
  const Dice::MovesList& hand = *Dice::ThrowsInHand;
  SaveNumber(hand.Count, out);
  for (int16_t i = 0; i < hand.Count; ++i) SaveNumber(hand.Values[static_cast<size_t>(i)], out);
  SaveNumber(Dice::ThrowsPending, out);
}

// ---- reading ----

// Nothing past the longest file the game writes is read; a longer file keeps
// one byte more, which is enough for the length check to refuse it.
std::optional<Bytes> ReadWholeFile(const std::string& fileName) {
  const platform::FileContents contents = platform::ReadFileBounded(fileName, MaxFileSize);
  if (contents.Status != platform::ReadStatus::Ok) return std::nullopt;
  Bytes bytes(contents.Bytes.begin(), contents.Bytes.end());
  if (contents.Truncated) bytes.push_back(0);
  return bytes;
}

// A rule that differs is taken from a rules file at once, from a saved game
// only when the player agrees.
bool Restores(int16_t stored, int16_t setting, bool rulesOnly, const std::string& question) {
  return stored != setting && (rulesOnly || AskRuleMismatch(question));
}

// False when the player would not restore a saved game's aim: nothing has
// been changed then, as the aim is the first rule in the file.
bool RestoreGameType(uint8_t stored, bool rulesOnly) {
  if (stored == Settings.GameType) return true;
  if (!rulesOnly) {
    if (!AskRuleMismatch(GameTypeQuestion)) return false;
  } else if (Interface::GameInProgress) {
    platform::MessageBox(GameTypeKept, "Warning", MsgIcon::Warning);
    return true;
  }
  Settings.GameType = static_cast<int8_t>(stored);
  return true;
}

bool RestoreRules(const GameFile& f, bool rulesOnly) {
  if (!RestoreGameType(f.GameType, rulesOnly)) return false;
  if (Restores(f.ExtraThrows, Settings.ExtraThrows, rulesOnly, ExtraThrowsQuestion)) {
    // Bonus sixes switched on bring the three-sixes rule with them.
    if (!(Settings.ExtraThrows & SixBonus) && (f.ExtraThrows & SixBonus)) Settings.Discard3Sixes = 1;
    Settings.ExtraThrows = static_cast<int8_t>(f.ExtraThrows);
  }
  // Three sixes cannot come without bonus sixes, so the rule is not asked about.
  if ((Settings.ExtraThrows & SixBonus) &&
      Restores(f.Discard3Sixes, Settings.Discard3Sixes, rulesOnly, Discard3SixesQuestion)) {
    Settings.Discard3Sixes = f.Discard3Sixes ? 1 : 0;
  }
  if (Restores(f.JumpDouble, Settings.JumpDouble, rulesOnly, JumpDoubleQuestion)) {
    Settings.JumpDouble = f.JumpDouble ? 1 : 0;
  }
  if (Restores(f.IgnoreStars, Settings.IgnoreStars, rulesOnly, IgnoreStarsQuestion)) {
    Settings.IgnoreStars = static_cast<int8_t>(f.IgnoreStars);
  }
  if (Restores(f.KillForHome, Settings.KillForHome, rulesOnly, KillForHomeQuestion)) {
    Settings.KillForHome = f.KillForHome ? 1 : 0;
  }
  if (Restores(f.ProbOfSix, Settings.ProbOfSix, rulesOnly, ProbOfSixQuestion)) Settings.ProbOfSix = f.ProbOfSix;
  return true;
}

void RestoreCounters(const GameFile& f) {
  for (size_t c = 0; c < 4; ++c) {
    for (size_t k = 0; k < 4; ++k) Pegs::PegTable[4 * c + k]->MoveTo(f.Positions[4 * c + k]);
    Moves::KillCount[c] = f.KillCount[c];
  }
}

// The hand holds throws the three-sixes rule has already let through; judged
// again, a 6, 6, 6 left after a bonus throw would be dropped. They are counted
// as thrown, but not discarded.
void RestoreThrows(const GameFile& f) {
  Dice::MovesList& hand = *Dice::ThrowsInHand;
  const uint8_t discard = Settings.Discard3Sixes;
  Settings.Discard3Sixes = 0;
  for (uint8_t value : f.Throws) hand.Add(value);
  Settings.Discard3Sixes = discard;
  if (f.ThrowsPending) {
    Dice::GrantThrow();
  } else {
    Dice::CancelThrows();
    // No throw is due only after a throw other than a six, which ends a run.
    hand.SixCount = 0;
  }
}

void RestoreGame(const GameFile& f) {
  Pegs::DoubleMode = f.DoubleMode;
  Pegs::SetTeam(Red, f.TeamType);
  Pegs::PlayerTypes = f.PlayerTypes;
  Pegs::CurrentColor = f.CurrentColor;
  Interface::PlayerCount = f.PlayerCount;
  Interface::WinnerCount = f.WinnerCount;
  Interface::Winners = f.Winners;
  RestoreCounters(f);
  Interface::SetupGame(true);
  for (size_t c = 0; c < 4; ++c) Interface::AutoThrow[c] = (f.AutoThrow >> (3 - c)) & 1;
  RestoreThrows(f);
}

}  // namespace

void SaveNumber(int16_t value, Bytes& stream) {
  if (value < 0 || value > 255) platform::ShowError(InvalidNumber);
  stream.push_back(static_cast<uint8_t>(value & 0xFF));
}

Bytes EncodeGameFile(bool rulesOnly) {
  Bytes out(Signature.begin(), Signature.end());
  WriteRules(out);
  if (rulesOnly) {
    SaveNumber(Settings.PegsOnStart, out);
    SaveNumber(Settings.TotalPegs, out);
  } else {
    WriteGame(out);
  }
  return out;
}

bool SaveGameFile(const std::string& fileName, bool rulesOnly) {
  // The old file is replaced only by a complete new one, whichever step fails.
  const Bytes bytes = EncodeGameFile(rulesOnly);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!platform::WriteFileAtomically(fileName, text).Ok()) {
    platform::ShowError(WriteDenied);
    return false;
  }
  return true;
}

bool LoadGameFile(const std::string& fileName, bool rulesOnly) {
  const std::optional<Bytes> bytes = ReadWholeFile(fileName);
  if (!bytes) {
    platform::ShowError(ReadDenied);
    return false;
  }
  // Checked whole before anything is applied: a refused file changes nothing.
  const std::optional<GameFile> file = DecodeGameFile(*bytes, rulesOnly);
  if (!file) {
    platform::ShowError(NotCompatible);
    return false;
  }
  if (!RestoreRules(*file, rulesOnly)) return false;
  if (rulesOnly) {
    Settings.PegsOnStart = file->PegsOnStart;
    Settings.TotalPegs = file->TotalPegs;
  } else {
    RestoreGame(*file);
  }
  return true;
}

bool AskRuleMismatch(const std::string& question) {
  return platform::MessageBox(question, "Rule Mismatch", MsgIcon::Question, MsgButtons::YesNo) ==
         platform::TModalResult::Yes;
}

}  // namespace Fileio
