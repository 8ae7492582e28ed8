// The players' statistics: a table of every player and one of the player
// picked (by colour and against each computer strength), a chart of the
// picked player's places and throws, the fair-dice report of every game and
// of the last, the names of the people's seats, and a reset.
#pragma once

#include "files/StatisticsFile.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <array>
#include <string>

// Bars drawn from the figures: the places taken and the throws per face.
class StatisticsChart : public QWidget {
 public:
  explicit StatisticsChart(QWidget* parent = nullptr);
  void Show(const Statistics::Figures& figures);
  const Statistics::Figures& Shown() const { return figures_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Statistics::Figures figures_;
};

class TStatisticsForm : public platform::TDialog {
 public:
  explicit TStatisticsForm(QWidget* parent = nullptr);

  // The file shown and reset; read each time the window opens.
  std::string FileName;

  QTableWidget* Players;  // one row per player: the figures of every game
  QLabel* DetailsHeading;  // whose figures Details and Chart show
  QTableWidget* Details;   // the picked player's: in all, by colour, against each strength
  StatisticsChart* Chart;
  QTableWidget* DiceTable;  // per face: thrown and expected, in every game and in the last
  QLabel* DiceSummary;      // chi-square and p of both, with the last game's generator
  QLabel* Notice;           // why the file's figures are not shown
  std::array<QLineEdit*, 4> Names;
  QPushButton* ResetButton;

  void FormActivate() override;
  // Reads the file and shows it.
  void Reload();
  // Asks, then empties the file.
  void ResetClick();
  void done(int result) override;  // the names typed are kept

 private:
  void ShowPlayer(int row);
  void ShowDice();
  void KeepNames();

  Fileio::LoadedStatistics loaded_;
};
