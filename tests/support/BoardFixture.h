// A board for tests: the sixteen counters on a hidden window with the board
// picture and the highlight frame, every piece of game state as a fresh
// program has it, and everything released again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <memory>

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts counter `index` of `color` on a position (its own yard included).
  static void Place(int16_t color, int16_t index, int16_t position);
  // Every counter off the board, no players, no teams, no kills, default settings.
  static void ResetGameState();

  QWidget& Window() { return *window_; }

 private:
  std::unique_ptr<QWidget> window_;
};
