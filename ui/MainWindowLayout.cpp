// The main window's controls and menus, placed as designed.
#include "ui/MainUnit.h"

#include "assets/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/Text.h"

#include <QColor>
#include <QPalette>
#include <QScreen>

#include <algorithm>

using platform::Tr;

namespace {

using platform::TBevel;
using platform::TImage;
using platform::TLabel;

// Room for a window manager's frame and caption, which are not known before
// the window is shown.
const QSize FrameAllowance(16, 48);

TBevel* MakeBevel(QWidget* parent, TBevel::Shape shape, TBevel::Style style, int left, int top, int width,
                  int height) {
  auto* bevel = new TBevel(parent, shape, style);
  bevel->SetBounds(left, top, width, height);
  return bevel;
}

TImage* MakeImage(QWidget* parent, int left, int top, int width, int height) {
  auto* image = new TImage(parent);
  image->SetBounds(left, top, width, height);
  image->Transparent = true;
  return image;
}

TLabel* MakeLabel(QWidget* parent, const std::string& caption, int left, int top) {
  auto* label = new TLabel(parent, caption);
  label->move(left, top);
  return label;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// Our own pictures (the logo) are decoration: without them the
// game still plays. The twin is null unless the screen is dense and the
// "@2x" file is there.
platform::TPicture OptionalPicture(const std::string& name) {
  const std::string fileName = PictureFolder() + name;
  const QImage picture = platform::LoadImageFile(fileName);
  return {picture, platform::SharpTwin(fileName, picture), platform::DrawingOf(fileName)};
}

}  // namespace

void TRovuForm::CreateControls() {
  // Shown larger than designed, the pictures are drawn again by the generator.
  platform::SetPictureDrawer(Drawing::DrawAt);
  QWidget* client = Client();
  client->setFont(platform::MakeFont("Comic Sans MS", 8));

  LogoBevel = MakeBevel(client, TBevel::Shape::Frame, TBevel::Style::Raised, 460, 6, 110, 53);
  BoardBevel = MakeBevel(client, TBevel::Shape::Box, TBevel::Style::Raised, 15, 7, 411, 411);
  HomeImage = MakeImage(client, 164, 156, 113, 113);
  HomeImage->Transparent = false;
  HomeImage->Center = true;
  RovuBoard = MakeImage(client, 16, 8, 409, 409);
  RovuBoard->Center = true;  // transparent: the centre picture shows through
  DiceBevel = MakeBevel(client, TBevel::Shape::Box, TBevel::Style::Raised, 509, 373, 31, 31);
  DiceImage = MakeImage(client, 512, 376, 25, 25);
  MovesListBevel = MakeBevel(client, TBevel::Shape::Box, TBevel::Style::Lowered, 448, 288, 152, 77);
  MovesListImage = MakeImage(client, 449, 289, 150, 75);
  MovesListImage->SetHint(Tr("MainWindow", "Throws in your Hand"));
  Label2 = MakeLabel(client, Tr("MainWindow", "Throws in your hand :"), 448, 272);

  CurPlayerImage = MakeImage(client, 536, 240, 46, 23);
  Label1 = MakeLabel(client, Tr("MainWindow", "Player to move :"), 448, 245);
  PlayerType = new TLabel(client, "PlayerType");
  PlayerType->SetAutoSize(false);
  PlayerType->SetBounds(448, 405, 153, 15);
  PlayerType->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Note = new TLabel(client);
  QFont underlined = Note->font();
  underlined.setUnderline(true);
  Note->setFont(underlined);
  Note->SetBounds(312, 392, 77, 15);
  Note->SetCaption(Tr("MainWindow", "by the Rovu team"));  // as wide as its text
  SetTextColour(Note, Qt::red);
  Note->setCursor(Qt::PointingHandCursor);

  // Between the winners and the player to move, in words: a newcomer sees
  // whether the computers play by themselves.
  Automation = new platform::TSpeedButton(client);
  Automation->SetBounds(448, 219, 153, 19);
  Automation->setText(QString::fromStdString(Tr("Keyboard", "Automation")));
  Automation->SetHint(Tr("MainWindow", "Automation: the computers play, and the die is thrown, by themselves"));
  Logo = MakeImage(client, 462, 8, 106, 49);

  CreateWinnersPanel();

  Timer = new platform::TTimer(this);
  Timer->SetEnabled(true);  // its first tick finds no game and disarms it
}

// From the program's folder, which is known only once the window is being
// created: never from wherever the program was started.
void TRovuForm::LoadDecorations() {
  const platform::TPicture logo = OptionalPicture("Logo.bmp");
  if (!logo.IsNull()) Logo->SetPicture(logo);
}

void TRovuForm::CreateWinnersPanel() {
  GroupWinners = new platform::TGroupBox(Client(), Tr("MainWindow", "Winners"));
  GroupWinners->SetBounds(448, 72, 153, 145);
  GroupWinners->SetHint(Tr("MainWindow", "List of Winners"));
  GroupWinners->setFont(platform::MakeFont("Comic Sans MS", 9, true));  // 12 pixels
  GroupWinners->SetVisible(false);
  First = MakeLabel(GroupWinners, Tr("MainWindow", "Winner"), 24, 21);
  Second = MakeLabel(GroupWinners, Tr("MainWindow", "Second"), 24, 53);
  Third = MakeLabel(GroupWinners, Tr("MainWindow", "Third"), 24, 85);
  Fourth = MakeLabel(GroupWinners, Tr("MainWindow", "Fourth"), 24, 117);
  Winner1 = MakeImage(GroupWinners, 88, 16, 46, 23);
  Winner2 = MakeImage(GroupWinners, 88, 48, 46, 23);
  Winner3 = MakeImage(GroupWinners, 88, 80, 46, 23);
  Winner4 = MakeImage(GroupWinners, 88, 112, 46, 23);
}

void TRovuForm::CreateMenus() {
  using K = QKeySequence;
  GameMenu = AddMenu(Tr("MainWindow", "&Game"), [this] { GameMenuClick(); });
  NewGame = AddItem(GameMenu, Tr("MainWindow", "&New Game..."), K(Qt::Key_F2), [this] { NewGameClick(); });
  Load = AddItem(GameMenu, Tr("MainWindow", "Load..."), K(Qt::CTRL | Qt::Key_L), [this] { LoadClick(); });
  ContinueGame = AddItem(GameMenu, Tr("MainWindow", "&Continue Last Game"), K(), [this] { ContinueClick(); });
  RecentMenu = GameMenu->addMenu(QString::fromStdString(Tr("MainWindow", "Rec&ent")));
  Save = AddItem(GameMenu, Tr("MainWindow", "&Save"), K(Qt::CTRL | Qt::Key_S), [this] { SaveClick(); });
  SaveAs = AddItem(GameMenu, Tr("MainWindow", "Save &As..."), K(Qt::CTRL | Qt::Key_A), [this] { SaveAsClick(); });
  GameMenu->setDefaultAction(SaveAs);
  AddSeparator(GameMenu);
  TakeBack = AddItem(GameMenu, Tr("MainWindow", "&Take Back"), K(Qt::CTRL | Qt::Key_Z), [this] { TakeBackClick(); });
  Redo = AddItem(GameMenu, Tr("MainWindow", "Re&do"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { RedoClick(); });
  ShowMoveList =
      AddItem(GameMenu, Tr("MainWindow", "Move &List"), K(Qt::CTRL | Qt::Key_M), [this] { ShowMoveListClick(); });
  ShowMoveList->setCheckable(true);
  ShowStatistics = AddItem(GameMenu, Tr("MainWindow", "Stat&istics..."), K(), [this] { StatisticsClick(); });
  ResetGame = AddItem(GameMenu, Tr("MainWindow", "&Reset..."), K(Qt::CTRL | Qt::Key_R), [this] { ResetGameClick(); });
  AddSeparator(GameMenu);
  ExitProg = AddItem(GameMenu, Tr("MainWindow", "E&xit"), K(Qt::ALT | Qt::Key_F4), [this] { ExitProgClick(); });
  // The desktop's key as well, asking about an unsaved game as closing does.
  ExitProg->setShortcuts({K(Qt::ALT | Qt::Key_F4), K(Qt::CTRL | Qt::Key_Q)});

  OptionsMenu = AddMenu(Tr("MainWindow", "&Options"), [this] { OptionsMenuClick(); });
  ChangeType = AddItem(OptionsMenu, Tr("MainWindow", "&Player Types..."), K(Qt::Key_F3), [this] { ChangeTypeClick(); });
  AutoDiceOptions = AddItem(OptionsMenu, Tr("MainWindow", "Auto Throw &Dice..."), K(Qt::CTRL | Qt::Key_D),
                            [this] { AutoDiceOptionsClick(); });
  AddSeparator(OptionsMenu);
  ComputersLevel = AddItem(OptionsMenu, Tr("MainWindow", "&Computer's Strength..."), K(Qt::Key_F4),
                           [this] { ComputersLevelClick(); });
  GameOptions = AddItem(OptionsMenu, Tr("MainWindow", "Game &Options..."), K(Qt::CTRL | Qt::Key_O),
                        [this] { GameOptionsClick(); });
  DisplayOptions = AddItem(OptionsMenu, Tr("MainWindow", "D&isplay..."), K(), [this] { DisplayOptionsClick(); });
  AddSeparator(OptionsMenu);
  MenuAuto =
      AddItem(OptionsMenu, Tr("MainWindow", "A&utomation"), K(Qt::CTRL | Qt::Key_U), [this] { MenuAutoClick(); });
  MenuAuto->setCheckable(true);
  ShowNumbers = AddItem(OptionsMenu, Tr("MainWindow", "Show &Numbers"), K(Qt::CTRL | Qt::Key_N), [this] {
    ShowNumbers->toggle();  // the menu ticked it already; the command does the toggling
    ShowNumbersClick();
  });
  ShowNumbers->setCheckable(true);
  DumbWList = AddItem(OptionsMenu, Tr("MainWindow", "Dumb \"Winners\" List"), K(), [this] { DumbWListClick(); });
  DumbWList->setCheckable(true);
  DumbWList->setChecked(true);

  HelpMenu = AddMenu(Tr("MainWindow", "&Help"), [this] { HelpMenuClick(); });
  Suggest = AddItem(HelpMenu, Tr("MainWindow", "Get &Suggestion..."), K(Qt::Key_F1), [this] { SuggestClick(); });
  ReviewGame = AddItem(HelpMenu, Tr("MainWindow", "&Review Game..."), K(), [this] { ReviewClick(); });
  TodaysTips = AddItem(HelpMenu, Tr("MainWindow", "&Today's Tip..."), K(), [this] { TodaysTipsClick(); });
  // F1 is the game's suggestion; its neighbour opens the manual.
  Handbook = AddItem(HelpMenu, Tr("MainWindow", "Rovu Handbook"), K(Qt::SHIFT | Qt::Key_F1), [this] { HandbookClick(); });

  FullScreen = new QAction(this);
  FullScreen->setShortcut(K(Qt::Key_F11));
  FullScreen->setShortcutContext(Qt::WindowShortcut);
  addAction(FullScreen);
  connect(FullScreen, &QAction::triggered, this, [this] { FullScreenClick(); });
  AddSeparator(HelpMenu);
  About = AddItem(HelpMenu, Tr("MainWindow", "&About..."), K(), [this] { AboutClick(); });
}

// Without scaling the designed size is also the largest: the window is as
// designed, with nothing beside its client area. A stored size smaller than
// designed (or none) gives the designed size.
void TRovuForm::ApplyDisplaySettings() {
  SetMaxTrackSize(DesignSize().width(), DesignSize().height());
  SetScalable(Settings.ScaleBoard != 0);
  if (!Scalable()) return;
  QSize wanted = QSize(Settings.WindowWidth, Settings.WindowHeight).expandedTo(DesignSize());
  // A size kept from a larger screen (or typed into the file) is fitted to
  // the screen the window opens on, its frame included, and placed on it.
  if (const QScreen* shown = screen()) {
    const QRect room = shown->availableGeometry();
    const QSize fitted = wanted.boundedTo(room.size() - FrameAllowance).expandedTo(DesignSize());
    if (fitted != wanted) {
      wanted = fitted;
      move(room.topLeft());
    }
  }
  resize(wanted);
  if (Settings.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

// A window shown as designed keeps the size stored for when it scales again.
void TRovuForm::KeepDisplaySettings() {
  if (!Scalable()) return;
  const bool maximized = isMaximized();
  const QSize size = maximized && normalGeometry().isValid() ? normalGeometry().size() : this->size();
  if (!maximized || normalGeometry().isValid()) {
    Settings.WindowWidth = static_cast<int16_t>(std::min(size.width(), MaxWindowWidth));
    Settings.WindowHeight = static_cast<int16_t>(std::min(size.height(), MaxWindowHeight));
  }
  Settings.Maximized = maximized ? 1 : 0;
}

void TRovuForm::SetBoardScaling(bool on) {
  Settings.ScaleBoard = on ? 1 : 0;
  SetScalable(on);
}
