#include "dialogs/Displayunit.h"

#include "settings/Settings.h"

TDisplayForm* DisplayForm = nullptr;

using namespace platform;

namespace {

TCheckBox* MakeBox(QWidget* parent, const char* caption, const char* hint, int top) {
  auto* box = new TCheckBox(parent, caption);
  box->SetBounds(12, top, 240, 17);
  box->SetHint(hint);
  return box;
}

}  // namespace

TDisplayForm::TDisplayForm() {
  SetCaption("Display");
  SetClientSize(281, 133);
  setFont(MakeFont("Comic Sans MS", 8));

  GroupBoard = new TGroupBox(this, "Board");
  GroupBoard->SetBounds(8, 4, 265, 88);
  AnimateMoves = MakeBox(GroupBoard, "&Moving counters travel square by square",
                         "Show each move square by square, a captured counter going home", 20);
  ShowMoves = MakeBox(GroupBoard, "Mark the squares a counter can &reach",
                      "Mark where the framed counters can go, and the suggested move", 42);
  ScaleBoard = MakeBox(GroupBoard, "&Scale the board with the window", "Let the board grow and shrink with the window",
                       64);

  OkButton = new TPushButton(this, "&Ok");
  OkButton->SetBounds(104, 100, 81, 25);
  OkButton->SetDefault(true);
  CancelButton = new TButton(this, "&Cancel", TModalResult::Cancel);
  CancelButton->SetBounds(192, 100, 81, 25);
  OkButton->OnClick = [this] { OkButtonClick(); };
}

void TDisplayForm::FormActivate() {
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
