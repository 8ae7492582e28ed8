// The board as the main window shows it: the board picture (with the position
// numbers when asked), the sixteen counters as pictures on it and the
// highlight frame, placed from the game's state. Clicks on a counter or the
// frame come back as points in the window's client coordinates. On top: a
// step's moves travelling their way, the squares a person's framed counters
// can reach, a suggested move, and a status line under the board.
#pragma once

#include "board/GameState.h"
#include "platform/Controls.h"
#include "play/Interface.h"
#include "ui/MoveAnimation.h"
#include "ui/MoveMarks.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Pegs {

// One counter's picture: knows its colour and its number within the colour.
class Peg : public platform::TImage {
 public:
  Peg(QWidget* owner, int16_t color, int16_t index);

  const int16_t Color;
  const int16_t Index;
};

// A mark drawn on a square of the board.
struct BoardMark {
  enum class Kind : uint8_t {
    Reach,          // the selected value takes the framed counters there
    ReachOther,     // another value in hand does
    SuggestedFrom,  // the suggested move starts here
    SuggestedTo,    // and ends here
  };
  int16_t Position = NoPosition;
  Kind Type = Kind::Reach;
  uint8_t Value = 0;  // the value the mark names

  bool operator==(const BoardMark&) const = default;
};

class BoardView {
 public:
  // Creates the counters on the window with their pictures from the Bitmaps
  // folder, the marks above them and the status line under the board; throws
  // platform::Error naming a picture that cannot be read. `board` is the board
  // picture control, `frame` the highlight frame.
  BoardView(QWidget* window, platform::TImage* board, platform::TShape* frame,
            std::function<void(int x, int y)> onClick);
  ~BoardView();
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Moves the pictures of the counters that moved and frames the framed
  // square, as the state says; a travel under way that the state no longer
  // agrees with ends first. With Settings.ShowMoves the marks follow.
  void Show(const GameState& game);
  // Shows a step that has been made: with Settings.AnimateMoves its moved
  // counters travel their way and the captured ones then go home, driven by
  // the clock; without, or with nothing moved, as Show.
  void ShowStep(const GameState& game, const Interface::StepReport& report);
  bool Animating() const { return !legs_.empty(); }
  // Every travelling counter at once where the game has it.
  void FinishAnimation();
  // Runs `done` once when the travel under way ends, however it ends (at
  // once when none is under way).
  void WhenShown(std::function<void()> done);
  // The travel as it stands at the clock's time; the frame timer calls it.
  void AnimationFrame();
  platform::TTimer& FrameTimer() const { return *frames_; }

  // A word on the position shown, in the status line until the position
  // (counters, hand, frame or turn) changes; none with Settings.ShowMoves off
  // unless `always`.
  void Remark(const GameState& game, const std::string& text, bool always = false);
  // What to do next, in the status line whenever no remark is there.
  void Guide(const std::string& text);
  // Marks a suggested move's two squares until the position changes.
  void MarkSuggestion(const GameState& game, const MarkedMove& move);
  const std::vector<BoardMark>& Marks() const { return marks_; }
  platform::TLabel& StatusLine() const { return *status_; }
  QWidget& MarksLayer() const { return *layer_; }

  // The cell of a position in the window's client coordinates; positions
  // above 76 (NoPosition among them) give the centre.
  platform::TRect CellRect(int16_t position) const;
  // The first position 0..76 whose cell holds the point, else NoPosition.
  int16_t PositionAt(int x, int y) const;

  // (Re)loads "Board.bmp", drawing the position numbers on it when asked.
  // Throws platform::Error the first time when the file is missing; later a
  // failure is shown.
  void LoadBoard(bool withNumbers);

  // Window pixels per designed pixel the board is shown at: 1 as designed,
  // more in a larger window. Places (cells, counters, frame) stay in designed
  // pixels, as the window scales them when it paints; what is drawn on a
  // control's canvas is drawn again at the scale.
  double Scale() const { return platform::ShownScale(board_); }

  const Peg& Counter(int counter) const { return *pegs_[static_cast<size_t>(counter)]; }
  platform::TImage& Board() const { return *board_; }
  platform::TShape& Frame() const { return *frame_; }

 private:
  // What a remark or a suggestion was given for: it stays while these do.
  struct Moment {
    CounterTable Counters;
    MovesList Hand;
    int16_t Framed = NoPosition;
    int16_t Colour = 0;
    bool operator==(const Moment&) const = default;
  };
  static Moment MomentOf(const GameState& game);

  void Place(int counter, int16_t position);
  void LayoutCell(int16_t position);
  void SetHighlight(int16_t position);
  void PlaceInYard(Peg& peg);
  QPoint CentrePlace(const Peg& peg) const;
  // Where a counter's picture stands alone on a position.
  QPoint LonePlace(const Peg& peg, int16_t position) const;
  void Land(size_t leg);
  void EndAnimation();
  void ShowMarks(const GameState& game);
  void FollowBoard();

  platform::TImage* board_;
  platform::TShape* frame_;
  std::array<Peg*, CounterTable::Size> pegs_{};
  // Where each counter's picture stands (or is travelling to) and which
  // square the frame shows.
  std::array<int16_t, CounterTable::Size> shown_{};
  int16_t framed_ = NoPosition;
  bool boardLoaded_ = false;

  // The travel under way: its legs, where each picture set out, when it began.
  std::vector<Leg> legs_;
  enum class Stage : uint8_t { Waiting, Moving, Landed };
  std::vector<QPoint> setOut_;
  std::vector<Stage> stages_;
  std::array<bool, CounterTable::Size> travelling_{};
  uint32_t startTick_ = 0;
  std::function<void()> whenShown_;
  platform::TTimer* frames_;

  QWidget* layer_;
  platform::TLabel* status_;
  QObject* follower_;
  std::vector<BoardMark> marks_;
  std::optional<Moment> remarkFor_;
  std::string guide_;
  std::optional<Moment> suggestionFor_;
  MarkedMove suggestion_;
};

}  // namespace Pegs
