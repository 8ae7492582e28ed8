// The display options: three switches filled from the settings when shown
// and stored only by Ok.
#include "dialogs/Displayunit.h"

#include "settings/Settings.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using platform::TModalResult;

class DisplayOptions : public ::testing::Test {
 protected:
  // Stored, Store and Boxes keep one order, AnimateMoves, ShowMoves, ScaleBoard, so their arrays
  // can be compared entry by entry.
  std::array<uint8_t, 3> Stored() const { return {Settings.AnimateMoves, Settings.ShowMoves, Settings.ScaleBoard}; }
  void Store(std::array<uint8_t, 3> values) {
    Settings.AnimateMoves = values[0];
    Settings.ShowMoves = values[1];
    Settings.ScaleBoard = values[2];
  }
  std::array<bool, 3> Boxes() const {
    return {dialog.AnimateMoves->Checked(), dialog.ShowMoves->Checked(), dialog.ScaleBoard->Checked()};
  }
  TModalResult Show(const std::function<void(TDisplayForm&)>& user) {
    script.Driver = [&](platform::TDialog&) {
      user(dialog);
      // No result of its own: the button clicked by user decides between Ok and Cancel.
      return TModalResult::None;
    };
    return dialog.ShowModal();
  }

  // Declared before the dialog so that it exists first and is destroyed last.
  support::ScriptedPlatform script;
  TDisplayForm dialog;
};

TEST_F(DisplayOptions, OkStoresEachBoxAndCancelNothing) {
  const std::array<std::array<uint8_t, 3>, 3> settings = {{{1, 1, 1}, {0, 1, 0}, {1, 0, 1}}};
  for (const auto& before : settings) {
    for (const bool ok : {true, false}) {
      // Set again on every pass, because an Ok pass overwrites the settings.
      Store(before);
      const TModalResult result = Show([&](TDisplayForm& d) {
        EXPECT_EQ(Boxes(), (std::array<bool, 3>{before[0] != 0, before[1] != 0, before[2] != 0}));
        // ShowMoves is left alone, so storing it in a neighbour's field would show up: {1, 1, 1}
        // must become {0, 1, 0} after Ok and stay {1, 1, 1} after Cancel.
        d.AnimateMoves->click();
        d.ScaleBoard->click();
        if (ok) {
          d.OkButton->click();
        } else {
          d.CancelButton->click();
        }
      });
      EXPECT_EQ(result, ok ? TModalResult::Ok : TModalResult::Cancel);
      const std::array<uint8_t, 3> flipped = {static_cast<uint8_t>(!before[0]), before[1],
                                              static_cast<uint8_t>(!before[2])};
      EXPECT_EQ(Stored(), ok ? flipped : before);
    }
  }
}

// The sound switch, its volume, the look and the counters' marks: shown from
// the settings, stored by Ok only.
TEST_F(DisplayOptions, SoundAndLookAreShownAndStoredByOkOnly) {
  for (const bool ok : {true, false}) {
    // Reset for both passes. The values chosen below, 80, 1 and 1, differ from these, so storing
    // on Cancel could not go unnoticed.
    Settings.Sounds = 1;
    Settings.SoundVolume = 50;
    Settings.Look = 0;
    Settings.CounterMarks = 2;
    Show([&](TDisplayForm& d) {
      EXPECT_TRUE(d.Sounds->Checked());
      EXPECT_EQ(d.Volume->Position(), 50);
      EXPECT_EQ(d.Look->ItemIndex(), 0);
      EXPECT_EQ(d.Marks->ItemIndex(), 2);
      d.Sounds->click();
      d.Volume->SetPosition(80);
      d.Look->Choose(1);
      d.Marks->Choose(1);
      (ok ? static_cast<QAbstractButton*>(d.OkButton) : d.CancelButton)->click();
    });
    // The one click turned the switch off, hence 0 after Ok.
    EXPECT_EQ(Settings.Sounds, ok ? 0 : 1);
    EXPECT_EQ(Settings.SoundVolume, ok ? 80 : 50);
    EXPECT_EQ(Settings.Look, ok ? 1 : 0);
    EXPECT_EQ(Settings.CounterMarks, ok ? 1 : 2);
  }
}

}  // namespace
