#include "dialogs/Setbrunit.h"

#include "platform/Text.h"
#include "settings/Settings.h"

#include <algorithm>
#include <string>

using platform::Tr;

TSetBR* SetBR = nullptr;

using namespace platform;

namespace {

// The score is shown upside down: a tolerance of 0 is the strongest play.
constexpr int BestScore = 2000;

TLabel* MakeLabel(QWidget* parent, const std::string& caption, int left, int top) {
  auto* label = new TLabel(parent, caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

}  // namespace

TSetBR::TSetBR() {
  SetCaption(Tr("Strength", "Computer's Playing Strength"));
  SetClientSize(371, 149);
  setFont(MakeFont("Comic Sans MS", 8));

  TabColors =
      new TTabControl(this, {Tr("Colour", "Red"), Tr("Colour", "Green"), Tr("Colour", "Yellow"), Tr("Colour", "Blue")});
  TabColors->SetBounds(8, 8, 355, 101);
  Label3 =
      MakeLabel(TabColors, Tr("Strength", "Note: For Double Mode, only the first colors are significant."), 16, 28);
  BRTrack = new TTrackBar(TabColors);
  BRTrack->SetBounds(8, 48, 257, 33);
  BRTrack->SetMin(100);
  BRTrack->SetMax(BestScore);
  BRTrack->SetPageSize(50);
  BRTrack->SetFrequency(100);
  SetAll = new TPushButton(TabColors, Tr("Strength", "Set &All"));
  SetAll->SetBounds(272, 48, 73, 25);
  SetAll->SetHint(Tr("Strength", "Set this Playing Strength for all Colors"));
  Label1 = MakeLabel(TabColors, Tr("Strength", "Idiotic"), 16, 80);
  ValueLabel = new TLabel(TabColors);
  ValueLabel->SetAutoSize(false);
  ValueLabel->SetBounds(72, 80, 97, 13);
  ValueLabel->setAlignment(Qt::AlignCenter);
  ValueLabel->SetHint(Tr("Strength", "Intellegence Score"));
  Label2 = MakeLabel(TabColors, Tr("Strength", "Experienced"), 192, 80);

  OkButton = new TPushButton(this, Tr("Dialog", "&Ok"));
  OkButton->SetBounds(192, 116, 81, 25);
  OkButton->SetDefault(true);
  CancelButton = new TButton(this, Tr("Dialog", "&Cancel"), TModalResult::Cancel);
  CancelButton->SetBounds(280, 116, 81, 25);

  TabColors->OnChange = [this] { TabColorsChange(); };
  BRTrack->OnChange = [this] { BRTrackChange(); };
  SetAll->OnClick = [this] { SetAllClick(); };
  OkButton->OnClick = [this] { OkButtonClick(); };
}

void TSetBR::FormActivate() {
  std::copy(std::begin(Settings.Skills), std::end(Settings.Skills), EditedSkills.begin());
  TabColors->SetTabIndex(0);
  TabColorsChange();
  TabColors->SetFocus();
}

void TSetBR::TabColorsChange() {
  BRTrack->SetPosition(BestScore - EditedSkills[TabColors->TabIndex()]);
  BRTrackChange();
}

void TSetBR::BRTrackChange() {
  const int p = BRTrack->Position();
  BRTrack->SetSelStart(BRTrack->Min());  // filled up to the thumb
  BRTrack->SetSelEnd(p);
  EditedSkills[TabColors->TabIndex()] = static_cast<int16_t>(BestScore - p);
  ValueLabel->SetCaption(std::to_string(p));
  const bool allEqual =
      std::all_of(EditedSkills.begin(), EditedSkills.end(), [this](int16_t skill) { return skill == EditedSkills[0]; });
  SetAll->SetEnabled(!allEqual);
}

void TSetBR::SetAllClick() {
  EditedSkills.fill(EditedSkills[TabColors->TabIndex()]);
  SetAll->SetEnabled(false);
}

void TSetBR::OkButtonClick() {
  std::copy(EditedSkills.begin(), EditedSkills.end(), std::begin(Settings.Skills));
  CloseWith(TModalResult::Ok);
}
