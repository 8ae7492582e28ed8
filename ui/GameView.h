// The rest of the game as the main window shows it: the die and its roll, the
// throws in hand, the player to move and the winners panel, drawn from the
// game's state. Each part is redrawn when what it shows has changed.
#pragma once

#include "board/GameState.h"
#include "dice/MovesList.h"
#include "platform/Controls.h"
#include "platform/ImageList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Dice {

constexpr int DieSize = 25;

// The die: frame 0 marks the selected throw, frames 1..6 are the faces.
class DieView {
 public:
  // Loads "Dice.bmp" (a missing file leaves the list empty and is not
  // reported) and shows face 6, hatched: no throw can be made yet.
  explicit DieView(platform::TImage* die);

  const platform::TImageList& Images() const { return images_; }
  platform::TImage& Picture() const { return *die_; }

  // The face and the hatching of a die that cannot be thrown.
  void Show(const GameState& game);
  // Rolls while the player's input or the time-out (0: none) lets it, drawing
  // each face the game's generator gives; then adds the face shown to the
  // hand. Nothing when no throw can be made or a roll is running already.
  // `board` is the board picture: a press on it or on the die does not stop
  // the roll.
  std::optional<ThrowResult> Roll(GameState& game, uint32_t timeout, const platform::TImage* board);
  bool Rolling() const { return rolling_; }

 private:
  void ShowFace(uint8_t face);
  void ShowEnabled(bool enabled);
  void AnimateUntilStopped(GameState& game, uint32_t timeout, const platform::TImage* board);
  void AnimateWithoutDisplay(GameState& game, uint32_t timeout);

  platform::TImage* die_;
  platform::TImageList images_;
  uint8_t face_ = 0;
  bool enabled_ = false;
  bool rolling_ = false;
};

// The throws in hand, drawn as a grid of 6 columns by 3 rows of die pictures.
class ThrowsView {
 public:
  ThrowsView(platform::TImage* picture, const platform::TImageList& dieImages);

  void Show(const MovesList& hand);
  // Forgets what the picture shows, so the next Show draws every slot.
  void Invalidate();
  // The slot under a point of the picture, or -1 (a release dragged off it).
  static int16_t SlotAt(int x, int y);

 private:
  // What each slot of the picture shows: Unknown, Empty, or the value plus one,
  // with SelectedBit when it carries the selection mark.
  static constexpr int16_t Unknown = -1;
  static constexpr int16_t Empty = 0;
  static constexpr int16_t SelectedBit = 0x200;

  platform::TImage* picture_;
  const platform::TImageList& dieImages_;
  std::array<int16_t, MovesList::MaxThrows> shown_{};
};

}  // namespace Dice

namespace Interface {

constexpr int ColorPictureWidth = 46;
constexpr int ColorPictureHeight = 23;

// The player to move (a colour picture and "(Human to play)"), and the
// winners panel.
class PanelView {
 public:
  struct Controls {
    platform::TImage* CurPlayerImage;
    platform::TLabel* PlayerTypeLabel;
    platform::TGroupBox* GroupWinners;
    std::array<platform::TLabel*, 4> WinnerLabels;  // place captions by row
    std::array<platform::TImage*, 4> WinnerImages;  // 46 x 23 colour pictures by row
  };
  // `counterPicture` gives a colour's counter picture and its twice-size twin.
  PanelView(const Controls& controls, std::function<platform::TPicture(int16_t colour)> counterPicture);

  // A game starts (new or loaded): the panel's rows, the player to move.
  void ShowStart(const GameState& game, bool smartWinners);
  // Follows a step: the player to move when it changed, the standings, and
  // the greyed picture with "GAME OVER" when the game ended.
  void Show(const GameState& game, bool smartWinners);
  // The label after the player types changed.
  void ShowPlayerType(const GameState& game);
  // Reset: no player, no panel.
  void Clear();

  // The 46 x 23 picture of a colour: its counter, with the partner's as a badge
  // in a team game or beside it in double mode.
  void DrawColorPicture(platform::TCanvas& canvas, const GameState& game, int16_t colour) const;

 private:
  void DrawWinners(const GameState& game, bool smartWinners);
  void GreyPlayerPicture();

  Controls c_;
  std::function<platform::TPicture(int16_t)> counterPicture_;
  int16_t shownColour_ = -1;
  bool shownInProgress_ = false;
  std::array<int16_t, 4> shownRows_ = {-2, -2, -2, -2};
};

}  // namespace Interface
