// The way a moved counter travels on the board and how long a step's showing
// takes: the colour's own path square by square, captured counters after.
#include "ui/MoveAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using namespace Pegs;
using Path = std::vector<int16_t>;

// Checks how a counter's way over the board is worked out and how a step's moves are laid out in
// time. CounterPath is tested on its own through a table of journeys and expected squares. For the
// timing, Moved and Report build a step report by hand, PlanShowing turns it into legs, and Plan
// copies these into LegTimes so that a whole showing compares at once. The colour numbers also go
// into counter numbers, four to a colour.
constexpr int16_t R = 0, G = 1, Y = 2, B = 3;

struct PathCase {
  const char* Name;
  int16_t Colour;
  int16_t From;
  int16_t To;
  // Squares entered after From, in order and ending with To; From itself is left out, so 10 to 14
  // gives four entries.
  Path Expected;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.Name; }

class CounterPathTest : public testing::TestWithParam<PathCase> {};

// The destination picks the branch: Red on 4 passes its turn-off square 6 when bound for 8, but
// leaves the track there when bound for its own column.
TEST_P(CounterPathTest, FollowsTheColoursOwnWay) {
  const PathCase& c = GetParam();
  EXPECT_EQ(CounterPath(c.Colour, c.From, c.To), c.Expected);
}

// The Name of each row becomes part of a test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    MoveAnimation, CounterPathTest,
    testing::Values(
        PathCase{"AlongTheTrack", R, 10, 14, {11, 12, 13, 14}},
        PathCase{"RoundTheEndOfTheTrack", B, 49, 3, {50, 51, 0, 1, 2, 3}},
        PathCase{"PastItsOwnTurnOffStayingOnTheTrack", R, 4, 8, {5, 6, 7, 8}},
        PathCase{"TurningOffIntoTheHomeColumn", R, 4, HomeCell(R, 1), {5, 6, HomeCell(R, 0), HomeCell(R, 1)}},
        PathCase{"GreenTurningOff", G, 17, HomeCell(G, 2), {18, 19, 57, 58, 59}},
        PathCase{"FromTheTurnOffSquare", Y, TurnOffSquare(Y), HomeCell(Y, 0), {HomeCell(Y, 0)}},
        PathCase{"FromTheTrackIntoTheCentre", Y, TurnOffSquare(Y), HomePosition, {62, 63, 64, 65, 66, HomePosition}},
        PathCase{"UpTheColumnIntoTheCentre", B, HomeCell(B, 2), HomePosition, {HomeCell(B, 3), HomeCell(B, 4), 76}},
        PathCase{"UpTheColumn", G, HomeCell(G, 0), HomeCell(G, 3), {58, 59, 60}},
        PathCase{"OutOfTheYard", G, YardPosition(G), StartSquare(G), {StartSquare(G)}},
        PathCase{"BackToTheYard", Y, 30, YardPosition(Y), {YardPosition(Y)}},
        PathCase{"OffTheBoard", Y, 30, NoPosition, {NoPosition}},
        // A position no throw leads to (a loaded game): straight there.
        PathCase{"FarAround", R, 10, 40, {40}},
        PathCase{"IntoAnotherColoursColumn", R, 4, HomeCell(G, 1), {HomeCell(G, 1)}}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.Name; });

Interface::CounterMove Moved(int counter, int16_t from, int16_t to) { return {static_cast<int8_t>(counter), from, to}; }

Interface::StepReport Report(std::vector<Interface::CounterMove> moved, std::vector<Interface::CounterMove> captured = {}) {
  Interface::StepReport report;
  // The report's slots exist already and std::copy checks no bounds, so callers may pass no more
  // moves than there are slots. Slots left over keep their default, which must plan no leg.
  std::copy(moved.begin(), moved.end(), report.Moved.begin());
  std::copy(captured.begin(), captured.end(), report.Captured.begin());
  return report;
}

struct LegTimes {
  int Counter;
  Path Way;
  uint32_t Start;
  uint32_t StepTime;
  bool Vanishes;
  bool operator==(const LegTimes&) const = default;
};

void PrintTo(const LegTimes& l, std::ostream* out) {
  *out << "counter " << l.Counter << " at " << l.Start << " ms, " << l.StepTime << " ms a square"
       << (l.Vanishes ? ", vanishing" : "") << ", way";
  for (int16_t p : l.Way) *out << ' ' << p;
}

std::vector<LegTimes> Plan(const Interface::StepReport& report) {
  std::vector<LegTimes> legs;
  for (const Leg& leg : PlanShowing(report)) {
    legs.push_back({leg.Counter, leg.Path, leg.Start, leg.StepTime, leg.Vanishes});
  }
  return legs;
}

// A capture starts when the mover lands: two squares at 100 ms put it at 200. With six squares
// that pace would end at 600 + 150 = 750 ms, so the row expects 75 ms a square and an end at 450 +
// 150 = 600.
TEST(MoveAnimation, AStepShowsItsMoversTogetherThenItsCaptures) {
  struct Case {
    const char* Name;
    Interface::StepReport Report;
    std::vector<LegTimes> Expected;
  };
  // Here red is 4 * 0 + 1 = 1 and green is 4 * 1 + 2 = 6.
  const int red = 4 * R + 1;
  const int green = 4 * G + 2;
  const std::vector<Case> cases = {
      {"a tenth of a second a square", Report({Moved(red, 10, 13)}), {{red, {11, 12, 13}, 0, 100, false}}},
      {"a double side by side",
       Report({Moved(red, 10, 12), Moved(red + 1, 10, 12)}),
       {{red, {11, 12}, 0, 100, false}, {red + 1, {11, 12}, 0, 100, false}}},
      {"the captured counter goes home once the mover has landed",
       Report({Moved(red, 10, 12)}, {Moved(green, 12, YardPosition(G))}),
       {{red, {11, 12}, 0, 100, false}, {green, {YardPosition(G)}, 200, 150, false}}},
      {"a capture with a six squeezes the mover into the longest showing",
       Report({Moved(red, 10, 16)}, {Moved(green, 16, YardPosition(G))}),
       {{red, {11, 12, 13, 14, 15, 16}, 0, 75, false}, {green, {YardPosition(G)}, 450, 150, false}}},
      {"an eliminated counter fades where it stood",
       Report({Moved(red, 10, 11)}, {Moved(green, 11, NoPosition)}),
       {{red, {11}, 0, 100, false}, {green, {NoPosition}, 100, 150, true}}},
      {"a throw alone shows nothing", Report({}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Plan(c.Report), c.Expected);
  }
}

TEST(MoveAnimation, NoMoveOfTheRulesTakesLongerThanTheLongestShowing) {
  for (int16_t colour = 0; colour < 4; ++colour) {
    for (int16_t from = 0; from < TrackLength; ++from) {
      for (int16_t steps = 1; steps <= 6; ++steps) {
        // Wraps at the end of the track: from 49, six steps give 55 % 52 = 3.
        const auto to = static_cast<int16_t>((from + steps) % TrackLength);
        const Interface::StepReport report =
            Report({Moved(4 * colour, from, to)}, {Moved(4 * ((colour + 1) % 4), to, NoPosition)});
        uint32_t end = 0;
        for (const Leg& leg : PlanShowing(report)) end = std::max(end, leg.End());
        ASSERT_LE(end, LongestShowing) << "colour " << colour << " from " << from << " to " << to;
        // From two steps up, this shows that the mover walked the track and did not fall back to
        // the straight jump, whose path has one entry.
        ASSERT_EQ(PlanShowing(report)[0].Path.size(), static_cast<size_t>(steps));
      }
    }
  }
}

}  // namespace
