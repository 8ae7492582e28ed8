// A saved game loads only when play can go on from it: each rule on the
// state as a whole, with a game that breaks it (refused, nothing changed) and
// one at its legal edge (loaded, and the computer to move makes a move).
#include "FileFixture.h"

#include <functional>

namespace filetest {
namespace {

using Pegs::Computer;
using Pegs::HomePosition;
using Pegs::NoPosition;
using Pegs::NotPlaying;
constexpr int16_t Red = 0, Green = 1, Yellow = 2, Blue = 3;

struct Position {
  const char* Name;
  bool Playable;
  std::function<void(GameState&)> Build;
};

void PutAll(GameState& game, int16_t colour, std::array<int16_t, 4> positions) {
  for (int16_t k = 0; k < 4; ++k) game.Counters.Put(4 * colour + k, positions[static_cast<size_t>(k)]);
}

void TakeHand(GameState& game, std::initializer_list<uint8_t> values) {
  Dice::Clear(game);
  for (uint8_t v : values) Dice::Add(game, v);
  Dice::CancelThrows(game);
}

// Red, Green and Blue play, Yellow does not; Green to move with 3 and 5.
void ThreeColours(GameState& game) {
  game.PlayerTypes = {Computer, Computer, NotPlaying, Computer};
  Interface::SetupGame(game, false);
  game.CurrentColor = Green;
  PutAll(game, Red, {5, 5, Pegs::HomeCell(Red, 2), Pegs::YardPosition(Red)});
  PutAll(game, Green, {HomePosition, 30, Pegs::YardPosition(Green), Pegs::YardPosition(Green)});
  TakeHand(game, {3, 5});
}

// Four started; Red came first and Yellow second, Green and Blue play on.
void TwoPlacesTaken(GameState& game) {
  ThreeColours(game);
  game.PlayerTypes = {NotPlaying, Computer, NotPlaying, Computer};
  game.PlayerCount = 4;
  game.WinnerCount = 2;
  game.Winners = {Red, Yellow, 0, 0};
  PutAll(game, Red, {HomePosition, HomePosition, HomePosition, HomePosition});
  PutAll(game, Yellow, {HomePosition, HomePosition, HomePosition, HomePosition});
}

// ThreeColours with Yellow playing too, each colour with three counters.
void FourColoursOfThree(GameState& game) {
  ThreeColours(game);
  game.PlayerTypes[Yellow] = Computer;
  game.PlayerCount = 4;
  PutAll(game, Red, {5, 5, Pegs::HomeCell(Red, 2), NoPosition});
  PutAll(game, Green, {HomePosition, 30, Pegs::YardPosition(Green), NoPosition});
  PutAll(game, Yellow, {Pegs::YardPosition(Yellow), Pegs::YardPosition(Yellow), Pegs::YardPosition(Yellow), NoPosition});
  PutAll(game, Blue, {Pegs::YardPosition(Blue), Pegs::YardPosition(Blue), Pegs::YardPosition(Blue), NoPosition});
}

// One person plays Red and Yellow, the other Green and Blue; Green's side to
// move with a six.
void DoubleGame(GameState& game) {
  game.PlayerTypes = {Computer, Computer, Computer, Computer};
  game.DoubleMode = 1;
  game.TeamType = Pegs::TeamOf(Red, Yellow);
  Interface::SetupGame(game, false);
  game.CurrentColor = Green;
  PutAll(game, Green, {HomePosition, HomePosition, HomePosition, 12});
  TakeHand(game, {6, 2});
}

template <class... Steps>
std::function<void(GameState&)> Then(Steps... steps) {
  return [=](GameState& game) { (steps(game), ...); };
}

const auto ToMove = [](int16_t colour) { return [colour](GameState& game) { game.CurrentColor = colour; }; };
const auto Elimination = [](GameState& game) { game.Rules.GameType = 2; };
const auto Kills = [](std::array<int16_t, 4> counts) { return [counts](GameState& game) { game.KillCount = counts; }; };
const auto Teams = [](int16_t partnerOfRed) {
  return [partnerOfRed](GameState& game) { game.TeamType = Pegs::TeamOf(Red, partnerOfRed); };
};
// Yellow, which never played in ThreeColours, in the first place of four.
const auto YellowPlacedFirst = [](GameState& game) {
  game.PlayerCount = 4;
  game.WinnerCount = 1;
  game.Winners = {Yellow, 0, 0, 0};
};
// TwoPlacesTaken with Yellow's place left out: still one place per colour.
const auto YellowLeftOutOfTheStandings = [](GameState& game) {
  game.PlayerCount = 3;
  game.WinnerCount = 1;
  game.Winners = {Red, 0, 0, 0};
};
const auto Counters = [](int16_t colour, std::array<int16_t, 4> positions) {
  return [=](GameState& game) { PutAll(game, colour, positions); };
};

class PlayableFile : public FileTest, public testing::WithParamInterface<Position> {};

TEST_P(PlayableFile, LoadsOnlyWhenPlayCanGoOn) {
  GetParam().Build(Game);
  const GameState saved = Game;
  const GameRules rules = Game.Rules;
  const Fileio::Bytes bytes = Saved();

  // Something else on the board, so a refusal that changed anything shows.
  Game.PlayerTypes = {Computer, NotPlaying, NotPlaying, Computer};
  Interface::SetupGame(Game, false);
  TakeHand(Game, {4});
  const GameState before = Game;

  const Loaded loaded = Load(bytes, false);
  EXPECT_EQ(Game.Rules, rules);
  EXPECT_TRUE(Asked.empty());
  if (!GetParam().Playable) {
    EXPECT_EQ(loaded, Loaded::Refused);
    EXPECT_EQ(Game, before);
    return;
  }
  ASSERT_EQ(loaded, Loaded::Yes);
  EXPECT_EQ(Game, saved);
  // The computer shows its move, then makes it.
  Step();
  Step();
  EXPECT_NE(Game.Counters, saved.Counters);
}

INSTANTIATE_TEST_SUITE_P(
    States, PlayableFile,
    testing::Values(
        // The colour to move.
        Position{"MoverInPlay", true, ThreeColours},
        Position{"MoverOutOfPlay", false, Then(ThreeColours, ToMove(Yellow))},
        Position{"MoverFinished", false, Then(TwoPlacesTaken, ToMove(Red))},
        Position{"DoubleLowerColourOfItsPair", true, DoubleGame},
        Position{"DoubleHigherColourOfItsPair", false, Then(DoubleGame, ToMove(Blue))},
        // Counters of colours out of play.
        Position{"OutOfPlayWithCounterOnTrack", false, Then(ThreeColours, Counters(Yellow, {NoPosition, NoPosition, 20, NoPosition}))},
        Position{"OutOfPlayWithCounterInYard",
                 false,
                 Then(ThreeColours, Counters(Yellow, {NoPosition, Pegs::YardPosition(Yellow), NoPosition, NoPosition}))},
        Position{"FinishedWithCounterInHomeColumn",
                 false,
                 Then(TwoPlacesTaken, Counters(Red, {HomePosition, HomePosition, HomePosition, Pegs::HomeCell(Red, 4)}))},
        Position{"NeverPlayedWithCounterInCentre",
                 false,
                 Then(ThreeColours, Counters(Yellow, {NoPosition, NoPosition, NoPosition, HomePosition}))},
        // Counters of the colours in play.
        Position{"MoverWithLastCounterOnBoard", true, Then(ThreeColours, Counters(Green, {HomePosition, HomePosition, HomePosition, 30}))},
        // A normal game sends a captured counter to its yard, never off the board.
        Position{"NormalGameCounterOffTheBoard", false, Then(ThreeColours, Counters(Red, {5, 5, Pegs::HomeCell(Red, 2), NoPosition}))},
        Position{"NormalGameOfThreeCountersEach", true, FourColoursOfThree},
        Position{"EliminationCounterOffTheBoard",
                 true,
                 Then(ThreeColours, Elimination, Counters(Red, {5, 5, Pegs::HomeCell(Red, 2), NoPosition}))},
        Position{"MoverWithNoCounterOnBoard",
                 false,
                 Then(ThreeColours, Counters(Green, {HomePosition, HomePosition, NoPosition, HomePosition}))},
        Position{"WaitingColourWithNoCounterOnBoard",
                 false,
                 Then(ThreeColours, Counters(Blue, {NoPosition, NoPosition, NoPosition, NoPosition}))},
        Position{"DoublePartnerCarriesTheSide",
                 true,
                 Then(DoubleGame, Counters(Green, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Blue, {HomePosition, 40, HomePosition, HomePosition}))},
        Position{"DoubleSideWithNoCounterOnBoard",
                 false,
                 Then(DoubleGame, Counters(Green, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Blue, {HomePosition, HomePosition, HomePosition, HomePosition}))},
        // The standings.
        Position{"TwoPlacesTaken", true, TwoPlacesTaken},
        Position{"SameColourTwiceInStandings",
                 false,
                 Then(TwoPlacesTaken, [](GameState& g) { g.Winners = {Red, Red, 0, 0}; })},
        Position{"ColourInPlayInStandings",
                 false,
                 Then(TwoPlacesTaken, [](GameState& g) { g.Winners = {Red, Blue, 0, 0}; })},
        Position{"LastColourPlaysForTheLastPlace",
                 true,
                 Then(TwoPlacesTaken, Counters(Blue, {HomePosition, HomePosition, HomePosition, HomePosition}), [](GameState& g) {
                   g.PlayerTypes[Blue] = NotPlaying;
                   g.WinnerCount = 3;
                   g.Winners = {Red, Yellow, Blue, 0};
                 })},
        Position{"EveryPlaceTaken",
                 false,
                 Then(TwoPlacesTaken, Counters(Blue, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Green, {HomePosition, HomePosition, HomePosition, HomePosition}), [](GameState& g) {
                        g.PlayerTypes = {NotPlaying, NotPlaying, NotPlaying, NotPlaying};
                        g.WinnerCount = 4;
                        g.Winners = {Red, Yellow, Blue, Green};
                      })},
        Position{"FinishedMissingFromTheStandings", false, Then(TwoPlacesTaken, YellowLeftOutOfTheStandings)},
        Position{"NeverPlayedPlaced", false, Then(ThreeColours, YellowPlacedFirst)},
        Position{"PlacedWithACounterHome",
                 true,
                 Then(ThreeColours, YellowPlacedFirst, Counters(Yellow, {HomePosition, HomePosition, HomePosition, HomePosition}))},
        Position{"EliminationPlacedWithNoneHomeAndNoCapture", false, Then(ThreeColours, Elimination, YellowPlacedFirst)},
        Position{"EliminationKnockedOutByACapture",
                 true,
                 Then(ThreeColours, Elimination, YellowPlacedFirst, Kills({0, 1, 0, 0}))},
        Position{"UnusedStandingsSlotNotEmpty",
                 false,
                 Then(TwoPlacesTaken, [](GameState& g) { g.Winners = {Red, Yellow, Green, 0}; })},
        // Captures and teams only of colours that started.
        Position{"CaptureByAColourThatNeverPlayed", false, Then(ThreeColours, Kills({0, 0, 1, 0}))},
        Position{"CaptureByAColourThatFinished", true, Then(TwoPlacesTaken, Kills({0, 0, 1, 0}))},
        Position{"TeamGameOfThreeColours", false, Then(ThreeColours, Teams(Green))},
        Position{"TeamGameOfFourColours", true, Then(FourColoursOfThree, Teams(Yellow))},
        Position{"TeamGameWithTwoColoursFinished", true, Then(TwoPlacesTaken, Teams(Yellow))},
        Position{"EliminationKnockedOutCapturingOnlyItself",
                 false,
                 Then(ThreeColours, Elimination, YellowPlacedFirst, Kills({0, 0, 1, 0}))},
        Position{"MorePlacesThanColours", false, Then(ThreeColours, [](GameState& g) { g.PlayerCount = 4; })},
        Position{"FewerPlacesThanColours", false, Then(ThreeColours, [](GameState& g) { g.PlayerCount = 2; })},
        Position{"DoublePairOutAndListed",
                 true,
                 Then(DoubleGame, Counters(Red, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Yellow, {HomePosition, HomePosition, HomePosition, HomePosition}), [](GameState& g) {
                        g.PlayerTypes[Red] = g.PlayerTypes[Yellow] = NotPlaying;
                        g.WinnerCount = 1;
                        g.Winners = {Red, 0, 0, 0};
                      })},
        Position{"DoublePairListedUnderItsHigherColour",
                 false,
                 Then(DoubleGame, Counters(Red, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Yellow, {HomePosition, HomePosition, HomePosition, HomePosition}), [](GameState& g) {
                        g.PlayerTypes[Red] = g.PlayerTypes[Yellow] = NotPlaying;
                        g.WinnerCount = 1;
                        g.Winners = {Yellow, 0, 0, 0};
                      })},
        Position{"DoublePairSplit", false, Then(DoubleGame, [](GameState& g) { g.PlayerTypes[Yellow] = NotPlaying; })},
        Position{"DoubleWithFourPlaces", false, Then(DoubleGame, [](GameState& g) { g.PlayerCount = 4; })},
        // The hand: the options dialog may change the die and the bonus
        // rules between a throw and the save.
        Position{"SixHeldUnderADieWithoutSixes",
                 true,
                 Then(ThreeColours, [](GameState& g) { TakeHand(g, {6, 3}); }, [](GameState& g) { g.Rules.ProbOfSix = 0; })},
        Position{"DieAsBiasedAsTheDialogAllows", true, Then(ThreeColours, [](GameState& g) { g.Rules.ProbOfSix = 60; })},
        Position{"DieBiasedPastTheDialog", false, Then(ThreeColours, [](GameState& g) { g.Rules.ProbOfSix = 61; })},
        Position{"SixesPastThreeUnderTheDiscardRule",
                 true,
                 Then(ThreeColours, [](GameState& g) {
                   g.Rules.Discard3Sixes = 0;
                   TakeHand(g, {6, 6, 6, 6, 3});
                   g.Rules.Discard3Sixes = 1;
                 })}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace filetest
