#include "ReferenceEvaluation.h"

#include "board/Pegs.h"
#include "play/Interface.h"
#include "settings/Settings.h"

#include <array>

namespace reference {

using namespace Pegs;
using Moves::MoveRecord;

namespace {

int32_t Div2() { return DoubleMode == 1 ? 2 : 1; }
int32_t GameType() { return Settings.GameType; }

int16_t ColourOf(Peg* peg) { return peg->Color; }

}  // namespace

int64_t SixDivisor(int16_t sixFactor, int m, bool ahead) {
  int64_t power = 1;
  for (int k = 0; k < m; ++k) power = power * sixFactor;
  int64_t d = ahead ? power : -power;
  for (int k = 0; k < m; ++k) d = ahead ? (d + 25) / 100 + 1 : (d + 25) / 100 - 1;
  return d;
}

int32_t RatePosition(int16_t p, int16_t col, int16_t num, bool arriving, int16_t sixFactor) {
  if (p >= 52) return 0;
  int32_t total = 0;
  for (int i = -25; i <= 25; ++i) {
    const int16_t q = static_cast<int16_t>((p + i + 52) % 52);
    const int32_t opp = CountAllAt(q) - CountSideAt(q, col);
    if (!arriving && i < 0 && q % 13 == 8) {
      const int16_t e = static_cast<int16_t>(q / 13);
      if (!SameSide(e, col) && CountAt(static_cast<int16_t>(72 + e), e) >= 1) {
        const int32_t x = (i / 2) + 3;
        if (x > 0) total -= x;
      }
    }
    if (opp == 0) continue;
    int32_t r = 0;
    if (i < 0) {
      const int m = -((i + 1) / 6);
      const auto D = static_cast<int32_t>(SixDivisor(sixFactor, m, false));
      const int32_t t = IsStar(p) ? opp : CountAt(p, col) + (arriving ? num : 0);
      r = (15 * t * (Progress(p, col) + t * (i + 25) + 15)) / D + ((30 * SideHomeStretch(col)) / Div2()) / D;
      if (IsStar(p)) {
        r = (-2 * r) / 5;
        for (int16_t k = 0; FindPegAt(q, k) != nullptr; ++k) {
          const int16_t B = ColourOf(FindPegAt(q, k));
          if (!SameSide(B, col)) r += ((30 * SideHomeStretch(B)) / Div2()) / D;
        }
      } else if (t >= 2) {
        bool od = false;
        if (DoubleMode == 1) {
          od = CountSideAt(q, OpposingColor(col)) >= 2;
        } else {
          for (int16_t j = 0; j < 4; ++j) {
            if (!SameSide(j, col) && CountAt(q, j) >= 2) od = true;
          }
        }
        if (od) {
          if (num == 2 && arriving) r = r / 2;
        } else if (num == 1) {
          if (arriving && PlayerOnTrack(col) > 2) r = (-2 * r) / 5;
          if (!arriving && t == 2) r = -3 * r;
        } else {
          if (!arriving && Settings.JumpDouble == 0) r = r - ((PlayerOnTrack(col) - 2) * r * 3) / 5;
        }
      }
      if (opp == 1 && i >= -2) {
        const int16_t B = ColourOf(FindPegAt(q, 0));
        if (PlayerOnTrack(B) == 1) r += Progress(q, B) / GameType() + 100;
      }
    } else {
      const int m = (i + 3) / 6;
      const auto D = static_cast<int32_t>(SixDivisor(sixFactor, m, true));
      for (int16_t k = 0; FindPegAt(q, k) != nullptr; ++k) {
        const int16_t B = ColourOf(FindPegAt(q, k));
        if (SameSide(B, col)) continue;
        int32_t w = Progress(q, B);
        if (i > 0 && w == 50) w = 32;
        if (Interface::PlayerCount - Interface::WinnerCount == 2 && SideHomeStretch(B) > SideHomeStretch(col)) {
          w = (w * (SideHomeStretch(B) + 5)) / (SideHomeStretch(col) + 5);
        }
        r += ((30 * SideHomeStretch(B)) / Div2()) / D + (((w / GameType()) + (25 - i) * opp) * 15 + 225) / D;
      }
      if (opp == 2 && num == 2) {
        r = 2 * r;
      } else if (arriving && num >= 2 && opp == 1) {
        r = r / 2;
      }
      if ((IsStar(q) && !(opp == 1 && PlayerOnTrack(ColourOf(FindPegAt(q, 0))) == 1)) || (i == 0 && !arriving)) {
        r = r / (3 * opp);
      }
      if (i > 0 && (Progress(q, col) == 51 || Progress(p, col) > Progress(q, col))) r = r / 3;
    }
    total += r;
  }
  if (total < 0 && GameType() == 2 && Interface::PlayerCount - Interface::WinnerCount > 2) total = (6 * total) / 5;
  total = (12 * total) / 25;
  const int32_t s = CountSideAt(p, col);
  const int32_t after = s + (arriving ? num : 0);
  if (IsStar(p)) return total + (52 * Progress(p, col)) / 65 + 77 - ((s - (CountAllAt(p) - s)) * 4) / num;
  if (!arriving && s - num == 1) total -= 25;
  if (s == 1 && after > 1) total += 25;
  return total;
}

int32_t RateMove(const MoveRecord& move, int16_t c, int16_t sixFactor) {
  if (move.From >= 52 && move.From <= 71) return move.To == 76 ? move.NumPegs : -move.NumPegs;
  int32_t total = 0;
  int16_t col = move.Which == 1 ? Partner(c) : c;
  const int rounds = move.Which == 2 ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    if (round == 1) col = Partner(col);
    total += RatePosition(move.To, col, move.NumPegs, true, sixFactor) -
             RatePosition(move.From, col, move.NumPegs, false, sixFactor);
    const int32_t h = SideHomeStretch(col);
    if (move.To >= 52) {
      total += (20 * h) / Div2() + 1000;
      const int32_t last = TeamsActive() ? 2 * Settings.TotalPegs - 1 : Settings.TotalPegs - 1;
      if (h == last) {
        total += 10000;
        if (move.To == 76) total += 5000;
      }
    } else if (move.From <= TurnOffSquare(col) && TurnOffSquare(col) < move.To) {
      total -= 4100 - (20 * h) / Div2();
    }
    if (move.To >= 0 && move.To <= 51 && !IsStar(move.To) && CountAllAt(move.To) == move.NumPegs &&
        CountSideAt(move.To, col) == 0) {
      total += 3500;
      if (GameType() == 2) total += 500;
      if ((Settings.ExtraThrows & 2) == 0) total -= 500;
      if (Settings.KillForHome != 0 && Moves::KillCount[static_cast<size_t>(col)] == 0) total += 100;
    }
    if (move.From >= 72) {
      total += 175500 / (Settings.ProbOfSix + 30);
      if (GameType() == 2) total -= 1000;
    }
  }
  if (move.Which == 0 || move.Which == 1) total = total * move.NumPegs;
  return total;
}

namespace {

// The state of one evaluation, as the look-ahead keeps it.
struct Search {
  std::vector<uint8_t> Values;
  std::vector<uint8_t> ThrowUsed;
  int16_t Depth = 0;
  int16_t Partner = 0;
  int16_t SixFactor = 0;

  int32_t Advantage(const MoveRecord& move, int16_t c) {
    const int16_t d = Depth;
    Depth = static_cast<int16_t>(d + 1);
    Peg* first = nullptr;
    Peg* second = nullptr;
    if (move.Which == 0) {
      first = FindPeg(move.From, c, 0);
      second = FindPeg(move.From, c, 1);
    } else if (move.Which == 1) {
      first = FindPeg(move.From, Partner, 0);
      second = FindPeg(move.From, Partner, 1);
    } else {
      first = FindPeg(move.From, c, 0);
      second = FindPeg(move.From, Partner, 0);
    }
    int32_t result = RateMove(move, c, SixFactor);
    int32_t best = -16777215;
    for (size_t i = 0; i < Values.size(); ++i) {
      if (ThrowUsed[i] != 0) continue;
      for (size_t k = 0; k < Values.size(); ++k) {
        if (Values[k] == Values[i]) ThrowUsed[k] = 1;
      }
      first->MoveTo(move.To);
      if (move.NumPegs == 2) second->MoveTo(move.To);
      std::vector<Peg*> counters;
      for (int16_t k = 0; k < 4; ++k) counters.push_back(PegTable[static_cast<size_t>(4 * c + k)]);
      if (DoubleMode == 1) {
        for (int16_t k = 0; k < 4; ++k) counters.push_back(PegTable[static_cast<size_t>(4 * Partner + k)]);
      }
      for (Peg* counter : counters) {
        std::array<MoveRecord, 8> newMoves;
        const int16_t n = Moves::GetPegMoves(counter->Position, c, Values[i], newMoves.data(), 8);
        for (int16_t e = 0; e < n; ++e) {
          if (newMoves[static_cast<size_t>(e)].NumPegs != move.NumPegs) continue;
          const int32_t v = Advantage(newMoves[static_cast<size_t>(e)], c) - Depth;
          if (v > best) best = v;
        }
      }
      for (size_t k = 0; k < Values.size(); ++k) {
        if (Values[k] == Values[i]) ThrowUsed[k] = 0;
      }
      first->MoveTo(move.From);
      if (move.NumPegs == 2) second->MoveTo(move.From);
    }
    if (best != -16777215) result = result + best;
    Depth = d;
    return result;
  }
};

}  // namespace

int32_t Advantage(const MoveRecord& move, int16_t c, const std::vector<uint8_t>& hand, uint8_t spent) {
  const bool evaluating = Moves::EvaluateMoves;
  const int16_t throwInUse = Moves::ThrowInUse;
  Moves::EvaluateMoves = false;  // the rules' own lists stay unscored
  UpdateBoard = false;

  Search search;
  search.Values = hand;
  search.ThrowUsed.assign(hand.size(), 0);
  for (size_t i = hand.size(); i-- > 0;) {
    if (hand[i] == spent) {
      search.ThrowUsed[i] = 1;
      break;
    }
  }
  search.Partner = Pegs::Partner(c);
  search.SixFactor =
      Settings.ProbOfSix > 0 ? static_cast<int16_t>(9000 / Settings.ProbOfSix - 100) : static_cast<int16_t>(10000);
  const int32_t score = search.Advantage(move, c);

  UpdateBoard = true;
  Moves::EvaluateMoves = evaluating;
  Moves::ThrowInUse = throwInUse;
  return score;
}

}  // namespace reference
