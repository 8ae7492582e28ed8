// The main window as the player meets it: its controls, menus, the
// automation switch and the size limit.
#include "ProgramFixture.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/Automation.h"
#include "ui/MainUnit.h"
#include "ui/Startgameunit.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QRect>

#include <string>
#include <vector>

namespace {

// Starts the program for each test with the startup tips off. The pictures and settings must be in
// place before Start, and the form pointer is taken only once Start has succeeded, so it stays
// null if an earlier step fails.
class MainWindow : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    LayOutPictures();
    WriteIni("[Options]\nTipsAtStartup=0\n");
    ASSERT_TRUE(Start());
    form = RovuForm;
  }
  void TearDown() override { ProgramFixture::TearDown(); }

  TRovuForm* form = nullptr;
};

// Qt keeps a parent's children in stacking order, with later siblings drawn over earlier ones, so
// a higher index means a higher layer. The list may also hold children that are not controls, so
// only the order of two results means something, not their values.
int StackIndex(const QWidget* control) {
  return static_cast<int>(control->parentWidget()->children().indexOf(const_cast<QWidget*>(control)));
}

}  // namespace

// The table runs from the bottom layer to the top, so one pass checks both place and layer. Moving
// a row changes the layering the test demands.
TEST_F(MainWindow, EveryControlLiesAtItsPlaceInItsLayer) {
  struct Row {
    const char* name;
    QWidget* control;
    QRect place;  // width 0: a label as wide as its caption
  };
  const std::vector<Row> table = {
      {"LogoBevel", form->LogoBevel, {460, 6, 110, 53}},
      {"BoardBevel", form->BoardBevel, {15, 7, 411, 411}},
      {"HomeImage", form->HomeImage, {164, 156, 113, 113}},
      {"RovuBoard", form->RovuBoard, {16, 8, 409, 409}},
      {"DiceBevel", form->DiceBevel, {509, 373, 31, 31}},
      {"DiceImage", form->DiceImage, {512, 376, 25, 25}},
      {"MovesListBevel", form->MovesListBevel, {448, 288, 152, 77}},
      {"MovesListImage", form->MovesListImage, {449, 289, 150, 75}},
      {"Label2", form->Label2, {448, 272, 0, 0}},
      {"CurPlayerImage", form->CurPlayerImage, {536, 240, 46, 23}},
      {"Label1", form->Label1, {448, 245, 0, 0}},
      {"PlayerType", form->PlayerType, {448, 405, 153, 15}},
      {"Note", form->Note, {312, 392, 0, 0}},
      {"Automation", form->Automation, {448, 219, 153, 19}},
      {"Logo", form->Logo, {462, 8, 106, 49}},
      {"GroupWinners", form->GroupWinners, {448, 72, 153, 145}},
  };
  // Lower than any index, so the first control passes and each later one must lie above the one
  // before it.
  int below = -1;
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.control, nullptr);
    EXPECT_EQ(row.control->parentWidget(), form->Client());
    const QRect actual = row.control->geometry();
    EXPECT_EQ(actual.topLeft(), row.place.topLeft());
    // A label's size follows its caption and font, so for rows with width 0 only the top left
    // corner is compared.
    if (row.place.width() > 0) {
      EXPECT_EQ(actual.size(), row.place.size());
    }
    EXPECT_GT(StackIndex(row.control), below);
    below = StackIndex(row.control);
  }
  // The client area must hold the farthest edges in the table: the winners panel ends at 448 + 153
  // = 601 across and the player type line at 405 + 15 = 420 down.
  EXPECT_GE(form->Client()->width(), 601);
  EXPECT_GE(form->Client()->height(), 420);
}

// Places here are relative to the panel, not the window. The rows are 32 pixels apart, with each
// label 5 pixels below the top of its picture: 21 and 16 in the first row, 117 and 112 in the
// last.
TEST_F(MainWindow, WinnersPanelRowsAndTheirTables) {
  const std::vector<std::pair<platform::TLabel*, QRect>> labels = {
      {form->First, {24, 21, 0, 0}}, {form->Second, {24, 53, 0, 0}},
      {form->Third, {24, 85, 0, 0}}, {form->Fourth, {24, 117, 0, 0}}};
  const std::vector<std::pair<platform::TImage*, QRect>> images = {
      {form->Winner1, {88, 16, 46, 23}}, {form->Winner2, {88, 48, 46, 23}},
      {form->Winner3, {88, 80, 46, 23}}, {form->Winner4, {88, 112, 46, 23}}};
  const char* captions[] = {"Winner", "Second", "Third", "Fourth"};
  for (size_t place = 0; place < 4; ++place) {
    SCOPED_TRACE(place);
    EXPECT_EQ(labels[place].first->parentWidget(), form->GroupWinners);
    EXPECT_EQ(labels[place].first->pos(), labels[place].second.topLeft());
    EXPECT_EQ(labels[place].first->Caption(), captions[place]);
    EXPECT_EQ(images[place].first->geometry(), images[place].second);
  }
  EXPECT_EQ(form->GroupWinners->title().toStdString(), "Winners");
}

// The caption is drawn as a box of "Comic Sans MS" 12 pixels bold draws it,
// not as a regular one; the rows take the panel's font.
TEST_F(MainWindow, WinnersCaptionIsDrawnBoldAtTwelvePixels) {
  // Draws the box into an image and keeps its top strip. The first row's picture starts at y = 16,
  // so the strip ends just before it and holds only the caption and the frame.
  const auto caption = [](QGroupBox& box) {
    QImage shown(box.size(), QImage::Format_RGB32);
    box.render(&shown);
    return shown.copy(0, 0, box.width(), 16);  // above the rows
  };
  // Builds a box to compare with, of the panel's own size so that the frames match and only the
  // lettering can differ.
  const auto plainBox = [&](bool bold) {
    QGroupBox box(QStringLiteral("Winners"));
    box.resize(form->GroupWinners->size());
    box.setFont(platform::MakeFont("Comic Sans MS", 9, bold));
    return caption(box);
  };
  form->GroupWinners->SetVisible(true);
  const QImage drawn = caption(*form->GroupWinners);
  EXPECT_EQ(drawn, plainBox(true));
  // Shows that bold and regular really come out different, without which the match above would say
  // nothing about the weight.
  EXPECT_NE(drawn, plainBox(false));
  for (QWidget* row : {static_cast<QWidget*>(form->GroupWinners), static_cast<QWidget*>(form->Fourth)}) {
    // QFontInfo tells which font is really used, not which was asked for, so a request for "Comic
    // Sans MS" is seen here as the family that stands in for it.
    const QFontInfo font(row->font());
    EXPECT_EQ(font.family().toStdString(), "Comic Neue");
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_TRUE(font.bold());
  }
}

TEST_F(MainWindow, MenusHoldEveryItemWithItsCaptionAndShortcut) {
  struct Item {
    QAction* action;  // nullptr: a separator
    const char* caption;
    QKeySequence shortcut;
  };
  using K = QKeySequence;
  // Items are listed in menu order, and an empty K() means that the item must have no shortcut.
  // The Recent submenu appears in its parent through its menuAction, so that is what the table
  // names.
  const std::vector<std::pair<QMenu*, std::vector<Item>>> menus = {
      {form->GameMenu,
       {{form->NewGame, "&New Game...", K(Qt::Key_F2)},
        {form->Load, "Load...", K(Qt::CTRL | Qt::Key_L)},
        {form->ContinueGame, "&Continue Last Game", K()},
        {form->RecentMenu->menuAction(), "Rec&ent", K()},
        {form->Save, "&Save", K(Qt::CTRL | Qt::Key_S)},
        {form->SaveAs, "Save &As...", K(Qt::CTRL | Qt::Key_A)},
        {nullptr, "", K()},
        {form->TakeBack, "&Take Back", K(Qt::CTRL | Qt::Key_Z)},
        {form->Redo, "Re&do", K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {form->ShowMoveList, "Move &List", K(Qt::CTRL | Qt::Key_M)},
        {form->ShowStatistics, "Stat&istics...", K()},
        {form->ResetGame, "&Reset...", K(Qt::CTRL | Qt::Key_R)},
        {nullptr, "", K()},
        {form->ExitProg, "E&xit", K(Qt::ALT | Qt::Key_F4)}}},
      {form->OptionsMenu,
       {{form->ChangeType, "&Player Types...", K(Qt::Key_F3)},
        {form->AutoDiceOptions, "Auto Throw &Dice...", K(Qt::CTRL | Qt::Key_D)},
        {nullptr, "", K()},
        {form->ComputersLevel, "&Computer's Strength...", K(Qt::Key_F4)},
        {form->GameOptions, "Game &Options...", K(Qt::CTRL | Qt::Key_O)},
        {form->DisplayOptions, "D&isplay...", K()},
        {nullptr, "", K()},
        {form->MenuAuto, "A&utomation", K(Qt::CTRL | Qt::Key_U)},
        {form->ShowNumbers, "Show &Numbers", K(Qt::CTRL | Qt::Key_N)},
        {form->DumbWList, "Dumb \"Winners\" List", K()}}},
      {form->HelpMenu,
       {{form->Suggest, "Get &Suggestion...", K(Qt::Key_F1)},
        {form->ReviewGame, "&Review Game...", K()},
        {form->TodaysTips, "&Today's Tip...", K()},
        {form->Handbook, "Rovu Handbook", K(Qt::SHIFT | Qt::Key_F1)},
        {nullptr, "", K()},
        {form->About, "&About...", K()}}},
  };
  // Runs parallel to the menus above, so a menu added or moved there needs the same change here.
  const char* titles[] = {"&Game", "&Options", "&Help"};
  for (size_t m = 0; m < menus.size(); ++m) {
    const auto& [menu, items] = menus[m];
    EXPECT_EQ(menu->title().toStdString(), titles[m]);
    const QList<QAction*> actions = menu->actions();
    // The count is settled first: it catches an extra item at the end of a menu and keeps the
    // index below within the list.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size())) << titles[m];
    for (size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(items[i].caption);
      QAction* action = actions[static_cast<qsizetype>(i)];
      if (!items[i].action) {
        EXPECT_TRUE(action->isSeparator());
        continue;
      }
      // The action itself is compared as well as its text, so two items with swapped captions
      // would not pass.
      EXPECT_EQ(action, items[i].action);
      EXPECT_EQ(action->text().toStdString(), items[i].caption);
      EXPECT_EQ(action->shortcut(), items[i].shortcut);
    }
  }
  EXPECT_EQ(form->GameMenu->defaultAction(), form->SaveAs);
}

// The desktop's keys where the game leaves them free: Ctrl+Q is Exit's own
// second key, so it asks about an unsaved game as closing does.
TEST_F(MainWindow, CtrlQIsExitAndF11SwitchesFullScreenBothWays) {
  using K = QKeySequence;
  // The order in the list counts, as Qt takes the first sequence as the primary one, and that is
  // what shortcut() returns. Alt+F4 must therefore stay ahead of Ctrl+Q.
  EXPECT_EQ(form->ExitProg->shortcuts(), (QList<K>{K(Qt::ALT | Qt::Key_F4), K(Qt::CTRL | Qt::Key_Q)}));
  EXPECT_EQ(form->FullScreen->shortcut(), K(Qt::Key_F11));
  EXPECT_TRUE(form->actions().contains(form->FullScreen));  // works with no menu open
  form->FullScreen->trigger();
  // Tests the full-screen bit alone, since the window state can hold other flags at the same time.
  EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
  form->FullScreen->trigger();
  EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
}

// "&Save", "&Player Types..." and "Auto Throw &Dice..." follow the game at
// every start and end of it, with no menu opened in between.
TEST_F(MainWindow, GameItemsAreAvailableExactlyWhileAGameIsInProgress) {
  QAction* const gameItems[] = {form->Save, form->ChangeType, form->AutoDiceOptions};
  // Checks the three items together, and the trace names the moment in the game at which one of
  // them was wrong.
  auto expectItems = [&](bool enabled, const char* when) {
    SCOPED_TRACE(when);
    for (QAction* item : gameItems) EXPECT_EQ(item->isEnabled(), enabled) << item->text().toStdString();
  };
  expectItems(false, "at start-up");
  // Stays in place for the whole test, so the second New Game further down is accepted in the same
  // way.
  Scripted.Driver = [](platform::TDialog& shown) {
    if (&shown == StartGameForm) StartGameForm->OkButton->click();
    return platform::TModalResult::None;
  };
  form->NewGame->trigger();
  ASSERT_TRUE(form->Game.GameInProgress);
  expectItems(true, "after New Game");

  // Two finished colours are enough to end this game; the assertion below makes sure of it before
  // the items are checked.
  for (int16_t colour : {0, 2}) Interface::PlayerFinished(form->Game, colour);  // Red, then Yellow
  form->ShowGame();
  ASSERT_FALSE(form->Game.GameInProgress);
  expectItems(false, "after game over");
  EXPECT_EQ(form->PlayerType->Caption(), "GAME OVER");

  form->NewGame->trigger();
  expectItems(true, "after a second New Game");
  form->ResetGame->trigger();
  expectItems(false, "after Reset");
}

// However the menu closes (Esc, a click beside it, an item), play goes on.
TEST_F(MainWindow, AnOpenMenuHoldsTheAutomationUntilItCloses) {
  Settings.Playing = 1;
  Interface::EnableTimer(true);
  for (QMenu* menu : {form->GameMenu, form->OptionsMenu, form->HelpMenu}) {
    // The signals are emitted directly, so the hold is tested without opening a menu, which would
    // wait for input.
    emit menu->aboutToShow();
    EXPECT_FALSE(form->Timer->Enabled());
    EXPECT_TRUE(form->Automation->Down()) << "the switch stays on";
    emit menu->aboutToHide();
    EXPECT_TRUE(form->Timer->Enabled());
  }
  EXPECT_TRUE(form->MenuAuto->isChecked());
  // Holding the timer must not touch the player's setting, or play would not resume when the menu
  // closes.
  EXPECT_EQ(Settings.Playing, 1);
}

// The four rows are all the combinations of the setting and the request; the timer may be armed in
// just one of them.
TEST_F(MainWindow, TheTimerRunsOnlyWhenAskedAndPlayingIsOn) {
  struct Row {
    uint8_t playing;
    bool value;
    bool armed;
  };
  for (const Row& row : std::vector<Row>{{1, true, true}, {0, true, false}, {1, false, false}, {0, false, false}}) {
    SCOPED_TRACE(testing::Message() << "Playing " << int{row.playing} << ", value " << row.value);
    Settings.Playing = row.playing;
    // Asking for the opposite first makes the second call do the work. For Playing 1 and value
    // false the timer is armed here and must then be stopped, so a call that did nothing would be
    // found out.
    Interface::EnableTimer(!row.value);
    Interface::EnableTimer(row.value);
    EXPECT_EQ(form->Timer->Enabled(), row.armed);
  }
}

TEST_F(MainWindow, EscStopsTheAutomation) {
  Settings.Playing = 1;
  Interface::EnableTimer(true);
  support::PostKeyStroke(form, Qt::Key_Escape);
  // The key stroke is only posted, so nothing happens until the queue is handled here.
  platform::ProcessMessages();
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_TRUE(form->Automation->Down()) << "the switch stays on: the next step arms it again";
}

// Scaled (as by default) the window grows from its designed size; shown as
// designed it can shrink but never grow past it.
TEST_F(MainWindow, TheDesignedSizeIsTheSmallestScaledAndTheLargestUnscaled) {
  EXPECT_EQ(form->size(), form->DesignSize());
  EXPECT_EQ(form->DesignSize().width(), 632);
  EXPECT_LE(form->DesignSize().height(), 480);
  // While the board scales, the designed size is the lower limit, and QWIDGETSIZE_MAX is Qt's
  // value for no upper limit. With scaling off the limits trade places: a minimum of 0 by 0 and
  // the designed size as the maximum.
  EXPECT_EQ(form->minimumSize(), form->DesignSize());
  EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  form->SetBoardScaling(false);
  EXPECT_EQ(form->minimumSize(), QSize(0, 0));
  EXPECT_EQ(form->maximumSize(), form->DesignSize());
}

TEST_F(MainWindow, TheCreditOpensTheAboutBoxWithTheAutomationHeld) {
  Settings.Playing = 1;
  Interface::EnableTimer(true);
  bool runningMeanwhile = true;
  // Runs while the About box is up, the only time at which the hold can be seen. The flag starts
  // as true, so the test also fails if the box never appears.
  Scripted.Driver = [&](platform::TDialog&) {
    runningMeanwhile = form->Timer->Enabled();
    return platform::TModalResult::Ok;
  };
  form->Note->OnClick();
  EXPECT_EQ(Scripted.ModalsShown, std::vector<std::string>{"About Rovu"});
  EXPECT_FALSE(runningMeanwhile);
  EXPECT_TRUE(form->Timer->Enabled());
  EXPECT_TRUE(form->Automation->Down());  // the button is not touched
}

TEST_F(MainWindow, AutomationButtonWithoutAGameAsksForOneAndPopsUpWhenCancelled) {
  Settings.Playing = 0;
  form->Automation->SetDown(false);
  // The click pushes the button down, and with no game that opens the New Game dialog. No driver
  // is set, so the dialog ends as cancelled and the button must come up again.
  form->Automation->click();
  EXPECT_EQ(Scripted.ModalsShown, std::vector<std::string>{"Select Game Type"});
  EXPECT_FALSE(form->Automation->Down());
  EXPECT_EQ(Settings.Playing, 0) << "the switch is what it shows";
  EXPECT_EQ(form->Caption(), "Rovu");
}

TEST_F(MainWindow, ResetAsksFirstAndThenClearsTheGameButKeepsTheSettings) {
  // The state is put together by hand, with a counter out, a throw in hand, a caption and a file
  // name, so that each thing a reset clears has something to lose.
  form->Game.GameInProgress = true;
  form->Game.Counters.Put(0, 5);
  Dice::Add(form->Game, 3);
  form->ShowGame();
  form->GroupWinners->SetVisible(true);
  form->PlayerType->SetCaption("(Human to play)");
  form->SetCaption("Rovu - game.rov");
  form->GameFileName = "/games/game.rov";
  Settings.TotalPegs = 3;
  // Brings the changed number of pegs into the game, and has to come before the copy below so that
  // game and copy agree.
  form->TakeRulesFromSettings();
  form->SavedGame = form->Game;  // as saved in game.rov: no question about saving

  // The first reset is refused and the second accepted, so the same question is tried both ways.
  Scripted.Answers = {platform::TModalResult::No, platform::TModalResult::Yes};
  form->ResetGame->trigger();
  EXPECT_TRUE(form->Game.GameInProgress);
  EXPECT_EQ(form->Caption(), "Rovu - game.rov");

  form->ResetGame->trigger();
  // One message for each reset, so the question about saving was not asked in either.
  ASSERT_EQ(Scripted.Messages().size(), 2u);
  EXPECT_EQ(Scripted.Messages()[1].Text, "Are you sure you want to reset?");
  EXPECT_EQ(Scripted.Messages()[1].Caption, "Reset Game");
  EXPECT_FALSE(form->Game.GameInProgress);
  EXPECT_EQ(form->Game.Counters.Position(0), Pegs::NoPosition);
  EXPECT_FALSE(form->BoardView->CounterShown(0));
  EXPECT_EQ(form->Game.ThrowsInHand.Count, 0);
  // A cleared die shows 6 but is not enabled, so the face alone does not mean that a throw is
  // possible.
  EXPECT_EQ(form->Game.Die.Face, 6);
  EXPECT_FALSE(Dice::DieEnabled(form->Game));
  EXPECT_FALSE(form->GroupWinners->Visible());
  // One pixel well inside the 46 by 23 picture stands for the whole of it: black means that no
  // player is shown.
  EXPECT_EQ(form->CurPlayerImage->Picture().pixelColor(10, 10), QColor(Qt::black));
  EXPECT_EQ(form->PlayerType->Caption(), "");
  EXPECT_EQ(form->Caption(), "Rovu");
  EXPECT_TRUE(form->GameFileName.empty());
  // The reset clears the game but not the player's choice of rules, so the 3 pegs set above are
  // still there for the next game.
  EXPECT_EQ(Settings.TotalPegs, 3);
}
