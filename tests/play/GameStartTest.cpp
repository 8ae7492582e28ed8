#include "board/Pegs.h"
#include "dice/Dice.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"
#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Pegs;
using namespace Interface;

using playtest::R, playtest::G, playtest::Y, playtest::B;
using playtest::H, playtest::C, playtest::N;

class GameStartTest : public playtest::PlayFixture {
 protected:
  // The colour leaves play with this many counters at the centre and none
  // left on the board (how an elimination game knocks it out).
  static void FinishWith(int16_t colour, int16_t home) {
    for (int16_t k = 0; k < 4; ++k) Place(colour, k, k < home ? HomePosition : NoPosition);
    PlayerFinished(colour);
  }

  static QImage Plain(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

  static QImage ColourPicture(int16_t colour) {
    QImage picture(ColorPictureWidth, ColorPictureHeight, QImage::Format_RGB32);
    platform::TCanvas canvas(&picture);
    DrawColorPicture(canvas, colour);
    return picture;
  }

  static QImage Empty() {
    QImage picture(ColorPictureWidth, ColorPictureHeight, QImage::Format_RGB32);
    picture.fill(platform::ButtonFace());
    return picture;
  }

  static QImage Row(int row) { return Plain(WinnerImages[row]->Picture()); }

  // Which colour each of the four rows shows, -1 for an empty row.
  static std::vector<int> RowColours() {
    std::vector<int> shown;
    for (int row = 0; row < 4; ++row) {
      int found = -2;  // neither empty nor a colour picture
      if (Row(row) == Empty()) found = -1;
      for (int16_t c = 0; c < 4; ++c) {
        if (Row(row) == ColourPicture(c)) found = c;
      }
      shown.push_back(found);
    }
    return shown;
  }

  static std::vector<int> Standings() { return {Winners.begin(), Winners.begin() + WinnerCount}; }

};

// Where a counter of a playing colour starts: off the board, on the start
// square or in the yard.
enum Start { Off, OnStart, InYard };

struct PlacementCase {
  int16_t TotalPegs;
  int16_t PegsOnStart;
  std::array<Start, 4> Counters;  // by counter index
};

class PlacementTest : public GameStartTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, UsesTheHighestCountersAndStartsTheFirstOnesOnTheStartSquare) {
  Settings.TotalPegs = GetParam().TotalPegs;
  Settings.PegsOnStart = GetParam().PegsOnStart;
  Place(B, 3, 5);  // left over from an earlier game
  Moves::KillCount = {2, 1, 3, 4};

  NewGame({H, C, H, N});

  for (int16_t c = R; c <= Y; ++c) {
    for (int16_t k = 0; k < 4; ++k) {
      const Start start = GetParam().Counters[k];
      const int16_t expected = start == Off ? NoPosition : start == OnStart ? StartSquare(c) : YardPosition(c);
      EXPECT_EQ(PegTable[4 * c + k]->Position, expected) << "colour " << c << " counter " << k;
      EXPECT_EQ(PegTable[4 * c + k]->Visible(), start != Off) << "colour " << c << " counter " << k;
    }
  }
  for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(PegTable[4 * B + k]->Position, NoPosition) << "Blue does not play";
  EXPECT_EQ(Moves::KillCount, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(GameStart, PlacementTest,
                         testing::Values(PlacementCase{2, 1, {Off, Off, OnStart, InYard}},
                                         PlacementCase{4, 0, {InYard, InYard, InYard, InYard}},
                                         PlacementCase{4, 4, {OnStart, OnStart, OnStart, OnStart}},
                                         PlacementCase{3, 2, {Off, OnStart, OnStart, InYard}},
                                         PlacementCase{1, 1, {Off, Off, Off, OnStart}}));

TEST_F(GameStartTest, NewGameStartsWithTheFirstColourInPlayAndAFreshThrow) {
  Settings.AutoCheckHuman = 1;
  Settings.AutoCheckComputer = 0;
  PlayerCount = 3;
  WinnerCount = 2;
  CurrentColor = B;
  SetHighlight(20);
  Dice::ShowDieFace(3);
  Dice::ThrowsInHand->Add(4);

  NewGame({N, H, C, H});

  EXPECT_EQ(CurrentColor, G);
  EXPECT_EQ(AutoThrow, (std::array<uint8_t, 4>{0, 1, 0, 1}));
  EXPECT_EQ(PlayerCount, 3);
  EXPECT_EQ(WinnerCount, 0);
  EXPECT_EQ(HighlightPos, NoPosition);
  EXPECT_EQ(Dice::ThrowsInHand->Count, 0);
  EXPECT_EQ(Dice::ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled);
  EXPECT_EQ(Dice::DieFace, 6);
  EXPECT_EQ(Plain(CurPlayerImage->Picture()), ColourPicture(G));
  EXPECT_EQ(PlayerTypeLabel->Caption(), "(Human to play)");
  EXPECT_TRUE(GameInProgress);
  EXPECT_TRUE(NoMoveYet);

  Settings.AutoCheckHuman = 0;
  Settings.AutoCheckComputer = 1;
  NewGame({C, H, N, N});
  EXPECT_EQ(CurrentColor, R);
  EXPECT_EQ(AutoThrow, (std::array<uint8_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(PlayerTypeLabel->Caption(), "(Computer to play)");
}

struct PanelCase {
  std::array<uint8_t, 4> Types;
  uint8_t DoubleMode;
  int16_t Places;
  int Height;
};

class PanelTest : public GameStartTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(PanelTest, ShowsOneRowPerPlace) {
  DoubleMode = GetParam().DoubleMode;
  if (DoubleMode) SetTeam(R, Y);

  NewGame(GetParam().Types);

  EXPECT_EQ(PlayerCount, GetParam().Places);
  EXPECT_EQ(GroupWinners->Height(), GetParam().Height);
  EXPECT_TRUE(GroupWinners->Visible());
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(WinnerLabels[row]->Visible(), row < GetParam().Places) << "row " << row;
    EXPECT_EQ(WinnerImages[row]->Visible(), row < GetParam().Places) << "row " << row;
  }
  EXPECT_EQ(RowColours(), (std::vector<int>{-1, -1, -1, -1}));
}

INSTANTIATE_TEST_SUITE_P(GameStart, PanelTest,
                         testing::Values(PanelCase{{H, C, H, C}, 0, 4, 145}, PanelCase{{H, N, C, N}, 0, 2, 81},
                                         PanelCase{{H, H, N, C}, 0, 3, 113},
                                         PanelCase{{H, C, H, C}, 1, 2, 81}));

TEST_F(GameStartTest, NormalGameRanksByFinishingOrderAndSmartInfoShowsTheLastColourEarly) {
  for (uint8_t smart : {0, 1}) {
    SCOPED_TRACE(smart ? "smart winners list" : "dumb winners list");
    Settings.SmartWinnersInfo = smart;
    NewGame({H, C, H, C});

    PlayerFinished(Y);
    PlayerFinished(R);
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, -1, -1})) << "two colours still play";

    PlayerFinished(B);
    EXPECT_EQ(Standings(), (std::vector<int>{Y, R, B}));
    EXPECT_EQ(PlayerTypes, (std::array<uint8_t, 4>{N, C, N, N}));
    EXPECT_TRUE(GameInProgress);
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, B, smart ? G : -1}));

    // the menu item switches the mode for the game on screen
    Settings.SmartWinnersInfo = !smart;
    DrawWinners();
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, B, smart ? -1 : G}));
    Settings.SmartWinnersInfo = smart;

    PlayerFinished(G);
    EXPECT_EQ(Standings(), (std::vector<int>{Y, R, B, G}));
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, B, G}));
    EXPECT_FALSE(GameInProgress);
  }
}

struct Finish {
  int16_t Colour;
  int16_t Home;  // counters it brought to the centre
};

struct EliminationCase {
  const char* Name;
  std::vector<Finish> Out;
  std::vector<int> Standings;
};

void PrintTo(const EliminationCase& c, std::ostream* out) { *out << c.Name; }

class EliminationTest : public GameStartTest, public testing::WithParamInterface<EliminationCase> {};

TEST_P(EliminationTest, RanksByCountersBroughtHome) {
  Settings.GameType = 2;
  NewGame({H, C, H, C});
  for (const Finish& f : GetParam().Out) FinishWith(f.Colour, f.Home);
  EXPECT_EQ(Standings(), GetParam().Standings);
}

INSTANTIATE_TEST_SUITE_P(
    GameStart, EliminationTest,
    testing::Values(
        EliminationCase{"MoreHomeRanksHigher", {{R, 1}, {G, 3}, {Y, 2}}, {G, Y, R}},
        EliminationCase{"EqualCountKeepsTheEarlierAbove", {{R, 2}, {G, 2}, {Y, 2}}, {R, G, Y}},
        EliminationCase{"NoneHomeRanksBelowAnyHome", {{R, 1}, {G, 0}}, {R, G}},
        EliminationCase{"NoneHomeOutLaterRanksHigher", {{R, 0}, {G, 1}, {Y, 0}}, {G, Y, R}},
        EliminationCase{"AllFour", {{B, 0}, {R, 2}, {G, 0}, {Y, 2}}, {R, Y, G, B}}),
    [](const testing::TestParamInfo<EliminationCase>& info) { return info.param.Name; });

TEST_F(GameStartTest, EliminationReservesTheSurvivorsFinalRow) {
  Settings.GameType = 2;
  struct Survivor {
    int16_t OnBoard;
    std::vector<int> Rows;
  };
  // Out: Green with 2 home, Yellow with 1, Red with none; Blue survives.
  for (const Survivor& s : {Survivor{2, {G, B, Y, R}}, Survivor{3, {B, G, Y, R}}, Survivor{1, {G, Y, B, R}},
                            Survivor{0, {G, Y, B, R}}}) {
    SCOPED_TRACE("Blue with " + std::to_string(s.OnBoard) + " counters left");
    NewGame({H, C, H, C});
    FinishWith(G, 2);
    FinishWith(Y, 1);
    for (int16_t k = 0; k < 4; ++k) Place(B, k, k < s.OnBoard ? 30 : NoPosition);
    Settings.SmartWinnersInfo = 1;
    FinishWith(R, 0);
    EXPECT_EQ(Standings(), (std::vector<int>{G, Y, R}));
    EXPECT_EQ(RowColours(), s.Rows);

    Settings.SmartWinnersInfo = 0;
    DrawWinners();
    EXPECT_EQ(RowColours(), (std::vector<int>{G, Y, R, -1}));
  }
}

TEST_F(GameStartTest, DoubleModeRecordsThePairUnderItsLowerColour) {
  DoubleMode = 1;
  SetTeam(G, B);  // Red + Yellow against Green + Blue
  NewGame({H, C, H, C});

  PlayerFinished(B);
  EXPECT_EQ(Standings(), (std::vector<int>{G}));
  EXPECT_EQ(PlayerTypes, (std::array<uint8_t, 4>{H, N, H, N}));
  EXPECT_TRUE(GameInProgress);

  PlayerFinished(Y);
  EXPECT_EQ(Standings(), (std::vector<int>{G, R}));
  EXPECT_EQ(RowColours(), (std::vector<int>{G, R, -1, -1}));
  EXPECT_FALSE(GameInProgress);
}

TEST_F(GameStartTest, GameOverGreysThePlayerPictureHatchesTheDieAndIgnoresInput) {
  NewGame({H, N, C, N});
  PlayerFinished(R);
  EXPECT_TRUE(GameInProgress);
  CurrentColor = Y;
  DrawColorPicture(CurPlayerImage->Canvas(), Y);
  const QImage before = Plain(CurPlayerImage->Picture());

  PlayerFinished(Y);

  EXPECT_FALSE(GameInProgress);
  EXPECT_EQ(PlayerTypeLabel->Caption(), "GAME OVER");
  EXPECT_FALSE(Dice::DieEnabled);
  EXPECT_EQ(Dice::ThrowsInHand->Count, 0);
  EXPECT_EQ(RowColours(), (std::vector<int>{R, Y, -1, -1}));

  const QImage after = Plain(CurPlayerImage->Picture());
  const QRgb background = before.pixel(0, 0);
  int greyed = 0;
  for (int y = 0; y < ColorPictureHeight; ++y) {
    for (int x = 0; x < ColorPictureWidth; ++x) {
      const QRgb p = before.pixel(x, y);
      QRgb expected = p;
      if (p != background) {
        const int g = ((qRed(p) + qGreen(p) + qBlue(p)) / 3 + 255) / 2;
        expected = qRgb(g, g, g);
        ++greyed;
      }
      ASSERT_EQ(after.pixel(x, y), expected) << "pixel " << x << ", " << y;
    }
  }
  EXPECT_GT(greyed, 100) << "the counter itself is greyed";

  const QImage dieBefore = Plain(die_->Picture());
  int hatched = 0;
  for (int y = 0; y < Dice::DieSize; ++y) {
    for (int x = 0; x < Dice::DieSize; ++x) hatched += dieBefore.pixel(x, y) == qRgb(0x80, 0x80, 0x80);
  }
  EXPECT_GT(hatched, 25) << "grey hatching over the die";
  const int16_t pending = Dice::ThrowsPending;
  const uint8_t face = Dice::DieFace;
  for (int i = 0; i < 3; ++i) ProcessClick(die_->Left() + 5, die_->Top() + 5);
  EXPECT_EQ(Dice::ThrowsInHand->Count, 0);
  EXPECT_EQ(Dice::ThrowsPending, pending);
  EXPECT_EQ(Dice::DieFace, face);
  EXPECT_EQ(Plain(die_->Picture()), dieBefore);
  EXPECT_EQ(PlayerTypeLabel->Caption(), "GAME OVER");
}

TEST_F(GameStartTest, ResumeKeepsTheLoadedStateAndShowsAllItsRows) {
  NewGame({H, N, C, N});
  ASSERT_EQ(GroupWinners->Height(), 81);

  // what the loader restores for a four-player game with three places taken
  PlayerTypes = {N, N, N, C};
  PlayerCount = 4;
  WinnerCount = 3;
  Winners = {Y, R, G, 0};
  CurrentColor = B;
  Moves::KillCount = {1, 0, 2, 3};
  AutoThrow = {1, 0, 1, 0};
  for (int16_t k = 0; k < 4; ++k) {
    Place(R, k, HomePosition);
    Place(G, k, HomePosition);
    Place(Y, k, HomePosition);
  }
  Place(B, 0, 30);
  Place(B, 1, HomeCell(B, 2));
  SetHighlight(30);
  Dice::ThrowsInHand->Add(5);
  GameInProgress = false;
  Settings.SmartWinnersInfo = 1;

  SetupGame(true);

  EXPECT_EQ(CurrentColor, B);
  EXPECT_EQ(Moves::KillCount, (std::array<int16_t, 4>{1, 0, 2, 3}));
  EXPECT_EQ(AutoThrow, (std::array<uint8_t, 4>{1, 0, 1, 0}));
  EXPECT_EQ(Standings(), (std::vector<int>{Y, R, G}));
  EXPECT_EQ(PlayerCount, 4);
  EXPECT_EQ(PegTable[4 * B]->Position, 30);
  EXPECT_EQ(PegTable[4 * B + 1]->Position, HomeCell(B, 2));
  EXPECT_EQ(PegTable[4 * B + 2]->Position, NoPosition);
  EXPECT_EQ(GroupWinners->Height(), 145);
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(WinnerImages[row]->Visible() && WinnerLabels[row]->Visible());
  EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, G, B})) << "Blue, the last in play, shown in its place";
  EXPECT_EQ(HighlightPos, NoPosition);
  EXPECT_EQ(Dice::ThrowsInHand->Count, 0);
  EXPECT_EQ(Dice::ThrowsPending, 1);
  EXPECT_EQ(Dice::DieFace, 6);
  EXPECT_EQ(Plain(CurPlayerImage->Picture()), ColourPicture(B));
  EXPECT_EQ(PlayerTypeLabel->Caption(), "(Computer to play)");
  EXPECT_TRUE(GameInProgress);
  EXPECT_TRUE(NoMoveYet);
}

// The colour picture: the counter at the left, the partner as a small badge
// over its lower right in a team game, beside it in double mode.
TEST_F(GameStartTest, ColourPictureShowsTheCounterAndItsPartner) {
  const auto counter = [](int16_t c) { return Plain(PegTable[4 * c]->Picture()); };
  const QRgb face = platform::ButtonFace().rgb();
  const QPoint middle(11, 11);
  const QPoint badge(16, 16);
  const QPoint beside(23 + 11, 11);
  ASSERT_NE(counter(Y).pixel(middle), counter(B).pixel(middle)) << "counters need their own colours";

  QImage single = ColourPicture(Y);
  EXPECT_EQ(single.pixel(0, 0), face) << "the counter's background is see-through";
  EXPECT_EQ(single.pixel(middle), counter(Y).pixel(middle));
  EXPECT_EQ(single.pixel(badge), counter(Y).pixel(badge));
  EXPECT_EQ(single.copy(23, 0, 23, 23), Empty().copy(23, 0, 23, 23));

  SetTeam(Y, B);
  QImage team = ColourPicture(Y);
  EXPECT_EQ(team.pixel(middle), counter(Y).pixel(middle)) << "the badge leaves the counter's middle";
  EXPECT_EQ(team.pixel(badge), counter(B).pixel(middle)) << "the partner's badge";
  EXPECT_EQ(team.copy(23, 0, 23, 23), Empty().copy(23, 0, 23, 23));

  DoubleMode = 1;
  QImage pair = ColourPicture(Y);
  EXPECT_EQ(pair.pixel(middle), counter(Y).pixel(middle));
  EXPECT_EQ(pair.pixel(badge), counter(Y).pixel(badge)) << "no badge in double mode";
  EXPECT_EQ(pair.pixel(beside), counter(B).pixel(middle));
  EXPECT_EQ(pair.pixel(23, 0), face);
}

TEST_F(GameStartTest, PlayerTypeFollowsTheColourToMove) {
  PlayerTypes = {H, C, N, N};
  for (auto [colour, text] : {std::pair{R, "(Human to play)"}, std::pair{G, "(Computer to play)"}}) {
    CurrentColor = colour;
    ShowPlayerType();
    EXPECT_EQ(PlayerTypeLabel->Caption(), text);
  }
}

}  // namespace
