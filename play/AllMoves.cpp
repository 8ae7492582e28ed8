#include "play/AllMoves.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <algorithm>
#include <utility>

namespace Interface {

std::array<Moves::MoveRecord, MaxMoves> AllMoves = {};
std::array<uint8_t, MaxMoves> MoveThrow = {};

namespace {

// The player moves CurrentColor's counters, in double mode its partner's too.
bool MovesFor(int16_t colour) {
  return colour == Pegs::CurrentColor || (Pegs::DoubleMode == 1 && Pegs::SameSide(colour, Pegs::CurrentColor));
}

// A square already listed: a second counter of a stack, or a partner's
// counter on the same square.
bool Listed(int16_t position, int32_t n) {
  return std::any_of(AllMoves.begin(), AllMoves.begin() + n,
                     [position](const Moves::MoveRecord& m) { return m.From == position; });
}

bool FirstOfItsValue(const Dice::MovesList& hand, int16_t index) {
  const auto* values = hand.Values.data();
  return std::find(values, values + index, values[index]) == values + index;
}

}  // namespace

int32_t GetAllMoves() {
  const bool scoring = Moves::EvaluateMoves;
  if (scoring) platform::SetScreenCursor(platform::TCursor::HourGlass);
  const Moves::SharedLookAhead sameBoardForEveryMove;
  int32_t n = 0;
  const Dice::MovesList* hand = Dice::ThrowsInHand;
  const int16_t values = hand ? std::clamp<int16_t>(hand->Count, 0, Dice::MovesList::MaxThrows) : int16_t{0};
  for (int16_t colour = 0; colour < 4; ++colour) {
    if (!MovesFor(colour)) continue;
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t from = Pegs::PegTable[static_cast<size_t>(4 * colour + k)]->Position;
      if (Listed(from, n)) continue;
      for (int16_t s = 0; s < values; ++s) {
        if (!FirstOfItsValue(*hand, s)) continue;
        const auto room = static_cast<int16_t>(MaxMoves - n);
        const int16_t m = Moves::GetPegMoves(from, colour, hand->Values[static_cast<size_t>(s)], AllMoves.data() + n, room);
        std::fill_n(MoveThrow.begin() + n, m, static_cast<uint8_t>(s));
        n += m;
      }
    }
  }
  if (n > MaxMoves) {  // each list is handed only the room left, so this cannot happen
    platform::MessageBox("Moves out of bounds in GetAllMoves, unit Interface.", "Error", platform::MsgIcon::Stop);
    platform::Terminate();
    n = MaxMoves;
  }
  if (scoring) platform::SetScreenCursor(platform::TCursor::Default);
  return n;
}

int32_t CountMoves() {
  const bool scoring = Moves::EvaluateMoves;
  Moves::EvaluateMoves = false;
  const int32_t n = GetAllMoves();
  Moves::EvaluateMoves = scoring;
  return n;
}

int32_t ChooseComputerMove(int32_t n) {
  if (n <= 0) return 0;
  // This exchange sort fixes the order of equal scores, and with it which move a seed draws.
  for (int32_t j = 1; j < n; ++j) {
    for (int32_t k = 0; k < j; ++k) {
      if (AllMoves[static_cast<size_t>(j)].Advantage > AllMoves[static_cast<size_t>(k)].Advantage) {
        std::swap(AllMoves[static_cast<size_t>(j)], AllMoves[static_cast<size_t>(k)]);
        std::swap(MoveThrow[static_cast<size_t>(j)], MoveThrow[static_cast<size_t>(k)]);
      }
    }
  }
  const int32_t tolerance = Settings.Skills[Pegs::CurrentColor];
  const int32_t lowest = AllMoves[0].Advantage - tolerance;
  int32_t band = 0;
  while (band < n && AllMoves[static_cast<size_t>(band)].Advantage >= lowest) ++band;
  return Dice::RandomBelow(band);
}

}  // namespace Interface
