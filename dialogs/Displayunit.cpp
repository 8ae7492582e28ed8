#include "dialogs/Displayunit.h"

#include "platform/Text.h"
#include "settings/Settings.h"

using platform::Tr;

TDisplayForm* DisplayForm = nullptr;

using namespace platform;

namespace {

TCheckBox* MakeBox(QWidget* parent, const std::string& caption, const std::string& hint, int top) {
  auto* box = new TCheckBox(parent, caption);
  box->SetBounds(12, top, 240, 17);
  box->SetHint(hint);
  return box;
}

}  // namespace

TDisplayForm::TDisplayForm() {
  SetCaption(Tr("Display", "Display"));
  SetClientSize(281, 273);
  setFont(MakeFont("Comic Sans MS", 8));

  GroupBoard = new TGroupBox(this, Tr("Display", "Board"));
  GroupBoard->SetBounds(8, 4, 265, 88);
  AnimateMoves = MakeBox(GroupBoard, Tr("Display", "&Moving counters travel square by square"),
                         Tr("Display", "Show each move square by square, a captured counter going home"), 20);
  ShowMoves = MakeBox(GroupBoard, Tr("Display", "Mark the squares a counter can &reach"),
                      Tr("Display", "Mark where the framed counters can go, and the suggested move"), 42);
  ScaleBoard = MakeBox(GroupBoard, Tr("Display", "&Scale the board with the window"),
                       Tr("Display", "Let the board grow and shrink with the window"), 64);

  GroupSound = new TGroupBox(this, Tr("Display", "Sound"));
  GroupSound->SetBounds(8, 96, 265, 66);
  Sounds = MakeBox(GroupSound, Tr("Display", "&Play sounds"),
                   Tr("Display", "The die, the moves, captures, finishes and the end of the game are heard"), 20);
  VolumeLabel = new TLabel(GroupSound, Tr("Display", "&Volume:"));
  VolumeLabel->SetBounds(12, 42, 60, 17);
  Volume = new TTrackBar(GroupSound);
  Volume->SetBounds(76, 38, 176, 22);
  Volume->SetMin(0);
  Volume->SetMax(100);
  Volume->SetPageSize(10);
  Volume->SetFrequency(25);
  VolumeLabel->setBuddy(Volume);

  GroupLook = new TGroupBox(this, Tr("Display", "Look"));
  GroupLook->SetBounds(8, 166, 265, 70);
  LookLabel = new TLabel(GroupLook, Tr("Display", "&Look:"));
  LookLabel->SetBounds(12, 21, 100, 17);
  Look = new TComboBox(GroupLook, {Tr("Display", "Usual"), Tr("Display", "High contrast")});
  Look->SetBounds(120, 18, 132, 21);
  LookLabel->setBuddy(Look);
  MarksLabel = new TLabel(GroupLook, Tr("Display", "Mar&k the counters:"));
  MarksLabel->SetBounds(12, 45, 104, 17);
  Marks = new TComboBox(GroupLook, {Tr("Display", "As the look has it"), Tr("Display", "By shape"),
                                    Tr("Display", "By letter")});
  Marks->SetBounds(120, 42, 132, 21);
  Marks->SetHint(Tr("Display", "A mark of its own on each colour's counters, so colours need not be told apart"));
  MarksLabel->setBuddy(Marks);

  OkButton = new TPushButton(this, Tr("Dialog", "&Ok"));
  OkButton->SetBounds(104, 240, 81, 25);
  OkButton->SetDefault(true);
  CancelButton = new TButton(this, Tr("Dialog", "&Cancel"), TModalResult::Cancel);
  CancelButton->SetBounds(192, 240, 81, 25);
  OkButton->OnClick = [this] { OkButtonClick(); };
}

void TDisplayForm::FormActivate() {
  AnimateMoves->SetChecked(Settings.AnimateMoves != 0);
  ShowMoves->SetChecked(Settings.ShowMoves != 0);
  ScaleBoard->SetChecked(Settings.ScaleBoard != 0);
  Sounds->SetChecked(Settings.Sounds != 0);
  Volume->SetPosition(Settings.SoundVolume);
  Look->SetItemIndex(Settings.Look);
  Marks->SetItemIndex(Settings.CounterMarks);
  setFocus();  // the dialog itself, so no control is focused
}

void TDisplayForm::OkButtonClick() {
  Settings.AnimateMoves = AnimateMoves->Checked() ? 1 : 0;
  Settings.ShowMoves = ShowMoves->Checked() ? 1 : 0;
  Settings.ScaleBoard = ScaleBoard->Checked() ? 1 : 0;
  Settings.Sounds = Sounds->Checked() ? 1 : 0;
  Settings.SoundVolume = static_cast<int16_t>(Volume->Position());
  Settings.Look = static_cast<int8_t>(Look->ItemIndex());
  Settings.CounterMarks = static_cast<int8_t>(Marks->ItemIndex());
  CloseWith(TModalResult::Ok);
}
