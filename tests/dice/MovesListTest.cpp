#include "DiceFixture.h"

#include <functional>
#include <vector>

namespace dicetest {
namespace {

using Values = std::vector<uint8_t>;
using platform::TMouseButton;

class ThrowsList : public DiceTest {};

TEST_F(ThrowsList, StartsEmptyWithAThrowDue) {
  EXPECT_EQ(List().Count, 0);
  EXPECT_EQ(List().Selected, -1);
  EXPECT_EQ(Dice::ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled);
  for (int i = 0; i < Dice::MovesList::MaxThrows; ++i) EXPECT_TRUE(SamePixels(Slot(i), ExpectedSlot(0, false))) << "slot " << i;
}

TEST_F(ThrowsList, SixSixThreeFillsTheFirstColumnAndEndsTheThrowing) {
  List().Add(6);
  List().Add(6);
  EXPECT_TRUE(Dice::DieEnabled);
  EXPECT_EQ(Dice::ThrowsPending, 1);
  List().Add(3);

  EXPECT_EQ(Held(), (Values{6, 6, 3}));
  EXPECT_EQ(List().Selected, 0);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_EQ(Dice::ThrowsPending, 0);
  EXPECT_FALSE(Dice::DieEnabled);
  EXPECT_TRUE(SamePixels(Slot(0), ExpectedSlot(6, true)));
  EXPECT_TRUE(SamePixels(Slot(1), ExpectedSlot(6, false)));
  EXPECT_TRUE(SamePixels(Slot(2), ExpectedSlot(3, false)));
  EXPECT_TRUE(SamePixels(Slot(3), ExpectedSlot(0, false)));
}

TEST_F(ThrowsList, ThreeSixesAreShownWithTheAlertThenDropped) {
  int16_t countWhileShown = -1;
  bool sixesShown = false;
  platform::script::SetMessageResponder([&](const platform::ShownMessage&) {
    countWhileShown = List().Count;
    sixesShown = Slot(0) == ExpectedSlot(6, true) && Slot(1) == ExpectedSlot(6, false) &&
                 Slot(2) == ExpectedSlot(6, false);
    return platform::TModalResult::Ok;
  });
  AddAll({6, 6, 6});

  ASSERT_EQ(platform::script::ShownMessages().size(), 1U);
  const platform::ShownMessage& box = platform::script::ShownMessages()[0];
  EXPECT_EQ(box.Text, "Three sixes! Will be discarded.");
  EXPECT_EQ(box.Caption, "Message");
  EXPECT_EQ(box.Icon, platform::MsgIcon::Information);
  EXPECT_EQ(countWhileShown, 3);
  EXPECT_TRUE(sixesShown);

  EXPECT_EQ(List().Count, 0);
  EXPECT_EQ(List().Selected, -1);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_TRUE(SamePixels(Slot(0), ExpectedSlot(0, false)));
  EXPECT_EQ(Dice::ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled);
}

struct SixesCase {
  const char* name;
  uint8_t discard;
  uint8_t alert;
  Values held;  // before the three sixes
  int16_t select;
  Values after;
  int16_t selectedAfter;
  size_t messages;
};

void PrintTo(const SixesCase& c, std::ostream* os) { *os << c.name; }

class ThreeSixes : public DiceTest, public testing::WithParamInterface<SixesCase> {};

TEST_P(ThreeSixes, DropOnlyTheRun) {
  const SixesCase& c = GetParam();
  Settings.Discard3Sixes = c.discard;
  Settings.Alert3Sixes = c.alert;
  for (uint8_t v : c.held) {
    List().Add(v);
    Dice::GrantThrow();  // a bonus throw after a capture
  }
  List().Select(c.select);
  AddAll({6, 6, 6});
  EXPECT_EQ(Held(), c.after);
  EXPECT_EQ(List().Selected, c.selectedAfter);
  EXPECT_EQ(platform::script::ShownMessages().size(), c.messages);
  EXPECT_TRUE(Dice::DieEnabled);
  EXPECT_EQ(Dice::ThrowsPending, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ThreeSixes,
    testing::Values(SixesCase{"HeldFiveStaysSelected", 1, 1, {5}, 0, {5}, 0, 1},
                    SixesCase{"SelectionKeptBelowTheRun", 1, 1, {5, 2}, 1, {5, 2}, 1, 1},
                    SixesCase{"WithoutAlertSilently", 1, 0, {}, 0, {}, -1, 0},
                    SixesCase{"WithoutDiscardSixesPileUp", 0, 1, {}, 0, {6, 6, 6}, 0, 0}),
    [](const testing::TestParamInfo<SixesCase>& info) { return info.param.name; });

TEST_F(ThrowsList, ADroppedSelectionFallsBackToTheFirstValue) {
  Settings.ExtraThrows = 0;
  AddAll({5});
  Dice::GrantThrow();
  AddAll({2});
  Dice::GrantThrow();
  Settings.ExtraThrows = 1;
  List().Add(6);
  List().Select(2);
  AddAll({6, 6});
  EXPECT_EQ(Held(), (Values{5, 2}));
  EXPECT_EQ(List().Selected, 0);
}

TEST_F(ThrowsList, WithoutTheSixBonusASixEndsTheThrowing) {
  Settings.ExtraThrows = 2 | 4 | 8;
  for (int i = 0; i < 3; ++i) {
    List().Add(6);
    EXPECT_EQ(List().SixCount, 0);
    EXPECT_EQ(Dice::ThrowsPending, 0);
    EXPECT_FALSE(Dice::DieEnabled);
    Dice::GrantThrow();
  }
  EXPECT_EQ(Held(), (Values{6, 6, 6}));
  EXPECT_TRUE(platform::script::ShownMessages().empty());
}

TEST_F(ThrowsList, ARunLongerThanThreeIsNotDroppedWhenDiscardComesOnLate) {
  Settings.Discard3Sixes = 0;
  AddAll({6, 6, 6, 6});
  Settings.Discard3Sixes = 1;
  AddAll({6, 6});
  EXPECT_EQ(List().Count, 6);
  EXPECT_EQ(List().SixCount, 6);
}

struct RemoveCase {
  Values held;
  int16_t selected;
  int16_t index;
  Values after;
  int16_t selectedAfter;
};

void PrintTo(const RemoveCase& c, std::ostream* os) {
  *os << "remove " << c.index << " of " << testing::PrintToString(c.held) << " with " << c.selected << " selected";
}

class RemoveRules : public DiceTest, public testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveRules, KeepTheSelectionOnAValue) {
  const RemoveCase& c = GetParam();
  Settings.ExtraThrows = 0;  // every value ends the throwing; grant the next
  for (uint8_t v : c.held) {
    List().Add(v);
    Dice::GrantThrow();
  }
  List().Select(c.selected);
  List().Remove(c.index);
  EXPECT_EQ(Held(), c.after);
  EXPECT_EQ(List().Selected, c.selectedAfter);
  for (size_t i = 0; i < c.after.size(); ++i) {
    EXPECT_TRUE(SamePixels(Slot(int(i)), ExpectedSlot(c.after[i], int(i) == c.selectedAfter))) << "slot " << i;
  }
  EXPECT_TRUE(SamePixels(Slot(int(c.after.size())), ExpectedSlot(0, false)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveRules,
    testing::Values(RemoveCase{{4, 2, 5}, 1, 1, {4, 5}, 0},  // the selected one: the first is selected
                    RemoveCase{{4, 2, 5}, 2, 0, {2, 5}, 0},  // below the last selected: not past the end
                    RemoveCase{{4, 2, 5, 1}, 2, 0, {2, 5, 1}, 2},  // below: the index stays
                    RemoveCase{{4, 2, 5}, 0, 2, {4, 2}, 0},        // above: nothing moves
                    RemoveCase{{3}, 0, 0, {}, -1},                 // the last value: no selection
                    RemoveCase{{4, 2}, 1, 2, {4, 2}, 1},           // beyond the list: ignored
                    RemoveCase{{4, 2}, 1, -1, {4, 2}, 1}));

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

class ThrowsClick : public DiceTest, public testing::WithParamInterface<ClickCase> {};

// Four values fill the first column and the top of the second.
TEST_P(ThrowsClick, HumanPicksTheValueUnderTheLeftButton) {
  const ClickCase& c = GetParam();
  Settings.ExtraThrows = 0;
  for (uint8_t v : {1, 2, 3, 4}) {
    List().Add(v);
    Dice::GrantThrow();
  }
  Pegs::CurrentColor = c.color;
  Dice::ThrowsPictureClick(c.button, c.x, c.y);
  EXPECT_EQ(List().Selected, c.selectedAfter);
  if (c.selectedAfter != 0) {
    EXPECT_TRUE(SamePixels(Slot(0), ExpectedSlot(1, false)));
    EXPECT_TRUE(SamePixels(Slot(c.selectedAfter), ExpectedSlot(List().Values[size_t(c.selectedAfter)], true)));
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

TEST_F(ThrowsList, SelectIgnoresIndexesOutsideTheList) {
  AddAll({6, 2});
  for (int16_t index : {2, 17, -1}) {
    List().Select(index);
    EXPECT_EQ(List().Selected, 0) << index;
  }
}

TEST_F(ThrowsList, ClearStartsANewThrowingPhase) {
  AddAll({6, 6, 4});
  ASSERT_FALSE(Dice::DieEnabled);
  List().Clear();
  EXPECT_EQ(List().Count, 0);
  EXPECT_EQ(List().Selected, -1);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_EQ(Dice::ThrowsPending, 1);
  EXPECT_TRUE(Dice::DieEnabled);
  EXPECT_TRUE(SamePixels(Slot(0), ExpectedSlot(0, false)));
}

// Sixes that keep coming with no discarding fill the hand; the next value ends
// the throwing instead of the program.
TEST_F(ThrowsList, AFullHandEndsTheThrowing) {
  Settings.Discard3Sixes = 0;
  for (int i = 0; i < Dice::MovesList::MaxThrows; ++i) List().Add(6);
  ASSERT_EQ(List().Count, 18);
  ASSERT_TRUE(Dice::DieEnabled);
  EXPECT_TRUE(SamePixels(Slot(17), ExpectedSlot(6, false)));

  List().Add(6);
  EXPECT_EQ(List().Count, 18);
  EXPECT_EQ(List().Selected, 0);
  EXPECT_EQ(List().SixCount, 0);
  EXPECT_EQ(Dice::ThrowsPending, 0);
  EXPECT_FALSE(Dice::DieEnabled);
  EXPECT_TRUE(platform::script::ShownMessages().empty());
  EXPECT_FALSE(platform::TerminateRequested());

  // A bonus throw with the hand still full ends at once, too.
  Dice::GrantThrow();
  List().Add(2);
  EXPECT_EQ(List().Count, 18);
  EXPECT_FALSE(Dice::DieEnabled);
}

TEST_F(ThrowsList, ACorruptCountIsFatal) {
  List().Count = 19;
  List().Add(3);
  ASSERT_EQ(platform::script::ShownMessages().size(), 1U);
  const platform::ShownMessage& box = platform::script::ShownMessages()[0];
  EXPECT_EQ(box.Text, "MovesList out of bounds in MovesList::Add().");
  EXPECT_EQ(box.Caption, "Error");
  EXPECT_EQ(box.Icon, platform::MsgIcon::Stop);
  EXPECT_TRUE(platform::TerminateRequested());
}

// A change redraws only the slots it touched, and the picture is the one
// that drawing every slot after each change gives.
TEST_F(ThrowsList, DrawsOnlyChangedSlotsYetShowsWhatDrawingEverySlotWould) {
  auto* other = new platform::TImage(&window_);
  other->SetBounds(0, 0, 150, 75);
  Dice::MovesList everySlot(other->Canvas());
  const auto both = [&](const std::function<void(Dice::MovesList&)>& change) {
    change(List());
    change(everySlot);
    everySlot.Invalidate();
    everySlot.Draw();
    return SamePixels(throws_->Picture(), other->Picture());
  };
  for (uint8_t v : {6, 6, 3, 5, 1}) EXPECT_TRUE(both([v](Dice::MovesList& l) { l.Add(v); })) << int(v);
  EXPECT_TRUE(both([](Dice::MovesList& l) { l.Select(3); }));
  EXPECT_TRUE(both([](Dice::MovesList& l) { l.Remove(0); }));
  EXPECT_TRUE(both([](Dice::MovesList& l) { l.Remove(2); }));
  for (uint8_t v : {6, 6, 6}) EXPECT_TRUE(both([v](Dice::MovesList& l) { l.Add(v); })) << "three sixes dropped";
  EXPECT_TRUE(both([](Dice::MovesList& l) { l.Select(1); }));
  EXPECT_TRUE(both([](Dice::MovesList& l) { l.Clear(); }));
  for (int i = 0; i < 19; ++i) {
    EXPECT_TRUE(both([i](Dice::MovesList& l) { l.Add(static_cast<uint8_t>(1 + i % 5)); })) << "throw " << i;
  }
  EXPECT_TRUE(both([](Dice::MovesList& l) { l.Select(17); }));
  EXPECT_TRUE(both([](Dice::MovesList& l) { l.Remove(17); }));

  // A mark made behind the list's back stays where no slot changed.
  throws_->Canvas().SetPixel(130, 60, Qt::black);
  List().Select(4);
  EXPECT_EQ(throws_->Canvas().Pixel(130, 60), QColor(Qt::black));
  List().Invalidate();
  List().Draw();
  EXPECT_NE(throws_->Canvas().Pixel(130, 60), QColor(Qt::black));
}

}  // namespace
}  // namespace dicetest
