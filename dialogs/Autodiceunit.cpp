#include "dialogs/Autodiceunit.h"

#include "board/Colours.h"
#include "board/Teams.h"
#include "platform/Text.h"
#include "play/Interface.h"
#include "settings/Settings.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

using platform::Tr;

TAutoDice* AutoDice = nullptr;

namespace {

// Heights of the folded and the unfolded dialog are derived from this line:
// the top of the buttons. Lengths are pixels as at 96 dpi, like the whole
// layout, so they follow the screen's scaling with it.
constexpr int FoldedButtonTop = 77;
constexpr int UnfoldedButtonTop = 153;
// The designed outer height is the buttons' top + 52, of which the caption
// and frame took 26; here the window system adds its own frame.
constexpr int ClientBelowButtonTop = 52 - 26;

platform::TCheckBox* MakeBox(QWidget* parent, const std::string& caption, int left, int top, int width, int tag) {
  auto* box = new platform::TCheckBox(parent, caption);
  box->SetBounds(left, top, width, 15);
  box->Tag = tag;
  return box;
}

// A small grey arrow on a transparent ground: down while the options are
// folded away, up while they show.
QIcon Arrow(bool up) {
  QImage arrow(11, 12, QImage::Format_ARGB32);
  arrow.fill(Qt::transparent);
  QPainter painter(&arrow);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::gray);
  if (up)
    painter.drawPolygon(QPolygon({QPoint(1, 8), QPoint(10, 8), QPoint(5, 3)}));
  else
    painter.drawPolygon(QPolygon({QPoint(1, 4), QPoint(10, 4), QPoint(5, 9)}));
  painter.end();
  return QIcon(QPixmap::fromImage(arrow));
}

}  // namespace

TAutoDice::TAutoDice(GameState& game) : Game(game) {
  SetCaption(Tr("AutoDice", "Automatic Dice"));
  setFont(platform::MakeFont("Comic Sans MS", 8));
  Bevel1 = new platform::TBevel(this, platform::TBevel::Shape::Frame, platform::TBevel::Style::Raised);
  Bevel1->SetBounds(0, 0, 185, 149);
  Bevel2 = new platform::TBevel(this, platform::TBevel::Shape::Frame, platform::TBevel::Style::Lowered);
  Bevel2->SetBounds(8, 4, 169, 65);
  Label1 = new platform::TWrapLabel(this, Tr("AutoDice", "Choose players whose dice will be thrown automatically."));
  Label1->SetBounds(16, 5, 153, 30);
  // Two by two, in tab order: Red and Green above, Blue and Yellow below.
  AutoDiceR = MakeBox(this, Colours::Caption(0), 24, 35, 60, 0);
  AutoDiceG = MakeBox(this, Colours::Caption(1), 87, 35, 60, 1);
  AutoDiceB = MakeBox(this, Colours::Caption(3), 24, 50, 60, 3);
  AutoDiceY = MakeBox(this, Colours::Caption(2), 87, 50, 60, 2);
  Extend = new platform::TSpeedButton(this);
  Extend->SetBounds(148, 48, 17, 17);
  Extend->setToolButtonStyle(Qt::ToolButtonIconOnly);  // a speed button shows text by default
  Extend->setIconSize(QSize(11, 12));
  Extend->SetHint(Tr("AutoDice", "Show/hide more options"));
  Extend->setAccessibleName(QString::fromStdString(Tr("AutoDice", "More options")));  // it shows an arrow, no text
  Extend->OnClick = [this] { ExtendClick(); };
  Options = new platform::TGroupBox(this, Tr("AutoDice", "At Game Start"));
  Options->SetBounds(8, 72, 169, 69);
  Options->SetHint(Tr("AutoDice", "When you start a game..."));
  Always = MakeBox(Options, Tr("AutoDice", "&Show this dialog"), 8, 16, 153, 0);
  Always->SetHint(
      Tr("AutoDice", "Show this dialog when game starts\n(show this dialog manually by 'Options->Auto Throw Dice')"));
  Computer = MakeBox(Options, Tr("AutoDice", "Co&mputer players checked"), 8, 32, 153, 0);
  Computer->SetHint(Tr("AutoDice", "Check computer players automatically next time a game starts"));
  Human = MakeBox(Options, Tr("AutoDice", "&Human players checked"), 8, 48, 153, 0);
  Human->SetHint(Tr("AutoDice", "Check human players automatically next time a game starts"));
  Ok = new platform::TControl<QPushButton>(QString::fromStdString(Tr("Dialog", "&Ok")), this);
  Ok->SetBounds(16, 153, 65, 22);
  Ok->setDefault(true);
  QObject::connect(Ok, &QPushButton::clicked, this, [this] { OkClick(); });
  Cancel = new platform::TButton(this, Tr("Dialog", "&Cancel"), platform::TModalResult::Cancel);
  Cancel->SetBounds(104, 153, 65, 22);
  FormCreate();
}

void TAutoDice::FormCreate() {
  ColorBoxes = {AutoDiceR, AutoDiceG, AutoDiceY, AutoDiceB};
  for (platform::TCheckBox* box : ColorBoxes) box->OnClick = [this, box] { CheckBoxClick(box); };
  ExtendClick();  // starts folded: Extend is up
}

void TAutoDice::FormActivate() {
  // From Blue down, so partners that differ both show the lower colour's flag.
  for (int16_t c = 3; c >= 0; --c) {
    platform::TCheckBox* box = ColorBoxes[c];
    if (Game.PlayerTypes[c] != Pegs::NotPlaying) {
      box->SetEnabled(true);
      box->SetChecked(Game.AutoThrow[c] != 0);
      CheckBoxClick(box);
    } else {
      box->SetEnabled(false);
      box->SetChecked(false);
    }
  }
  Always->SetChecked(Settings.AutoShowAutoDice != 0);
  Computer->SetChecked(Settings.AutoCheckComputer != 0);
  Human->SetChecked(Settings.AutoCheckHuman != 0);
  setFocus();  // the dialog itself, so no control is focused
}

// One person plays both colours of a pair in double mode: their die goes
// automatic together.
void TAutoDice::CheckBoxClick(platform::TCheckBox* clicked) {
  if (!Game.GameInProgress || Game.DoubleMode != 1) return;
  ColorBoxes[Pegs::Partner(Game, static_cast<int16_t>(clicked->Tag))]->SetChecked(clicked->Checked());
}

void TAutoDice::ExtendClick() {
  const int buttonTop = Extend->Down() ? UnfoldedButtonTop : FoldedButtonTop;
  Options->SetVisible(Extend->Down());
  Extend->setIcon(Arrow(Extend->Down()));
  Bevel1->SetHeight(buttonTop - 4);
  Ok->SetTop(buttonTop);
  Cancel->SetTop(buttonTop);
  SetClientSize(185, buttonTop + ClientBelowButtonTop);
}

void TAutoDice::OkClick() {
  for (int16_t c = 0; c < 4; ++c) Game.AutoThrow[c] = ColorBoxes[c]->Checked() ? 1 : 0;
  Settings.AutoShowAutoDice = Always->Checked() ? 1 : 0;
  Settings.AutoCheckComputer = Computer->Checked() ? 1 : 0;
  Settings.AutoCheckHuman = Human->Checked() ? 1 : 0;
  CloseWith(platform::TModalResult::Ok);
}
