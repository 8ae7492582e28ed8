// Feeds arbitrary bytes to the saved-game and rules-file reader, as both
// kinds, and checks that whatever it accepts is a state the game can hold.
#include "board/Board.h"
#include "files/Fileio.h"

#include <cstdlib>
#include <span>

namespace {

// Each input is decoded twice, once as a saved game and once as a rules file, and whatever the
// reader accepts has its fields checked against their ranges. A broken range aborts, which the
// fuzzer reports together with the input; a refused input passes silently.
void Require(bool condition) {
  if (!condition) std::abort();
}

// The track, HomePosition and NoPosition are open to every colour, but a yard or home cell must be
// the colour's own.
bool MayStand(int position, int colour) {
  if (position < Pegs::TrackLength || position == Pegs::HomePosition || position == Pegs::NoPosition) return true;
  if (position == Pegs::YardPosition(static_cast<int16_t>(colour))) return true;
  return position >= Pegs::HomeCell(static_cast<int16_t>(colour), 0) &&
         position <= Pegs::HomeCell(static_cast<int16_t>(colour), 4);
}

void CheckAccepted(const Fileio::GameFile& f, size_t size, bool rulesOnly) {
  Require(f.GameType == 1 || f.GameType == 2);
  Require(f.ExtraThrows <= 15 && f.IgnoreStars <= 3 && f.ProbOfSix <= 60);
  Require(f.Discard3Sixes <= 1 && f.JumpDouble <= 1 && f.KillForHome <= 1);
  if (rulesOnly) {
    Require(size == Fileio::RulesFileSize);
    Require(f.TotalPegs >= 1 && f.TotalPegs <= 4 && f.PegsOnStart <= f.TotalPegs);
    return;
  }
  // Past the plain layout only a history that was taken.
  const size_t plain = Fileio::GameFileSize + f.Throws.size();
  // Bytes beyond the plain size and a history must come together: with 3 throws, a file of
  // GameFileSize + 3 bytes has none, and a longer one must have yielded one.
  Require(size >= plain && (size > plain) == f.History.has_value() && f.Throws.size() <= Fileio::MaxThrowsInFile);
  Require(f.DoubleMode <= 1 && f.TeamType <= 3 && (!f.DoubleMode || f.TeamType != 0));
  for (uint8_t type : f.PlayerTypes) Require(type <= 2);
  Require(f.CurrentColor <= 3 && f.PlayerCount >= 1 && f.PlayerCount <= 4 && f.WinnerCount <= f.PlayerCount);
  for (size_t i = 0; i < f.WinnerCount; ++i) Require(f.Winners[i] >= 0 && f.Winners[i] <= 3);
  // Positions holds four entries per colour, so index 6 belongs to colour 1.
  for (size_t i = 0; i < f.Positions.size(); ++i) Require(MayStand(f.Positions[i], static_cast<int>(i / 4)));
  for (uint8_t value : f.Throws) Require(value >= 1 && value <= 6);
  Require(f.AutoThrow <= 15 && f.ThrowsPending <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  for (bool rulesOnly : {false, true}) {
    if (const auto file = Fileio::DecodeGameFile(bytes, rulesOnly)) CheckAccepted(*file, size, rulesOnly);
  }
  return 0;
}
