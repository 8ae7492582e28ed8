/*
 * Turns a finished game and its history into figures per seat, and merges those into a lasting
 * record. CountGame settles the seats first, then walks the played events for throws and captures,
 * and last reads the places and the opponents met. Its tally touches no record until Add merges
 * it; adding the same tally twice counts the game twice. Players are matched by PlayerId, so the
 * untranslated keys of StrengthKey and DefaultName decide whose figures grow, and ShownName
 * translates them for display.
 */
#include "play/Statistics.h"

#include "board/Colours.h"
#include "board/Teams.h"
#include "dice/FaceReport.h"
#include "platform/Text.h"

#include <algorithm>

namespace Statistics {

namespace {

template <typename T, size_t N>
void AddArray(std::array<T, N>& to, const std::array<T, N>& more) {
  for (size_t i = 0; i < N; ++i) to[i] += more[i];
}

// A double-mode pair plays as one seat, entered under its lower colour as the standings have it.
int16_t SeatOf(const GameState& game, int16_t colour) {
  if (game.DoubleMode && Pegs::Partner(game, colour) < colour) return Pegs::Partner(game, colour);
  return colour;
}

// Who sat at each colour: the players the game began with, as changed since
// for the colours still playing (a colour leaves play as it finishes).
std::array<uint8_t, 4> SeatTypes(const History::GameHistory& history) {
  std::array<uint8_t, 4> types = history.Start().PlayerTypes;
  for (size_t i = 0; i < history.Played(); ++i) {
    const History::Event& event = history.Entries()[i].What;
    if (event.Kind != History::EventKind::Change) continue;
    for (size_t c = 0; c < 4; ++c) {
      // A person who has finished appears as NotPlaying in a later change; copying that would lose
      // the seat from the count.
      if (event.PlayerTypes[c] != Pegs::NotPlaying) types[c] = event.PlayerTypes[c];
    }
  }
  return types;
}

}  // namespace

uint64_t Figures::Throws() const {
  uint64_t sum = 0;
  for (const uint64_t n : Faces) sum += n;
  return sum;
}

void Figures::Add(const Figures& more) {
  Games += more.Games;
  AddArray(Places, more.Places);
  CapturesMade += more.CapturesMade;
  CapturesSuffered += more.CapturesSuffered;
  AddArray(Faces, more.Faces);
}

void DiceCounts::Add(const DiceCounts& more) {
  AddArray(Counts, more.Counts);
  AddArray(Expected, more.Expected);
}

// The pointer leads into Players, so it holds only until Add appends a new player.
const PlayerStats* Record::Find(const PlayerId& id) const {
  const auto found = std::find_if(Players.begin(), Players.end(), [&](const PlayerStats& p) { return p.Id == id; });
  return found == Players.end() ? nullptr : &*found;
}

// The tolerance runs against the strength shown: 1000 gives "1000", 400 gives "1600". For an
// expert the skill is ignored.
std::string StrengthKey(int16_t skill, bool expert) { return expert ? "Expert" : std::to_string(2000 - skill); }

std::string DefaultName(int16_t colour) { return std::string(Colours::Names[static_cast<size_t>(colour)]) + " player"; }

std::string ShownName(const PlayerId& id) {
  if (id.Computer) {
    if (id.Name == StrengthKey(0, true)) return platform::Tr("Statistics", "Expert");
    return platform::Fill(platform::Tr("Statistics", "Computer %1"), {id.Name});
  }
  for (int16_t c = 0; c < 4; ++c) {
    if (id.Name == DefaultName(c)) return platform::Fill(platform::Tr("Statistics", "%1 player"), {Colours::Name(static_cast<size_t>(c))});
  }
  return id.Name;
}

std::optional<GameTally> CountGame(const History::GameHistory& history, const GameState& finished, const Seats& seats) {
  // With no players, 0 winners of 0 would pass for a finished game, hence the separate test.
  if (finished.GameInProgress || finished.PlayerCount == 0 || finished.WinnerCount < finished.PlayerCount) {
    return std::nullopt;
  }
  const std::array<uint8_t, 4> types = SeatTypes(history);
  GameTally tally;
  tally.Seed = history.Start().Die.Random;
  std::array<int, 4> index{-1, -1, -1, -1};  // the tally's seat of each colour
  for (int16_t c = 0; c < 4; ++c) {
    const auto i = static_cast<size_t>(c);
    // The higher colour of a double-mode pair gets no seat: its index stays -1, and seatOf reaches
    // the pair through the lower colour.
    if (types[i] == Pegs::NotPlaying || SeatOf(finished, c) != c) continue;
    SeatTally seat;
    seat.Colour = c;
    seat.Id.Computer = types[i] == Pegs::Computer;
    seat.Id.Name = seat.Id.Computer ? StrengthKey(seats.Skills[i], seats.Expert[i])
                                    : seats.Names[i].empty() ? DefaultName(c) : seats.Names[i];
    seat.Did.Games = 1;
    index[i] = static_cast<int>(tally.Seats.size());
    tally.Seats.push_back(seat);
  }
  // Points into tally.Seats, so it is used only after the last seat has been pushed; null for a
  // colour that had no seat.
  const auto seatOf = [&](int16_t colour) -> SeatTally* {
    const int i = index[static_cast<size_t>(SeatOf(finished, colour))];
    return i < 0 ? nullptr : &tally.Seats[static_cast<size_t>(i)];
  };

  for (size_t e = 0; e < history.Played(); ++e) {
    const History::Entry& entry = history.Entries()[e];
    SeatTally* mover = seatOf(entry.Before.CurrentColor);
    if (entry.What.Kind == History::EventKind::Throw && entry.What.Face >= 1 && entry.What.Face <= 6) {
      const auto face = static_cast<size_t>(entry.What.Face - 1);
      ++tally.Dice.Counts[face];
      // A throw adds its chances under the bias in force at that moment: with one sixth for each
      // face, 12 throws expect 2 of each.
      const std::array<double, 6> chances = Dice::FaceChances(entry.Before.Rules.ProbOfSix);
      for (size_t f = 0; f < 6; ++f) tally.Dice.Expected[f] += chances[f];
      if (mover) ++mover->Did.Faces[face];
    }
    for (const Interface::CounterMove& captured : entry.Report.Captured) {
      // Must come before the division below: -1 / 4 is 0 in C++, which would charge colour 0 with
      // a capture.
      if (captured.Counter < 0) continue;
      if (mover) ++mover->Did.CapturesMade;
      if (SeatTally* victim = seatOf(static_cast<int16_t>(captured.Counter / 4))) ++victim->Did.CapturesSuffered;
    }
  }

  for (int16_t k = 0; k < finished.WinnerCount && k < 4; ++k) {
    if (SeatTally* placed = seatOf(finished.Winners[static_cast<size_t>(k)])) ++placed->Did.Places[static_cast<size_t>(k)];
  }
  for (SeatTally& seat : tally.Seats) {
    for (const SeatTally& other : tally.Seats) {
      if (!other.Id.Computer || Pegs::SameSide(finished, seat.Colour, other.Colour)) continue;
      // Two opponents of equal strength make one entry, so Add counts the game once under that
      // strength for this seat.
      if (std::find(seat.Against.begin(), seat.Against.end(), other.Id.Name) == seat.Against.end()) {
        seat.Against.push_back(other.Id.Name);
      }
    }
  }
  return tally;
}

// Seats with equal ids share one entry: two computers at "1000" in one game raise its Games by 2.
void Add(Record& record, const GameTally& game) {
  for (const SeatTally& seat : game.Seats) {
    auto player = std::find_if(record.Players.begin(), record.Players.end(),
                               [&](const PlayerStats& p) { return p.Id == seat.Id; });
    if (player == record.Players.end()) {
      // Appending may move the vector's storage, so the iterator is taken afresh.
      record.Players.push_back(PlayerStats{seat.Id, {}, {}, {}});
      player = std::prev(record.Players.end());
    }
    player->All.Add(seat.Did);
    player->ByColour[static_cast<size_t>(seat.Colour)].Add(seat.Did);
    for (const std::string& strength : seat.Against) player->Against[strength].Add(seat.Did);
  }
  record.Dice.Add(game.Dice);
  record.LastGame = game.Dice;
  record.LastSeed = game.Seed;
}

}  // namespace Statistics
