// Turn control: the one entry of every play input, game start, winners and
// game end.
#pragma once

#include "board/Pegs.h"
#include "platform/Controls.h"
#include "rules/Moves.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Interface {

// The places and the places taken live with the colours and teams, where the
// computer player's rating reads them.
using Pegs::PlayerCount;
using Pegs::WinnerCount;
// The standings from first place down; the first WinnerCount are valid. A
// double-mode pair is recorded under its lower-numbered colour.
extern std::array<int16_t, 4> Winners;
// A game has been set up and has neither ended nor been reset; every play
// input does nothing while it is off.
extern bool GameInProgress;
// Set-up, game over and reset change GameInProgress through here, so that the
// main window's commands that need a game follow it (the window installs the
// hook at start-up; tools have none).
void SetGameInProgress(bool inProgress);
extern std::function<void()> GameInProgressChanged;
// Per colour: the die is thrown automatically for it.
extern std::array<uint8_t, 4> AutoThrow;
// The colour to move has not moved yet in this turn.
extern bool NoMoveYet;

// How a computer colour picks its move. Strength is the game's own choice:
// the moves are scored and one is drawn within the colour's Skills of the
// best. UniformRandom scores nothing and draws any legal move with equal
// chance, from the game's own generator (Dice::RandomBelow), so a game stays
// reproducible from its seed alone.
enum class Policy : uint8_t { Strength, UniformRandom };
// Per colour; every colour plays Strength unless a tool or test says
// otherwise (nothing in the game's windows changes it).
extern std::array<Policy, 4> ComputerPolicy;
// Turns handed on since the program started: statistics for tools that play
// whole games.
extern uint64_t TurnsHanded;

// Main-window controls drawn here; the main window sets them at start-up.
extern platform::TImage* CurPlayerImage;
extern platform::TLabel* PlayerTypeLabel;  // the control PlayerType
extern platform::TGroupBox* GroupWinners;
extern std::array<platform::TLabel*, 4> WinnerLabels;  // place captions by row
extern std::array<platform::TImage*, 4> WinnerImages;  // 46 x 23 colour pictures by row

// The automation: the main window's timer and its toggle button, handed over
// at start-up. Without them (tools, tests of the rules) nothing runs by itself.
extern platform::TTimer* Timer;
extern platform::TSpeedButton* AutomationButton;
// The one switch of the automation: arms the timer and shows the button down,
// or disarms it and shows the button up; never arms while Settings.Playing is
// off.
void EnableTimer(bool value);
// The timer's interval in milliseconds, stored as "AutoInterval"; also how
// long an automatic throw rolls.
uint32_t AutoInterval();
void SetAutoInterval(uint32_t milliseconds);

constexpr int ColorPictureWidth = 46;
constexpr int ColorPictureHeight = 23;

// Every play input (a click on the board, the die, a counter or the frame,
// SPACE, a timer tick) arrives here as a point in main-window client
// coordinates: one step for the player to move, then the timer is armed
// exactly when the next step is automatic.
void ProcessClick(int x, int y);
// One step: throw, frame, move, pass or hand the turn on.
void AdvanceGame(int x, int y);

// Counters of the human's side on the framed square, recorded when it was
// framed (of CurrentColor, and in double mode of its partner); the
// colour-split dialog may replace them.
extern int32_t SelOwn;
extern int32_t SelPartner;
// The move the computer showed in its first step and makes in its second.
extern Moves::MoveRecord ChosenMove;

// Moves one counter, or two together, to the target: captures what it lands
// on, grants the bonus throws and counts the kills.
void MakeMove(int16_t target, Pegs::Peg* first, Pegs::Peg* second);
// The human's step: frame a square, release it, or move from it to the
// clicked square. True when the values in hand are used up or no move is
// possible.
bool HumanStep(int16_t framed, int16_t clicked);
// The computer's step: choose and show a move, or make the move shown. Same
// result as HumanStep.
bool ComputerStep(int16_t framed);

// Tells the player what to do next, naming a best move when the position
// numbers are on the board.
void GiveSuggestion(bool numbersHidden);

// Sets a game up: a new one from the player types and teams just chosen, or
// (resume) one whose counters and state the loader has restored.
void SetupGame(bool resume);
// Records a colour that has left play in the standings and ends the game when
// every place is taken.
void PlayerFinished(int16_t colour);
// Redraws the rows of the winners panel.
void DrawWinners();
// The 46 x 23 picture of a colour: its counter, with the partner's as a badge
// in a team game or beside it in double mode.
void DrawColorPicture(platform::TCanvas& canvas, int16_t colour);
// "(Human to play)" or "(Computer to play)" for the colour to move.
void ShowPlayerType();

}  // namespace Interface
