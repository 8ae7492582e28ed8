/*
 * Turns a game's history into one line of text per turn. MoveList walks the entries in play and
 * feeds each one that is not a settings change to a single TurnBuilder, which gathers throws,
 * moves and finishes until the turn is handed on or the game ends. Close then yields the line and
 * readies the builder for the next turn. A turn still open after the last entry is closed as
 * unfinished.
 */
#include "play/MoveList.h"

#include "board/Board.h"
#include "board/Colours.h"

#include <QCoreApplication>

namespace History {

namespace {

// The context goes at each call, where lupdate reads it.
std::string Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text).toStdString(); }

// "6: yard → 8, captures Green"
std::string MoveText(const Entry& entry) {
  // The value comes from the hand before the move, since making the move spends it. Both counters
  // of a pair share their squares, so the first tells enough: a pair moved by a 6 from 10 reads
  // "6: 10 → 13".
  const MovesList& hand = entry.Before.ThrowsInHand;
  const Interface::CounterMove& moved = entry.Report.Moved[0];
  const int value = entry.What.ValueIndex >= 0 && entry.What.ValueIndex < hand.Count
                        ? hand.Values[static_cast<size_t>(entry.What.ValueIndex)]
                        : 0;
  std::string text = std::to_string(value) + ": " + SquareName(moved.From) + " \u2192 " + SquareName(moved.To);
  int16_t named = -1;
  for (const Interface::CounterMove& victim : entry.Report.Captured) {
    const auto colour = static_cast<int16_t>(victim.Counter / 4);
    // An empty slot holds a negative counter, and -1 / 4 is 0, so without the first test it would
    // read as colour 0. Two victims of one colour, say counters 5 and 6, are named once.
    if (victim.Counter < 0 || colour == named) continue;
    text += ", " + QCoreApplication::translate("MoveList", "captures %1")
                       .arg(QString::fromStdString(ColourName(colour)))
                       .toStdString();
    named = colour;
  }
  return text;
}

std::string FinishText(uint8_t finished) {
  std::string text;
  for (int16_t c = 0; c < 4; ++c) {
    if (!(finished & (1 << c))) continue;
    text += ", " + QCoreApplication::translate("MoveList", "%1 finishes")
                       .arg(QString::fromStdString(ColourName(c)))
                       .toStdString();
  }
  return text;
}

class TurnBuilder {
 public:
  void Add(const Entry& entry, size_t index) {
    if (!open_) {
      line_ = {};
      colour_ = entry.Before.CurrentColor;
      open_ = true;
    }
    line_.Last = index;
    if (entry.What.Kind == EventKind::Throw) thrown_.push_back(entry.What.Face);
    if (entry.What.Kind == EventKind::Move) {
      moves_ += (moves_.empty() ? "" : "; ") + MoveText(entry);
      // Captures fill the first slot before the second, so the first alone tells whether there was
      // one.
      line_.Captures = line_.Captures || entry.Report.Captured[0].Counter >= 0;
    }
    if (entry.Report.Finished != 0) {
      moves_ += FinishText(entry.Report.Finished);
      line_.Finishes = true;
    }
  }
  bool Open() const { return open_; }
  // A turn still being played shows its throws so far, not yet "no move".
  TurnLine Close(bool ended = true) {
    open_ = false;
    line_.Text = ColourName(colour_) + " ";
    // Throws are listed only while the turn has no move or finish to tell, as in "Red 5: no move".
    if (moves_.empty()) {
      // Appended piece by piece: GCC 12's -Wrestrict misreads a char pointer plus a string.
      for (size_t i = 0; i < thrown_.size(); ++i) {
        if (i != 0) line_.Text += ' ';
        line_.Text += std::to_string(thrown_[i]);
      }
      if (ended && thrown_.empty()) {
        line_.Text += Tr("MoveList", "passes");
      } else if (ended) {
        line_.Text += ": ";
        line_.Text += Tr("MoveList", "no move");
      }
    } else {
      line_.Text += moves_;
    }
    moves_.clear();
    thrown_.clear();
    return line_;
  }

 private:
  TurnLine line_;
  int16_t colour_ = 0;
  bool open_ = false;
  std::string moves_;
  std::vector<int> thrown_;
};

}  // namespace

std::string SquareName(int16_t position) {
  if (position >= Pegs::FirstYard && position < Pegs::HomePosition) return Tr("MoveList", "yard");
  if (position == Pegs::HomePosition) return Tr("MoveList", "centre");
  if (position == Pegs::NoPosition) return Tr("MoveList", "off the board");
  return std::to_string(position);
}

std::string ColourName(int16_t colour) {
  return colour >= 0 && colour < 4 ? Colours::Name(static_cast<size_t>(colour)) : std::string();
}

std::vector<TurnLine> MoveList(const GameHistory& history) {
  std::vector<TurnLine> lines;
  TurnBuilder turn;
  for (size_t i = 0; i < history.Played(); ++i) {
    const Entry& entry = history.Entries()[i];
    if (entry.What.Kind == EventKind::Change) continue;  // settings, not play
    turn.Add(entry, i);
    // The last turn of a game closes here even if it was never handed on.
    if (entry.Report.TurnHanded || !entry.After.GameInProgress) lines.push_back(turn.Close());
  }
  if (turn.Open()) lines.push_back(turn.Close(false));
  return lines;
}

}  // namespace History
