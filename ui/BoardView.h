// The board as the main window shows it: one control painting, from the game
// it was last shown and the board geometry, the board picture (with the
// position numbers when asked), the sixteen counters, the highlight frame, a
// step's moves travelling their way, the squares a person's framed counters
// can reach and a suggested move, all at the scale the window shows it at.
// Clicks on it are the board control's own: one control, one geometry.
// Under the board: a status line.
#pragma once

#include "assets/Drawing.h"
#include "board/GameState.h"
#include "platform/Controls.h"
#include "platform/Picture.h"
#include "play/Interface.h"
#include "ui/MoveAnimation.h"
#include "ui/MoveMarks.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pegs {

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

// The look the display settings choose: the usual or the high-contrast one,
// its counters marked as it has them (0), by shape (1) or by letter (2).
Drawing::Look ChosenLook(int look, int marks);

class BoardView {
 public:
  // Paints `board` from now on, with the counters' pictures from the Bitmaps
  // folder, and puts the status line under it; throws platform::Error naming
  // a picture that cannot be read.
  BoardView(QWidget* window, platform::TImage* board);
  ~BoardView();
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Shows the game: the counters where it has them, its framed square; the
  // counters that moved stand anew in their cells; a travel under way that the state no longer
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
  // Tells a screen reader what a step did, through the status line's
  // description; an empty text leaves the last one.
  void Announce(const std::string& text);

  // The cell of a position in the window's client coordinates; positions
  // above 76 (NoPosition among them) give the centre.
  platform::TRect CellRect(int16_t position) const;
  // The first position 0..76 whose cell holds the point, else NoPosition.
  int16_t PositionAt(int x, int y) const;

  // Loads "Board.bmp" the first time (throwing platform::Error when it
  // cannot be read) and shows the position numbers on it or not.
  void LoadBoard(bool withNumbers);

  // The board and the counters in a look: the usual one from the picture
  // files, any other drawn by the generator at every scale.
  void SetLook(const Drawing::Look& look);

  // Window pixels per designed pixel the board is shown at: 1 as designed,
  // more in a larger window. Places (cells, counters, frame) stay in designed
  // pixels; the board is painted at the scale.
  double Scale() const { return platform::ShownScale(board_); }

  // Where a counter's picture stands (its top-left, in the window's client
  // coordinates), and whether it is shown at all.
  QPoint CounterPlace(int counter) const { return places_[static_cast<size_t>(counter)]; }
  bool CounterShown(int counter) const { return shownAt_[static_cast<size_t>(counter)]; }
  // A colour's counter picture, as the panel and the dialogs show it too.
  const platform::TPicture& CounterPicture(int16_t colour) const;
  // The board with the numbers, the frame, the counters and the marks.
  void Paint(QPainter& painter) const;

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
  QPoint CentrePlace(int counter) const;
  // Where a counter's picture stands alone on a position.
  QPoint LonePlace(int counter, int16_t position) const;
  void Land(size_t leg);
  void EndAnimation();
  void ShowMarks(const GameState& game);
  void FollowBoard();
  void PaintCounters(QPainter& painter, double scale) const;

  platform::TImage* board_;
  GameState game_;  // as last shown: what the squares hold for a screen reader
  platform::TPicture boardPicture_;
  std::array<platform::TPicture, 4> counterPictures_;
  // The pictures from the files, for the usual look.
  platform::TPicture boardFile_;
  std::array<platform::TPicture, 4> counterFiles_;
  Drawing::Look look_;
  bool numbers_ = false;
  // The pictures as last painted, their see-through colour cleared.
  struct Shown;
  std::unique_ptr<Shown> shownPictures_;
  // Where each counter's picture stands (or is travelling to), which square
  // the frame shows.
  std::array<int16_t, CounterTable::Size> shown_{};
  std::array<QPoint, CounterTable::Size> places_{};
  std::array<bool, CounterTable::Size> shownAt_{};
  int16_t framed_ = NoPosition;

  // The travel under way: its legs, where each picture set out, when it
  // began; the counters on their way drawn over the others, in the order
  // they set out, fading ones at their opacity.
  std::vector<Leg> legs_;
  enum class Stage : uint8_t { Waiting, Moving, Landed };
  std::vector<QPoint> setOut_;
  std::vector<Stage> stages_;
  std::array<bool, CounterTable::Size> travelling_{};
  std::vector<int> onTop_;
  std::array<double, CounterTable::Size> opacity_{};
  uint32_t startTick_ = 0;
  std::function<void()> whenShown_;
  platform::TTimer* frames_;

  platform::TLabel* status_;
  QObject* follower_;
  std::vector<BoardMark> marks_;
  std::optional<Moment> remarkFor_;
  std::string guide_;
  std::optional<Moment> suggestionFor_;
  MarkedMove suggestion_;
};

}  // namespace Pegs
