// The board fixture with a hand of throws in the throws picture, for listing
// and scoring moves.
#pragma once

#include "board/Pegs.h"
#include "dice/MovesList.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"
#include "support/BoardFixture.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class EvaluationFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    throwsPicture_ = new platform::TImage(&Window());
    throwsPicture_->SetBounds(449, 289, 150, 75);
    hand_ = std::make_unique<Dice::MovesList>(throwsPicture_->Canvas());
    Dice::ThrowsInHand = hand_.get();
    Interface::PlayerCount = 4;
    Interface::WinnerCount = 0;
    Moves::SixFactor = Moves::SixFactorFor(Settings.ProbOfSix);
  }

  void TearDown() override {
    Dice::ThrowsInHand = nullptr;
    hand_.reset();
    BoardFixture::TearDown();
  }

  // The values in hand, as thrown.
  void SetHand(const std::vector<uint8_t>& values) {
    hand_->Count = static_cast<int16_t>(values.size());
    for (size_t i = 0; i < values.size(); ++i) hand_->Values[i] = values[i];
    hand_->Selected = values.empty() ? int16_t{-1} : int16_t{0};
  }
  std::vector<uint8_t> Hand() const { return {hand_->Values.begin(), hand_->Values.begin() + hand_->Count}; }

  // The scored entry of the player's move list, if the list has it.
  static std::optional<Moves::MoveRecord> ScoredMove(int16_t from, int16_t to, int16_t numPegs, uint8_t which = 0) {
    Moves::EvaluateMoves = true;
    const int32_t n = Interface::GetAllMoves();
    for (int32_t i = 0; i < n; ++i) {
      const Moves::MoveRecord& m = Interface::AllMoves[static_cast<size_t>(i)];
      if (m.From == from && m.To == to && m.NumPegs == numPegs && m.Which == which) return m;
    }
    return std::nullopt;
  }

 private:
  platform::TImage* throwsPicture_ = nullptr;
  std::unique_ptr<Dice::MovesList> hand_;
};
