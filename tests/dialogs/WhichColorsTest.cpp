/*
 * Checks a dialog that splits the counters of one move between two rows, the player's own and the
 * partner's. The fixture hands it the size of the move and, as the maximum of each up-down, the
 * size of each stack; showing it must turn these into limits and a proposal that takes own
 * counters first. From then on a click that changes one row moves the other the opposite way, so
 * the sum stays the size of the move.
 */
#include "dialogs/Askwhichcolors.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

namespace {

using platform::TModalResult;
using platform::TUpDown;

struct Rows {
  int first, second;
  bool operator==(const Rows&) const = default;
};

class WhichColorsTest : public ::testing::Test {
 protected:
  TWhichColors dialog;
  support::ScriptedPlatform script;

  // Shows the dialog as the move step does; `user` operates it like a player.
  TModalResult Show(int countToMove, int own, int partner, std::function<TModalResult(TWhichColors&)> user) {
    // Set before ShowModal, and anew for each showing, since the dialog cuts the maxima itself.
    dialog.CountToMove = countToMove;
    dialog.UpDown1->SetMax(own);
    dialog.UpDown2->SetMax(partner);
    script.Driver = [&](platform::TDialog&) { return user(dialog); };
    return dialog.ShowModal();
  }

  Rows Shown() const { return {dialog.UpDown1->Position(), dialog.UpDown2->Position()}; }
  Rows Text() const { return {std::stoi(dialog.Edit1->Text()), std::stoi(dialog.Edit2->Text())}; }
};

TEST_F(WhichColorsTest, SingleMoveProposesTheOwnCounterAndSwapsOnClick) {
  Rows proposed{}, afterClick{};
  const TModalResult result = Show(1, 1, 1, [&](TWhichColors& d) {
    proposed = Shown();
    d.UpDown2->Click(TUpDown::Button::Up);
    afterClick = Shown();
    return TModalResult::Ok;
  });
  EXPECT_EQ(result, TModalResult::Ok);
  EXPECT_EQ(proposed, (Rows{1, 0}));
  EXPECT_EQ(afterClick, (Rows{0, 1}));
  EXPECT_EQ(Text(), (Rows{0, 1}));
}

TEST_F(WhichColorsTest, DoubleMoveKeepsTheRowsAddingUpToTwo) {
  Show(2, 2, 1, [&](TWhichColors& d) {
    EXPECT_EQ(Shown(), (Rows{2, 0}));
    // The partner can give only one counter, so the own row must keep 2 - 1 = 1; it can also take
    // both, so the partner's row may fall to 2 - 2 = 0.
    EXPECT_EQ(d.UpDown1->Min(), 1);
    EXPECT_EQ(d.UpDown1->Max(), 2);
    EXPECT_EQ(d.UpDown2->Min(), 0);
    EXPECT_EQ(d.UpDown2->Max(), 1);
    d.UpDown1->Click(TUpDown::Button::Down);
    EXPECT_EQ(Shown(), (Rows{1, 1}));
    d.UpDown1->Click(TUpDown::Button::Down);  // at its minimum: stays
    EXPECT_EQ(Shown(), (Rows{1, 1}));
    d.UpDown2->Click(TUpDown::Button::Down);
    EXPECT_EQ(Shown(), (Rows{2, 0}));
    return TModalResult::Ok;
  });
}

TEST_F(WhichColorsTest, LargeStacksAreCutToWhatTheMoveTakes) {
  Show(2, 4, 3, [&](TWhichColors& d) {
    EXPECT_EQ(d.UpDown1->Max(), 2);
    EXPECT_EQ(d.UpDown2->Max(), 2);
    // Either stack can supply both counters, so neither row is forced above 0.
    EXPECT_EQ(d.UpDown1->Min(), 0);
    EXPECT_EQ(Shown(), (Rows{2, 0}));
    return TModalResult::Ok;
  });
  Show(1, 3, 2, [&](TWhichColors& d) {
    EXPECT_EQ(d.UpDown1->Max(), 1);
    EXPECT_EQ(d.UpDown2->Max(), 1);
    return TModalResult::Ok;
  });
}

TEST_F(WhichColorsTest, CancelIsReported) {
  EXPECT_EQ(Show(1, 1, 1, [](TWhichColors&) { return TModalResult::Cancel; }), TModalResult::Cancel);
}

}  // namespace
