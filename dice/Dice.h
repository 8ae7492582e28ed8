// The die, the program's one random generator and the throws that are due.
// Chief header of the dice unit: it also brings the throws in hand.
#pragma once

#include "dice/MovesList.h"
#include "platform/Controls.h"
#include "platform/ImageList.h"

#include <cstdint>

namespace Dice {

// The generator: state = state * 0x15A00004E35 + 1 (mod 2^64) per draw.
extern uint64_t RandomState;
// Low 32 bits the seed, high 32 bits zero.
void SeedRandom(uint32_t seed);
// One draw: the high half of the new state without its sign bit.
int32_t NextRandom();
// A draw modulo n (no rejection of the uneven remainder); n = 0 gives 0 and
// draws nothing.
int32_t RandomBelow(int32_t n);
// One face of the biased die: a six with chance ProbOfSix / 120, else 1..5.
uint8_t ChooseFace();

constexpr int DieSize = 25;
// Frame 0 marks the selected throw, frames 1..6 are the faces.
extern platform::TImageList DieImages;
extern uint8_t DieFace;      // the face shown, 0 before the first
extern bool DieEnabled;      // a throw can be made; off draws the hatching
extern bool Rolling;         // only inside RollDie
extern int16_t ThrowsPending;  // throws due before the player may move

// Remembers the die control, loads "Dice.bmp" (a missing file leaves the list
// empty and is not reported) and shows face 6.
void LoadDieImages(platform::TImage* dieImage);
// The die control handed to LoadDieImages (nullptr before).
platform::TImage* DiePicture();
// Draws a face and repaints at once, as the roll dispatches no messages.
void ShowDieFace(uint8_t face);
void SetDieEnabled(bool enabled);
void GrantThrow();
void CancelThrows();
// Rolls until the player's input or the time-out (0: none) stops the die and
// adds the face to the throws in hand. Returns it, or 0 when no roll was
// allowed (die disabled or a roll already running).
uint8_t RollDie(uint32_t timeout);

}  // namespace Dice
