// Carrying moves out: captures and bonus throws, the human's frame-and-click
// steps (with the colour split of a mixed double-mode stack) and the
// computer's show-then-make steps.
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Dialogs.h"
#include "play/AllMoves.h"
#include "play/Askwhichcolors.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"

namespace Interface {

using namespace Pegs;

int32_t SelOwn = 0;
int32_t SelPartner = 0;
Moves::MoveRecord ChosenMove = {};

namespace {

constexpr int8_t NormalGame = 1;
constexpr int8_t BonusForCapture = 2;
constexpr int8_t BonusForHome = 4;
constexpr int8_t RetryWithoutMove = 8;

bool Rule(int8_t bit) { return (Settings.ExtraThrows & bit) != 0; }

// Only a lone counter, or a double met by a double, is taken; never on a
// star, at the centre or where the mover's side already stands.
bool Captures(int16_t target, int16_t arriving) {
  return !IsStar(target) && target != HomePosition && CountSideAt(target, CurrentColor) == 0 &&
         CountAllAt(target) == arriving;
}

void SendVictimsToYard(int16_t target, int16_t arriving) {
  for (int16_t i = 0; i < arriving; ++i) {
    if (Peg* victim = FindPegAt(target, 0)) victim->SendToYard();
  }
}

// In an elimination game captured counters leave for good, and a colour with
// none left to play takes its place in the standings at once.
void RemoveVictims(int16_t target) {
  while (Peg* victim = FindPegAt(target, 0)) {
    const int16_t v = victim->Color;
    victim->MoveTo(NoPosition);
    if (SideAllHome(v)) PlayerFinished(v);
  }
}

// A capture counts once for the killer, and for its partner in a team.
void CountKill(int16_t killer) {
  ++Moves::KillCount[killer];
  if (TeamsActive() || DoubleMode) ++Moves::KillCount[Partner(killer)];
}

uint8_t SelectedValue() {
  const Dice::MovesList& hand = *Dice::ThrowsInHand;
  return hand.Values[hand.Selected];
}

// A move was made: the value is spent. Done when none is left.
bool SpendSelectedValue() {
  Dice::MovesList& hand = *Dice::ThrowsInHand;
  hand.Remove(hand.Selected);
  return hand.Count == 0;
}

// No move possible: with the retry rule a player who has not moved yet in
// this turn throws afresh instead of passing.
bool NoMovePossible() {
  if (NoMoveYet && Rule(RetryWithoutMove)) Dice::ThrowsInHand->Clear();
  return true;
}

void DrawCounterPicture(platform::TImage& image, int16_t colour) {
  const Peg& counter = *PegTable[4 * colour];
  image.Canvas().Draw(0, 0, counter.Picture(), counter.SharpPicture());
}

// Asks how many counters of each colour move; false when cancelled.
bool AskColourSplit(bool singlePossible) {
  WhichColors->CountToMove = singlePossible ? 1 : 2;
  WhichColors->UpDown1->SetMax(SelOwn);
  WhichColors->UpDown2->SetMax(SelPartner);
  DrawCounterPicture(*WhichColors->Image1, CurrentColor);
  DrawCounterPicture(*WhichColors->Image2, Partner(CurrentColor));
  if (WhichColors->ShowModal() != platform::TModalResult::Ok) return false;
  SelOwn = WhichColors->UpDown1->Position();
  SelPartner = WhichColors->UpDown2->Position();
  return true;
}

bool FrameOwnSquare(int16_t clicked) {
  if (clicked >= HomePosition) return false;  // the centre and off the board are never framed
  SelOwn = CountAt(clicked, CurrentColor);
  SelPartner = DoubleMode ? CountAt(clicked, Partner(CurrentColor)) : 0;
  if (SelOwn + SelPartner > 0) SetHighlight(clicked);
  return false;
}

// The framed square's counters try to move to the clicked square with the
// selected value.
bool HumanMove(int16_t framed, int16_t clicked) {
  const uint8_t value = SelectedValue();
  const int16_t pt = Partner(CurrentColor);
  const bool stack = SelOwn + SelPartner > 1;
  bool single = Moves::IsMovePossible(framed, clicked, value, 1, CurrentColor);
  bool twin = stack && Moves::IsMovePossible(framed, clicked, value, 2, CurrentColor);
  if (DoubleMode) {
    single = single || Moves::IsMovePossible(framed, clicked, value, 1, pt);
    twin = twin || (stack && Moves::IsMovePossible(framed, clicked, value, 2, pt));
  }
  if (!single && !twin) return false;  // the frame stays for another try

  if (DoubleMode && framed < FirstHomeCell && clicked >= FirstHomeCell) {
    // Only the colour whose turn-off square lies just ahead can turn home.
    if (13 * CurrentColor < framed && framed <= TurnOffSquare(CurrentColor)) {
      SelPartner = 0;
    } else {
      SelOwn = 0;
    }
  }
  bool asked = false;
  if (DoubleMode && SelOwn > 0 && SelPartner > 0 && !(SelOwn == 1 && SelPartner == 1 && twin)) {
    if (!AskColourSplit(single)) {
      SetHighlight(NoPosition);
      return false;
    }
    asked = true;
  }
  const bool moveTwo = twin && (!asked || SelOwn + SelPartner == 2);

  Peg* first = SelOwn > 0 ? FindPeg(framed, CurrentColor, 0) : FindPeg(framed, pt, 0);
  Peg* second = nullptr;
  if (moveTwo) {
    if (SelOwn >= 2) {
      second = FindPeg(framed, CurrentColor, 1);
    } else if (SelPartner >= 2) {
      second = FindPeg(framed, pt, 1);
    } else {
      second = FindPeg(framed, pt, 0);  // one of each colour
    }
  }
  MakeMove(clicked, first, second);
  SetHighlight(NoPosition);
  return SpendSelectedValue();
}

void ChooseAndShowMove(int32_t n) {
  const int32_t chosen = ComputerPolicy[CurrentColor] == Policy::UniformRandom ? Dice::RandomBelow(n)
                                                                                : ChooseComputerMove(n);
  ChosenMove = AllMoves[chosen];
  SetHighlight(ChosenMove.From);
  Dice::ThrowsInHand->Select(MoveThrow[chosen]);
}

// Which of the framed square's counters the chosen move carries.
Peg* ChosenCounter(int16_t framed, bool second) {
  const int16_t pt = Partner(CurrentColor);
  switch (ChosenMove.Which) {
    case 0: return FindPeg(framed, CurrentColor, second ? 1 : 0);
    case 1: return FindPeg(framed, pt, second ? 1 : 0);
    default: return second ? FindPeg(framed, pt, 0) : FindPeg(framed, CurrentColor, 0);
  }
}

bool MakeChosenMove(int16_t framed) {
  Peg* first = ChosenCounter(framed, false);
  Peg* second = ChosenMove.NumPegs == 2 ? ChosenCounter(framed, true) : nullptr;
  if (first == nullptr) {  // the frame shows no move of this turn: choose again
    SetHighlight(NoPosition);
    return false;
  }
  MakeMove(ChosenMove.To, first, second);
  const bool done = SpendSelectedValue();
  SetHighlight(NoPosition);
  return done;
}

}  // namespace

void MakeMove(int16_t target, Peg* first, Peg* second) {
  const int16_t arriving = second != nullptr ? 2 : 1;
  if (Captures(target, arriving)) {
    if (Settings.GameType == NormalGame) {
      SendVictimsToYard(target, arriving);
    } else {
      RemoveVictims(target);
    }
    if (Rule(BonusForCapture)) Dice::GrantThrow();
    CountKill(first->Color);
  }
  first->MoveTo(target);
  if (second != nullptr) second->MoveTo(target);
  // A capture and an arrival in one move still give one throw: GrantThrow sets the count.
  if (target == HomePosition && Rule(BonusForHome)) Dice::GrantThrow();
  NoMoveYet = false;
}

bool HumanStep(int16_t framed, int16_t clicked) {
  Moves::EvaluateMoves = false;
  if (framed == NoPosition) {
    if (CountMoves() == 0) return NoMovePossible();
    return FrameOwnSquare(clicked);
  }
  if (clicked == framed) {
    SetHighlight(NoPosition);
    return false;
  }
  return HumanMove(framed, clicked);
}

bool ComputerStep(int16_t framed) {
  // A random player needs no scores: listing the moves is enough.
  Moves::EvaluateMoves = ComputerPolicy[CurrentColor] == Policy::Strength;
  if (framed != NoPosition) return MakeChosenMove(framed);
  const int32_t n = GetAllMoves();
  if (n == 0) return NoMovePossible();
  ChooseAndShowMove(n);
  return false;
}

}  // namespace Interface
