// The counter table: where each counter stands, and the counts and masks the
// rules ask for, kept in step by Put.
#include "board/Pegs.h"
#include "support/GameFixture.h"

#include <array>
#include <cstdint>
#include <random>

using namespace Pegs;

namespace {

class Counters : public gametest::GameFixture {};

// Colours 0 and 1 share square 10, so the queries for one colour and those for all colours must
// give different answers.
TEST_F(Counters, CountingQueries) {
  Place(0, 0, YardPosition(0));
  Place(0, 1, 10);
  Place(0, 2, HomeCell(0, 3));
  Place(0, 3, HomePosition);
  Place(1, 2, 10);
  Place(1, 3, 10);
  const CounterTable& t = Game.Counters;
  EXPECT_EQ(t.CountAt(10, 0), 1);
  EXPECT_EQ(t.CountAt(10, 1), 2);
  EXPECT_EQ(t.CountAllAt(10), 3);
  // Counters are numbered 4 * colour + index, and the last argument counts matches from 0: colour
  // 1 has counters 6 and 7 here, so match 1 is 7 and match 2 does not exist.
  EXPECT_EQ(t.Find(10, 1, 1), 4 * 1 + 3);
  EXPECT_EQ(t.Find(10, 1, 2), -1);
  EXPECT_EQ(t.FindAny(10, 0), 4 * 0 + 1);
  // Across colours the matches come in counter order, 1, 6, 7, so match 2 is counter 7.
  EXPECT_EQ(t.FindAny(10, 2), 4 * 1 + 3);
  EXPECT_EQ(t.FindAny(10, 3), -1);
  EXPECT_EQ(t.FirstColourAt(10), 0);
  EXPECT_EQ(t.FirstColourAt(11), -1);
  // The yard and the centre both count as in play; of the four, only the one on square 10 is on
  // the track, and the home cell and the centre make up the home stretch.
  EXPECT_EQ(t.CountInPlay(0), 4);
  EXPECT_EQ(t.CountOnTrack(0), 1);
  EXPECT_EQ(t.CountHomeStretch(0), 2);
  EXPECT_EQ(t.CountInPlay(2), 0);
  // Three counters on a square still set a single bit, and those off the track set none.
  EXPECT_EQ(t.OccupiedSquares(), uint64_t{1} << 10);
}

// A refused move must leave the counter and its old square's count alone, not lift it off first.
TEST_F(Counters, AnotherColoursYardIsRefused) {
  Place(0, 0, 10);
  Place(0, 0, YardPosition(2));
  EXPECT_EQ(At(0, 0), 10);
  EXPECT_EQ(Game.Counters.CountAt(YardPosition(2), 0), 0);
  EXPECT_EQ(Game.Counters.CountAt(10, 0), 1);
}

TEST_F(Counters, OffTheBoardIsOutOfPlay) {
  Place(0, 0, 10);
  Place(0, 1, 10);
  EXPECT_EQ(Game.Counters.CountInPlay(0), 2);
  Place(0, 1, NoPosition);
  EXPECT_EQ(Game.Counters.CountInPlay(0), 1);
  EXPECT_EQ(Game.Counters.CountAt(10, 0), 1);
}

// However the counters got where they are, every count is what counting them
// where they stand gives, and the table equals one that put each counter
// there directly (games are compared whole).
TEST_F(Counters, CountsFollowEveryPut) {
  // A fixed seed makes a failing round come up again on the next run.
  std::mt19937 rng(2026);
  for (int round = 0; round < 2000; ++round) {
    const int counter = static_cast<int>(rng() % CounterTable::Size);
    // Draws 77 to 79 take the counter off the board; the rest are used as positions directly,
    // yards of other colours included.
    const uint32_t r = rng() % 80;
    const auto to = static_cast<int16_t>(r < 77 ? r : NoPosition);
    const int16_t before = Game.Counters.Position(counter);
    Game.Counters.Put(counter, to);
    const bool refused = to >= FirstYard && to < HomePosition && to != YardPosition(static_cast<int16_t>(counter / 4));
    ASSERT_EQ(Game.Counters.Position(counter), refused ? before : to) << "round " << round;

    const CounterTable& t = Game.Counters;
    // Built afresh each round from positions alone, so anything a past move left behind in the
    // running table shows up as a difference.
    CounterTable direct;
    std::array<std::array<int16_t, 4>, HomePosition + 1> at{};
    std::array<int16_t, 4> inPlay{}, onTrack{}, homeStretch{};
    uint64_t occupied = 0;
    for (int i = 0; i < CounterTable::Size; ++i) {
      const int16_t p = t.Position(i);
      const auto c = static_cast<size_t>(i / 4);
      direct.Put(i, p);
      if (p == NoPosition) continue;
      ++at[static_cast<size_t>(p)][c];
      ++inPlay[c];
      if (p < TrackLength) {
        ++onTrack[c];
        occupied |= uint64_t{1} << p;
      }
      if ((p >= FirstHomeCell && p < FirstYard) || p == HomePosition) ++homeStretch[c];
    }
    ASSERT_EQ(t, direct) << "round " << round;
    ASSERT_EQ(t.OccupiedSquares(), occupied) << "round " << round;
    for (int16_t c = 0; c < 4; ++c) {
      const auto ci = static_cast<size_t>(c);
      ASSERT_EQ(t.CountInPlay(c), inPlay[ci]) << "round " << round;
      ASSERT_EQ(t.CountOnTrack(c), onTrack[ci]) << "round " << round;
      ASSERT_EQ(t.CountHomeStretch(c), homeStretch[ci]) << "round " << round;
      // The masks overlap: a square with two or more counters of the colour has its bit in both.
      uint64_t ones = 0;
      uint64_t twos = 0;
      for (int16_t q = 0; q < TrackLength; ++q) {
        ones |= uint64_t{at[static_cast<size_t>(q)][ci] >= 1} << q;
        twos |= uint64_t{at[static_cast<size_t>(q)][ci] >= 2} << q;
      }
      ASSERT_EQ(t.SquaresOf(c), ones) << "round " << round << " colour " << c;
      ASSERT_EQ(t.DoublesOf(c), twos) << "round " << round << " colour " << c;
    }
    for (int16_t p = 0; p <= HomePosition; ++p) {
      const auto& here = at[static_cast<size_t>(p)];
      int16_t first = -1;
      // Colours run downwards so that the last one written to first is the lowest present, which
      // is what FirstColourAt must return.
      for (int16_t c = 3; c >= 0; --c) {
        ASSERT_EQ(t.CountAt(p, c), here[static_cast<size_t>(c)]) << "round " << round << " position " << p;
        if (here[static_cast<size_t>(c)] > 0) first = c;
      }
      ASSERT_EQ(t.CountAllAt(p), here[0] + here[1] + here[2] + here[3]) << "round " << round << " position " << p;
      ASSERT_EQ(t.FirstColourAt(p), first) << "round " << round << " position " << p;
    }
  }
}

}  // namespace
