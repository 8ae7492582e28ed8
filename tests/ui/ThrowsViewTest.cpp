// The throws picture: the hand drawn as a grid of die pictures, column by
// column, the selected value marked, and only what changed redrawn.
#include "DiceFixture.h"

#include <functional>
#include <initializer_list>

namespace dicetest {
namespace {

class ThrowsPicture : public DiceTest {
 protected:
  void Add(std::initializer_list<uint8_t> values) {
    for (uint8_t v : values) Dice::Add(Game, v);
  }
  // Every slot shows the hand: its values, the selection, then empty slots.
  void ExpectSlotsShowTheHand() {
    const MovesList& hand = Game.ThrowsInHand;
    for (int i = 0; i < MovesList::MaxThrows; ++i) {
      const uint8_t value = i < hand.Count ? hand.Values[static_cast<size_t>(i)] : 0;
      EXPECT_TRUE(SamePixels(Slot(i), ExpectedSlot(value, i == hand.Selected))) << "slot " << i;
    }
  }
};

TEST_F(ThrowsPicture, StartsWithEverySlotEmpty) {
  ExpectSlotsShowTheHand();
}

TEST_F(ThrowsPicture, SixSixThreeFillsTheFirstColumn) {
  Add({6, 6, 3});
  Show();
  EXPECT_TRUE(SamePixels(Slot(0), ExpectedSlot(6, true)));
  EXPECT_TRUE(SamePixels(Slot(1), ExpectedSlot(6, false)));
  EXPECT_TRUE(SamePixels(Slot(2), ExpectedSlot(3, false)));
  EXPECT_TRUE(SamePixels(Slot(3), ExpectedSlot(0, false)));
}

// After a removal the values close up, the selection mark follows the
// selected value and the freed slot is empty again.
TEST_F(ThrowsPicture, ARemovedValueClosesUp) {
  Game.Rules.ExtraThrows = 0;
  for (uint8_t v : {4, 2, 5, 1}) {
    Dice::Add(Game, v);
    Dice::GrantThrow(Game);
  }
  Dice::Select(Game.ThrowsInHand, 2);
  Show();
  Dice::Remove(Game.ThrowsInHand, 0);
  Show();
  ExpectSlotsShowTheHand();
  Dice::Remove(Game.ThrowsInHand, 2);  // the selected one: the first is selected
  Show();
  ExpectSlotsShowTheHand();
}

TEST_F(ThrowsPicture, AFullHandFillsEverySlotAndClearEmptiesThem) {
  Game.Rules.Discard3Sixes = 0;
  for (int i = 0; i < MovesList::MaxThrows; ++i) Dice::Add(Game, 6);
  Show();
  EXPECT_TRUE(SamePixels(Slot(17), ExpectedSlot(6, false)));
  Dice::Clear(Game);
  Show();
  ExpectSlotsShowTheHand();
}

// A change redraws only the slots it touched, and the picture is the one
// that drawing every slot after each change gives.
TEST_F(ThrowsPicture, DrawsOnlyChangedSlotsYetShowsWhatDrawingEverySlotWould) {
  auto* other = new platform::TImage(&window_);
  other->SetBounds(0, 0, 150, 75);
  Dice::ThrowsView everySlot(other, Images());
  MovesList& hand = Game.ThrowsInHand;
  const auto both = [&](const std::function<void()>& change) {
    change();
    throwsView_->Show(hand);
    everySlot.Invalidate();
    everySlot.Show(hand);
    return SamePixels(throws_->Picture(), other->Picture());
  };
  for (uint8_t v : {6, 6, 3, 5, 1}) EXPECT_TRUE(both([&, v] { Dice::Add(Game, v); })) << int(v);
  EXPECT_TRUE(both([&] { Dice::Select(hand, 3); }));
  EXPECT_TRUE(both([&] { Dice::Remove(hand, 0); }));
  EXPECT_TRUE(both([&] { Dice::Remove(hand, 2); }));
  for (uint8_t v : {6, 6, 6}) EXPECT_TRUE(both([&, v] { Dice::Add(Game, v); })) << "three sixes dropped";
  EXPECT_TRUE(both([&] { Dice::Select(hand, 1); }));
  EXPECT_TRUE(both([&] { Dice::Clear(Game); }));
  for (int i = 0; i < 19; ++i) {
    EXPECT_TRUE(both([&, i] { Dice::Add(Game, static_cast<uint8_t>(1 + i % 5)); })) << "throw " << i;
  }
  EXPECT_TRUE(both([&] { Dice::Select(hand, 17); }));
  EXPECT_TRUE(both([&] { Dice::Remove(hand, 17); }));

  // A mark made behind the view's back stays where no slot changed.
  throws_->Canvas().SetPixel(130, 60, Qt::black);
  Dice::Select(hand, 4);
  throwsView_->Show(hand);
  EXPECT_EQ(throws_->Canvas().Pixel(130, 60), QColor(Qt::black));
  throwsView_->Invalidate();
  throwsView_->Show(hand);
  EXPECT_NE(throws_->Canvas().Pixel(130, 60), QColor(Qt::black));
}

}  // namespace
}  // namespace dicetest
