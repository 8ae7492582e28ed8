/*
 * Writes a game's history as a section of bytes and reads it back. The section holds a mark, the
 * starting state, the number of events and then the events, each ending with the generator's
 * value. Out and In fix the byte order, low byte first, so each write function here needs a read
 * function that takes the same fields in the same order. Reading trusts no field by itself: the
 * start must encode again to the same bytes, and the replayed events must end at the plain part of
 * the file. Writing runs that same reader over its own result before giving it out.
 */
#include "files/HistoryFile.h"

#include "files/Fileio.h"
#include "play/StateCheck.h"

#include <algorithm>

namespace Fileio {

namespace {

using History::Event;
using History::EventKind;

constexpr size_t ThrowCountAt = 52;  // in the plain layout
constexpr uint8_t NoCounter = 255;
constexpr size_t SmallestEvent = 9;  // a pass: its kind and the generator

class Out {
 public:
  void Byte(uint8_t value) { bytes.push_back(value); }
  void Word(uint16_t value) {
    Byte(static_cast<uint8_t>(value & 0xFF));
    Byte(static_cast<uint8_t>(value >> 8));
  }
  void Long(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(value >> shift));
  }
  void Wide(uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<uint8_t>(value >> shift));
  }
  void Append(std::span<const uint8_t> more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  std::vector<uint8_t> bytes;
};

// Reads in order; a read past the end marks the section damaged and gives 0.
class In {
 public:
  explicit In(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t Byte() {
    if (pos_ >= bytes_.size()) {
      damaged_ = true;
      return 0;
    }
    return bytes_[pos_++];
  }
  uint16_t Word() {
    // The low byte is read in a statement of its own, because C++ leaves open which side of the |
    // below would be evaluated first. Bytes 2C 01 give 300.
    const uint8_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  uint32_t Long() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(Byte()) << shift;
    return value;
  }
  uint64_t Wide() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 8) value |= static_cast<uint64_t>(Byte()) << shift;
    return value;
  }
  std::span<const uint8_t> Take(size_t n) {
    // Compares with what is left rather than adding n to the position, so a huge n cannot wrap
    // round. A failed take also uses up the rest, and the reads after it give 0.
    if (n > Left()) {
      damaged_ = true;
      pos_ = bytes_.size();
      return {};
    }
    pos_ += n;
    return bytes_.subspan(pos_ - n, n);
  }
  size_t Left() const { return bytes_.size() - pos_; }
  // Looks ahead without moving or marking damage. Past the end it gives 0, and the Take or Byte
  // that follows is what notices the missing bytes.
  uint8_t Peek(size_t offset) const { return offset < Left() ? bytes_[pos_ + offset] : 0; }
  bool Damaged() const { return damaged_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool damaged_ = false;
};

void WriteRules(Out& out, const GameRules& r) {
  // The int16_t casts give the list a single element type, which the loop over braces needs. The
  // order must stay that of ReadRules, one byte for each value.
  for (int16_t value : {int16_t{r.GameType}, int16_t{r.ExtraThrows}, int16_t{r.Discard3Sixes}, int16_t{r.JumpDouble},
                        int16_t{r.IgnoreStars}, int16_t{r.KillForHome}, r.ProbOfSix, r.TotalPegs, r.PegsOnStart}) {
    out.Byte(static_cast<uint8_t>(value));
  }
}

GameRules ReadRules(In& in) {
  GameRules r;
  r.GameType = static_cast<int8_t>(in.Byte());
  r.ExtraThrows = static_cast<int8_t>(in.Byte());
  r.Discard3Sixes = in.Byte();
  r.JumpDouble = in.Byte();
  r.IgnoreStars = static_cast<int8_t>(in.Byte());
  r.KillForHome = in.Byte();
  r.ProbOfSix = in.Byte();
  r.TotalPegs = in.Byte();
  r.PegsOnStart = in.Byte();
  return r;
}

// What the plain layout leaves out of the start.
void WriteStart(Out& out, const GameState& start) {
  out.Append(EncodeGameFile(start));
  out.Wide(start.Die.Random);
  out.Byte(start.Die.Face);
  out.Byte(static_cast<uint8_t>(start.ThrowsInHand.SixCount));
  out.Byte(start.NoMoveYet ? 1 : 0);
  for (int16_t kills : start.KillCount) out.Word(static_cast<uint16_t>(kills));
  out.Byte(static_cast<uint8_t>(start.Rules.TotalPegs));
  out.Byte(static_cast<uint8_t>(start.Rules.PegsOnStart));
}

// Finds the length of the plain layout by peeking at its throw count: with 3 throws it takes
// GameFileSize + 3 bytes. DecodeGameFile therefore sees nothing after the layout and does not come
// back into DecodeHistory. It also means that a start has to be a game play can go on from, since
// a finished one is taken only with a history.
std::optional<GameState> ReadStart(In& in) {
  const size_t length = GameFileSize + in.Peek(ThrowCountAt);
  const std::span<const uint8_t> bytes = in.Take(length);
  const std::optional<GameFile> plain = DecodeGameFile(bytes, false);
  if (!plain || plain->History) return std::nullopt;
  GameState start;
  GameRules& rules = start.Rules;
  rules.GameType = static_cast<int8_t>(plain->GameType);
  rules.ExtraThrows = static_cast<int8_t>(plain->ExtraThrows);
  rules.Discard3Sixes = plain->Discard3Sixes;
  rules.JumpDouble = plain->JumpDouble;
  rules.IgnoreStars = static_cast<int8_t>(plain->IgnoreStars);
  rules.KillForHome = plain->KillForHome;
  rules.ProbOfSix = plain->ProbOfSix;
  RestoreGame(start, *plain);
  // These values come after RestoreGame so that they replace whatever it set from the plain
  // layout, where a capture count has just one byte.
  start.Die.Random = in.Wide();
  start.Die.Face = in.Byte();
  start.ThrowsInHand.SixCount = in.Byte();
  const uint8_t noMoveYet = in.Byte();
  for (int16_t& kills : start.KillCount) kills = static_cast<int16_t>(in.Word());
  start.Rules.TotalPegs = in.Byte();
  start.Rules.PegsOnStart = in.Byte();
  // A capture count written as 0x8000 or more turns negative in the int16_t and is refused here.
  const bool inRange = start.Die.Face <= 6 && start.ThrowsInHand.SixCount <= MovesList::MaxThrows && noMoveYet <= 1 &&
                       std::all_of(start.KillCount.begin(), start.KillCount.end(), [](int16_t k) { return k >= 0; }) &&
                       start.Rules.TotalPegs >= 1 && start.Rules.TotalPegs <= 4 &&
                       start.Rules.PegsOnStart <= start.Rules.TotalPegs;
  start.NoMoveYet = noMoveYet != 0;
  if (in.Damaged() || !inRange || Interface::WhyUnreachable(start) != nullptr) return std::nullopt;
  // One way to write each start: its layout again, with the whole capture counts.
  const Bytes again = EncodeGameFile(start);
  if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) return std::nullopt;
  return start;
}

void WriteEvent(Out& out, const Event& e) {
  out.Byte(static_cast<uint8_t>(e.Kind));
  switch (e.Kind) {
    case EventKind::Throw: out.Byte(e.Face); break;
    case EventKind::Move:
      out.Byte(static_cast<uint8_t>(e.First));
      out.Byte(e.Second < 0 ? NoCounter : static_cast<uint8_t>(e.Second));
      out.Byte(static_cast<uint8_t>(e.To));
      out.Byte(static_cast<uint8_t>(e.ValueIndex));
      break;
    case EventKind::Pass: break;
    case EventKind::Change:
      WriteRules(out, e.Rules);
      for (uint8_t type : e.PlayerTypes) out.Byte(type);
      for (uint8_t flag : e.AutoThrow) out.Byte(flag);
      break;
  }
  out.Wide(e.Random);
}

// Reads one event, with the fields in the order WriteEvent puts them. A read past the end gives
// zeros, which could pass for a real event, so damage is checked once after the last field. A kind
// that is not listed ends the reading, as the length of its fields is unknown.
std::optional<Event> ReadEvent(In& in) {
  Event e;
  switch (in.Byte()) {
    case static_cast<uint8_t>(EventKind::Throw):
      e.Kind = EventKind::Throw;
      e.Face = in.Byte();
      break;
    case static_cast<uint8_t>(EventKind::Move): {
      e.Kind = EventKind::Move;
      e.First = static_cast<int8_t>(in.Byte());
      const uint8_t second = in.Byte();
      e.Second = second == NoCounter ? int8_t{-1} : static_cast<int8_t>(second);
      e.To = in.Byte();
      e.ValueIndex = in.Byte();
      break;
    }
    case static_cast<uint8_t>(EventKind::Pass): e.Kind = EventKind::Pass; break;
    case static_cast<uint8_t>(EventKind::Change):
      e.Kind = EventKind::Change;
      e.Rules = ReadRules(in);
      for (uint8_t& type : e.PlayerTypes) type = in.Byte();
      for (uint8_t& flag : e.AutoThrow) flag = in.Byte();
      break;
    default: return std::nullopt;
  }
  e.Random = in.Wide();
  if (in.Damaged()) return std::nullopt;
  return e;
}

// Compares just what a Change event carries. Differences in position or generator do not count as
// changed settings.
bool SameSettings(const GameState& a, const GameState& b) {
  return a.Rules == b.Rules && a.PlayerTypes == b.PlayerTypes && a.AutoThrow == b.AutoThrow;
}

}  // namespace

// Works on a copy of the events, so the change added for saving does not enter the history itself.
// An empty result makes AppendHistory add nothing, which leaves a plain file.
std::vector<uint8_t> EncodeHistory(const History::GameHistory& history, const GameState& game) {
  std::vector<Event> events = history.Events();
  // Settings changed since the last step go in as the change the next step would record.
  if (!SameSettings(history.Latest(), game)) {
    Event change = History::ChangeTo(game);
    change.Random = history.Latest().Die.Random;
    events.push_back(change);
  }
  Out out;
  out.Append(std::span(reinterpret_cast<const uint8_t*>(HistoryMark.data()), HistoryMark.size()));
  WriteStart(out, history.Start());
  out.Long(static_cast<uint32_t>(events.size()));
  for (const Event& e : events) WriteEvent(out, e);
  // Only what a reader takes back is written: the same check, before the file holds it.
  if (out.bytes.size() > MaxHistorySize || !DecodeHistory(out.bytes, EncodeGameFile(game))) return {};
  // The bytes are a member of a local object, so without the move they would be copied.
  return std::move(out.bytes);
}

std::optional<History::GameHistory> DecodeHistory(std::span<const uint8_t> section, std::span<const uint8_t> plain) {
  In in(section);
  const std::span<const uint8_t> mark = in.Take(HistoryMark.size());
  // Damage is tested first: a section too short for the mark gives an empty span, and comparing an
  // empty range succeeds.
  if (in.Damaged() || !std::equal(mark.begin(), mark.end(), HistoryMark.begin())) return std::nullopt;
  const std::optional<GameState> start = ReadStart(in);
  if (!start) return std::nullopt;
  const uint32_t count = in.Long();
  // Bounds the count by the bytes left before any memory is reserved for it. With 90 bytes left, a
  // count of 10 may pass and 11 is refused.
  if (in.Damaged() || count > in.Left() / SmallestEvent) return std::nullopt;
  std::vector<Event> events;
  events.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const std::optional<Event> e = ReadEvent(in);
    if (!e) return std::nullopt;
    events.push_back(*e);
  }
  if (in.Left() != 0) return std::nullopt;
  std::optional<History::GameHistory> history = History::Replay(*start, events);
  if (!history) return std::nullopt;
  const std::vector<uint8_t> reached = EncodeGameFile(history->Latest());
  // The form with both ends compares the lengths too, so a plain part that merely begins like the
  // reached position is refused.
  if (!std::equal(reached.begin(), reached.end(), plain.begin(), plain.end())) return std::nullopt;
  return history;
}

// The history returned still ends with its own settings. If the rules kept from the game differ
// from them, EncodeHistory finds that with SameSettings and writes the difference as a change.
History::GameHistory ResumeHistory(GameState& game, const std::optional<History::GameHistory>& loaded) {
  if (!loaded) return History::GameHistory(game);
  GameState latest = loaded->Latest();
  latest.Rules = game.Rules;
  latest.AutoThrow = game.AutoThrow;
  latest.Die.Random = game.Die.Random;
  game = latest;
  return *loaded;
}

}  // namespace Fileio
