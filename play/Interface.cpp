/*
 * Defines the shared play state and the widget pointers, null at first, with a setter that
 * announces the game's start and end.
 */
#include "play/Interface.h"

namespace Interface {

std::array<int16_t, 4> Winners = {};
bool GameInProgress = false;
std::function<void()> GameInProgressChanged;
std::array<uint8_t, 4> AutoThrow = {};
bool NoMoveYet = false;
std::array<Policy, 4> ComputerPolicy = {};
uint64_t TurnsHanded = 0;

platform::TImage* CurPlayerImage = nullptr;
platform::TLabel* PlayerTypeLabel = nullptr;
platform::TGroupBox* GroupWinners = nullptr;
std::array<platform::TLabel*, 4> WinnerLabels = {};
std::array<platform::TImage*, 4> WinnerImages = {};

void SetGameInProgress(bool inProgress) {
  GameInProgress = inProgress;
  // Called after the store, so the callback reads the new value.
  if (GameInProgressChanged) GameInProgressChanged();
}

}  // namespace Interface
