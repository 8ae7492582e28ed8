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
      return TModalResult::None;
    };
    return dialog.ShowModal();
  }

  support::ScriptedPlatform script;
  TDisplayForm dialog;
};

TEST_F(DisplayOptions, OkStoresEachBoxAndCancelNothing) {
  const std::array<std::array<uint8_t, 3>, 3> settings = {{{1, 1, 1}, {0, 1, 0}, {1, 0, 1}}};
  for (const auto& before : settings) {
    for (const bool ok : {true, false}) {
      Store(before);
      const TModalResult result = Show([&](TDisplayForm& d) {
        EXPECT_EQ(Boxes(), (std::array<bool, 3>{before[0] != 0, before[1] != 0, before[2] != 0}));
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

}  // namespace
