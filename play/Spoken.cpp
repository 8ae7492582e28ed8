/*
 * Builds translated sentences from a game's state or a step's report and returns them as standard
 * strings. Nothing is remembered between calls: the turn text reads only the game, the step text
 * only the report. A step is told in fixed order: moves, captures, finishes, then the end.
 */
#include "play/Spoken.h"

#include "board/Colours.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace Pegs {

namespace {

// The context goes at each call, where lupdate reads it.
QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
QString Colour(int colour) { return QString::fromStdString(Colours::Name(static_cast<size_t>(colour))); }

QString Place(int16_t position) {
  if (position == HomePosition) return Tr("Spoken", "the centre");
  if (position >= FirstYard && position < HomePosition) return Tr("Spoken", "the yard");
  return QString::number(position);
}

}  // namespace

std::string TurnSaid(const GameState& game) {
  // Returns before CurrentColor is used as an index.
  if (!game.GameInProgress) return {};
  const int16_t colour = game.CurrentColor;
  const bool human = game.PlayerTypes[static_cast<size_t>(colour)] == Human;
  const QString player = human ? Tr("Spoken", "Human") : Tr("Spoken", "Computer");
  if (game.Die.ThrowsPending != 0) return Tr("Spoken", "%1 to throw (%2)").arg(Colour(colour), player).toStdString();
  QStringList values;
  for (int16_t i = 0; i < game.ThrowsInHand.Count; ++i) {
    values << QString::number(game.ThrowsInHand.Values[static_cast<size_t>(i)]);
  }
  QString text = Tr("Spoken", "%1 to play (%2)").arg(Colour(colour), player);
  if (!values.isEmpty()) text += Tr("Spoken", ", in hand: %1").arg(values.join(QStringLiteral(", ")));
  return text.toStdString();
}

std::string StepSaid(const Interface::StepReport& report) {
  QStringList said;
  for (const Interface::CounterMove& move : report.Moved) {
    if (move.Counter < 0) continue;
    // Counters are numbered four to a colour, so counter 6 belongs to colour 1 (6 / 4).
    said << Tr("Spoken", "%1 moved from %2 to %3").arg(Colour(move.Counter / 4), Place(move.From), Place(move.To));
  }
  for (const Interface::CounterMove& taken : report.Captured) {
    if (taken.Counter < 0) continue;
    said << (taken.To == NoPosition ? Tr("Spoken", "%1 was taken off the board") : Tr("Spoken", "%1 went back to its yard"))
                .arg(Colour(taken.Counter / 4));
  }
  for (int colour = 0; colour < 4; ++colour) {
    // Finished holds one bit per colour: 5 (binary 0101) names colours 0 and 2.
    if ((report.Finished & (1u << colour)) != 0) said << Tr("Spoken", "%1 finished").arg(Colour(colour));
  }
  if (report.GameOver) said << Tr("Spoken", "Game over");
  // The join puts full stops only between sentences, so the last is added here; the empty case is
  // split off, or a step with nothing to tell would return a lone full stop.
  return said.isEmpty() ? std::string() : (said.join(QStringLiteral(". ")) + QLatin1Char('.')).toStdString();
}

}  // namespace Pegs
