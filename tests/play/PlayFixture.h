// A game to play in tests: the board fixture with the die, the throws list,
// the player picture and label, the winners panel and the colour-split
// dialog where the main window keeps them, message boxes and dialogs answered
// by script and a clock that only moves when the die sleeps.
#pragma once

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "play/AllMoves.h"
#include "dialogs/Askwhichcolors.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"
#include "support/BoardFixture.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace playtest {

constexpr int16_t R = 0, G = 1, Y = 2, B = 3;
constexpr uint8_t H = Pegs::Human, C = Pegs::Computer, N = Pegs::NotPlaying;
constexpr int16_t Yard = -1;  // Put: the colour's own yard
constexpr int16_t Off = Pegs::NoPosition;
constexpr int16_t Centre = Pegs::HomePosition;

class PlayFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    QWidget* window = &Window();
    window->resize(640, 480);
    die_ = new platform::TImage(window);
    die_->SetBounds(512, 376, Dice::DieSize, Dice::DieSize);
    Dice::LoadDieImages(die_);
    auto* throws = new platform::TImage(window);
    throws->SetBounds(449, 289, 150, 75);
    list_ = std::make_unique<Dice::MovesList>(throws->Canvas());
    Dice::ThrowsInHand = list_.get();
    Dice::Rolling = false;

    using namespace Interface;
    CurPlayerImage = new platform::TImage(window);
    CurPlayerImage->SetBounds(536, 240, ColorPictureWidth, ColorPictureHeight);
    CurPlayerImage->Transparent = true;
    PlayerTypeLabel = new platform::TLabel(window);
    PlayerTypeLabel->SetAutoSize(false);
    PlayerTypeLabel->SetBounds(448, 405, 153, 15);
    PlayerTypeLabel->setAlignment(Qt::AlignHCenter);
    GroupWinners = new platform::TGroupBox(window, "Winners");
    GroupWinners->SetBounds(448, 72, 153, 145);
    GroupWinners->SetVisible(false);
    const char* places[4] = {"Winner", "Second", "Third", "Fourth"};
    for (int row = 0; row < 4; ++row) {
      WinnerLabels[row] = new platform::TLabel(GroupWinners, places[row]);
      WinnerLabels[row]->move(24, 21 + 32 * row);
      WinnerImages[row] = new platform::TImage(GroupWinners);
      WinnerImages[row]->SetBounds(88, 16 + 32 * row, ColorPictureWidth, ColorPictureHeight);
      WinnerImages[row]->Transparent = true;
    }
    WhichColors = new TWhichColors();

    PlayerCount = 0;
    WinnerCount = 0;
    Winners = {};
    GameInProgress = false;
    AutoThrow = {};
    NoMoveYet = false;
    SelOwn = SelPartner = 0;
    Dice::SeedRandom(1);
  }

  void TearDown() override {
    using namespace Interface;
    GameInProgress = false;
    delete WhichColors;
    WhichColors = nullptr;
    CurPlayerImage = nullptr;
    PlayerTypeLabel = nullptr;
    GroupWinners = nullptr;
    WinnerLabels = {};
    WinnerImages = {};
    Dice::ThrowsInHand = nullptr;
    Dice::LoadDieImages(nullptr);
    list_.reset();
    BoardFixture::TearDown();
  }

  // A new game of these player types with every counter in its yard; the
  // first colour in play is to throw.
  static void NewGame(std::array<uint8_t, 4> types) {
    Pegs::PlayerTypes = types;
    Interface::SetupGame(false);
  }

  // Counter `index` of `colour` to a position (Yard: its own yard).
  static void Put(int16_t colour, int16_t index, int16_t position) {
    Place(colour, index, position == Yard ? Pegs::YardPosition(colour) : position);
  }
  // All four counters of a colour, by index.
  static void PutAll(int16_t colour, std::array<int16_t, 4> positions) {
    for (int16_t k = 0; k < 4; ++k) Put(colour, k, positions[static_cast<size_t>(k)]);
  }
  static int16_t At(int16_t colour, int16_t index) { return Pegs::PegTable[static_cast<size_t>(4 * colour + index)]->Position; }

  // The throwing is over and these values are in hand, the first selected.
  static void Hand(std::initializer_list<uint8_t> values) {
    Dice::MovesList& hand = *Dice::ThrowsInHand;
    hand.Clear();
    for (uint8_t v : values) hand.Add(v);
    Dice::CancelThrows();
  }
  static std::vector<int> HandValues() {
    const Dice::MovesList& hand = *Dice::ThrowsInHand;
    return {hand.Values.begin(), hand.Values.begin() + hand.Count};
  }

  // A click on the middle of a position's cell; a step on nothing without one.
  static void Click(std::optional<int16_t> position = std::nullopt) {
    if (!position) {
      Interface::ProcessClick(Pegs::BoardPicture->Left(), Pegs::BoardPicture->Top());
      return;
    }
    const platform::TRect cell = Pegs::CellRect(*position);
    Interface::ProcessClick((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
  static void Step() { Click(); }

  support::ScriptedPlatform Scripted;

  platform::TImage* die_ = nullptr;

 private:
  std::unique_ptr<Dice::MovesList> list_;
};

}  // namespace playtest
