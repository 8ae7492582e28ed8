// A headless game to save and load, a folder for the files, the message boxes
// answered by script, and a snapshot of everything a saved game restores.
#pragma once

#include "board/Pegs.h"
#include "dice/Dice.h"
#include "files/Fileio.h"
#include "files/HeadlessGame.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"
#include "support/Scripted.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace filetest {

struct GameState {
  std::array<int16_t, 16> Positions{};
  std::array<int16_t, 4> KillCount{};
  std::array<uint8_t, 4> PlayerTypes{};
  int16_t CurrentColor = 0;
  uint8_t DoubleMode = 0;
  int16_t TeamType = 0;
  int16_t PlayerCount = 0;
  int16_t WinnerCount = 0;
  std::array<int16_t, 4> Winners{};
  std::array<uint8_t, 4> AutoThrow{};
  std::vector<uint8_t> Hand;
  int16_t ThrowsPending = 0;
  bool DieEnabled = false;
  bool GameInProgress = false;
  bool operator==(const GameState&) const = default;

  static GameState Now() {
    GameState s;
    for (size_t i = 0; i < 16; ++i) s.Positions[i] = Pegs::PegTable[i]->Position;
    s.KillCount = Moves::KillCount;
    s.PlayerTypes = Pegs::PlayerTypes;
    s.CurrentColor = Pegs::CurrentColor;
    s.DoubleMode = Pegs::DoubleMode;
    s.TeamType = Pegs::TeamType;
    s.PlayerCount = Interface::PlayerCount;
    s.WinnerCount = Interface::WinnerCount;
    s.Winners = Interface::Winners;
    s.AutoThrow = Interface::AutoThrow;
    const Dice::MovesList& hand = *Dice::ThrowsInHand;
    s.Hand.assign(hand.Values.begin(), hand.Values.begin() + hand.Count);
    s.ThrowsPending = Dice::ThrowsPending;
    s.DieEnabled = Dice::DieEnabled;
    s.GameInProgress = Interface::GameInProgress;
    return s;
  }
};

template <class Array>
void PrintAll(std::ostream& os, const char* name, const Array& values) {
  os << name << " [";
  for (auto v : values) os << ' ' << static_cast<int>(v);
  os << " ] ";
}

inline std::ostream& operator<<(std::ostream& os, const GameState& s) {
  PrintAll(os, "positions", s.Positions);
  PrintAll(os, "kills", s.KillCount);
  PrintAll(os, "types", s.PlayerTypes);
  os << "current " << s.CurrentColor << " double " << int(s.DoubleMode) << " team " << s.TeamType << " places "
     << s.WinnerCount << '/' << s.PlayerCount << ' ';
  PrintAll(os, "winners", s.Winners);
  PrintAll(os, "auto", s.AutoThrow);
  PrintAll(os, "hand", s.Hand);
  return os << "pending " << s.ThrowsPending << " die " << s.DieEnabled << " in progress " << s.GameInProgress;
}

class FileTest : public testing::Test {
 protected:
  // One game window for a whole suite; each test starts from a fresh state.
  static void SetUpTestSuite() { game_ = std::make_unique<Fileio::HeadlessGame>(); }
  static void TearDownTestSuite() { game_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Settings = DefaultSettings();
    Pegs::UpdateBoard = true;
    Pegs::PlayerTypes = {};
    Pegs::CurrentColor = 0;
    Pegs::DoubleMode = 0;
    Pegs::ClearTeam();
    Moves::KillCount = {};
    Interface::PlayerCount = 0;
    Interface::WinnerCount = 0;
    Interface::Winners = {};
    Interface::AutoThrow = {};
    Interface::GameInProgress = false;
    for (Pegs::Peg* peg : Pegs::PegTable) peg->MoveTo(Pegs::NoPosition);
    Dice::ThrowsInHand->Clear();
  }

  void TearDown() override {
    Interface::GameInProgress = false;
    Settings = DefaultSettings();
  }

  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

  static Fileio::Bytes Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
  }

  // By the name's bytes, which need not be UTF-8.
  static void WriteBytes(const std::string& path, const Fileio::Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(file.is_open());
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static void Place(int16_t colour, int16_t index, int16_t position) {
    Pegs::PegTable[static_cast<size_t>(4 * colour + index)]->MoveTo(position);
  }

  // Throws the values as the die would, then leaves a throw due or not.
  static void Hand(std::initializer_list<uint8_t> values, bool throwDue) {
    Dice::ThrowsInHand->Clear();
    for (uint8_t v : values) Dice::ThrowsInHand->Add(v);
    if (throwDue) {
      Dice::GrantThrow();
    } else {
      Dice::CancelThrows();
    }
  }

  // Red (human) against Green and Blue (computer), Yellow out; Green to move,
  // counters spread over yard, track, home column and centre, Green has captured.
  static void MidGame() {
    Pegs::PlayerTypes = {Pegs::Human, Pegs::Computer, Pegs::NotPlaying, Pegs::Computer};
    Interface::SetupGame(false);
    Pegs::CurrentColor = 1;
    Place(0, 0, 5);
    Place(0, 1, 5);
    Place(0, 2, Pegs::HomeCell(0, 2));
    Place(1, 0, Pegs::HomePosition);
    Place(1, 1, 30);
    Place(3, 3, 47);
    Moves::KillCount = {0, 2, 0, 1};
    Interface::AutoThrow = {1, 0, 0, 1};
    Hand({6, 6, 3, 5}, false);
  }

  support::ScriptedPlatform script_;
  QTemporaryDir dir_;
  static inline std::unique_ptr<Fileio::HeadlessGame> game_;
};

}  // namespace filetest
