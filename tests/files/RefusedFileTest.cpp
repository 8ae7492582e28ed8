// Files the game could not have written are refused whole, before anything
// is applied or asked.
#include "FileFixture.h"

#include <functional>

namespace filetest {
namespace {

using Fileio::Bytes;

// Offsets in a saved game.
constexpr size_t DoubleModeAt = 14, TeamTypeAt = 15, PlayerTypesAt = 16, CurrentColorAt = 20, PlayerCountAt = 21,
                 WinnerCountAt = 22, WinnersAt = 23, RedCountersAt = 31, AutoThrowAt = 51, ThrowCountAt = 52,
                 FirstThrowAt = 53;
constexpr size_t KillCountOf(size_t colour) { return RedCountersAt + 5 * colour + 4; }

struct Corruption {
  const char* Name;
  bool RulesOnly;
  std::function<void(Bytes&)> Change;
};

void Set(Bytes& b, size_t at, uint8_t value) { b.at(at) = value; }

class RefusedFile : public FileTest, public testing::WithParamInterface<Corruption> {
 protected:
  // A valid file of either kind: rules that differ from the settings in force
  // (a refusal must come before any question), and a game of three colours
  // with the hand 6, 6, 3.
  Bytes ValidFile(bool rulesOnly) {
    MidGame();
    Hand({6, 6, 3}, false);
    Game.Rules.ProbOfSix = 30;
    Game.Rules.TotalPegs = 3;
    Bytes bytes = rulesOnly ? Fileio::EncodeRulesFile(Game.Rules) : Fileio::EncodeGameFile(Game);
    Game.Rules = GameRules{};
    return bytes;
  }
};

TEST_P(RefusedFile, IsRefusedAndChangesNothing) {
  Bytes bytes = ValidFile(GetParam().RulesOnly);
  const std::string path = PathOf("file");
  WriteBytes(path, bytes);
  ASSERT_TRUE(Fileio::DecodeGameFile(bytes, GetParam().RulesOnly).has_value()) << "the uncorrupted file loads";

  GetParam().Change(bytes);
  WriteBytes(path, bytes);
  Place(1, 1, 31);
  const GameState before = Game;

  EXPECT_EQ(LoadFile(path, GetParam().RulesOnly), Loaded::Refused);
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(Game.Rules, GameRules{});
  EXPECT_EQ(Game, before);
}

const auto Truncate = [](size_t size) { return [size](Bytes& b) { b.resize(size); }; };
const auto Append = [](Bytes& b) { b.push_back(1); };

INSTANTIATE_TEST_SUITE_P(
    Corruptions, RefusedFile,
    testing::Values(
        // Length.
        Corruption{"RulesTruncated", true, Truncate(15)},
        Corruption{"RulesOverLong", true, Append},
        Corruption{"RulesSignatureOnly", true, Truncate(7)},
        Corruption{"GameTruncatedInTheFixedPart", false, Truncate(40)},
        Corruption{"GameMissingItsLastByte", false, Truncate(56)},
        Corruption{"GameOverLong", false, Append},
        Corruption{"GameCountsMoreThrowsThanItHolds", false, [](Bytes& b) { Set(b, ThrowCountAt, 4); }},
        Corruption{"EmptyFile", false, Truncate(0)},
        // The kind: the reader's filter decides it, the length guards it.
        Corruption{"GameReadAsRules", true, [](Bytes& b) { b = Fileio::EncodeGameFile(GameState{}); }},
        Corruption{"RulesReadAsGame", false, [](Bytes& b) { b = Fileio::EncodeRulesFile(GameRules{}); }},
        // Signature and rules.
        Corruption{"OtherVersion", false, [](Bytes& b) { Set(b, 6, '2'); }},
        Corruption{"GameTypeZero", false, [](Bytes& b) { Set(b, 7, 0); }},
        Corruption{"GameTypeThree", true, [](Bytes& b) { Set(b, 7, 3); }},
        Corruption{"ExtraThrowsSixteen", false, [](Bytes& b) { Set(b, 8, 16); }},
        Corruption{"DiscardTwo", false, [](Bytes& b) { Set(b, 9, 2); }},
        Corruption{"JumpDoubleTwo", true, [](Bytes& b) { Set(b, 10, 2); }},
        Corruption{"IgnoreStarsFour", false, [](Bytes& b) { Set(b, 11, 4); }},
        Corruption{"KillForHomeTwo", false, [](Bytes& b) { Set(b, 12, 2); }},
        Corruption{"ProbOfSixPastTheDialog", true, [](Bytes& b) { Set(b, 13, 61); }},
        Corruption{"ProbOfSixAlwaysSix", false, [](Bytes& b) { Set(b, 13, 120); }},
        Corruption{"TotalPegsZero", true, [](Bytes& b) { Set(b, 15, 0); }},
        Corruption{"TotalPegsFive", true, [](Bytes& b) { Set(b, 15, 5); }},
        Corruption{"MoreOnStartThanPlay", true, [](Bytes& b) { Set(b, 14, 4); }},
        // Players and teams.
        Corruption{"DoubleModeTwo", false, [](Bytes& b) { Set(b, DoubleModeAt, 2); }},
        Corruption{"DoubleModeWithoutTeams", false, [](Bytes& b) { Set(b, DoubleModeAt, 1); }},
        Corruption{"TeamTypeFour", false, [](Bytes& b) { Set(b, TeamTypeAt, 4); }},
        Corruption{"PlayerTypeThree", false, [](Bytes& b) { Set(b, PlayerTypesAt + 2, 3); }},
        Corruption{"CurrentColorFour", false, [](Bytes& b) { Set(b, CurrentColorAt, 4); }},
        // Standings.
        Corruption{"NoPlaces", false, [](Bytes& b) { Set(b, PlayerCountAt, 0); }},
        Corruption{"FivePlaces", false, [](Bytes& b) { Set(b, PlayerCountAt, 5); }},
        Corruption{"MorePlacesTakenThanThereAre", false, [](Bytes& b) { Set(b, WinnerCountAt, 4); }},
        Corruption{"WinnerNotAColour",
                   false,
                   [](Bytes& b) {
                     Set(b, WinnerCountAt, 1);
                     Set(b, WinnersAt, 4);
                   }},
        Corruption{"WinnerWithHighByte",
                   false,
                   [](Bytes& b) {
                     Set(b, WinnerCountAt, 1);
                     Set(b, WinnersAt + 1, 1);
                   }},
        // Counters.
        Corruption{"PositionPastTheCentre", false, [](Bytes& b) { Set(b, RedCountersAt, 77); }},
        Corruption{"PositionJustBelowOffBoard", false, [](Bytes& b) { Set(b, RedCountersAt + 3, 254); }},
        Corruption{"RedInGreensYard", false, [](Bytes& b) { Set(b, RedCountersAt, 73); }},
        Corruption{"RedInGreensHomeColumn", false, [](Bytes& b) { Set(b, RedCountersAt, 57); }},
        Corruption{"BlueInRedsHomeColumn", false, [](Bytes& b) { Set(b, RedCountersAt + 15, 56); }},
        // Throws.
        Corruption{"AutoThrowSixteen", false, [](Bytes& b) { Set(b, AutoThrowAt, 16); }},
        Corruption{"ThrowZero", false, [](Bytes& b) { Set(b, FirstThrowAt + 1, 0); }},
        Corruption{"ThrowSeven", false, [](Bytes& b) { Set(b, FirstThrowAt + 2, 7); }},
        Corruption{"NineteenThrows",
                   false,
                   [](Bytes& b) {
                     b.resize(FirstThrowAt);
                     b[ThrowCountAt] = 19;
                     b.insert(b.end(), 19, 2);
                     b.push_back(0);
                   }},
        Corruption{"TwoThrowsDue", false, [](Bytes& b) { b.back() = 2; }}),
    [](const auto& info) { return std::string(info.param.Name); });

class AcceptedFile : public FileTest {};

// What the game itself can write loads, however odd it looks.
TEST_F(AcceptedFile, EveryValueTheGameCanWrite) {
  MidGame();
  Game.Rules.ProbOfSix = 60;  // the options dialog biases the die this far
  Game.DoubleMode = 1;
  Game.TeamType = Pegs::TeamOf(0, 3);
  Game.PlayerCount = 2;  // one place per pair
  Game.PlayerTypes = {Pegs::Computer, Pegs::Computer, Pegs::Computer, Pegs::Computer};
  Place(3, 0, Pegs::HomeCell(3, 4));
  for (int16_t k = 0; k < 4; ++k) Place(2, k, Pegs::YardPosition(2));
  Place(0, 0, Pegs::HomePosition);
  Place(1, 2, 0);
  Place(1, 3, 51);
  Game.KillCount = {255, 0, 0, 0};
  Game.AutoThrow = {1, 1, 1, 1};
  Dice::Clear(Game);
  for (int i = 0; i < 18; ++i) Dice::Add(Game, static_cast<uint8_t>(1 + i % 6));
  Dice::GrantThrow(Game);
  const GameState saved = Game;
  const Bytes bytes = Saved();
  Game.Rules = GameRules{};

  ASSERT_EQ(Load(bytes, false), Loaded::Yes);
  EXPECT_EQ(Game, saved);
}

}  // namespace
}  // namespace filetest
