// What the main window does with the throws: the three-sixes alert with the
// sixes still pictured, the end of a game whose hand is out of bounds, and
// the human picking a value on the throws picture.
#include "DiceFixture.h"
#include "ProgramFixture.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"

#include <ostream>

namespace dicetest {
namespace {

using platform::TMouseButton;

// The program with Red (human), Green (computer), Yellow (human) and Blue
// (computer) in a new game, Red to throw, every bonus throw on.
class ThrowsCommands : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    LayOutPictures();
    WriteIni("[Options]\nTipsAtStartup=0\nTimeOutHuman=650\nExtraThrows=15\n");
    ASSERT_TRUE(Start());
    form = RovuForm;
    form->Game.PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::Human, Pegs::Computer};
    form->TakeRulesFromSettings();
    Interface::SetupGame(form->Game, false);
    form->ShowNewGame();
  }

  GameState& Game() { return form->Game; }
  QImage Slot(int index) const { return SlotOf(*form->MovesListImage, index); }
  QImage ExpectedSlot(uint8_t value, bool selected) const {
    return dicetest::ExpectedSlot(form->DieView->Images(), value, selected);
  }
  // A click on the die: the roll runs until its time-out.
  void ClickTheDie() { form->ProcessClick(Pegs::NoPosition); }

  TRovuForm* form = nullptr;
};

struct AlertCase {
  const char* name;
  uint8_t alert;
  uint8_t discard;
  bool shown;
};

void PrintTo(const AlertCase& c, std::ostream* os) { *os << c.name; }

class ThreeSixesAlert : public ThrowsCommands, public testing::WithParamInterface<AlertCase> {};

// The box comes while the hand is still pictured with the three sixes; then
// they are gone and the throw is due again.
TEST_P(ThreeSixesAlert, ShowsTheSixesThenDropsThem) {
  const AlertCase& c = GetParam();
  Settings.Alert3Sixes = c.alert;
  Settings.Discard3Sixes = c.discard;
  Settings.ProbOfSix = 120;  // every face a six
  form->TakeRulesFromSettings();
  bool sixesShown = false;
  platform::script::SetMessageResponder([&](const platform::ShownMessage&) {
    sixesShown = SamePixels(Slot(0), ExpectedSlot(6, true)) && SamePixels(Slot(1), ExpectedSlot(6, false)) &&
                 SamePixels(Slot(2), ExpectedSlot(6, false));
    return platform::TModalResult::Ok;
  });
  for (int i = 0; i < 3; ++i) ClickTheDie();

  if (!c.shown) {
    EXPECT_TRUE(Scripted.Messages().empty());
    EXPECT_EQ(Game().ThrowsInHand.Count, c.discard ? 0 : 3);
    return;
  }
  ASSERT_EQ(Scripted.Messages().size(), 1U);
  const platform::ShownMessage& box = Scripted.Messages()[0];
  EXPECT_EQ(box.Text, "Three sixes! Will be discarded.");
  EXPECT_EQ(box.Caption, "Message");
  EXPECT_EQ(box.Icon, platform::MsgIcon::Information);
  EXPECT_TRUE(sixesShown);

  EXPECT_EQ(Game().ThrowsInHand.Count, 0);
  EXPECT_EQ(Game().ThrowsInHand.Selected, -1);
  EXPECT_TRUE(SamePixels(Slot(0), ExpectedSlot(0, false)));
  EXPECT_EQ(Game().Die.ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled(Game()));
}

INSTANTIATE_TEST_SUITE_P(Rules, ThreeSixesAlert,
                         testing::Values(AlertCase{"Alerted", 1, 1, true},
                                         AlertCase{"WithoutAlertSilently", 0, 1, false},
                                         AlertCase{"WithoutDiscardNothingToSay", 1, 0, false}),
                         [](const testing::TestParamInfo<AlertCase>& info) { return info.param.name; });

// A computer's discarded sixes are said under the board; nobody has to
// close a box for its play to go on.
TEST_F(ThrowsCommands, AComputersThreeSixesAreSaidNotAsked) {
  Settings.ProbOfSix = 120;
  form->TakeRulesFromSettings();
  Game().PlayerTypes[0] = Pegs::Computer;
  for (int i = 0; i < 3; ++i) ClickTheDie();
  EXPECT_TRUE(Scripted.Messages().empty());
  EXPECT_EQ(Game().ThrowsInHand.Count, 0);
  EXPECT_EQ(form->BoardView->StatusLine().Caption(), "Three sixes! Will be discarded.");
}

TEST_F(ThrowsCommands, TheClassicAutomationAsksForAComputersThreeSixesToo) {
  Settings.ClassicAutomation = 1;
  Settings.ProbOfSix = 120;
  form->TakeRulesFromSettings();
  Game().PlayerTypes[0] = Pegs::Computer;
  for (int i = 0; i < 3; ++i) ClickTheDie();
  ASSERT_EQ(Scripted.Messages().size(), 1U);
  EXPECT_EQ(Scripted.Messages()[0].Text, "Three sixes! Will be discarded.");
}

TEST_F(ThrowsCommands, AHandOutOfBoundsEndsTheProgram) {
  Game().ThrowsInHand.Count = 19;
  ClickTheDie();
  ASSERT_EQ(Scripted.Messages().size(), 1U);
  const platform::ShownMessage& box = Scripted.Messages()[0];
  EXPECT_EQ(box.Text, "MovesList out of bounds in MovesList::Add().");
  EXPECT_EQ(box.Caption, "Error");
  EXPECT_EQ(box.Icon, platform::MsgIcon::Stop);
  EXPECT_TRUE(platform::TerminateRequested());
}

struct ClickCase {
  TMouseButton button;
  int16_t color;
  int x;
  int y;
  int16_t selectedAfter;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << "colour " << c.color << " button " << int(c.button) << " at " << c.x << "," << c.y;
}

class ThrowsClick : public ThrowsCommands, public testing::WithParamInterface<ClickCase> {};

// Four values fill the first column and the top of the second.
TEST_P(ThrowsClick, HumanPicksTheValueUnderTheLeftButton) {
  const ClickCase& c = GetParam();
  Game().Rules.ExtraThrows = 0;
  for (uint8_t v : {1, 2, 3, 4}) {
    Dice::Add(Game(), v);
    Dice::GrantThrow(Game());
  }
  Dice::CancelThrows(Game());
  Game().CurrentColor = c.color;
  form->ShowGame();
  form->ThrowsPictureClick(c.button, c.x, c.y);
  EXPECT_EQ(Game().ThrowsInHand.Selected, c.selectedAfter);
  if (c.selectedAfter != 0) {
    EXPECT_TRUE(SamePixels(Slot(0), ExpectedSlot(1, false)));
    EXPECT_TRUE(SamePixels(Slot(c.selectedAfter),
                           ExpectedSlot(Game().ThrowsInHand.Values[size_t(c.selectedAfter)], true)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowsClick,
                         testing::Values(ClickCase{TMouseButton::Left, 0, 10, 60, 2},
                                         ClickCase{TMouseButton::Left, 0, 25, 0, 3},  // slot corners belong right/down
                                         ClickCase{TMouseButton::Left, 2, 24, 49, 1},
                                         ClickCase{TMouseButton::Left, 0, 30, 30, 0},   // an empty slot
                                         ClickCase{TMouseButton::Right, 0, 10, 60, 0},  // not the left button
                                         ClickCase{TMouseButton::Left, 1, 10, 60, 0},   // a computer to move
                                         ClickCase{TMouseButton::Left, 0, 10, -5, 0},   // released above the picture
                                         ClickCase{TMouseButton::Left, 0, 10, 80, 0},   // released below it
                                         ClickCase{TMouseButton::Left, 0, -3, 30, 0}));

}  // namespace
}  // namespace dicetest
