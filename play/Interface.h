// Turn control: how one step of play advances a game, game start, winners and
// game end. Chief header of the play unit.
//
// Every play input is one step for the player to move: a throw when one is
// due, else the human's click on a square or the computer's step (choose and
// frame a move, then make it). A step changes the game and reports what
// happened, for a window to show; it never shows anything itself.
#pragma once

#include "board/GameState.h"
#include "dice/MovesList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Interface {

// How a computer colour picks its move. Strength is the game's own choice:
// the moves are scored and one is drawn within the colour's Skills of the
// best. UniformRandom scores nothing and draws any legal move with equal
// chance, from the game's own generator, so a game stays reproducible from
// its seed alone. Expert thinks over the dice to come (supplied from above
// play through StepOptions::Expert); without a chooser it plays the best
// scored move.
enum class Policy : uint8_t { Strength, UniformRandom, Expert };

struct AllMoves;
// A player beyond the scores: from the game, its moves scored and sorted best
// first, and the base choice among them (the best, ties drawn as ever), the
// index of the move to play. It leaves the game's generator alone.
using ExpertChooser = std::function<int32_t(const GameState&, const AllMoves&, int32_t n, int32_t base)>;

// In double mode, when the framed square holds counters of both colours of
// the side: how many of each move. The answer is the counts of the colour to
// move and of its partner, or nothing when the player cancels.
struct SplitQuestion {
  int CountToMove = 1;  // 1 for a single move, 2 for a double
  int32_t MaxOwn = 0;
  int32_t MaxPartner = 0;
};
using SplitAnswer = std::optional<std::array<int32_t, 2>>;

// What a step needs beyond the game: the players' strengths and policies and
// the window's choices that change a step.
struct StepOptions {
  std::array<int16_t, 4> Skills = {1000, 1000, 1000, 1000};  // the computer's tolerance per colour
  std::array<Policy, 4> Policies = {};
  ExpertChooser Expert;  // for the colours whose policy is Expert
  bool AutoHuman = false;  // a human's only move plays itself over two steps
  // The game ends as soon as one colour or side alone is left in play: its
  // place can no longer change. Off: it plays on until every counter is home.
  bool EndWhenSettled = false;
  // Asked in a human's move of a mixed double-mode stack; none cancels.
  std::function<SplitAnswer(const SplitQuestion&)> AskSplit;
};

// One counter that changed its position in a step.
struct CounterMove {
  int8_t Counter = -1;  // 4 * colour + index
  int16_t From = 0;
  int16_t To = 0;
};

// What a step did.
struct StepReport {
  std::optional<Dice::ThrowResult> Thrown;  // a throw was made
  std::array<CounterMove, 2> Moved{};       // the counters moved (Counter -1: none)
  std::array<CounterMove, 2> Captured{};    // the counters sent to their yard or off the board
  bool TurnHanded = false;                  // the next colour or side is to throw
  uint8_t Finished = 0;                     // bit c: colour c took its place in this step
  bool GameOver = false;                    // every place is taken

  bool MovedAny() const { return Moved[0].Counter >= 0; }
};

// One step. With no game in progress nothing happens; with a throw due the
// die rolls one frame and its face joins the hand; otherwise `clicked` is the
// square a human clicked (NoPosition for none; a computer ignores it).
StepReport AdvanceGame(GameState& game, int16_t clicked, const StepOptions& options);
// The step when no throw is due (a window rolls the die itself).
StepReport Step(GameState& game, int16_t clicked, const StepOptions& options);
// A step of play with nothing to show: a computer's choice of a move and the
// move itself (two steps of AdvanceGame) in one call, with the same draws and
// the same game after it; any other step as AdvanceGame makes it. `steps` is
// set to the number of AdvanceGame steps it made.
StepReport AdvanceHeadless(GameState& game, const StepOptions& options, uint64_t& steps);
// What a headless step did, as far as a count of moves and turns needs it.
struct HeadlessStep {
  uint8_t Steps = 1;  // the AdvanceGame steps it stands for
  bool Moved = false;
  bool TurnHanded = false;
};
// AdvanceHeadless reporting only what the counts need; a loop that makes the
// throws itself (Dice::Throw, as AdvanceGame makes them) calls it for the
// other steps.
HeadlessStep StepHeadless(GameState& game, const StepOptions& options);

// Whether the step that follows runs by itself (the automation timer makes
// it): a throw for a colour whose die is thrown automatically, a computer's
// step with autoComputer, a human's pass or (with autoHuman) only move while
// the die is thrown for it.
bool NextStepIsAutomatic(const GameState& game, bool autoComputer, bool autoHuman);

// Sets a game up: a new one from the player types and teams in the game (the
// counters placed by the rules, the first colour in play to throw, automatic
// throwing from the two settings), or (resume) one whose counters and state
// a loader has restored. The generator is not touched: it runs on from game
// to game.
void SetupGame(GameState& game, bool resume, bool autoCheckHuman = false, bool autoCheckComputer = false);
// A colour's automatic throwing as a new game sets it from the two settings.
void SetAutoThrow(GameState& game, int16_t colour, bool autoCheckHuman, bool autoCheckComputer);
// Ends the game as Reset does: every counter off the board, no game.
void ResetGame(GameState& game);
// Records a colour that has left play in the standings and ends the game when
// every place is taken.
void PlayerFinished(GameState& game, int16_t colour, StepReport* report = nullptr);

// When every colour still in play is of one side, and some colour has left
// play already, their places are certain: they take them (as the winners
// panel would reserve them) and the game ends. True when it ended here.
bool SettleGame(GameState& game, StepReport* report = nullptr);

// The colours shown in the rows of the winners panel (-1 an empty row): the
// standings, and with smartWinners the last colour in play already in the
// place its counters can no longer lose.
std::array<int16_t, 4> WinnerRows(const GameState& game, bool smartWinners);

// What the player should do next; with the position numbers on the board a
// best move is named by its squares (ties drawn from the game's generator)
// and returned in `move` with its value.
struct Suggestion {
  std::string Text;
  std::optional<MoveRecord> Move;
  uint8_t Value = 0;
};
// With an Expert chooser the best move is the Expert's.
Suggestion GiveSuggestion(GameState& game, bool numbersHidden, const ExpertChooser& expert = {});

}  // namespace Interface
