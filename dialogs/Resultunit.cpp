/*
 * Shows the end of a game from Result: the winner's heading, the sides in order of finish, and a
 * table of figures for each colour. The constructor builds the fixed parts once, and FormActivate
 * fills in the texts and rebuilds the table, so Result must be set before the window is activated.
 */
#include "dialogs/Resultunit.h"

#include "platform/Text.h"
#include "play/Status.h"

#include <QFontInfo>
#include <QLayoutItem>
#include <QVBoxLayout>

TResultForm* ResultForm = nullptr;

using namespace platform;
using platform::Tr;

namespace {

std::string Ordinal(size_t place) {
  // The winners panel's words for the places.
  static const char* const names[4] = {QT_TRANSLATE_NOOP("MainWindow", "Winner"),
                                       QT_TRANSLATE_NOOP("MainWindow", "Second"),
                                       QT_TRANSLATE_NOOP("MainWindow", "Third"),
                                       QT_TRANSLATE_NOOP("MainWindow", "Fourth")};
  // Places count from 0, so a fifth one, index 4, is written as "5".
  return place < 4 ? Tr("MainWindow", names[place]) : std::to_string(place + 1);
}

}  // namespace

// Laid out rather than placed: names and figures of any length, at any size
// of the text, are never cut.
TResultForm::TResultForm() {
  SetCaption(Tr("ResultWindow", "Game Over"));
  setFont(MakeFont("Comic Sans MS", 8));
  auto* column = new QVBoxLayout(this);
  // The layout sizes them, not their captions.
  Heading = new TLabel(this);
  Heading->SetAutoSize(false);
  QFont bold = Heading->font();
  bold.setBold(true);
  // Half as large again, rounded down: 11 pixels become 16. QFontInfo gives a pixel size even for
  // a font set in points, where QFont's own would be -1.
  bold.setPixelSize(QFontInfo(bold).pixelSize() * 3 / 2);
  Heading->setFont(bold);
  Places = new TLabel(this);
  Places->SetAutoSize(false);
  figures_ = new QGridLayout;
  figures_->setHorizontalSpacing(12);
  OkButton = new TButton(this, Tr("Dialog", "&Ok"), TModalResult::Ok);
  OkButton->SetDefault(true);
  column->addWidget(Heading);
  column->addWidget(Places);
  column->addSpacing(6);
  column->addLayout(figures_);
  column->addSpacing(6);
  column->addWidget(OkButton, 0, Qt::AlignHCenter);
  // Keeps the window from being smaller than its contents need.
  column->setSizeConstraint(QLayout::SetMinimumSize);
}

std::vector<std::vector<std::string>> TResultForm::FigureRows() const {
  std::vector<std::vector<std::string>> rows = {{"", Tr("ResultWindow", "Moves"), Tr("ResultWindow", "Captures"), Tr("ResultWindow", "Sixes")}};
  for (const Interface::SideStanding& side : Interface::SideStandings(Result)) {
    for (const int16_t colour : side.Colours) {
      // A negative entry is no colour and gets no row; as an index it would also run far outside
      // the figures. A side with two colours gets two rows.
      if (colour < 0) continue;
      const auto c = static_cast<size_t>(colour);
      rows.push_back({Interface::ColourName(colour), std::to_string(Result.Figures.Moves[c]),
                      std::to_string(Result.Figures.Captures[c]), std::to_string(Result.Figures.Sixes[c])});
    }
  }
  return rows;
}

void TResultForm::FormActivate() {
  Heading->SetCaption(Interface::WinnerText(Result));
  std::string places;
  const std::vector<Interface::SideStanding> sides = Interface::SideStandings(Result);
  for (size_t i = 0; i < sides.size(); ++i) {
    // Appended piece by piece: GCC 12's -Wrestrict misreads a char pointer plus a string.
    if (i != 0) places += '\n';
    places += Ordinal(i);
    places += ": ";
    places += Interface::SideName(sides[i]);
  }
  Places->SetCaption(places);
  // Cells of an earlier result are cleared first. takeAt hands over the layout item but not its
  // label, so both are deleted, and it returns null once the grid is empty.
  while (QLayoutItem* item = figures_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const auto rows = FigureRows();
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t k = 0; k < rows[r].size(); ++k) {
      auto* cell = new TLabel(this);
      cell->SetAutoSize(false);
      cell->SetCaption(rows[r][k]);
      // Names align left and figures right, so the digits line up under their headings.
      figures_->addWidget(cell, static_cast<int>(r), static_cast<int>(k), k == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
  }
}
