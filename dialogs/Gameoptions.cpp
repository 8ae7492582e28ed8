/*
 * Builds the rules dialog and moves values between its controls and Settings. RestoreClick fills
 * the controls, ShownRules and ShowRules turn the rule controls into a GameRules and back, and
 * OkButtonClick stores the result. The click and change handlers tie controls together: a six's
 * bonus governs the three-sixes penalty, which governs its alert, and the number of counters
 * limits those ready. Because these chains also run when the code sets a control, a governing
 * control must be set before the ones that depend on it. Rules files are loaded into and saved
 * from the controls, not Settings.
 */
#include "dialogs/Gameoptions.h"

#include "board/RuleLimits.h"
#include "dialogs/GameFileDialog.h"
#include "dialogs/Handbook.h"
#include "files/FileMessages.h"
#include "files/Fileio.h"
#include "platform/FileWrite.h"
#include "platform/Text.h"
#include "settings/Settings.h"

#include <QPalette>

#include <algorithm>
#include <utility>

using platform::Tr;

TOptionsForm* OptionsForm = nullptr;

using namespace platform;

namespace {

TCheckBox* MakeCheckBox(QWidget* parent, const std::string& caption, const std::string& hint, int left, int top,
                        int width) {
  auto* box = new TCheckBox(parent, caption);
  box->SetBounds(left, top, width, 17);
  box->SetHint(hint);
  return box;
}

TLabel* MakeLabel(QWidget* parent, const std::string& caption, int left, int top) {
  auto* label = new TLabel(parent, caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

// A number edit with its arrows to the right of it.
TUpDown* MakeUpDown(QWidget* parent, TEdit* edit, int min, int max, const std::string& hint) {
  auto* upDown = new TUpDown(parent, edit);
  // The arrows take their place and height from the edit, so the edit must have its bounds before
  // this is called.
  upDown->SetBounds(edit->Left() + edit->Width(), edit->Top(), 15, edit->Height());
  upDown->SetMin(min);
  upDown->SetMax(max);
  upDown->SetHint(hint);
  edit->SetHint(hint);
  return upDown;
}

// The numbers of the counters' sentence change only by their arrows.
void MakeReadOnlyNumber(TEdit* edit) {
  edit->setReadOnly(true);
  edit->setFrame(false);
  edit->setAlignment(Qt::AlignCenter);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, ButtonFace());
  edit->setPalette(palette);
}

// Typed digits move the arrows, as an up-down's buddy edit does; anything
// else leaves the position as it was.
void TakeTypedValue(const TEdit& edit, TUpDown& upDown) {
  bool isNumber = false;
  // Spaces around the number are accepted. An empty text or a word such as "Infinite" fails the
  // conversion, and a number outside the arrows' range is ignored, not pulled to the nearest
  // limit.
  const int value = QString::fromStdString(edit.Text()).trimmed().toInt(&isNumber);
  if (isNumber && value >= upDown.Min() && value <= upDown.Max() && value != upDown.Position()) {
    upDown.SetPosition(value);
  }
}

// Leaving an equal text alone matters where a text change calls back into the handler that sets
// the text: this is what ends that round.
void SetTextIfChanged(TEdit& edit, const std::string& text) {
  if (edit.Text() != text) edit.SetText(text);
}

}  // namespace

std::string BiasText(int p) {
  if (p == 0) return Tr("GameOptions", "No probability of six.");
  if (p == 20) return Tr("GameOptions", "No biasing of die (Normal).");
  // Reduces p/120 to lowest terms. A divisor is tried again after it succeeds, so repeated factors
  // go too, and stopping at 5 is enough because 120 has no prime factors but 2, 3 and 5. For p =
  // 30 the pair goes from 30/120 to 15/60 by 2, to 5/20 by 3 and to 1/4 by 5, giving one six out
  // of 4 throws.
  int a = p;
  int b = 120;
  for (int d = 2; d <= 5;) {
    if (a % d == 0 && b % d == 0) {
      a /= d;
      b /= d;
    } else {
      ++d;
    }
  }
  return platform::Fill(
      a > 1 ? Tr("GameOptions", "%1 sixes out of %2 throws.") : Tr("GameOptions", "%1 six out of %2 throws."),
      {std::to_string(a), std::to_string(b)});
}

TOptionsForm::TOptionsForm(const GameState& game, AutomationInterval interval)
    : Game(game), Interval(std::move(interval)) {
  SetCaption(Tr("GameOptions", "Game Options"));
  SetClientSize(381, 368);  // the rules files' buttons, then the rules in force, below the designed 312
  setFont(MakeFont("Comic Sans MS", 8));
  // Created in tab order: the groups, then Defaults, Restore, Ok, Cancel.
  CreateRuleGroups();
  // The click handler set in CreateRuleGroups uses ChkDiscard, which exists only after this call,
  // so GetExtra1 must not be toggled before it.
  CreateDieGroup();
  CreateCountersGroup();
  CreateTimingGroups();
  CreateOtherGroup();
  CreateButtons();
}

void TOptionsForm::CreateRuleGroups() {
  GroupAim = new TGroupBox(this, Tr("GameOptions", "Aim of game"));
  GroupAim->SetBounds(4, 0, 185, 52);
  RadioNormal = new TRadioButton(GroupAim, Tr("GameOptions", "Normal &Game"));
  RadioNormal->SetBounds(8, 14, 170, 17);
  RadioNormal->SetHint(Tr("GameOptions", "Select Normal game"));
  RadioElem = new TRadioButton(GroupAim, Tr("GameOptions", "E&lemination Game"));
  RadioElem->SetBounds(8, 31, 170, 17);
  RadioElem->SetHint(Tr("GameOptions", "Select Elemination game"));

  GroupExtra = new TGroupBox(this, Tr("GameOptions", "Bonus Throws"));
  GroupExtra->SetBounds(4, 53, 185, 84);
  GetExtra1 = MakeCheckBox(GroupExtra, Tr("GameOptions", "&Throwing a six"),
                           Tr("GameOptions", "Extra throw for Every Six"), 8, 14, 170);
  GetExtra2 = MakeCheckBox(GroupExtra, Tr("GameOptions", "Remo&ving opponent's counter"),
                           Tr("GameOptions", "Extra throw for Removing Opponent"), 8, 31, 170);
  GetExtra3 = MakeCheckBox(GroupExtra, Tr("GameOptions", "&Moving to Home"),
                           Tr("GameOptions", "Extra throw for Going to Home"), 8, 48, 170);
  GetExtra4 = MakeCheckBox(GroupExtra, Tr("GameOptions", "&No move possible"),
                           Tr("GameOptions", "Retry when Can't Move"), 8, 65, 170);
  GetExtra1->OnClick = [this] { GetExtra1Click(); };
}

void TOptionsForm::CreateDieGroup() {
  GroupDie = new TGroupBox(this, Tr("GameOptions", "&Die Options"));
  GroupDie->SetBounds(192, 0, 185, 97);
  TrackBias = new TTrackBar(GroupDie);
  TrackBias->SetBounds(8, 14, 169, 30);
  TrackBias->SetMin(RuleLimits::ProbOfSix.Min);
  TrackBias->SetMax(RuleLimits::ProbOfSix.Max);
  TrackBias->SetPageSize(5);
  TrackBias->SetFrequency(10);
  // The handler writes to BiasLabel, created just below, so the position must not be moved until
  // the label exists.
  TrackBias->OnChange = [this] { TrackBiasChange(); };
  BiasLabel = new TLabel(GroupDie);
  BiasLabel->SetAutoSize(false);
  BiasLabel->SetBounds(4, 45, 177, 15);
  BiasLabel->setAlignment(Qt::AlignCenter);
  BiasLabel->SetHint(Tr("GameOptions", "Current Die's Biasing status"));
  DieLine = new TBevel(GroupDie, TBevel::Shape::Box, TBevel::Style::Lowered);
  DieLine->SetBounds(8, 63, 169, 2);
  ChkDiscard = MakeCheckBox(GroupDie, Tr("GameOptions", "Penalize &3 sixes"),
                            Tr("GameOptions", "Discard Three Consecutive Sixes"), 8, 72, 112);
  SixAlert = MakeCheckBox(GroupDie, Tr("GameOptions", "&Alert"),
                          Tr("GameOptions", "Pop up an alert box when discarding 3 sixes"), 122, 72, 56);
  // Attached after SixAlert is created, because the handler enables and ticks that box.
  ChkDiscard->OnClick = [this] { ChkDiscardClick(); };
}

void TOptionsForm::CreateCountersGroup() {
  GroupPegs = new TGroupBox(this, Tr("GameOptions", "Co&unters"));
  GroupPegs->SetBounds(192, 97, 185, 57);
  MakeLabel(GroupPegs, Tr("GameOptions", "Start with"), 8, 17);
  Counters = new TEdit(GroupPegs);
  Counters->SetBounds(66, 15, 16, 17);
  MakeReadOnlyNumber(Counters);
  UDPegs = MakeUpDown(GroupPegs, Counters, RuleLimits::TotalPegs.Min, RuleLimits::TotalPegs.Max,
                      Tr("GameOptions", "Number of Counters for each color"));
  SayCounter = MakeLabel(GroupPegs, Tr("GameOptions", "counters,"), 102, 17);
  Ready = new TEdit(GroupPegs);
  Ready->SetBounds(8, 35, 16, 17);
  MakeReadOnlyNumber(Ready);
  // This maximum is only the widest one; CountersChange narrows it to the number of counters
  // chosen.
  UDStart = MakeUpDown(GroupPegs, Ready, RuleLimits::PegsOnStart.Min, RuleLimits::PegsOnStart.Max,
                       Tr("GameOptions", "Number of Counters ready on game start"));
  MakeLabel(GroupPegs, Tr("GameOptions", "of them ready."), 44, 37);
  // The sentence and the ready limit follow the number of counters.
  QObject::connect(Counters, &QLineEdit::textChanged, this, [this] { CountersChange(); });
  // Brings the wording and the ready limit into line with the starting number without waiting for
  // a text change. UDStart and SayCounter must both exist by now.
  CountersChange();
}

void TOptionsForm::CreateTimingGroups() {
  GroupAutoDice = new TGroupBox(this, Tr("GameOptions", "Auto Stop Die"));
  GroupAutoDice->SetBounds(4, 138, 185, 69);
  HumanStop = new TEdit(GroupAutoDice);
  HumanStop->SetBounds(8, 16, 44, 21);
  // Counted in tenths of a second, so the top of 300 means 30 seconds. OkButtonClick relies on
  // this limit when it narrows the time-out to 16 bits.
  UpDown1 = MakeUpDown(GroupAutoDice, HumanStop, 0, 300, Tr("GameOptions", "Time for Stopping Die for Human"));
  MakeLabel(GroupAutoDice, Tr("GameOptions", " x 0.1 secs for &Human"), 68, 19)->setBuddy(HumanStop);
  ComputerStop = new TEdit(GroupAutoDice);
  ComputerStop->SetBounds(8, 42, 44, 21);
  UpDown2 = MakeUpDown(GroupAutoDice, ComputerStop, 0, 300, Tr("GameOptions", "Time for Stopping Die for Computer"));
  MakeLabel(GroupAutoDice, Tr("GameOptions", " x 0.1 secs for Com&puter"), 68, 45)->setBuddy(ComputerStop);
  for (const auto& pair : {std::pair{HumanStop, UpDown1}, std::pair{ComputerStop, UpDown2}}) {
    TEdit* edit = pair.first;  // plain names: clang 14 cannot capture a structured binding
    TUpDown* upDown = pair.second;
    QObject::connect(edit, &QLineEdit::textChanged, this, [this, edit, upDown] { AutoStopChange(edit, upDown); });
    // Run once for each edit so that its text agrees with its arrows from the start, with 0 shown
    // as a word.
    AutoStopChange(edit, upDown);
  }

  GroupAuto = new TGroupBox(this, Tr("GameOptions", "Automation"));
  GroupAuto->SetBounds(192, 154, 185, 69);
  CheckAutoComp = MakeCheckBox(GroupAuto, Tr("GameOptions", "Ena&ble automatic moves"),
                               Tr("GameOptions", "Whether computer players move automatically"), 8, 16, 170);
  EditAutoInterval = new TEdit(GroupAuto);
  EditAutoInterval->SetBounds(8, 40, 44, 21);
  // Counted in hundredths of a second, from 10 ms to 30 seconds. Zero is left out, so unlike the
  // time-outs above this number has no special meaning to show as a word.
  UpDown3 = MakeUpDown(GroupAuto, EditAutoInterval, 1, 3000,
                       Tr("GameOptions", "Interval for Automatic Computer Moves and Auto Dice Throws"));
  MakeLabel(GroupAuto, Tr("GameOptions", "x 0.01 secs Interval"), 68, 43);
  // textEdited reports only the player's typing, not text set by the program. The text is not
  // corrected at each key, so the field may be empty for a moment; EditAutoIntervalExit tidies it
  // when editing ends.
  QObject::connect(EditAutoInterval, &QLineEdit::textEdited, this,
                   [this] { TakeTypedValue(*EditAutoInterval, *UpDown3); });
  QObject::connect(EditAutoInterval, &QLineEdit::editingFinished, this, [this] { EditAutoIntervalExit(); });
}

void TOptionsForm::CreateOtherGroup() {
  GroupOther = new TGroupBox(this, Tr("GameOptions", "Other Options"));
  GroupOther->SetBounds(4, 207, 185, 100);
  CheckJump = MakeCheckBox(GroupOther, Tr("GameOptions", "Can &jump over doubles"),
                           Tr("GameOptions", "Is it possible to Jump Over Doubles?"), 8, 14, 170);
  CheckWStars = MakeCheckBox(GroupOther, Tr("GameOptions", "Ignore &white stars"),
                             Tr("GameOptions", "Will not treat white stars as stars"), 8, 30, 170);
  CheckBStars = MakeCheckBox(GroupOther, Tr("GameOptions", "Ignore &base stars"),
                             Tr("GameOptions", "Will not treat base stars as stars"), 8, 46, 170);
  AutoOnlyMove =
      MakeCheckBox(GroupOther, Tr("GameOptions", "Auto play only move"),
                   Tr("GameOptions", "Will play the move Automatically for humans if it is the Only Move"), 8, 62, 170);
  cbKillForHome = MakeCheckBox(GroupOther, Tr("GameOptions", "Kill needed to go Home"),
                               Tr("GameOptions", "Must Kill somebody to allow the last peg Home"), 8, 78, 170);
}

void TOptionsForm::CreateButtons() {
  Defaults = new TPushButton(this, Tr("GameOptions", "D&efaults"));
  Defaults->SetBounds(200, 240, 81, 25);
  Defaults->SetHint(Tr("GameOptions", "Restore Original Rules"));
  Defaults->OnClick = [this] { DefaultsClick(); };
  Restore = new TPushButton(this, Tr("GameOptions", "&Restore"));
  Restore->SetBounds(200, 272, 81, 25);
  Restore->SetHint(Tr("GameOptions", "Restore Previous Values"));
  Restore->OnClick = [this] { RestoreClick(); };
  OkButton = new TPushButton(this, Tr("Dialog", "&Ok"));
  OkButton->SetBounds(288, 240, 81, 25);
  OkButton->SetDefault(true);
  OkButton->OnClick = [this] { OkButtonClick(); };
  // Cancel has its modal result and no handler, so the choices in the controls are not stored.
  Cancel = new TButton(this, Tr("Dialog", "&Cancel"), TModalResult::Cancel);
  Cancel->SetBounds(288, 272, 81, 25);
  LoadRules = new TPushButton(this, Tr("GameOptions", "Load Rules…"));
  LoadRules->SetBounds(200, 304, 81, 25);
  LoadRules->SetHint(Tr("GameOptions", "Show the rules of a rules file"));
  LoadRules->OnClick = [this] { LoadRulesClick(); };
  SaveRules = new TPushButton(this, Tr("GameOptions", "Save Rules…"));
  SaveRules->SetBounds(288, 304, 81, 25);
  SaveRules->SetHint(Tr("GameOptions", "Save the rules shown as a rules file"));
  SaveRules->OnClick = [this] { SaveRulesClick(); };
  RulesInForce = new TPushButton(this, Tr("GameOptions", "Rules in &Force..."));
  RulesInForce->SetBounds(200, 336, 169, 25);
  RulesInForce->SetHint(Tr("GameOptions", "What the rules as ticked mean for the game"));
  RulesInForce->OnClick = [this] { RulesInForceClick(); };
}

// Fills the controls from Settings each time it runs, which drops choices left over from an
// earlier cancelled showing.
void TOptionsForm::FormActivate() {
  RestoreClick();
  // No control starts focused, so Enter goes to the default button.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  // The aim is locked while a game runs. DefaultsClick reads this enabled state as the sign of the
  // lock, so the two must stay in step.
  RadioNormal->SetEnabled(!Game.GameInProgress);
  RadioElem->SetEnabled(!Game.GameInProgress);
}

void TOptionsForm::RestoreClick() {
  ShowRules(RulesOf(Settings));
  // Must follow ShowRules, whose chains may tick or clear this box on their own; the stored value
  // then has the last word.
  SixAlert->SetChecked(Settings.Alert3Sixes != 0);
  // The settings hold milliseconds and the arrows tenths of a second: 2500 is shown as 25.
  UpDown1->SetPosition(Settings.TimeOutHuman / 100);
  UpDown2->SetPosition(Settings.TimeOutComputer / 100);
  // Milliseconds become hundredths of a second, rounded down: an interval of 255 ms shows as 25,
  // and Ok then sets 250.
  UpDown3->SetPosition(static_cast<int>(Interval.Get() / 10));
  CheckAutoComp->SetChecked(Settings.AutoComputer != 0);
  AutoOnlyMove->SetChecked(Settings.AutoHuman != 0);
}

GameRules TOptionsForm::ShownRules() const {
  GameRules rules;
  rules.GameType = RadioNormal->Checked() ? 1 : 2;
  // One bit for each bonus: 1 for a six, 2 for a capture, 4 for reaching home, 8 for no possible
  // move. A six together with no move gives 9. ShowRules must test the same bits.
  rules.ExtraThrows = static_cast<int8_t>((GetExtra1->Checked() ? 1 : 0) | (GetExtra2->Checked() ? 2 : 0) |
                                          (GetExtra3->Checked() ? 4 : 0) | (GetExtra4->Checked() ? 8 : 0));
  rules.Discard3Sixes = ChkDiscard->Checked() ? 1 : 0;
  rules.JumpDouble = CheckJump->Checked() ? 1 : 0;
  // Bit 1 stands for the white stars and bit 2 for the base stars, so ignoring both gives 3.
  rules.IgnoreStars = static_cast<int8_t>((CheckWStars->Checked() ? 1 : 0) | (CheckBStars->Checked() ? 2 : 0));
  rules.KillForHome = cbKillForHome->Checked() ? 1 : 0;
  rules.ProbOfSix = static_cast<int16_t>(TrackBias->Position());
  rules.TotalPegs = static_cast<int16_t>(UDPegs->Position());
  rules.PegsOnStart = static_cast<int16_t>(UDStart->Position());
  return rules;
}

// The boxes' chains run as the player's clicks would: a rule set after the
// rule it depends on keeps its own value.
void TOptionsForm::ShowRules(const GameRules& rules) {
  // Comes before ChkDiscard, because a change here enables or disables that box and sets its tick
  // to match; the rule's own value is then put over it.
  GetExtra1->SetChecked(rules.ExtraThrows & 1);
  GetExtra2->SetChecked(rules.ExtraThrows & 2);
  GetExtra3->SetChecked(rules.ExtraThrows & 4);
  GetExtra4->SetChecked(rules.ExtraThrows & 8);
  ChkDiscard->SetChecked(rules.Discard3Sixes != 0);
  // The counters go first, since their change moves the maximum of UDStart. Going from 2 counters
  // to 4 with 3 ready needs the limit raised to 4 before the 3 is set.
  UDPegs->SetPosition(rules.TotalPegs);
  UDStart->SetPosition(rules.PegsOnStart);
  TrackBias->SetPosition(rules.ProbOfSix);
  // The direct call keeps the label and the selection right even if the slider already stood at
  // this value and reports no change.
  TrackBiasChange();
  // Whatever is not type 1 is shown as the elimination game, matching the 1 or 2 that ShownRules
  // gives.
  if (rules.GameType == 1) {
    RadioNormal->SetChecked(true);
  } else {
    RadioElem->SetChecked(true);
  }
  CheckJump->SetChecked(rules.JumpDouble != 0);
  CheckWStars->SetChecked(rules.IgnoreStars & 1);
  // Halving drops the white stars' bit: 2 and 3 tick the box, 0 and 1 do not.
  CheckBStars->SetChecked(rules.IgnoreStars / 2 != 0);
  cbKillForHome->SetChecked(rules.KillForHome != 0);
}

// Puts back only the rules, and only in the controls until Ok. The time-outs, the interval and the
// automation boxes keep what they show, while SixAlert can move through the chain from ChkDiscard.
void TOptionsForm::DefaultsClick() {
  GameRules rules = RulesOf(DefaultSettings());
  // The aim stays during a game; the original rules need no capture before
  // the last counter goes home, though a fresh settings file asks for one.
  const bool aimFixed = !RadioNormal->Enabled();
  // Taken from the controls before ShowRules overwrites them, so the running game's aim survives.
  if (aimFixed) rules.GameType = ShownRules().GameType;
  rules.KillForHome = 0;
  ShowRules(rules);
  // The message appears only when the aim is locked and stands at elimination; a locked normal
  // game gets its defaults silently.
  if (aimFixed && !RadioNormal->Checked()) {
    MessageBox(
        Tr("GameOptions",
           "Can't change 'Aim of the Game' because game has already started.\n(Game->Reset and then change Aim)"),
        Tr("Message", "Warning"), MsgIcon::Warning);
  }
}

// The settings with the rules as the controls show them: what the rules page
// tells before Ok.
SettingsRecord TOptionsForm::Chosen() const {
  // Works on a copy, so looking at the rules page changes nothing in Settings. The time-outs and
  // the computer's automation in the copy stay as stored, not as shown.
  SettingsRecord chosen = Settings;
  SetRules(chosen, ShownRules());
  chosen.Alert3Sixes = SixAlert->Checked() ? 1 : 0;
  chosen.AutoHuman = AutoOnlyMove->Checked() ? 1 : 0;
  return chosen;
}

// The rules as ticked, before Ok: the player reads what the choice would mean.
void TOptionsForm::RulesInForceClick() { HandbookForm->ShowPageModal(RulesPage, Chosen()); }

void TOptionsForm::OkButtonClick() {
  TakeTypedValue(*EditAutoInterval, *UpDown3);  // Enter may come while the interval is being typed
  SetRules(Settings, ShownRules());
  Settings.Alert3Sixes = SixAlert->Checked() ? 1 : 0;
  // The arrows stop at 300, so the product is at most 30000 and fits the 16-bit field, whose top
  // is 32767. A higher limit in CreateTimingGroups would need a wider field.
  Settings.TimeOutHuman = static_cast<int16_t>(UpDown1->Position() * 100);
  Settings.TimeOutComputer = static_cast<int16_t>(UpDown2->Position() * 100);
  // The interval goes to its owner through the callback and not into Settings; hundredths become
  // milliseconds, so 25 sets 250.
  Interval.Set(static_cast<uint32_t>(UpDown3->Position() * 10));
  Settings.AutoComputer = CheckAutoComp->Checked() ? 1 : 0;
  Settings.AutoHuman = AutoOnlyMove->Checked() ? 1 : 0;
  // Closing comes last, so whoever waits for the dialog finds the new values already in place.
  CloseWith(TModalResult::Ok);
}

namespace {


// Rules are kept under a rules file's name only: a ".rov" name means a saved game.
bool NamedAsRules(const std::string& fileName) {
  if (Fileio::NamesRulesFile(fileName, true)) return true;
  // The refusal is told to the player here, so the callers just return.
  ShowError(Fill(Tr("GameOptions", "%1 is named as a saved game; rules go in a file whose name ends in .rul."),
                 {Fileio::ShownName(fileName)}));
  return false;
}

}  // namespace

// Takes a rules file through reading, decoding and restoring into a GameRules, and only then into
// the controls. A cancel, a wrong name, or a file that can't be read or decoded returns early with
// the controls as they were.
void TOptionsForm::LoadRulesClick() {
  // Choosing a file already updates the folder last used in Settings, even if the dialog is
  // cancelled afterwards.
  const std::optional<FileDialogAnswer> chosen = GameFileDialog::Choose(false, GameFileDialog::RulesFilter);
  if (!chosen || !NamedAsRules(chosen->FileName)) return;
  FileContents failure;
  const std::optional<Fileio::Bytes> bytes = Fileio::ReadGameFileBytes(chosen->FileName, &failure);
  if (!bytes) {
    ShowError(Fileio::ReadFailure(chosen->FileName, failure));
    return;
  }
  const std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(*bytes, true);
  if (!file) {
    ShowError(Tr("Fileio", Fileio::NotCompatible.c_str()));
    return;
  }
  // The shown rules are kept for the report at the end. The copy starts from them too, so a rule
  // the restoring calls leave alone stays as the player ticked it.
  const GameRules before = ShownRules();
  GameRules rules = before;
  // The question callback agrees to whatever it is asked, so no question reaches the player;
  // warnings are shown as they come. The game's state is passed along because the aim may be
  // locked.
  Fileio::RestoreRules(rules, *file, true, Game.GameInProgress, [](const std::string&) { return true; },
                       [](const std::string& warning) {
                         MessageBox(Tr("Fileio", warning.c_str()), Tr("Message", "Warning"), MsgIcon::Warning);
                       });
  Fileio::RestoreCounters(rules, *file);
  // Remembered because ShowRules can reset the alert through the chain from ChkDiscard, and the
  // player's own choice should outlast the load.
  const bool alert = SixAlert->Checked();
  ShowRules(rules);
  // The alert comes back only if the loaded rules penalise three sixes; otherwise the box is
  // disabled and stays clear.
  SixAlert->SetChecked(alert && SixAlert->Enabled());
  MessageBox(Fileio::RulesLoaded(chosen->FileName, before, rules), Tr("Message", "Message"), MsgIcon::Information);
}

void TOptionsForm::SaveRulesClick() {
  const std::optional<FileDialogAnswer> chosen = GameFileDialog::Choose(true, GameFileDialog::RulesFilter);
  if (!chosen || !NamedAsRules(chosen->FileName)) return;
  // Encodes the rules as ticked, so they can be saved without pressing Ok first.
  const Fileio::Bytes bytes = Fileio::EncodeRulesFile(ShownRules());
  // The view only points into bytes, which must therefore live until the write is done.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const WriteResult written = WriteFileAtomically(chosen->FileName, text); !written.Ok()) {
    ShowError(Fileio::WriteFailure(chosen->FileName, written));
  }
}

// At 35 the selection runs from 20 to 35, at 5 it runs from 5 to 20, and at 20 it is empty.
void TOptionsForm::TrackBiasChange() {
  const int p = TrackBias->Position();
  // The selection shows how far the die is from fair (20).
  TrackBias->SetSelStart(std::min(p, 20));
  TrackBias->SetSelEnd(std::max(p, 20));
  BiasLabel->SetCaption(BiasText(p));
}

void TOptionsForm::GetExtra1Click() {
  // Three sixes can only be penalised when a six earns another throw.
  ChkDiscard->SetEnabled(GetExtra1->Checked());
  // The tick follows the enabled state both ways: allowing the penalty also switches it on, and a
  // disabled box is never left ticked, so ShownRules reads 0 for it.
  ChkDiscard->SetChecked(ChkDiscard->Enabled());
}

// The same link one step further: clearing the penalty also clears and disables its alert, while
// ticking it turns the alert on.
void TOptionsForm::ChkDiscardClick() {
  SixAlert->SetEnabled(ChkDiscard->Checked());
  SixAlert->SetChecked(SixAlert->Enabled());
}

void TOptionsForm::CountersChange() {
  const int counters = UDPegs->Position();
  // The ready number comes down before its maximum does. With 4 counters and 3 ready, going to 2
  // counters sets ready to 2 and then the limit to 2.
  if (UDStart->Position() > counters) UDStart->SetPosition(counters);
  UDStart->SetMax(counters);
  SayCounter->SetCaption(counters == 1 ? Tr("GameOptions", "counter,") : Tr("GameOptions", "counters,"));
}

// Runs at each text change, including the one it makes itself. Typing 45 moves the arrows to 45
// and the text already agrees; typing 999 is out of range, so the text returns to the arrows'
// number. The second pass finds equal text and stops.
void TOptionsForm::AutoStopChange(TEdit* edit, TUpDown* upDown) {
  TakeTypedValue(*edit, *upDown);
  // A time-out of 0 leaves the die rolling until it is stopped by hand.
  SetTextIfChanged(*edit, upDown->Position() == 0 ? Tr("GameOptions", "Infinite") : std::to_string(upDown->Position()));
}

// Typing 5000 is accepted up to 500, since 5000 is above the limit of 3000; on leaving the field
// the text goes back to 500.
void TOptionsForm::EditAutoIntervalExit() { SetTextIfChanged(*EditAutoInterval, std::to_string(UpDown3->Position())); }
