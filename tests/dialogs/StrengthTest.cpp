// The computer strength dialog: one track bar for the four colours, showing
// 2000 minus each colour's tolerance.
#include "dialogs/Setbrunit.h"

#include "settings/Settings.h"
#include "support/Scripted.h"

#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::TModalResult;
using Skills = std::array<int16_t, 4>;

// Settings is global and the fixture does not reset it, so each test first sets the skills it
// needs.
class Strength : public ::testing::Test {
 protected:
  void SetSkills(Skills skills) { std::copy(skills.begin(), skills.end(), std::begin(Settings.Skills)); }
  Skills StoredSkills() const {
    Skills skills;
    std::copy(std::begin(Settings.Skills), std::end(Settings.Skills), skills.begin());
    return skills;
  }

  TModalResult Show(const std::function<void(TSetBR&)>& user) {
    // Returning None leaves the result to the button that `user` clicks. Some tests show the same
    // dialog several times, so it must take its values from Settings at each showing.
    script.Driver = [&](platform::TDialog&) {
      user(dialog);
      return TModalResult::None;
    };
    return dialog.ShowModal();
  }

  support::ScriptedPlatform script;
  TSetBR dialog;
};

// Setting the index fires the tab bar's change signal, as a player's click would; the index is
// also the colour's place in Skills.
void SelectTab(TSetBR& d, int colour) { d.TabColors->Tabs()->setCurrentIndex(colour); }

TEST_F(Strength, EqualSkillsShowOnEveryTabWithSetAllOff) {
  SetSkills({1000, 1000, 1000, 1000});
  Show([](TSetBR& d) {
    EXPECT_EQ(d.TabColors->TabIndex(), 0);
    for (int colour : {0, 1, 2, 3}) {
      SelectTab(d, colour);
      EXPECT_EQ(d.ValueLabel->Caption(), "1000") << colour;
      // Four equal skills leave nothing to copy.
      EXPECT_FALSE(d.SetAll->Enabled());
    }
  });
}

TEST_F(Strength, TheEndsOfTheBarStoreTheWeakestAndTheStrongest) {
  // Each end of the bar with its label and the tolerance stored for it: 2000 - 100 = 1900 and 2000
  // - 2000 = 0.
  const std::vector<std::pair<QAbstractSlider::SliderAction, std::pair<std::string, int16_t>>> table = {
      {QAbstractSlider::SliderToMinimum, {"100", 1900}},
      {QAbstractSlider::SliderToMaximum, {"2000", 0}},
  };
  for (const auto& [action, expected] : table) {
    // The pass before stored its value on Ok, so the skills are set afresh.
    SetSkills({1000, 1000, 1000, 1000});
    const TModalResult result = Show([&](TSetBR& d) {
      d.BRTrack->triggerAction(action);
      EXPECT_EQ(d.ValueLabel->Caption(), expected.first);
      EXPECT_EQ(d.BRTrack->SelEnd(), d.BRTrack->Position());  // filled up to the thumb
      EXPECT_TRUE(d.SetAll->Enabled());
      d.OkButton->click();
    });
    EXPECT_EQ(result, TModalResult::Ok);
    EXPECT_EQ(StoredSkills(), (Skills{expected.second, 1000, 1000, 1000}));
  }
}

TEST_F(Strength, SetAllCopiesTheSelectedColourAndCancelKeepsTheSkills) {
  SetSkills({1000, 300, 1000, 1000});
  Show([](TSetBR& d) {
    EXPECT_TRUE(d.SetAll->Enabled());
    SelectTab(d, 1);
    EXPECT_EQ(d.ValueLabel->Caption(), "1700");
    d.SetAll->click();
    EXPECT_FALSE(d.SetAll->Enabled());
    // The 300 of tab 1 (2000 - 1700) is now in all four places of the dialog's own copy; Settings
    // changes only on Ok, so Cancel drops it.
    EXPECT_EQ(d.EditedSkills, (Skills{300, 300, 300, 300}));
    d.CancelButton->click();
  });
  EXPECT_EQ(StoredSkills(), (Skills{1000, 300, 1000, 1000}));
  Show([](TSetBR& d) {
    EXPECT_EQ(d.TabColors->TabIndex(), 0);  // every showing starts from Red and the settings
    EXPECT_EQ(d.ValueLabel->Caption(), "1000");
    d.SetAll->click();
    d.OkButton->click();
  });
  EXPECT_EQ(StoredSkills(), (Skills{1000, 1000, 1000, 1000}));
}

TEST_F(Strength, SkillsOutsideTheBarAreReplacedOnlyWhenTheirTabIsShown) {
  // -50 would give 2050 and 2500 would give -500; the bar runs from 100 to 2000, so they show as
  // 2000 and 100.
  SetSkills({-50, 2500, 2500, 1000});
  Show([](TSetBR& d) {
    EXPECT_EQ(d.ValueLabel->Caption(), "2000");
    SelectTab(d, 1);
    EXPECT_EQ(d.ValueLabel->Caption(), "100");
    d.OkButton->click();
  });
  // Showing tabs 0 and 1 replaced their values by what the bar can hold, 2000 - 2000 = 0 and 2000
  // - 100 = 1900; tab 2 was never selected and keeps its 2500.
  EXPECT_EQ(StoredSkills(), (Skills{0, 1900, 2500, 1000}));
}

// The Expert is a choice per colour beside the bar: it leaves the colour's
// Skills as they are, and the bar is out of use while it is chosen.
TEST_F(Strength, ExpertIsChosenPerColourAndStoredOnOkOnly) {
  SetSkills({1000, 300, 1000, 1000});
  std::fill(std::begin(Settings.Expert), std::end(Settings.Expert), uint8_t{0});
  // Goes to a neighbouring tab and back, because the box and the bar must follow the colour shown,
  // not the last click.
  const auto chooseYellow = [](TSetBR& d) {
    EXPECT_FALSE(d.ExpertBox->Checked());
    SelectTab(d, 2);
    d.ExpertBox->click();
    EXPECT_FALSE(d.BRTrack->Enabled());
    SelectTab(d, 1);
    EXPECT_FALSE(d.ExpertBox->Checked());
    EXPECT_TRUE(d.BRTrack->Enabled());
    SelectTab(d, 2);
    EXPECT_TRUE(d.ExpertBox->Checked());
  };
  Show([&](TSetBR& d) {
    chooseYellow(d);
    d.CancelButton->click();
  });
  EXPECT_EQ(Settings.Expert[2], 0);
  Show([&](TSetBR& d) {
    chooseYellow(d);
    d.OkButton->click();
  });
  EXPECT_EQ((std::array<uint8_t, 4>{Settings.Expert[0], Settings.Expert[1], Settings.Expert[2], Settings.Expert[3]}),
            (std::array<uint8_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(StoredSkills(), (Skills{1000, 300, 1000, 1000}));
  Show([](TSetBR& d) {
    SelectTab(d, 2);
    // The Expert choice is copied to the other colours too, not just the bar's value.
    d.SetAll->click();
    EXPECT_EQ(d.EditedExpert, (std::array<bool, 4>{true, true, true, true}));
    d.OkButton->click();
  });
  EXPECT_EQ(Settings.Expert[0], 1);
  // Left set, it would put the bar out of use in other tests that share the global Settings.
  std::fill(std::begin(Settings.Expert), std::end(Settings.Expert), uint8_t{0});
}

}  // namespace
