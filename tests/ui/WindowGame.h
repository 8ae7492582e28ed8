// The whole program started in a folder of its own, with its main window's
// game set up and shown as the window's commands do it: for the tests of what
// the window adds to play (the die's roll, the automation timer, the panel,
// the colour-split dialog, the load and save commands' message boxes).
#pragma once

#include "ProgramFixture.h"

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "platform/Application.h"
#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace windowtest {

constexpr int16_t R = 0, G = 1, Y = 2, B = 3;
constexpr uint8_t H = Pegs::Human, C = Pegs::Computer, N = Pegs::NotPlaying;
constexpr int16_t Yard = -1;  // PegsAt: the colour's own yard
constexpr int16_t Centre = Pegs::HomePosition;

class WindowGame : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    LayOutPictures();
    WriteIni("[Options]\nTipsAtStartup=0\n");
    ASSERT_TRUE(Start());
    form = RovuForm;
    platform::script::ClearShownMessages();  // what the start-up reported
    Dice::SeedRandom(form->Game, 1);
  }

  // A new game of these player types, as the New Game command sets it up
  // once its dialog is closed, and shown.
  void NewGame(std::array<uint8_t, 4> types) {
    form->Game.PlayerTypes = types;
    form->TakeRulesFromSettings();
    Interface::SetupGame(form->Game, false, Settings.AutoCheckHuman != 0, Settings.AutoCheckComputer != 0);
    form->ShowNewGame();
  }
  // All four counters of a colour, by index (Yard: its own yard), shown.
  void PegsAt(int16_t colour, std::array<int16_t, 4> positions) {
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t p = positions[static_cast<size_t>(k)];
      form->Game.Counters.Put(4 * colour + k, p == Yard ? Pegs::YardPosition(colour) : p);
    }
    form->ShowGame();
  }
  // A click on the middle of a position's cell, mapped to its square by the board.
  void Click(int16_t position) {
    const platform::TRect cell = form->BoardView->CellRect(position);
    form->ClickAt((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
  void Space() { form->KeyDown(Qt::Key_Space); }
  void Tick() { form->TimerTimer(); }

  TRovuForm* form = nullptr;
};

}  // namespace windowtest
