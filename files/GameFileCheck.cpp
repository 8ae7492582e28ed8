// Reading a file's bytes into a GameFile, and refusing any file the game
// could not have written: a loaded game must never hand the rules a counter,
// colour or throw they have no room for, nor a state play cannot go on from
// (nobody to move, a turn that never comes round, a game that never ends).
// Pure: no window, no message.
#include "board/Board.h"
#include "files/Fileio.h"

#include <algorithm>

namespace Fileio {

namespace {

using Pegs::HomePosition;
using Pegs::NoPosition;

constexpr size_t ThrowCountOffset = 52;
// As far as the options dialog biases the die. Beyond it a six comes so often
// that a counter in its home column may never make the exact count.
constexpr uint8_t MaxProbOfSix = 60;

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
  return throws <= MaxThrowsInFile && bytes.size() == GameFileSize + throws;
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
  return (f.GameType == 1 || f.GameType == 2) && f.ExtraThrows <= 15 && IsFlag(f.Discard3Sixes) &&
         IsFlag(f.JumpDouble) && f.IgnoreStars <= 3 && IsFlag(f.KillForHome) && f.ProbOfSix <= MaxProbOfSix;
}

bool CountersInRange(const GameFile& f) {
  return f.TotalPegs >= 1 && f.TotalPegs <= 4 && f.PegsOnStart <= f.TotalPegs;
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

// ---- the state as a whole ----
// Each rule below holds after every step of legal play, so a file that breaks
// one was not written by the game. What play can reach stays accepted: any
// mix of colours on a track square (a move lands wherever its count ends and
// captures only an exact match of counts off the stars, so stacks of
// different sides build up and thin out again); any hand of up to 18 values,
// sixes included, whatever the rules in the file (the options dialog may
// change the bonus rules and the die between a throw and the save).

bool InPlay(uint8_t position) { return position != HomePosition && position != NoPosition; }

bool HasCounterInPlay(const GameFile& f, int colour) {
  const auto first = f.Positions.begin() + 4 * colour;
  return std::any_of(first, first + 4, InPlay);
}

bool Plays(const GameFile& f, int colour) { return f.PlayerTypes[static_cast<size_t>(colour)] != 0; }

// The partner of a colour when Red's partner is `redPartner` (1..3): the
// other two colours make the second pair, and the four indices add up to 6.
int PartnerOf(int colour, int redPartner) {
  if (colour == 0) return redPartner;
  if (colour == redPartner) return 0;
  return 6 - redPartner - colour;
}

// A colour leaves play only once none of its counters is left on the board
// (the centre and off the board do not count), and one that never played has
// none placed; a colour still playing has one on the board, or it would have
// left play on the step that took its last one off (in double mode the pair
// leaves together).
bool CountersMatchPlay(const GameFile& f) {
  for (int c = 0; c < 4; ++c) {
    if (!Plays(f, c) && HasCounterInPlay(f, c)) return false;
    if (Plays(f, c) && !HasCounterInPlay(f, c) && !(f.DoubleMode && HasCounterInPlay(f, PartnerOf(c, f.TeamType)))) {
      return false;
    }
  }
  return true;
}

// Every place taken is out of play and listed once; in double mode a pair is
// listed under its lower colour.
bool StandingsMatchPlay(const GameFile& f) {
  std::array<bool, 4> listed{};
  for (size_t i = 0; i < f.WinnerCount; ++i) {
    const int colour = f.Winners[i];
    if (listed[static_cast<size_t>(colour)] || Plays(f, colour)) return false;
    if (f.DoubleMode && PartnerOf(colour, f.TeamType) < colour) return false;
    listed[static_cast<size_t>(colour)] = true;
  }
  return true;
}

// A game has one place per colour that started (per pair in double mode),
// taken as each leaves play; with every place taken the game is over and
// cannot be resumed.
bool PlacesMatchPlay(const GameFile& f) {
  if (f.WinnerCount >= f.PlayerCount) return false;
  int playing = 0;
  for (int c = 0; c < 4; ++c) playing += Plays(f, c) ? 1 : 0;
  if (!f.DoubleMode) return f.PlayerCount == playing + f.WinnerCount;
  // Both colours of a pair play, or neither does; all four start.
  for (int c = 1; c < 4; ++c) {
    if (Plays(f, c) != Plays(f, PartnerOf(c, f.TeamType))) return false;
  }
  return f.PlayerCount == 2 && playing / 2 + f.WinnerCount == 2;
}

// The turn goes only to a colour in play, and in double mode a side is always
// named by its lower colour: any other colour to move never hands the turn on.
bool MoverMatchesPlay(const GameFile& f) {
  if (!Plays(f, f.CurrentColor)) return false;
  return !f.DoubleMode || f.CurrentColor < PartnerOf(f.CurrentColor, f.TeamType);
}

// In the standings, itself or (in double mode) under its partner.
bool Placed(const GameFile& f, int colour) {
  const auto end = f.Winners.begin() + f.WinnerCount;
  const auto listed = [&](int c) { return std::find(f.Winners.begin(), end, c) != end; };
  return listed(colour) || (f.DoubleMode && listed(PartnerOf(colour, f.TeamType)));
}

bool HasCounterHome(const GameFile& f, int colour) {
  const auto first = f.Positions.begin() + 4 * colour;
  return std::find(first, first + 4, HomePosition) != first + 4;
}

// A colour neither in play nor placed never played: a new game took all its
// counters off the board, and only its own moves bring one back, to the
// centre either.
bool OnlyStartedColoursHaveCounters(const GameFile& f) {
  for (int c = 0; c < 4; ++c) {
    if (Plays(f, c) || Placed(f, c)) continue;
    const auto first = f.Positions.begin() + 4 * c;
    if (!std::all_of(first, first + 4, [](uint8_t p) { return p == NoPosition; })) return false;
  }
  return true;
}

// A colour takes a place in a normal game only by bringing all its counters
// home, so some are in the centre; in an elimination game one with none home
// was knocked out, so another side has captured.
bool PlacesWereEarned(const GameFile& f) {
  for (int c = 0; c < 4; ++c) {
    if (!Placed(f, c) || HasCounterHome(f, c)) continue;
    if (f.GameType == 1) return false;
    bool othersCaptured = false;
    for (int o = 0; o < 4; ++o) {
      const bool sameSide = o == c || (f.DoubleMode && o == PartnerOf(c, f.TeamType));
      othersCaptured = othersCaptured || (!sameSide && f.KillCount[o] != 0);
    }
    if (!othersCaptured) return false;
  }
  return true;
}

bool PlayCanGoOn(const GameFile& f) {
  return MoverMatchesPlay(f) && PlacesMatchPlay(f) && StandingsMatchPlay(f) && CountersMatchPlay(f) &&
         OnlyStartedColoursHaveCounters(f) && PlacesWereEarned(f);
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
    if (!GameInRange(f) || !PlayCanGoOn(f)) return std::nullopt;
  }
  return f;
}

}  // namespace Fileio
