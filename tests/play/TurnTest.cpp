// The turn controller: who throws, who moves next, when a colour leaves play,
// and, with the whole program running, when the automation timer takes over.
#include "PlayFixture.h"

#include "platform/Application.h"
#include "platform/Clock.h"
#include "ui/MainUnit.h"
#include "ui/Program.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using namespace playtest;
using namespace Interface;
using Pegs::CurrentColor;
using Pegs::HighlightPos;
using Pegs::NoPosition;

class Turn : public PlayFixture {
 protected:
  // The player is done with the values: the next step hands the turn on.
  static void NothingLeftToUse() {
    Dice::ThrowsInHand->Clear();
    Dice::CancelThrows();
  }
};

struct OrderCase {
  const char* Name;
  std::array<uint8_t, 4> Types;
  int16_t DoublePartnerOfRed;  // R: one colour per player
  std::vector<int> Order;      // the colours to move after each turn
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.Name; }

class TurnOrder : public Turn, public testing::WithParamInterface<OrderCase> {};

TEST_P(TurnOrder, PassesToTheNextColourOrSideInPlay) {
  const OrderCase& c = GetParam();
  if (c.DoublePartnerOfRed != R) {
    Pegs::DoubleMode = 1;
    Pegs::SetTeam(R, c.DoublePartnerOfRed);
  }
  NewGame(c.Types);
  std::vector<int> order;
  for (size_t i = 0; i < c.Order.size(); ++i) {
    NothingLeftToUse();
    NoMoveYet = false;
    Step();
    order.push_back(CurrentColor);
    EXPECT_TRUE(NoMoveYet);
    EXPECT_EQ(Dice::ThrowsPending, 1);
    EXPECT_EQ(PlayerTypeLabel->Caption(), Pegs::PlayerTypes[CurrentColor] == H ? "(Human to play)" : "(Computer to play)");
  }
  EXPECT_EQ(order, c.Order);
}

INSTANTIATE_TEST_SUITE_P(
    Turn, TurnOrder,
    testing::Values(OrderCase{"ThreePlayersBlueAbsent", {H, C, H, N}, R, {G, Y, R, G}},
                    OrderCase{"ColourOutOfPlayIsSkipped", {H, N, C, H}, R, {Y, B, R}},
                    OrderCase{"LastColourInPlayKeepsTheTurn", {N, N, C, N}, R, {Y, Y}},
                    OrderCase{"DoubleRedYellowAgainstGreenBlue", {H, C, H, C}, Y, {G, R, G}},
                    OrderCase{"DoubleRedGreenAgainstYellowBlue", {H, H, C, C}, G, {Y, R, Y}},
                    OrderCase{"DoubleRedBlueAgainstGreenYellow", {H, C, C, H}, B, {G, R, G}},
                    OrderCase{"DoubleOtherSideOutPlaysOn", {H, N, H, N}, Y, {R, R}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.Name; });

struct RollCase {
  const char* Name;
  uint8_t Type;
  uint8_t AutoThrow;
  uint32_t Rolled;  // milliseconds: whole frames of 65 up to the time-out
};

void PrintTo(const RollCase& c, std::ostream* out) { *out << c.Name; }

class RollTimeOut : public Turn, public testing::WithParamInterface<RollCase> {};

TEST_P(RollTimeOut, DependsOnWhoThrowsAndHow) {
  Settings.TimeOutHuman = 1000;
  Settings.TimeOutComputer = 300;
  Settings.ProbOfSix = 0;
  NewGame({GetParam().Type, C, N, N});
  AutoThrow[R] = GetParam().AutoThrow;
  const uint32_t before = platform::GetTickCount();
  Step();
  EXPECT_EQ(platform::GetTickCount() - before, GetParam().Rolled);
  EXPECT_EQ(Dice::ThrowsPending, 0);
  EXPECT_EQ(Dice::ThrowsInHand->Count, 1);
  EXPECT_EQ(CurrentColor, R);
}

INSTANTIATE_TEST_SUITE_P(Turn, RollTimeOut,
                         testing::Values(RollCase{"Human", H, 0, 1040}, RollCase{"Computer", C, 0, 325},
                                         RollCase{"HumanThrowingAutomatically", H, 1, 520},
                                         RollCase{"ComputerThrowingAutomatically", C, 1, 520}),
                         [](const testing::TestParamInfo<RollCase>& info) { return info.param.Name; });

TEST_F(Turn, SixesKeepTheThrowingGoingAndThreeAreDropped) {
  Settings.Alert3Sixes = 0;
  Settings.TimeOutHuman = 100;
  Settings.ProbOfSix = 120;  // every face a six
  NewGame({H, C, N, N});
  for (int throwNo = 1; throwNo <= 3; ++throwNo) {
    Step();
    EXPECT_EQ(Dice::ThrowsPending, 1) << "throw " << throwNo;
  }
  EXPECT_EQ(Dice::ThrowsInHand->Count, 0);
  Settings.ProbOfSix = 0;
  Step();
  EXPECT_EQ(Dice::ThrowsPending, 0);
  EXPECT_EQ(CurrentColor, R);
}

struct RetryCase {
  const char* Name;
  uint8_t Type;
  int8_t ExtraThrows;
  bool NoMoveYet;
  bool Retry;  // else the turn passes
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.Name; }

class NoMove : public Turn, public testing::WithParamInterface<RetryCase> {};

TEST_P(NoMove, ThrowsAgainOnlyBeforeAnyMoveAndWithItsRule) {
  const RetryCase& c = GetParam();
  Settings.ExtraThrows = c.ExtraThrows;
  Settings.ProbOfSix = 0;
  Settings.TimeOutHuman = Settings.TimeOutComputer = 100;
  NewGame({c.Type, H, N, N});
  Hand({3});
  NoMoveYet = c.NoMoveYet;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Step();
    EXPECT_EQ(CurrentColor, c.Retry ? R : G);
    EXPECT_EQ(Dice::ThrowsPending, 1);
    EXPECT_EQ(Dice::ThrowsInHand->Count, 0);
    if (!c.Retry) break;
    Step();  // the fresh throw, again no six: again no move
    EXPECT_EQ(Dice::ThrowsPending, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Turn, NoMove,
                         testing::Values(RetryCase{"HumanRetries", H, 15, true, true},
                                         RetryCase{"ComputerRetries", C, 15, true, true},
                                         RetryCase{"NotAfterAMove", H, 15, false, false},
                                         RetryCase{"NotWithoutTheRule", C, 7, true, false}),
                         [](const testing::TestParamInfo<RetryCase>& info) { return info.param.Name; });

TEST_F(Turn, LastCounterArrivingWithValuesLeftTakesAPlaceAndPassesTheTurn) {
  NewGame({H, C, H, N});
  PutAll(R, {Centre, Centre, Off, 56});
  Hand({1, 4});
  Click(56);
  Click(Centre);
  EXPECT_EQ(WinnerCount, 1);
  EXPECT_EQ(Winners[0], R);
  EXPECT_EQ(Pegs::PlayerTypes[R], N);
  EXPECT_EQ(CurrentColor, G);
  EXPECT_EQ(Dice::ThrowsInHand->Count, 0) << "the 4 is dropped";
  EXPECT_EQ(Dice::ThrowsPending, 1) << "Green throws; Red's bonus throw is gone with Red";
  EXPECT_TRUE(GameInProgress);
}

TEST_F(Turn, FillingTheLastPlaceEndsTheGameAndLaterInputDoesNothing) {
  NewGame({H, C, N, N});
  PutAll(G, {Centre, Centre, Centre, Centre});
  PlayerFinished(G);
  PutAll(R, {Centre, Centre, Centre, 55});
  Hand({2, 3});
  Click(55);
  Click(Centre);
  EXPECT_FALSE(GameInProgress);
  EXPECT_EQ(WinnerCount, 2);
  EXPECT_EQ(PlayerTypeLabel->Caption(), "GAME OVER");
  EXPECT_FALSE(Dice::DieEnabled);

  const uint32_t before = platform::GetTickCount();
  Step();
  Click(Pegs::YardPosition(R));
  EXPECT_EQ(platform::GetTickCount(), before) << "no roll";
  EXPECT_EQ(PlayerTypeLabel->Caption(), "GAME OVER");
  EXPECT_EQ(HighlightPos, NoPosition);
  EXPECT_FALSE(Dice::DieEnabled);
}

TEST_F(Turn, AutoHumanPlaysTheOnlyMoveOverTwoStepsWhateverIsClicked) {
  Settings.AutoHuman = 1;
  NewGame({H, C, N, N});
  PutAll(R, {53, Centre, Centre, Yard});
  Hand({5, 2});  // only the 2 moves the counter in the home column
  Click(30);
  EXPECT_EQ(HighlightPos, 53);
  EXPECT_EQ(Dice::ThrowsInHand->Selected, 1);
  Click(40);
  EXPECT_EQ(At(R, 0), 55);
  EXPECT_EQ(HandValues(), std::vector<int>{5});
  Step();  // no move with the 5: pass
  EXPECT_EQ(CurrentColor, G);
}

TEST_F(Turn, HumanWithSeveralMovesNeedsTheClicks) {
  Settings.AutoHuman = 1;
  NewGame({H, C, N, N});
  PutAll(R, {53, 30, Centre, Yard});
  Hand({2});
  Step();
  EXPECT_EQ(HighlightPos, NoPosition);
  Click(30);
  Click(32);
  EXPECT_EQ(At(R, 1), 32);
  EXPECT_EQ(CurrentColor, G);
}

// The whole program, placed in a folder of its own with the game's pictures
// and a settings file that keeps the tips away.
class Automation : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::script::SetExeName(dir_.path().toStdString() + "/rovu");
    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/Bitmaps"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Bitmaps")));
    for (const QString& name : pictures.entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::link(pictures.filePath(name), dir_.filePath(QStringLiteral("Bitmaps/") + name)));
    }
    QFile ini(dir_.filePath(QStringLiteral("Rovu.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\nTipsAtStartup=0\n");
    ini.close();
    Settings = SettingsRecord{};
    GameInProgress = false;
    ASSERT_TRUE(CreateWindows());
    form = RovuForm;
    platform::script::ClearShownMessages();  // what the start-up reported
    Dice::SeedRandom(1);
    Settings.ProbOfSix = 0;  // no six: throwing ends after one throw
  }

  void TearDown() override {
    GameInProgress = false;
    DestroyWindows();
    Dice::LoadDieImages(nullptr);  // the die control went with the window
    platform::script::SetExeName(std::nullopt);
  }

  void NewGame(std::array<uint8_t, 4> types) {
    Pegs::PlayerTypes = types;
    SetupGame(false);
  }
  static void PegsAt(int16_t colour, std::array<int16_t, 4> positions) {
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t p = positions[static_cast<size_t>(k)];
      Pegs::PegTable[static_cast<size_t>(4 * colour + k)]->MoveTo(p == Yard ? Pegs::YardPosition(colour) : p);
    }
  }
  void Space() { form->KeyDown(Qt::Key_Space); }
  void Tick() { form->TimerTimer(); }
  bool Armed() const { return form->Timer->Enabled() && form->Automation->Down(); }

  support::ScriptedPlatform Scripted;
  TRovuForm* form = nullptr;

 private:
  QTemporaryDir dir_;
};

TEST_F(Automation, WithoutAGameATickDisarmsTheTimer) {
  Interface::EnableTimer(true);
  ASSERT_TRUE(Armed());
  Tick();
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_FALSE(form->Automation->Down());
}

TEST_F(Automation, HumanThrowingAutomaticallyWithNoMovePassesOnTheNextTick) {
  NewGame({H, C, N, N});
  AutoThrow = {1, 0, 0, 0};
  Space();
  EXPECT_EQ(Dice::ThrowsInHand->Count, 1);
  EXPECT_TRUE(Armed()) << "no counter can leave the yard: the timer passes";
  Tick();
  EXPECT_EQ(CurrentColor, G);
  EXPECT_FALSE(Armed()) << "Green does not throw automatically";
}

TEST_F(Automation, WithPlayingOffNothingRunsByItselfButSpaceStillSteps) {
  Settings.Playing = 0;
  NewGame({H, C, N, N});
  AutoThrow = {1, 1, 0, 0};
  Space();
  EXPECT_EQ(Dice::ThrowsPending, 0);
  EXPECT_FALSE(Armed());
  Space();
  EXPECT_EQ(CurrentColor, G);
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_FALSE(form->Automation->Down());
}

TEST_F(Automation, AutoHumanWithoutAutomaticThrowingWaitsForSpace) {
  Settings.AutoHuman = 1;
  NewGame({H, C, N, N});
  AutoThrow = {};
  PegsAt(R, {53, Centre, Centre, Centre});
  Dice::ThrowsInHand->Add(2);
  Space();
  EXPECT_EQ(HighlightPos, 53);
  EXPECT_FALSE(Armed());
  Space();
  EXPECT_EQ(Pegs::PegTable[0]->Position, 55);
  EXPECT_FALSE(Armed());
}

TEST_F(Automation, ComputerWithAutomationIsPlayedByTheTimerUntilTheHumansTurn) {
  NewGame({C, H, N, N});
  AutoThrow = {1, 0, 0, 0};
  PegsAt(R, {20, 30, Yard, Yard});
  Tick();
  int ticks = 1;
  while (CurrentColor == R && ticks < 200) {
    ASSERT_TRUE(Armed()) << "tick " << ticks;
    Tick();
    ++ticks;
  }
  EXPECT_EQ(CurrentColor, G);
  EXPECT_GE(ticks, 3) << "a roll, then the move shown, then made";
  EXPECT_FALSE(Armed());
}

TEST_F(Automation, SuggestionNamesAMoveOnlyWithTheNumbersOnTheBoard) {
  NewGame({H, C, N, N});
  PegsAt(R, {20, Yard, Yard, Yard});
  Dice::ThrowsInHand->Add(4);
  form->Suggest->trigger();
  if (!form->ShowNumbers->isChecked()) form->ShowNumbersClick();
  form->Suggest->trigger();
  EXPECT_EQ(Scripted.MessageTexts(),
            (std::vector<std::string>{
                "Hilight a position to select counter(s) for moving.\n(Options->Show Numbers for suggestions on moves.)",
                "Try moving from position 20 to position 24 using dice value 4."}));
}

}  // namespace
