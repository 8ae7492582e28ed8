/*
 * Checks the dialog controls, above all which changes reach their OnClick and OnChange handlers.
 * Check boxes, radio buttons and track bars also report changes made by the program, while the
 * combo box, tab control and page control keep silent about their setters and report only what the
 * player does. Code that fills in a dialog has to allow for this difference, or its own setters
 * will run the handlers.
 */
#include "platform/DialogControls.h"

#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(DialogControls, CheckBoxReportsEveryChangeOfStateAlsoByTheProgram) {
  QWidget parent;
  TCheckBox box(&parent, "&Alert");
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  box.SetChecked(true);
  box.SetChecked(true);  // no change, no click
  box.click();           // the player
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(box.Checked());
}

TEST(DialogControls, RadioButtonsExcludeEachOtherAndTheProgramMayClearBoth) {
  QWidget parent;
  TRadioButton normal(&parent, "Normal");
  TRadioButton elimination(&parent, "Elimination");
  int normalClicks = 0;
  normal.OnClick = [&] { ++normalClicks; };
  normal.SetChecked(true);
  elimination.SetChecked(true);
  EXPECT_FALSE(normal.Checked());
  // Qt by itself does not let the checked button of an exclusive group be unchecked, so this call
  // working is a promise of the control, not of Qt.
  elimination.SetChecked(false);
  EXPECT_FALSE(elimination.Checked());
  EXPECT_EQ(normalClicks, 1);  // only on becoming checked
}

TEST(DialogControls, ComboBoxReportsOnlyThePlayersChoice) {
  QWidget parent;
  TComboBox combo(&parent, {"Human", "Computer"});
  EXPECT_EQ(combo.ItemIndex(), -1);
  int changes = 0;
  combo.OnChange = [&] { ++changes; };
  combo.SetItemIndex(1);
  EXPECT_EQ(combo.Text(), "Computer");
  // An index past the last item clears the choice to -1; it is not clamped to the last item.
  combo.SetItemIndex(5);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(changes, 0);
  // Choose stands for the player's action, so unlike SetItemIndex it runs OnChange.
  combo.Choose(0);
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST(DialogControls, TrackBarKeepsItsRangeAndReportsEveryChange) {
  QWidget parent;
  TTrackBar bar(&parent);
  bar.SetMin(100);
  bar.SetMax(2000);
  int changes = 0;
  // Attached after the range is set, so that only the two SetPosition calls are counted.
  bar.OnChange = [&] { ++changes; };
  // Positions are clamped, not refused: 5000 becomes 2000 and -3 becomes 100, with one report for
  // each move.
  bar.SetPosition(5000);
  EXPECT_EQ(bar.Position(), 2000);
  bar.SetPosition(-3);
  EXPECT_EQ(bar.Position(), 100);
  EXPECT_EQ(changes, 2);
}

// Counts pixels of the highlight colour: the selection range is drawn in it.
int HighlightedPixels(TTrackBar& bar) {
  const QImage image = bar.grab().toImage();
  const QColor highlight = bar.palette().color(QPalette::Highlight);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The comparison adds one for a match and zero otherwise.
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == highlight;
  }
  return count;
}

TEST(DialogControls, TrackBarDrawsItsSelectionRange) {
  QWidget parent;
  TTrackBar bar(&parent);
  bar.setGeometry(0, 0, 200, 33);
  bar.SetMin(0);
  bar.SetMax(60);
  bar.SetPosition(20);
  // The count without a range is the baseline, since other parts of the bar may use the same
  // colour. Comparing counts, with 20 to 60 above 20 to 30 above none, avoids relying on exact
  // pixel numbers.
  const int none = HighlightedPixels(bar);
  bar.SetSelStart(20);
  bar.SetSelEnd(60);
  const int wide = HighlightedPixels(bar);
  bar.SetSelEnd(30);
  const int narrow = HighlightedPixels(bar);
  EXPECT_GT(wide, narrow);
  EXPECT_GT(narrow, none);
}

TEST(DialogControls, TabControlReportsOnlyThePlayersChoice) {
  QWidget parent;
  TTabControl tabs(&parent, {"Red", "Green", "Yellow", "Blue"});
  int changes = 0;
  tabs.OnChange = [&] { ++changes; };
  tabs.SetTabIndex(2);
  EXPECT_EQ(tabs.TabIndex(), 2);
  EXPECT_EQ(changes, 0);
  tabs.Tabs()->setCurrentIndex(3);  // as a click on the tab does
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tabs.TabCount(), 4);
}

TEST(DialogControls, PageControlSwitchesPagesAndHidesTabs) {
  QWidget parent;
  TPageControl pages(&parent);
  // A sheet joins the page control as it is built, so the order of construction sets PageIndex,
  // and the first sheet starts as the active one.
  auto* single = new TTabSheet(&pages, "Single");
  auto* twin = new TTabSheet(&pages, "Double");
  int changes = 0;
  pages.OnChange = [&] { ++changes; };
  EXPECT_EQ(pages.ActivePage(), single);
  pages.SetActivePage(twin);
  EXPECT_EQ(pages.ActivePage(), twin);
  EXPECT_EQ(changes, 0);
  pages.setCurrentIndex(0);  // as a click on the tab does
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(twin->Caption(), "Double");
  EXPECT_EQ(twin->PageIndex(), 1);
  twin->SetTabVisible(false);
  EXPECT_FALSE(twin->TabVisible());
}

TEST(DialogControls, WrapLabelShowsMarkupAsText) {
  QWidget parent;
  TWrapLabel label(&parent, "<b>Fish & chips</b>");
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_TRUE(label.wordWrap());
  EXPECT_EQ(label.Caption(), "<b>Fish & chips</b>");
}

}  // namespace
