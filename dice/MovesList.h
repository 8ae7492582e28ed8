// The throws in hand: the values thrown and not yet used, one of them
// selected, drawn as a grid of 6 columns by 3 rows of die pictures.
#pragma once

#include "platform/Controls.h"

#include <array>
#include <cstdint>

namespace Dice {

class MovesList {
 public:
  static constexpr int16_t MaxThrows = 18;

  // Starts empty (Clear), which makes one throw due.
  explicit MovesList(platform::TCanvas& canvas);

  platform::TCanvas& Canvas;
  int16_t Count = 0;
  int16_t Selected = -1;  // -1 exactly when Count is 0
  int16_t SixCount = 0;   // sixes added in a row
  std::array<uint8_t, MaxThrows> Values{};

  // Appends a thrown value, applies the three-sixes rule and counts the due
  // throw down; a full hand ends the throwing instead.
  void Add(uint8_t value);
  void Remove(int16_t index);
  void Select(int16_t index);
  // Empties the list and makes one throw due.
  void Clear();
  // Draws the slots whose value or selection changed since they were last drawn.
  void Draw();
  // Forgets what the picture shows, so the next Draw draws every slot.
  void Invalidate();

 private:
  void DiscardThreeSixes();

  // What each slot of the picture shows: Unknown, Empty, or the value plus one,
  // with SelectedBit when it carries the selection mark.
  static constexpr int16_t Unknown = -1;
  static constexpr int16_t Empty = 0;
  static constexpr int16_t SelectedBit = 0x200;
  std::array<int16_t, MaxThrows> shown_{};
};

extern MovesList* ThrowsInHand;

// A click on the throws picture (point inside it): a human to move picks the
// value under the left button.
void ThrowsPictureClick(platform::TMouseButton button, int x, int y);

}  // namespace Dice
