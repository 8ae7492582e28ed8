// The Statistics window: every player's figures in the table, the picked
// player's by colour and against each strength, the fair-dice report, the
// seat names kept, and a reset that asks first.
#include "dialogs/StatisticsDialog.h"

#include "settings/Settings.h"
#include "support/Scripted.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::TModalResult;

// Serves both as the file's contents and as the expected value, so each call must give an equal
// record. The counts 1 to 6 add up to 21 throws, and 21 / 6 gives the 3.5 expected for each face.
Statistics::Record TwoPlayers() {
  Statistics::Record record;
  Statistics::PlayerStats ann{{false, "<b>Ann</b>"}, {}, {}, {}};
  ann.All.Games = 3;
  ann.All.Places = {2, 1, 0, 0};
  ann.All.CapturesMade = 4;
  ann.All.Faces = {1, 2, 3, 4, 5, 6};
  ann.ByColour[1] = ann.All;
  // As text "1000" sorts before "500", so the order of the Details rows shows whether these keys
  // are compared as numbers.
  ann.Against["Expert"] = ann.All;
  ann.Against["500"] = ann.All;
  ann.Against["1000"].Games = 1;
  record.Players.push_back(ann);
  Statistics::PlayerStats red{{false, Statistics::DefaultName(0)}, {}, {}, {}};
  red.All.Games = 1;
  record.Players.push_back(red);
  record.Dice.Counts = {1, 2, 3, 4, 5, 6};
  record.Dice.Expected = {3.5, 3.5, 3.5, 3.5, 3.5, 3.5};
  record.LastGame = record.Dice;
  record.LastSeed = 123456789;
  return record;
}

// gtest builds a new fixture for each test, so each gets an empty folder and the default settings.
// The dialog is already constructed when the constructor body sets its file name, so a test that
// writes the file calls Reload before it looks at the tables.
class StatisticsDialogTest : public ::testing::Test {
 protected:
  StatisticsDialogTest() {
    Settings = DefaultSettings();
    dialog.FileName = folder.filePath("Statistics.json").toStdString();
  }

  // A cell never filled gives an empty text, so the comparison fails instead of following a null
  // pointer.
  static QString Cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
  }
  // Has no such guard: the row needs a header item, so the tests assert the row count first.
  static QString RowName(const QTableWidget* table, int row) { return table->verticalHeaderItem(row)->text(); }

  support::ScriptedPlatform script;
  QTemporaryDir folder;
  TStatisticsForm dialog;
};

TEST_F(StatisticsDialogTest, TheTablesTheChartAndTheDiceShowTheFile) {
  ASSERT_TRUE(Fileio::SaveStatistics(dialog.FileName, TwoPlayers()).Ok());
  dialog.Reload();
  ASSERT_EQ(dialog.Players->rowCount(), 2);
  EXPECT_EQ(RowName(dialog.Players, 0), QStringLiteral("<b>Ann</b>")) << "a name is text, never markup";
  EXPECT_EQ(RowName(dialog.Players, 1), QStringLiteral("Red player"));
  EXPECT_EQ(Cell(dialog.Players, 0, 0), QStringLiteral("3"));  // games
  EXPECT_EQ(Cell(dialog.Players, 0, 1), QStringLiteral("2"));  // first places
  EXPECT_EQ(Cell(dialog.Players, 0, 7), QStringLiteral("6"));  // sixes
  EXPECT_EQ(Cell(dialog.Players, 0, 8), QStringLiteral("21"));  // throws

  ASSERT_EQ(dialog.Details->rowCount(), 5) << "the first player is picked";
  EXPECT_TRUE(dialog.DetailsHeading->text().contains(QStringLiteral("<b>Ann</b>")));
  EXPECT_EQ(RowName(dialog.Details, 1), QStringLiteral("As Green"));
  EXPECT_EQ(RowName(dialog.Details, 2), QStringLiteral("Against Computer 500"));
  EXPECT_EQ(RowName(dialog.Details, 3), QStringLiteral("Against Computer 1000"));
  EXPECT_EQ(RowName(dialog.Details, 4), QStringLiteral("Against Expert"));
  EXPECT_EQ(dialog.Chart->Shown(), TwoPlayers().Players[0].All);
  // Moving the current cell is enough to refill the details and the chart. Red has no figures by
  // colour or opponent, so one row is left of five.
  dialog.Players->setCurrentCell(1, 0);
  EXPECT_EQ(dialog.Details->rowCount(), 1);
  EXPECT_EQ(dialog.Chart->Shown().Games, 1u);

  EXPECT_EQ(Cell(dialog.DiceTable, 5, 0), QStringLiteral("6"));
  EXPECT_EQ(Cell(dialog.DiceTable, 5, 1), QStringLiteral("3.5"));
  EXPECT_TRUE(dialog.DiceSummary->text().contains(QStringLiteral("123456789")));
  EXPECT_TRUE(dialog.DiceSummary->text().contains(QStringLiteral("5 degrees of freedom")));
  // isVisibleTo asks whether the notice would show along with the dialog; isVisible would be false
  // here in either case, as this test never shows the dialog.
  EXPECT_FALSE(dialog.Notice->isVisibleTo(&dialog));
}

TEST_F(StatisticsDialogTest, ResetAsksAndOnlyYesClearsTheFile) {
  ASSERT_TRUE(Fileio::SaveStatistics(dialog.FileName, TwoPlayers()).Ok());
  dialog.Reload();
  script.Answers = {TModalResult::No};
  dialog.ResetClick();
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].Buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(dialog.Players->rowCount(), 2);
  // Read back from the disk, since the table alone would not tell whether the file had been
  // touched.
  EXPECT_EQ(Fileio::LoadStatistics(dialog.FileName).Record, TwoPlayers());

  script.Answers = {TModalResult::Yes};
  dialog.ResetClick();
  EXPECT_EQ(dialog.Players->rowCount(), 0);
  EXPECT_EQ(dialog.Details->rowCount(), 0);
  EXPECT_TRUE(dialog.Notice->isVisibleTo(&dialog)) << "an empty table says how it fills";
  EXPECT_TRUE(dialog.Notice->text().startsWith(QStringLiteral("No game has been counted yet.")));
  const Fileio::LoadedStatistics cleared = Fileio::LoadStatistics(dialog.FileName);
  EXPECT_EQ(cleared.Status, Fileio::StatisticsStatus::Ok);
  EXPECT_EQ(cleared.Record, Statistics::Record{});
}

TEST_F(StatisticsDialogTest, ADamagedFileIsToldOfAndLeftAlone) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // Reload reads it.
  std::ofstream(dialog.FileName) << "{\"format\": \"rovu-statistics\", \"version\": 99}";
  dialog.Reload();
  EXPECT_TRUE(dialog.Notice->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.Players->rowCount(), 0);
  // An empty record saved over the file would load as Ok, as it does after a reset; Damaged shows
  // that the file was kept.
  EXPECT_EQ(Fileio::LoadStatistics(dialog.FileName).Status, Fileio::StatisticsStatus::Damaged);
}

TEST_F(StatisticsDialogTest, NamesTypedAreKeptForTheSeats) {
  Settings.PlayerNames[2] = "Bo";
  // Runs inside ShowModal, so the names put in Settings beforehand must already be in the fields;
  // an empty name shows only as a placeholder.
  script.Driver = [this](platform::TDialog&) {
    EXPECT_EQ(dialog.Names[2]->text(), QStringLiteral("Bo"));
    EXPECT_EQ(dialog.Names[0]->placeholderText(), QStringLiteral("Red player"));
    dialog.Names[0]->setText(QStringLiteral("  Ann  "));
    dialog.Names[2]->clear();
    dialog.CloseWith(TModalResult::Ok);
    return TModalResult::Ok;
  };
  dialog.ShowModal();
  // Ok stores "  Ann  " without the blanks around it, and the cleared "Bo" as an empty name.
  EXPECT_EQ(Settings.PlayerNames, (std::array<std::string, 4>{"Ann", "", "", ""}));
}

}  // namespace
