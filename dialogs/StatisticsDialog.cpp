/*
 * Reads the statistics file and shows it as tables, bars and a fairness test, and edits the names
 * of the seats. FormActivate fills the name boxes and calls Reload, which replaces loaded_ and
 * draws everything from it. Picking a player's row redraws the details and the chart from that
 * same record without reading the file again. FileName has to be set before the window is shown. A
 * reset writes an empty record and goes through Reload too, while the names travel separately,
 * from Settings on opening and back to it in done.
 */
#include "dialogs/StatisticsDialog.h"

#include "board/Colours.h"
#include "dice/FaceReport.h"
#include "files/FileMessages.h"
#include "platform/Text.h"
#include "settings/Settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using platform::Tr;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Count(uint64_t n) { return QString::number(n); }

// The heading of the figures' columns; every table of figures has them in this order.
QStringList FigureHeadings() {
  return {Q(Tr("StatisticsWindow", "Games")),    Q(Tr("StatisticsWindow", "First")),
          Q(Tr("StatisticsWindow", "Second")),   Q(Tr("StatisticsWindow", "Third")),
          Q(Tr("StatisticsWindow", "Fourth")),   Q(Tr("StatisticsWindow", "Captures made")),
          Q(Tr("StatisticsWindow", "Captures suffered")), Q(Tr("StatisticsWindow", "Sixes")),
          Q(Tr("StatisticsWindow", "Throws"))};
}

// The cells follow the order of FigureHeadings; SetRow places them by index alone, so a column
// added or moved in one list must be changed in the other.
QStringList FigureCells(const Statistics::Figures& f) {
  return {Count(f.Games),        Count(f.Places[0]),        Count(f.Places[1]), Count(f.Places[2]), Count(f.Places[3]),
          Count(f.CapturesMade), Count(f.CapturesSuffered), Count(f.Sixes()),   Count(f.Throws())};
}

// Text from the file is never markup: items show it as it is.
void SetRow(QTableWidget* table, int row, const QString& heading, const QStringList& cells) {
  // The table takes ownership of the items and deletes those they replace, so a row can be filled
  // again and again. The row must already exist through setRowCount.
  table->setVerticalHeaderItem(row, new QTableWidgetItem(heading));
  for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
    auto* item = new QTableWidgetItem(cells[column]);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
  }
}

QTableWidget* MakeTable(QWidget* parent, const QStringList& headings) {
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  table->setHorizontalHeaderLabels(headings);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Rows a line of text high: four players fit without scrolling.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

// The statistic gets two decimals and p three significant digits, so a tiny p turns to exponent
// form instead of rounding to zero: 0.0000123 shows as 1.23e-05.
QString FairnessLine(const std::string& what, const Statistics::DiceCounts& dice) {
  const Dice::FaceReport report = Dice::Fairness(dice.Counts, dice.Expected);
  return Q(platform::Fill(Tr("StatisticsWindow", "%1: chi-square %2 with %3 degrees of freedom, p = %4"),
                          {what, QString::number(report.Chi2, 'f', 2).toStdString(), std::to_string(report.Freedom),
                           QString::number(report.P, 'g', 3).toStdString()}));
}

}  // namespace

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) { setMinimumSize(420, 150); }

void StatisticsChart::Show(const Statistics::Figures& figures) {
  // A copy, so the chart can repaint at any later time even after the form has replaced its
  // record. The call to update only schedules the painting.
  figures_ = figures;
  update();
}

void StatisticsChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics = painter.fontMetrics();
  const int line = metrics.height();
  // Two groups side by side: the four places, then the six faces.
  struct Group {
    QString Title;
    std::vector<uint64_t> Values;
    QStringList Labels;
    QColor Colour;
  };
  const std::array<Group, 2> groups = {
      Group{Q(Tr("StatisticsWindow", "Places")),
            {figures_.Places.begin(), figures_.Places.end()},
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
            QColor(0x2e, 0x7d, 0x32)},
      Group{Q(Tr("StatisticsWindow", "Throws per face")),
            {figures_.Faces.begin(), figures_.Faces.end()},
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
             QStringLiteral("6")},
            QColor(0x15, 0x65, 0xc0)}};
  // The widget is cut into 11 equal slots and the counter runs through both groups. At a width of
  // 440 a slot is 40 wide: the places take slots 0 to 3, slot 4 stays empty and the faces take 5
  // to 10, the first face's bar starting at 206 and being 28 wide.
  const int columns = 4 + 6 + 1;  // a gap between the groups
  const double slot = width() / static_cast<double>(columns);
  const int top = line + 4 + line;     // the title, then room for the counts above the bars
  // With a line height of 16 and a widget 150 high, top is 36 and bottom 130, which leaves 94
  // pixels for the tallest bar.
  const int bottom = height() - line - 4;  // the labels below
  int at = 0;
  for (const Group& group : groups) {
    // Each group is scaled to its own largest count, so bar heights cannot be compared between the
    // groups. The floor of 1 avoids a division by zero when nothing has been counted; the bars
    // then have no height.
    const uint64_t most = std::max<uint64_t>(1, *std::max_element(group.Values.begin(), group.Values.end()));
    const QRectF titleRect(at * slot, 0, slot * static_cast<double>(group.Values.size()), line);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, group.Title);
    for (size_t i = 0; i < group.Values.size(); ++i, ++at) {
      const double h = (bottom - top) * static_cast<double>(group.Values[i]) / static_cast<double>(most);
      const QRectF bar(at * slot + slot * 0.15, bottom - h, slot * 0.7, h);
      painter.fillRect(bar, group.Colour);
      painter.drawText(QRectF(at * slot, bar.top() - line, slot, line), Qt::AlignCenter, Count(group.Values[i]));
      painter.drawText(QRectF(at * slot, bottom + 2, slot, line), Qt::AlignCenter, group.Labels[static_cast<int>(i)]);
    }
    ++at;
  }
  // Drawn after the bars so that the base line lies over their feet.
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(QPointF(0, bottom), QPointF(width(), bottom));
}

TStatisticsForm::TStatisticsForm(QWidget* parent) : TDialog(parent) {
  SetCaption(Tr("StatisticsWindow", "Statistics"));
  auto* column = new QVBoxLayout(this);
  Notice = new QLabel(this);
  // A label otherwise guesses whether its text is markup, and this one can contain a file name;
  // the labels holding player names are set to plain text for the same reason.
  Notice->setTextFormat(Qt::PlainText);
  Notice->setWordWrap(true);
  Notice->hide();
  column->addWidget(Notice);

  auto* tabs = new QTabWidget(this);
  column->addWidget(tabs);

  auto* playersPage = new QWidget(tabs);
  auto* playersColumn = new QVBoxLayout(playersPage);
  Players = MakeTable(playersPage, FigureHeadings());
  Details = MakeTable(playersPage, FigureHeadings());
  Details->setSelectionMode(QAbstractItemView::NoSelection);
  Chart = new StatisticsChart(playersPage);
  DetailsHeading = new QLabel(playersPage);
  DetailsHeading->setTextFormat(Qt::PlainText);
  playersColumn->addWidget(Players, 2);
  playersColumn->addWidget(DetailsHeading);
  playersColumn->addWidget(Details, 2);
  playersColumn->addWidget(Chart, 1);
  tabs->addTab(playersPage, Q(Tr("StatisticsWindow", "&Players")));
  // The signal also carries the column and the previous cell, which are dropped here. The row is
  // -1 when no cell is current, a case ShowPlayer handles.
  connect(Players, &QTableWidget::currentCellChanged, this, [this](int row) { ShowPlayer(row); });

  auto* dicePage = new QWidget(tabs);
  auto* diceColumn = new QVBoxLayout(dicePage);
  DiceTable = MakeTable(dicePage, {Q(Tr("StatisticsWindow", "Thrown in every game")), Q(Tr("StatisticsWindow", "Expected")),
                                   Q(Tr("StatisticsWindow", "Thrown in the last game")),
                                   Q(Tr("StatisticsWindow", "Expected"))});
  DiceTable->setSelectionMode(QAbstractItemView::NoSelection);
  DiceSummary = new QLabel(dicePage);
  DiceSummary->setTextFormat(Qt::PlainText);
  DiceSummary->setWordWrap(true);
  DiceSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the seed, to copy
  diceColumn->addWidget(DiceTable);
  diceColumn->addWidget(DiceSummary);
  tabs->addTab(dicePage, Q(Tr("StatisticsWindow", "Fair &Dice")));

  auto* namesPage = new QWidget(tabs);
  auto* namesForm = new QFormLayout(namesPage);
  auto* namesHelp = new QLabel(Q(Tr("StatisticsWindow",
                                    "The people at one computer keep statistics of their own by the names of their "
                                    "seats. A seat without a name plays under its colour.")),
                               namesPage);
  namesHelp->setWordWrap(true);
  namesForm->addRow(namesHelp);
  for (size_t c = 0; c < 4; ++c) {
    Names[c] = new QLineEdit(namesPage);
    Names[c]->setMaxLength(MaxPlayerName);
    Names[c]->setPlaceholderText(Q(Statistics::ShownName({false, Statistics::DefaultName(static_cast<int16_t>(c))})));
    namesForm->addRow(Q(Colours::Name(c)), Names[c]);
  }
  tabs->addTab(namesPage, Q(Tr("StatisticsWindow", "&Names")));

  auto* buttons = new QDialogButtonBox(this);
  // The roles only decide where the buttons stand. The box's own accepted and rejected signals are
  // not connected, so each button acts through its clicked handler.
  ResetButton = buttons->addButton(Q(Tr("StatisticsWindow", "&Reset...")), QDialogButtonBox::ResetRole);
  QPushButton* close = buttons->addButton(Q(Tr("Dialog", "&Close")), QDialogButtonBox::AcceptRole);
  close->setDefault(true);
  column->addWidget(buttons);
  connect(ResetButton, &QPushButton::clicked, this, &TStatisticsForm::ResetClick);
  connect(close, &QPushButton::clicked, this, [this] { CloseWith(platform::TModalResult::Ok); });
  resize(780, 620);
}

void TStatisticsForm::FormActivate() {
  for (size_t c = 0; c < 4; ++c) Names[c]->setText(Q(Settings.PlayerNames[c]));
  Reload();
}

void TStatisticsForm::Reload() {
  // Replaced before the tables are touched: changing the row count below can move the current cell
  // and run ShowPlayer at once, which must find the new record.
  loaded_ = Fileio::LoadStatistics(FileName);
  // With any other status the record is shown as it was loaded, and the notice then depends only
  // on whether it holds players.
  const bool unusable =
      loaded_.Status == Fileio::StatisticsStatus::Unreadable || loaded_.Status == Fileio::StatisticsStatus::Damaged;
  const Statistics::Record& record = loaded_.Record;
  // A first look finds an empty table: it says how it fills.
  const bool empty = !unusable && record.Players.empty();
  Notice->setText(unusable ? Q(platform::Fill(Tr("StatisticsWindow",
                                                 "The statistics file %1 cannot be read. It is left as it is, and no "
                                                 "game is counted until the statistics are reset."),
                                              {Fileio::ShownName(FileName)}))
                  : empty ? Q(Tr("StatisticsWindow",
                                 "No game has been counted yet. A game counts once every place in it is taken."))
                          : QString());
  Notice->setVisible(unusable || empty);
  Players->setRowCount(static_cast<int>(record.Players.size()));
  for (size_t i = 0; i < record.Players.size(); ++i) {
    SetRow(Players, static_cast<int>(i), Q(Statistics::ShownName(record.Players[i].Id)),
           FigureCells(record.Players[i].All));
  }
  if (!record.Players.empty()) Players->setCurrentCell(0, 0);
  // Needed besides the signal: setting the current cell to 0, 0 emits nothing if it was there
  // already, as after reopening. With no players the current row is -1 and the old details are
  // cleared.
  ShowPlayer(Players->currentRow());
  ShowDice();
}

void TStatisticsForm::ShowPlayer(int row) {
  const auto& players = loaded_.Record.Players;
  // A row number serves directly as an index into the players, which holds because Reload fills
  // the table in record order and sorting is not switched on.
  if (row < 0 || row >= static_cast<int>(players.size())) {
    DetailsHeading->clear();
    Details->setRowCount(0);
    Chart->Show({});
    return;
  }
  const Statistics::PlayerStats& player = players[static_cast<size_t>(row)];
  DetailsHeading->setText(Q(platform::Fill(Tr("StatisticsWindow", "%1 by colour and against each computer strength:"),
                                           {Statistics::ShownName(player.Id)})));
  // The rows hold pointers into loaded_, not copies, so they are good only until the next load;
  // they are used up within this call.
  std::vector<std::pair<QString, const Statistics::Figures*>> rows = {{Q(Tr("StatisticsWindow", "Every game")), &player.All}};
  for (size_t c = 0; c < 4; ++c) {
    // A colour never played gets no row, so the number of rows varies from player to player.
    if (player.ByColour[c].Games != 0) {
      rows.emplace_back(Q(platform::Fill(Tr("StatisticsWindow", "As %1"), {Colours::Name(c)})), &player.ByColour[c]);
    }
  }
  // Weakest to strongest, the Expert last, rather than in the order of their names' letters.
  std::vector<std::pair<std::string, const Statistics::Figures*>> against;
  // Bound by reference on purpose: the address taken must be that of the record's own entry, not
  // of a copy that ends with the loop step.
  for (const auto& [strength, figures] : player.Against) against.emplace_back(strength, &figures);
  // Pairs compare by their first part, and false sorts before true, so the Expert comes after
  // every number. The rest compare as numbers: as text "2000" would stand before "500", but here
  // 500 comes first. A key that is no number counts as 0, and equal ranks keep their order through
  // the stable sort.
  const auto rank = [](const std::string& strength) {
    return std::pair(strength == Statistics::StrengthKey(0, true), QString::fromStdString(strength).toInt());
  };
  std::stable_sort(against.begin(), against.end(), [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
  for (const auto& [strength, figures] : against) {
    rows.emplace_back(Q(platform::Fill(Tr("StatisticsWindow", "Against %1"), {Statistics::ShownName({true, strength})})),
                      figures);
  }
  // Also removes rows left over from a player with more of them.
  Details->setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) SetRow(Details, static_cast<int>(i), rows[i].first, FigureCells(*rows[i].second));
  // The chart takes the figures of every game, whichever colours and strengths are listed above
  // it.
  Chart->Show(player.All);
}

void TStatisticsForm::ShowDice() {
  const Statistics::Record& record = loaded_.Record;
  const Statistics::DiceCounts none;
  // Both choices are lvalues, so this refers to the record or to the local stand-by without
  // copying; the table can then be filled the same way with or without a last game.
  const Statistics::DiceCounts& last = record.LastGame ? *record.LastGame : none;
  DiceTable->setRowCount(6);
  for (size_t f = 0; f < 6; ++f) {
    // Faces are stored from index 0, so entry 0 is the row headed 1. Expected counts need not be
    // whole, hence the decimal: 100 throws of an even die give 16.7 per face.
    SetRow(DiceTable, static_cast<int>(f), QString::number(f + 1),
           {Count(record.Dice.Counts[f]), QString::number(record.Dice.Expected[f], 'f', 1), Count(last.Counts[f]),
            QString::number(last.Expected[f], 'f', 1)});
  }
  QString summary = FairnessLine(Tr("StatisticsWindow", "Every game"), record.Dice);
  // Without a last game the summary is the single line for all games; with one it grows to three.
  if (record.LastGame) {
    summary += QLatin1Char('\n') + FairnessLine(Tr("StatisticsWindow", "The last game"), last);
    summary += QLatin1Char('\n') + Q(platform::Fill(Tr("StatisticsWindow",
                                                       "The last game began with the die's generator at %1: set up "
                                                       "the same players and rules from there to play it again."),
                                                    {std::to_string(record.LastSeed)}));
  }
  DiceSummary->setText(summary);
}

void TStatisticsForm::ResetClick() {
  // Any answer but Yes, closing the box included, leaves the file untouched.
  if (platform::MessageBox(Tr("StatisticsWindow", "Forget the statistics of every player and every game?"),
                           Tr("StatisticsWindow", "Reset Statistics"), platform::MsgIcon::Question,
                           platform::MsgButtons::YesNo) != platform::TModalResult::Yes) {
    return;
  }
  const platform::WriteResult written = Fileio::SaveStatistics(FileName, {});
  if (!written.Ok()) platform::ShowError(Fileio::UnableToWrite(FileName, written));
  // Runs after a failed write as well, so the window shows what the file really holds rather than
  // an assumed empty record.
  Reload();
}

void TStatisticsForm::KeepNames() {
  for (size_t c = 0; c < 4; ++c) Settings.PlayerNames[c] = PlayerName(Names[c]->text().toStdString());
}

void TStatisticsForm::done(int result) {
  // Accepting, rejecting and closing a Qt dialog all end here, so the names are kept however the
  // window is left. They are stored first, before the base class ends the dialog and its caller
  // goes on.
  KeepNames();
  TDialog::done(result);
}
