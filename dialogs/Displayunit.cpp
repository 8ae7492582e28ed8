/*
 * Lets the player switch three display options of the board. FormActivate copies the settings into
 * the check boxes, and only the Ok handler copies them back, so ticks changed before a Cancel do
 * not reach the settings.
 */
#include "dialogs/Displayunit.h"

#include "platform/Text.h"
#include "settings/Settings.h"

using platform::Tr;

TDisplayForm* DisplayForm = nullptr;

using namespace platform;

namespace {

TCheckBox* MakeBox(QWidget* parent, const std::string& caption, const std::string& hint, int top) {
  auto* box = new TCheckBox(parent, caption);
  // The place is relative to the group box, so top counts from the group's upper edge and not the
  // form's.
  box->SetBounds(12, top, 240, 17);
  box->SetHint(hint);
  return box;
}

}  // namespace

TDisplayForm::TDisplayForm() {
  SetCaption(Tr("Display", "Display"));
  SetClientSize(281, 133);
  setFont(MakeFont("Comic Sans MS", 8));

  GroupBoard = new TGroupBox(this, Tr("Display", "Board"));
  GroupBoard->SetBounds(8, 4, 265, 88);
  AnimateMoves = MakeBox(GroupBoard, Tr("Display", "&Moving counters travel square by square"),
                         Tr("Display", "Show each move square by square, a captured counter going home"), 20);
  ShowMoves = MakeBox(GroupBoard, Tr("Display", "Mark the squares a counter can &reach"),
                      Tr("Display", "Mark where the framed counters can go, and the suggested move"), 42);
  ScaleBoard = MakeBox(GroupBoard, Tr("Display", "&Scale the board with the window"),
                       Tr("Display", "Let the board grow and shrink with the window"), 64);

  // Ok carries no modal result, unlike Cancel: its handler must store the boxes first and then
  // closes the dialog itself.
  OkButton = new TPushButton(this, Tr("Dialog", "&Ok"));
  OkButton->SetBounds(104, 100, 81, 25);
  OkButton->SetDefault(true);
  CancelButton = new TButton(this, Tr("Dialog", "&Cancel"), TModalResult::Cancel);
  CancelButton->SetBounds(192, 100, 81, 25);
  OkButton->OnClick = [this] { OkButtonClick(); };
}

void TDisplayForm::FormActivate() {
  // Reading the settings again here discards ticks left over from a cancelled visit. A value other
  // than 0 shows as ticked, while Ok writes back exactly 0 or 1.
  AnimateMoves->SetChecked(Settings.AnimateMoves != 0);
  ShowMoves->SetChecked(Settings.ShowMoves != 0);
  ScaleBoard->SetChecked(Settings.ScaleBoard != 0);
  setFocus();  // the dialog itself, so no control is focused
}

void TDisplayForm::OkButtonClick() {
  Settings.AnimateMoves = AnimateMoves->Checked() ? 1 : 0;
  Settings.ShowMoves = ShowMoves->Checked() ? 1 : 0;
  Settings.ScaleBoard = ScaleBoard->Checked() ? 1 : 0;
  CloseWith(TModalResult::Ok);
}
