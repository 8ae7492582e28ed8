/*
 * Asks how a move of one or two counters is split between two colours. Each row pairs a count with
 * an up-down control. The caller sets CountToMove and the maximum of each row before showing the
 * dialog; FormActivate then narrows the limits and fills in a proposal, and UpDownClick adjusts
 * the other row after each click.
 */
#include "dialogs/Askwhichcolors.h"

#include "platform/Text.h"

#include <algorithm>

using platform::Tr;

TWhichColors* WhichColors = nullptr;

namespace {

platform::TLabel* MakeLabel(QWidget* parent, const std::string& caption, int left, int top) {
  auto* label = new platform::TLabel(parent, caption);
  label->move(left, top);
  return label;
}

platform::TImage* MakePicture(QWidget* parent, int left, int top) {
  auto* image = new platform::TImage(parent);
  image->SetBounds(left, top, 23, 23);
  image->Transparent = true;
  return image;
}

platform::TEdit* MakeCount(QWidget* parent, int left, int top) {
  auto* edit = new platform::TEdit(parent);
  edit->SetBounds(left, top, 25, 23);
  // The count changes only through the arrows: typed text would bypass UpDownClick, which keeps
  // the two rows in step.
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, platform::ButtonFace());
  edit->setPalette(palette);
  edit->SetText("0");
  return edit;
}

}  // namespace

TWhichColors::TWhichColors() {
  SetCaption(Tr("WhichColours", "Colors to move"));
  SetClientSize(193, 100);
  setFont(platform::MakeFont("Comic Sans MS", 8));
  Label1 = MakeLabel(this, Tr("WhichColours", "Number of"), 8, 12);
  Image1 = MakePicture(this, 68, 8);
  Label2 = MakeLabel(this, Tr("WhichColours", "to move :"), 96, 12);
  Edit1 = MakeCount(this, 144, 8);
  UpDown1 = new platform::TUpDown(this, Edit1);
  UpDown1->SetBounds(169, 8, 15, 23);
  Label3 = MakeLabel(this, Tr("WhichColours", "Number of"), 8, 44);
  Image2 = MakePicture(this, 68, 40);
  Label4 = MakeLabel(this, Tr("WhichColours", "to move :"), 96, 44);
  Edit2 = MakeCount(this, 144, 40);
  UpDown2 = new platform::TUpDown(this, Edit2);
  UpDown2->SetBounds(169, 40, 15, 23);
  for (platform::TUpDown* upDown : {UpDown1, UpDown2}) {
    upDown->SetMin(0);
    upDown->SetPosition(0);
    // Both rows share one handler, so each passes itself; the direction of the click does not
    // matter.
    upDown->OnArrowClick = [this, upDown](platform::TUpDown::Button) { UpDownClick(upDown); };
  }
  OkButton = new platform::TButton(this, Tr("Dialog", "&Ok"), platform::TModalResult::Ok);
  OkButton->SetBounds(24, 72, 65, 25);
  OkButton->SetDefault(true);
  CancelButton = new platform::TButton(this, Tr("Dialog", "&Cancel"), platform::TModalResult::Cancel);
  CancelButton->SetBounds(104, 72, 65, 25);
}

// The proposal is always as many counters of the player's first colour as
// possible; the limits keep the two rows adding up to CountToMove.
void TWhichColors::FormActivate() {
  // An earlier showing may have left a minimum of 1, so both start again from 0.
  UpDown1->SetMin(0);
  UpDown2->SetMin(0);
  const int most = CountToMove == 1 ? 1 : 2;
  for (platform::TUpDown* upDown : {UpDown1, UpDown2}) {
    // Maxima are only ever lowered here. After a single move they stand at 1 or less, so the
    // caller must set them afresh before the next showing.
    upDown->SetMax(std::min(upDown->Max(), most));
  }
  if (CountToMove != 1) {
    // With two to move and limits 2 and 1, the splits are 2 + 0 and 1 + 1. The first row may not
    // drop to 0, because the second cannot supply both.
    if (UpDown1->Max() == 2 && UpDown2->Max() == 1) UpDown1->SetMin(1);
    if (UpDown2->Max() == 2 && UpDown1->Max() == 1) UpDown2->SetMin(1);
  }
  UpDown1->SetPosition(UpDown1->Max());
  // With two to move and a first row limited to 1, this gives 2 - 1 = 1.
  UpDown2->SetPosition(CountToMove - UpDown1->Max());
}

void TWhichColors::UpDownClick(platform::TUpDown* clicked) {
  platform::TUpDown* other = clicked == UpDown1 ? UpDown2 : UpDown1;
  other->SetPosition(CountToMove - clicked->Position());
}
