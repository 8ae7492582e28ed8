/*
 * Measures how well chosen colours played and puts the result into words. ReviewGame lists and
 * scores the moves of the position before each recorded move, finds the move made in that list and
 * keeps it beside the highest-scored one as a Decision. Its later passes count these per colour
 * and pick the costliest. ReviewText formats that summary, and HumanColours gives a colour mask of
 * the kind ReviewGame takes.
 */
#include "play/Review.h"

#include "play/AllMoves.h"
#include "play/MoveList.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace History {

namespace {

// Gives the code a listed move carries in Which: 0 for the side to move, 1 for its partner, 2 for
// one counter of each. With colour 0 to move, counters 1 and 9 give 2, as 9 / 4 is colour 2.
uint8_t WhichOf(const GameState& game, const Event& e) {
  const bool firstOwn = e.First / 4 == game.CurrentColor;
  if (e.Second >= 0 && (e.Second / 4 == game.CurrentColor) != firstOwn) return 2;
  return firstOwn ? 0 : 1;
}

}  // namespace

Review ReviewGame(const GameHistory& history, uint8_t colours) {
  Review review;
  const auto moves = std::make_unique<Interface::AllMoves>();
  for (size_t i = 0; i < history.Played(); ++i) {
    const Entry& entry = history.Entries()[i];
    if (entry.What.Kind != EventKind::Move) continue;
    const GameState& game = entry.Before;
    if (!(colours & (1 << game.CurrentColor))) continue;
    const int32_t n = Interface::GetAllMoves(game, *moves);  // scored as the computer scores
    const MovesList& hand = game.ThrowsInHand;
    const uint8_t madeValue = hand.Values[static_cast<size_t>(entry.What.ValueIndex)];
    const int16_t from = entry.Report.Moved[0].From;
    const int16_t pegs = entry.What.Second >= 0 ? 2 : 1;
    const uint8_t which = WhichOf(game, entry.What);
    Decision d;
    d.Entry = i;
    d.Colour = game.CurrentColor;
    d.Values.assign(hand.Values.begin(), hand.Values.begin() + hand.Count);
    bool found = false;
    for (int32_t k = 0; k < n; ++k) {
      const MoveRecord& m = moves->Moves[static_cast<size_t>(k)];
      const uint8_t value = hand.Values[moves->MoveThrow[static_cast<size_t>(k)]];
      // The first move seeds Best, so scores below zero work too. Of equal scores the earliest
      // stays: -40, -15, -15 gives the second move.
      if (k == 0 || m.Advantage > d.Best.Advantage) {
        d.Best = m;
        d.BestValue = value;
      }
      // Values are compared rather than places in the hand, so either of two equal sixes matches.
      // As the move made comes from the same list as Best, its loss is never negative.
      if (!found && m.From == from && m.To == entry.What.To && m.NumPegs == pegs && m.Which == which &&
          value == madeValue) {
        d.Made = m;
        d.MadeValue = value;
        found = true;
      }
    }
    if (!found) continue;  // a replayed history only holds listed moves
    review.Decisions.push_back(d);
  }
  for (size_t k = 0; k < review.Decisions.size(); ++k) {
    const Decision& d = review.Decisions[k];
    PlayerReview& player = review.Players[static_cast<size_t>(d.Colour)];
    ++player.Decisions;
    player.Best += d.WasBest() ? 1 : 0;
    if (d.Loss() > 0) player.Costliest.push_back(k);
  }
  for (PlayerReview& player : review.Players) {
    // Equal losses keep the order of play: 120, 300, 120, 80 leaves 300 and then both 120s.
    std::stable_sort(player.Costliest.begin(), player.Costliest.end(), [&review](size_t a, size_t b) {
      return review.Decisions[a].Loss() > review.Decisions[b].Loss();
    });
    // Without the size test a shorter list would be padded with zeros, each naming decision 0.
    if (player.Costliest.size() > 3) player.Costliest.resize(3);
  }
  return review;
}

namespace {

QString MoveName(const MoveRecord& move, uint8_t value) {
  return QStringLiteral("%1: %2 \u2192 %3")
      .arg(value)
      .arg(QString::fromStdString(SquareName(move.From)), QString::fromStdString(SquareName(move.To)));
}

}  // namespace

std::string ReviewText(const Review& review) {
  QStringList parts;
  for (int16_t c = 0; c < 4; ++c) {
    const PlayerReview& p = review.Players[static_cast<size_t>(c)];
    // This also keeps the percentage below from dividing by zero. It is rounded down: 2 of 3 gives
    // 66.
    if (p.Decisions == 0) continue;
    QString part = QCoreApplication::translate("Review", "%1: %2 decisions, the best move %3 times (%4 %).")
                       .arg(QString::fromStdString(ColourName(c)))
                       .arg(p.Decisions)
                       .arg(p.Best)
                       .arg(100 * p.Best / p.Decisions);
    for (size_t k : p.Costliest) {
      const Decision& d = review.Decisions[k];
      part += QStringLiteral("\n  ") + QCoreApplication::translate("Review", "%1 instead of %2 (%3 less)")
                                          .arg(MoveName(d.Made, d.MadeValue), MoveName(d.Best, d.BestValue))
                                          .arg(d.Loss());
    }
    parts.append(part);
  }
  if (parts.isEmpty()) return QCoreApplication::translate("Review", "No move of a person to review.").toStdString();
  return parts.join(QStringLiteral("\n\n")).toStdString();
}

uint8_t HumanColours(const GameHistory& history) {
  uint8_t colours = 0;
  const auto add = [&colours](const GameState& game) {
    for (int c = 0; c < 4; ++c) {
      if (game.PlayerTypes[static_cast<size_t>(c)] == Pegs::Human) colours = static_cast<uint8_t>(colours | (1 << c));
    }
  };
  // The start counts by itself, for a history without entries. Each later position is looked at
  // because a colour's player type can change during play, for instance once it has finished.
  add(history.Start());
  for (size_t i = 0; i < history.Played(); ++i) add(history.Entries()[i].Before);
  return colours;
}

}  // namespace History
