// What the main window shows of a game: the player to move, the winners
// panel with its colour pictures, the greyed picture and hatched die of a
// finished game, the counters of a new game, the colour-split dialog's
// counters and the suggestion box.
#include "WindowGame.h"

#include "dialogs/Askwhichcolors.h"
#include "platform/Controls.h"
#include "platform/Display.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace windowtest;
using Interface::ColorPictureHeight;
using Interface::ColorPictureWidth;
using Pegs::NoPosition;

// Rows and pictures are judged by their pixels: the helpers redraw what a colour or an empty row
// should look like and compare it with what the window holds.
class PlayView : public WindowGame {
 protected:
  // Both sides of a comparison go through one format, since QImages of different formats are
  // unequal even when they show the same colours.
  static QImage Plain(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

  // Drawn by the panel's own painter from the game as it is at the call, so a later change of
  // TeamType or DoubleMode changes the result. A new QImage is uninitialised, so comparing whole
  // pictures needs the painter to cover every pixel.
  QImage ColourPicture(int16_t colour) const {
    QImage picture(ColorPictureWidth, ColorPictureHeight, QImage::Format_RGB32);
    platform::TCanvas canvas(&picture);
    form->PanelView->DrawColorPicture(canvas, form->Game, colour);
    return picture;
  }

  static QImage Empty() {
    QImage picture(ColorPictureWidth, ColorPictureHeight, QImage::Format_RGB32);
    picture.fill(platform::ButtonFace());
    return picture;
  }

  std::array<platform::TImage*, 4> RowImages() const {
    return {form->Winner1, form->Winner2, form->Winner3, form->Winner4};
  }
  std::array<platform::TLabel*, 4> RowLabels() const { return {form->First, form->Second, form->Third, form->Fourth}; }

  // Which colour each of the four rows shows, -1 for an empty row.
  std::vector<int> RowColours() const {
    // Reads the pictures whether or not the row is visible, so a hidden row with a blank picture
    // also gives -1.
    std::vector<int> shown;
    for (platform::TImage* image : RowImages()) {
      const QImage row = Plain(image->Picture());
      // This start value is no colour and no blank, so a row with an unknown picture fails
      // whatever list a test expects.
      int found = -2;  // neither empty nor a colour picture
      if (row == Empty()) found = -1;
      for (int16_t c = 0; c < 4; ++c) {
        if (row == ColourPicture(c)) found = c;
      }
      shown.push_back(found);
    }
    return shown;
  }

  QImage Counter(int16_t colour) const { return Plain(form->BoardView->CounterPicture(colour).Image()); }
};

TEST_F(PlayView, NewGameShowsTheFirstColourAndOnlyTheCountersInPlay) {
  // Set before NewGame, which puts out the counters: two for each colour in play, the rest at
  // NoPosition.
  Settings.TotalPegs = 2;
  NewGame({N, H, C, H});

  EXPECT_EQ(Plain(form->CurPlayerImage->Picture()), ColourPicture(G));
  EXPECT_EQ(form->PlayerType->Caption(), "(Human to play)");
  for (int counter = 0; counter < CounterTable::Size; ++counter) {
    EXPECT_EQ(form->BoardView->CounterShown(counter), form->Game.Counters.Position(counter) != NoPosition)
        << "counter " << counter;
  }
  // Counter k of a colour has the number 4 * colour + k, so with G as 1 these are 4 and 7. The
  // loop above only compares window and game; this pair pins down which counters are really in
  // play.
  EXPECT_FALSE(form->BoardView->CounterShown(4 * G)) << "a counter left out";
  EXPECT_TRUE(form->BoardView->CounterShown(4 * G + 3));

  NewGame({C, H, N, N});
  EXPECT_EQ(form->PlayerType->Caption(), "(Computer to play)");
}

// Height grows by 32 for each place over a base of 17: 17 + 2 * 32 = 81, then 113 for three and
// 145 for four. In double mode a pair shares one place, so four colours need two rows.
struct PanelCase {
  std::array<uint8_t, 4> Types;
  uint8_t DoubleMode;
  int16_t Places;
  int Height;
};

class Panel : public PlayView, public testing::WithParamInterface<PanelCase> {};

TEST_P(Panel, ShowsOneRowPerPlace) {
  // The mode goes in before NewGame, as no later call here lays the panel out again. With {H, C,
  // H, C} it makes the difference between four rows and two.
  form->Game.DoubleMode = GetParam().DoubleMode;
  if (form->Game.DoubleMode) form->Game.TeamType = Pegs::TeamOf(R, Y);

  NewGame(GetParam().Types);

  EXPECT_EQ(form->GroupWinners->Height(), GetParam().Height);
  EXPECT_TRUE(form->GroupWinners->Visible());
  for (size_t row = 0; row < 4; ++row) {
    EXPECT_EQ(RowLabels()[row]->Visible(), static_cast<int>(row) < GetParam().Places) << "row " << row;
    EXPECT_EQ(RowImages()[row]->Visible(), static_cast<int>(row) < GetParam().Places) << "row " << row;
  }
  // All four are checked, hidden rows too, so that no picture of an earlier game stays behind in a
  // row.
  EXPECT_EQ(RowColours(), (std::vector<int>{-1, -1, -1, -1}));
}

INSTANTIATE_TEST_SUITE_P(PlayView, Panel,
                         testing::Values(PanelCase{{H, C, H, C}, 0, 4, 145}, PanelCase{{H, N, C, N}, 0, 2, 81},
                                         PanelCase{{H, H, N, C}, 0, 3, 113},
                                         PanelCase{{H, C, H, C}, 1, 2, 81}));

// PlayerFinished changes only the game; ShowGame has to follow before the rows can be read. The
// colours finish as Y, R, B, G, which is not their numeric order, so a panel sorted by colour
// would fail.
TEST_F(PlayView, RowsFollowTheStandingsAndTheWinnersListItem) {
  for (uint8_t smart : {0, 1}) {
    SCOPED_TRACE(smart ? "smart winners list" : "dumb winners list");
    Settings.SmartWinnersInfo = smart;
    NewGame({H, C, H, C});

    Interface::PlayerFinished(form->Game, Y);
    Interface::PlayerFinished(form->Game, R);
    form->ShowGame();
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, -1, -1})) << "two colours still play";

    Interface::PlayerFinished(form->Game, B);
    form->ShowGame();
    // With three places taken only Green is left, so its place is certain: the smart list fills it
    // in at once, the other waits until Green finishes.
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, B, smart ? G : -1}));

    // the menu item switches the mode for the game on screen
    form->DumbWListClick();
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, B, smart ? -1 : G}));
    // A second click puts back the mode of this pass. Once all four have finished, both modes must
    // show the same rows.
    form->DumbWListClick();

    Interface::PlayerFinished(form->Game, G);
    form->ShowGame();
    EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, B, G}));
  }
}

TEST_F(PlayView, GameOverGreysThePlayerPictureHatchesTheDieAndIgnoresInput) {
  NewGame({H, N, C, N});
  Interface::PlayerFinished(form->Game, R);
  // Yellow is made the player to move so that the pictures before and after the end show the same
  // colour and can be compared pixel by pixel.
  form->Game.CurrentColor = Y;
  form->ShowGame();
  const QImage before = Plain(form->CurPlayerImage->Picture());
  ASSERT_EQ(before, ColourPicture(Y));

  // The second of two players to finish ends the game.
  Interface::PlayerFinished(form->Game, Y);
  form->ShowGame();

  EXPECT_EQ(form->PlayerType->Caption(), "GAME OVER");
  EXPECT_EQ(RowColours(), (std::vector<int>{R, Y, -1, -1}));
  const QImage after = Plain(form->CurPlayerImage->Picture());
  // The corner lies outside the round counter, so its colour stands for the background, which must
  // stay as it was.
  const QRgb background = before.pixel(0, 0);
  int greyed = 0;
  for (int y = 0; y < ColorPictureHeight; ++y) {
    for (int x = 0; x < ColorPictureWidth; ++x) {
      const QRgb p = before.pixel(x, y);
      QRgb expected = p;
      if (p != background) {
        // The mean of the three channels, moved halfway to white: pure red (255, 0, 0) gives 85,
        // then (85 + 255) / 2 = 170.
        const int g = ((qRed(p) + qGreen(p) + qBlue(p)) / 3 + 255) / 2;
        expected = qRgb(g, g, g);
        ++greyed;
      }
      ASSERT_EQ(after.pixel(x, y), expected) << "pixel " << x << ", " << y;
    }
  }
  // Without this a picture of nothing but background would pass the loop above.
  EXPECT_GT(greyed, 100) << "the counter itself is greyed";

  const QImage dieBefore = Plain(form->DiceImage->Picture());
  int hatched = 0;
  for (int y = 0; y < Dice::DieSize; ++y) {
    for (int x = 0; x < Dice::DieSize; ++x) hatched += dieBefore.pixel(x, y) == qRgb(0x80, 0x80, 0x80);
  }
  EXPECT_GT(hatched, 25) << "grey hatching over the die";
  const GameState over = form->Game;
  // Clicks after the end may change neither the game nor the die's picture, so the hatching must
  // not be laid over itself again.
  for (int i = 0; i < 3; ++i) form->ProcessClick(Pegs::NoPosition);
  EXPECT_EQ(form->Game, over);
  EXPECT_EQ(Plain(form->DiceImage->Picture()), dieBefore);
  EXPECT_EQ(form->PlayerType->Caption(), "GAME OVER");
}

TEST_F(PlayView, ResumedGameShowsAllItsRows) {
  // Starts from a two-row panel, so the resumed game has to make it grow from 81 to 145.
  NewGame({H, N, C, N});
  ASSERT_EQ(form->GroupWinners->Height(), 81);

  // what the loader restores for a four-player game with three places taken
  GameState& game = form->Game;
  // Finished colours no longer have a player type, so the number of rows has to come from
  // PlayerCount; counting the types would give one row.
  game.PlayerTypes = {N, N, N, C};
  game.PlayerCount = 4;
  game.WinnerCount = 3;
  // Only the first WinnerCount entries are valid. The last 0 is filler, though it is also Red's
  // number.
  game.Winners = {Y, R, G, 0};
  game.CurrentColor = B;
  for (int16_t c : {R, G, Y}) {
    for (int16_t k = 0; k < 4; ++k) game.Counters.Put(4 * c + k, Pegs::HomePosition);
  }
  game.Counters.Put(4 * B, 30);
  game.Counters.Put(4 * B + 1, Pegs::HomeCell(B, 2));
  Settings.SmartWinnersInfo = 1;
  Interface::SetupGame(game, true);
  form->ShowNewGame();

  EXPECT_EQ(form->GroupWinners->Height(), 145);
  for (size_t row = 0; row < 4; ++row) EXPECT_TRUE(RowImages()[row]->Visible() && RowLabels()[row]->Visible());
  EXPECT_EQ(RowColours(), (std::vector<int>{Y, R, G, B})) << "Blue, the last in play, shown in its place";
  EXPECT_EQ(Plain(form->CurPlayerImage->Picture()), ColourPicture(B));
  EXPECT_EQ(form->PlayerType->Caption(), "(Computer to play)");
}

// The colour picture: the counter at the left, the partner as a small badge
// over its lower right in a team game, beside it in double mode.
TEST_F(PlayView, ColourPictureShowsTheCounterAndItsPartner) {
  const QRgb face = platform::ButtonFace().rgb();
  const QPoint middle(11, 11);
  const QPoint badge(16, 16);
  // The second counter's cell starts at x = 23, so its middle is at 34.
  const QPoint beside(23 + 11, 11);
  // If both counters had the same middle colour, the checks below could not tell which of them was
  // drawn.
  ASSERT_NE(Counter(Y).pixel(middle), Counter(B).pixel(middle)) << "counters need their own colours";

  QImage single = ColourPicture(Y);
  EXPECT_EQ(single.pixel(0, 0), face) << "the counter's background is see-through";
  EXPECT_EQ(single.pixel(middle), Counter(Y).pixel(middle));
  EXPECT_EQ(single.pixel(badge), Counter(Y).pixel(badge));
  EXPECT_EQ(single.copy(23, 0, 23, 23), Empty().copy(23, 0, 23, 23));

  form->Game.TeamType = Pegs::TeamOf(Y, B);
  QImage team = ColourPicture(Y);
  EXPECT_EQ(team.pixel(middle), Counter(Y).pixel(middle)) << "the badge leaves the counter's middle";
  // The badge is a small copy of the partner's counter, so a point inside it is compared with the
  // middle of the full-size one.
  EXPECT_EQ(team.pixel(badge), Counter(B).pixel(middle)) << "the partner's badge";
  EXPECT_EQ(team.copy(23, 0, 23, 23), Empty().copy(23, 0, 23, 23));

  // TeamType stays set from the step above; only the mode moves the partner from the badge to the
  // second cell.
  form->Game.DoubleMode = 1;
  QImage pair = ColourPicture(Y);
  EXPECT_EQ(pair.pixel(middle), Counter(Y).pixel(middle));
  EXPECT_EQ(pair.pixel(badge), Counter(Y).pixel(badge)) << "no badge in double mode";
  EXPECT_EQ(pair.pixel(beside), Counter(B).pixel(middle));
  EXPECT_EQ(pair.pixel(23, 0), face);
}

TEST_F(PlayView, PlayerTypeFollowsTheColourToMove) {
  form->Game.PlayerTypes = {H, C, N, N};
  for (auto [colour, text] : {std::pair{R, "(Human to play)"}, std::pair{G, "(Computer to play)"}}) {
    form->Game.CurrentColor = colour;
    form->PanelView->ShowPlayerType(form->Game);
    EXPECT_EQ(form->PlayerType->Caption(), text);
  }
}

TEST_F(PlayView, SuggestionNamesAMoveOnlyWithTheNumbersOnTheBoard) {
  NewGame({H, C, N, N});
  // One counter on 20 and a 4 in hand leave a single move to name: 20 + 4 = 24.
  PegsAt(R, {20, Yard, Yard, Yard});
  Dice::Add(form->Game, 4);
  form->Suggest->trigger();
  if (!form->ShowNumbers->isChecked()) form->ShowNumbersClick();
  form->Suggest->trigger();
  EXPECT_EQ(Scripted.MessageTexts(),
            (std::vector<std::string>{
                "Hilight a position to select counter(s) for moving.\n(Options->Show Numbers for suggestions on moves.)",
                "Try moving from position 20 to position 24 using dice value 4."}));
  for (const platform::ShownMessage& shown : Scripted.Messages()) {
    EXPECT_EQ(shown.Caption, "Suggestion");
    EXPECT_EQ(shown.Icon, platform::MsgIcon::Information);
  }
  EXPECT_EQ(form->Game.HighlightPos, NoPosition) << "nothing is framed for the player";
}

// Red and Yellow played by one person against Green and Blue; the split
// dialog pictures the two colours of the mixed stack.
class SplitDialog : public PlayView {
 protected:
  // The team is set before NewGame, the position after it, as a new game puts out its own
  // counters. Red and Yellow share 20, so a move by 3 to 23 could take either colour and the
  // dialog has to ask.
  void SetUp() override {
    PlayView::SetUp();
    form->Game.DoubleMode = 1;
    form->Game.TeamType = Pegs::TeamOf(R, Y);
    NewGame({H, C, H, C});
    Dice::Add(form->Game, 3);
    PegsAt(R, {20, Yard, Yard, Yard});
    PegsAt(Y, {20, Yard, Yard, Yard});
  }

  // Shows nothing but records how the dialog was filled, then chooses the
  // partner's counter.
  void ChoosePartner() {
    // Must be installed before the clicks that open the dialog. The proposed numbers are recorded
    // first, because the step up changes them.
    Scripted.Driver = [this](platform::TDialog&) {
      shown = {WhichColors->CountToMove, WhichColors->UpDown1->Position(), WhichColors->UpDown2->Position()};
      WhichColors->UpDown2->Click(platform::TUpDown::Button::Up);
      return platform::TModalResult::Ok;
    };
  }

  std::vector<int> shown;  // CountToMove and the two proposed numbers
};

TEST_F(SplitDialog, ShowsBothCountersAndItsAnswerMovesThePartner) {
  ChoosePartner();
  Click(20);
  Click(23);
  // One counter is to move, and the dialog proposes Red's own. Choosing Yellow's instead must
  // leave Red on 20.
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(form->Game.Counters.Position(R, 0), 20);
  EXPECT_EQ(form->Game.Counters.Position(Y, 0), 23) << "the partner's counter was chosen";
  EXPECT_EQ(WhichColors->Image1->Picture().pixelColor(11, 11), Counter(R).pixelColor(11, 11));
  EXPECT_EQ(WhichColors->Image2->Picture().pixelColor(11, 11), Counter(Y).pixelColor(11, 11));
}

// On a dense screen the dialog shows each counter from its twice-size
// picture, not the small one stretched.
class DenseSplitDialog : public SplitDialog {
 protected:
  void SetUp() override {
    // The scale is set before the window and its pictures are made, and put back only after they
    // are gone; it is global and would otherwise reach later tests.
    platform::SetPictureScale(2);
    SplitDialog::SetUp();
  }
  void TearDown() override {
    SplitDialog::TearDown();
    platform::SetPictureScale(0);
  }
};

TEST_F(DenseSplitDialog, ShowsTheCountersTwins) {
  ChoosePartner();
  Click(20);
  Click(23);
  ASSERT_EQ(shown, (std::vector<int>{1, 1, 0}));
  const std::pair<platform::TImage*, int16_t> rows[] = {{WhichColors->Image1, R}, {WhichColors->Image2, Y}};
  for (const auto& [image, colour] : rows) {
    SCOPED_TRACE(colour);
    const QImage twin = Plain(form->BoardView->CounterPicture(colour).Sharp());
    const QImage shown2x = Plain(image->SharpPicture());
    // Two null pictures have equal sizes and no differing pixels, so without this the test could
    // pass on nothing.
    ASSERT_FALSE(twin.isNull());
    // The loop runs over the twin's size and reads both pictures, so a smaller one would be read
    // outside its bounds.
    ASSERT_EQ(shown2x.size(), twin.size());
    int differing = 0;
    for (int y = 0; y < twin.height(); ++y) {
      for (int x = 0; x < twin.width(); ++x) differing += shown2x.pixel(x, y) != twin.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
