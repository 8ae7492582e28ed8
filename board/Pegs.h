// The sixteen counters, their pictures on the board, the highlight frame and
// the counting queries the rules are built on. Chief header of the board unit:
// it also brings the positions (Board.h) and the colours and teams (Teams.h).
#pragma once

#include "board/Board.h"
#include "board/Teams.h"
#include "platform/Controls.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Pegs {

constexpr int16_t PegSize = 23;

// One counter: a picture on the main window that knows its colour, its number
// within the colour and its board position.
class Peg : public platform::TImage {
 public:
  Peg(QWidget* owner, int16_t color, int16_t index);

  int16_t Color;
  int16_t Index;
  int16_t Position = NoPosition;

  // Puts the counter on a position; a request into another colour's yard is
  // ignored, the own yard sends it to its fixed yard slot.
  void MoveTo(int16_t position);
  void SendToYard();
};

// All counters, colour-major: PegTable[4 * colour + index].
extern std::array<Peg*, 16> PegTable;
// The highlight frame and the position it frames (NoPosition: none).
extern platform::TShape* Hilight;
extern int16_t HighlightPos;
// While off, counters change Position but their pictures stay put (the
// computer player's simulated moves).
extern bool UpdateBoard;

// Creates the sixteen counters on the window with their pictures from the
// Bitmaps folder; throws platform::Error naming a picture that cannot be read.
void CreatePegs(QWidget* window);
// Forgets the counters (the window that owns them deletes them).
void ReleasePegs();

// Re-arranges the pictures of all counters on one track or home cell.
void LayoutCell(int16_t position);
// Frames a cell (NoPosition hides the frame).
void SetHighlight(int16_t position);

// Counting queries, each a scan of PegTable in table order.
int16_t CountAt(int16_t position, int16_t color);
int16_t CountAllAt(int16_t position);
Peg* FindPeg(int16_t position, int16_t color, int16_t k);  // k-th from 0, or nullptr
Peg* FindPegAt(int16_t position, int16_t k);
int16_t CountInPlay(int16_t color);       // Position != NoPosition
int16_t CountOnTrack(int16_t color);      // Position < 52
int16_t CountHomeStretch(int16_t color);  // home columns or centre
// Every counter of the colour at the centre or out of the game (counters
// left out or eliminated stand on NoPosition and count as finished).
bool AllCountersHome(int16_t color);
// The colour's side is done: its counters, and in double mode its partner's.
bool SideAllHome(int16_t color);

}  // namespace Pegs
