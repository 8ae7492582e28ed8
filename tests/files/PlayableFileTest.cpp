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
  std::function<void()> Build;
};

void PutAll(int16_t colour, std::array<int16_t, 4> positions) {
  for (int16_t k = 0; k < 4; ++k) Pegs::PegTable[static_cast<size_t>(4 * colour + k)]->MoveTo(positions[k]);
}

void TakeHand(std::initializer_list<uint8_t> values) {
  Dice::ThrowsInHand->Clear();
  for (uint8_t v : values) Dice::ThrowsInHand->Add(v);
  Dice::CancelThrows();
}

// Red, Green and Blue play, Yellow does not; Green to move with 3 and 5.
void ThreeColours() {
  Pegs::PlayerTypes = {Computer, Computer, NotPlaying, Computer};
  Interface::SetupGame(false);
  Pegs::CurrentColor = Green;
  PutAll(Red, {5, 5, Pegs::HomeCell(Red, 2), Pegs::YardPosition(Red)});
  PutAll(Green, {HomePosition, 30, Pegs::YardPosition(Green), Pegs::YardPosition(Green)});
  TakeHand({3, 5});
}

// Four started; Red came first and Yellow second, Green and Blue play on.
void TwoPlacesTaken() {
  ThreeColours();
  Pegs::PlayerTypes = {NotPlaying, Computer, NotPlaying, Computer};
  Interface::PlayerCount = 4;
  Interface::WinnerCount = 2;
  Interface::Winners = {Red, Yellow, 0, 0};
  PutAll(Red, {HomePosition, HomePosition, HomePosition, HomePosition});
  PutAll(Yellow, {NoPosition, HomePosition, HomePosition, HomePosition});  // three counters a colour
}

// One person plays Red and Yellow, the other Green and Blue; Green's side to
// move with a six.
void DoubleGame() {
  Pegs::PlayerTypes = {Computer, Computer, Computer, Computer};
  Pegs::DoubleMode = 1;
  Pegs::SetTeam(Red, Yellow);
  Interface::SetupGame(false);
  Pegs::CurrentColor = Green;
  PutAll(Green, {HomePosition, HomePosition, HomePosition, 12});
  TakeHand({6, 2});
}

template <class... Steps>
std::function<void()> Then(Steps... steps) {
  return [=] { (steps(), ...); };
}

const auto ToMove = [](int16_t colour) { return [colour] { Pegs::CurrentColor = colour; }; };
const auto Elimination = [] { Settings.GameType = 2; };
const auto Kills = [](std::array<int16_t, 4> counts) { return [counts] { Moves::KillCount = counts; }; };
// Yellow, which never played in ThreeColours, in the first place of four.
const auto YellowPlacedFirst = [] {
  Interface::PlayerCount = 4;
  Interface::WinnerCount = 1;
  Interface::Winners = {Yellow, 0, 0, 0};
};
// TwoPlacesTaken with Yellow's place left out: still one place per colour.
const auto YellowLeftOutOfTheStandings = [] {
  Interface::PlayerCount = 3;
  Interface::WinnerCount = 1;
  Interface::Winners = {Red, 0, 0, 0};
};
const auto Counters = [](int16_t colour, std::array<int16_t, 4> positions) {
  return [=] { PutAll(colour, positions); };
};

class PlayableFile : public FileTest, public testing::WithParamInterface<Position> {};

TEST_P(PlayableFile, LoadsOnlyWhenPlayCanGoOn) {
  GetParam().Build();
  const GameState saved = GameState::Now();
  const SettingsRecord rules = Settings;
  Fileio::SaveGameFile(PathOf("game.rov"), false);
  ASSERT_TRUE(script_.Messages().empty());

  // Something else on the board, so a refusal that changed anything shows.
  Pegs::PlayerTypes = {Computer, NotPlaying, NotPlaying, Computer};
  Interface::SetupGame(false);
  TakeHand({4});
  const GameState before = GameState::Now();

  const bool loaded = Fileio::LoadGameFile(PathOf("game.rov"), false);
  EXPECT_EQ(Settings, rules);
  if (!GetParam().Playable) {
    EXPECT_FALSE(loaded);
    ASSERT_EQ(script_.Messages().size(), 1u);
    EXPECT_EQ(script_.Messages()[0].Text, Fileio::NotCompatible);
    EXPECT_EQ(GameState::Now(), before);
    return;
  }
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(script_.Messages().empty());
  EXPECT_EQ(GameState::Now(), saved);
  // The computer shows its move, then makes it.
  Interface::AdvanceGame(-1, -1);
  Interface::AdvanceGame(-1, -1);
  EXPECT_NE(GameState::Now().Positions, saved.Positions);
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
        Position{"MoverWithLastCounterOnBoard", true, Then(ThreeColours, Counters(Green, {HomePosition, HomePosition, NoPosition, 30}))},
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
                 Then(TwoPlacesTaken, [] { Interface::Winners = {Red, Red, 0, 0}; })},
        Position{"ColourInPlayInStandings",
                 false,
                 Then(TwoPlacesTaken, [] { Interface::Winners = {Red, Blue, 0, 0}; })},
        Position{"LastColourPlaysForTheLastPlace",
                 true,
                 Then(TwoPlacesTaken, Counters(Blue, {HomePosition, HomePosition, HomePosition, HomePosition}), [] {
                   Pegs::PlayerTypes[Blue] = NotPlaying;
                   Interface::WinnerCount = 3;
                   Interface::Winners = {Red, Yellow, Blue, 0};
                 })},
        Position{"EveryPlaceTaken",
                 false,
                 Then(TwoPlacesTaken, Counters(Blue, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Green, {HomePosition, HomePosition, HomePosition, HomePosition}), [] {
                        Pegs::PlayerTypes = {NotPlaying, NotPlaying, NotPlaying, NotPlaying};
                        Interface::WinnerCount = 4;
                        Interface::Winners = {Red, Yellow, Blue, Green};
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
        Position{"EliminationKnockedOutCapturingOnlyItself",
                 false,
                 Then(ThreeColours, Elimination, YellowPlacedFirst, Kills({0, 0, 1, 0}))},
        Position{"MorePlacesThanColours", false, Then(ThreeColours, [] { Interface::PlayerCount = 4; })},
        Position{"FewerPlacesThanColours", false, Then(ThreeColours, [] { Interface::PlayerCount = 2; })},
        Position{"DoublePairOutAndListed",
                 true,
                 Then(DoubleGame, Counters(Red, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Yellow, {HomePosition, HomePosition, HomePosition, HomePosition}), [] {
                        Pegs::PlayerTypes[Red] = Pegs::PlayerTypes[Yellow] = NotPlaying;
                        Interface::WinnerCount = 1;
                        Interface::Winners = {Red, 0, 0, 0};
                      })},
        Position{"DoublePairListedUnderItsHigherColour",
                 false,
                 Then(DoubleGame, Counters(Red, {HomePosition, HomePosition, HomePosition, HomePosition}),
                      Counters(Yellow, {HomePosition, HomePosition, HomePosition, HomePosition}), [] {
                        Pegs::PlayerTypes[Red] = Pegs::PlayerTypes[Yellow] = NotPlaying;
                        Interface::WinnerCount = 1;
                        Interface::Winners = {Yellow, 0, 0, 0};
                      })},
        Position{"DoublePairSplit", false, Then(DoubleGame, [] { Pegs::PlayerTypes[Yellow] = NotPlaying; })},
        Position{"DoubleWithFourPlaces", false, Then(DoubleGame, [] { Interface::PlayerCount = 4; })},
        // The hand: the options dialog may change the die and the bonus
        // rules between a throw and the save.
        Position{"SixHeldUnderADieWithoutSixes",
                 true,
                 Then(ThreeColours, [] { TakeHand({6, 3}); }, [] { Settings.ProbOfSix = 0; })},
        Position{"DieAsBiasedAsTheDialogAllows", true, Then(ThreeColours, [] { Settings.ProbOfSix = 60; })},
        Position{"DieBiasedPastTheDialog", false, Then(ThreeColours, [] { Settings.ProbOfSix = 61; })},
        Position{"SixesPastThreeUnderTheDiscardRule",
                 true,
                 Then(ThreeColours, [] {
                   Settings.Discard3Sixes = 0;
                   TakeHand({6, 6, 6, 6, 3});
                   Settings.Discard3Sixes = 1;
                 })}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace filetest
