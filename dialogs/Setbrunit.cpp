/*
 * Edits the computer's playing strength for four colours on working copies, so that Cancel drops
 * the changes. FormActivate copies Settings into EditedSkills and EditedExpert, and changing tabs
 * loads that colour's entries into the slider and the check box. Their handlers write straight
 * back to the entry of the current tab, so the tab index must be right before a control is set.
 * OkButtonClick alone copies the arrays back to Settings.
 */
#include "dialogs/Setbrunit.h"

#include "board/Colours.h"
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
      new TTabControl(this, {Colours::Name(0), Colours::Name(1), Colours::Name(2), Colours::Name(3)});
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
  ExpertBox = new TCheckBox(TabColors, Tr("Strength", "E&xpert"));
  ExpertBox->SetBounds(272, 76, 77, 19);
  ExpertBox->SetHint(Tr("Strength", "Beyond the best score: thinks over the dice to come"));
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

  // Connected last because BRTrackChange uses ValueLabel and SetAll, which do not exist yet when
  // the slider gets its range.
  TabColors->OnChange = [this] { TabColorsChange(); };
  BRTrack->OnChange = [this] { BRTrackChange(); };
  SetAll->OnClick = [this] { SetAllClick(); };
  ExpertBox->OnClick = [this] { ExpertBoxClick(); };
  OkButton->OnClick = [this] { OkButtonClick(); };
}

void TSetBR::FormActivate() {
  std::copy(std::begin(Settings.Skills), std::end(Settings.Skills), EditedSkills.begin());
  std::transform(std::begin(Settings.Expert), std::end(Settings.Expert), EditedExpert.begin(),
                 [](uint8_t chosen) { return chosen != 0; });
  TabColors->SetTabIndex(0);
  // Called directly so that the controls take the fresh copies even if tab 0 was already showing.
  TabColorsChange();
  TabColors->SetFocus();
}

void TSetBR::TabColorsChange() {
  const auto tab = static_cast<size_t>(TabColors->TabIndex());
  const bool expert = EditedExpert[tab];  // the box's handler runs on setting it and reads the copy
  ExpertBox->SetChecked(expert);
  BRTrack->SetEnabled(!expert);
  BRTrack->SetPosition(BestScore - EditedSkills[tab]);
  // Two colours of equal strength leave the slider where it was, so the number and the fill are
  // not left to its change event.
  BRTrackChange();
}

void TSetBR::BRTrackChange() {
  const int p = BRTrack->Position();
  BRTrack->SetSelStart(BRTrack->Min());  // filled up to the thumb
  BRTrack->SetSelEnd(p);
  // The slider's range of 100 to 2000 gives tolerances from 1900 down to 0, which fit int16_t;
  // position 1500 is stored as 500.
  EditedSkills[TabColors->TabIndex()] = static_cast<int16_t>(BestScore - p);
  ValueLabel->SetCaption(std::to_string(p));
  UpdateSetAll();
}

// Set All is offered while some colour differs from the first in either array: four skills of 500
// with one Expert among them still enable it.
void TSetBR::UpdateSetAll() {
  const bool allEqual =
      std::all_of(EditedSkills.begin(), EditedSkills.end(), [this](int16_t skill) { return skill == EditedSkills[0]; }) &&
      std::all_of(EditedExpert.begin(), EditedExpert.end(), [this](bool expert) { return expert == EditedExpert[0]; });
  SetAll->SetEnabled(!allEqual);
}

void TSetBR::SetAllClick() {
  EditedSkills.fill(EditedSkills[TabColors->TabIndex()]);
  EditedExpert.fill(EditedExpert[static_cast<size_t>(TabColors->TabIndex())]);
  SetAll->SetEnabled(false);
}

void TSetBR::ExpertBoxClick() {
  const bool expert = ExpertBox->Checked();
  // The skill entry stays as it is, so clearing the box brings back the score the slider had.
  EditedExpert[static_cast<size_t>(TabColors->TabIndex())] = expert;
  BRTrack->SetEnabled(!expert);
  UpdateSetAll();
}

void TSetBR::OkButtonClick() {
  std::copy(EditedSkills.begin(), EditedSkills.end(), std::begin(Settings.Skills));
  // Stored as 1 or 0, though FormActivate takes any value but 0 as chosen.
  std::transform(EditedExpert.begin(), EditedExpert.end(), std::begin(Settings.Expert),
                 [](bool expert) { return static_cast<uint8_t>(expert ? 1 : 0); });
  CloseWith(TModalResult::Ok);
}
