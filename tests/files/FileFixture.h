// A game to save and load without a window: the game fixture with a folder
// for the files, and loading as the Load command does, with the rule
// questions answered by script.
#pragma once

#include "files/Fileio.h"
#include "support/GameFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace filetest {

using namespace gametest;

// How a load ended.
enum class Loaded { Yes, Unreadable, Refused, Declined };

inline std::ostream& operator<<(std::ostream& os, Loaded loaded) {
  const char* names[] = {"loaded", "unreadable", "refused", "declined"};
  return os << names[static_cast<int>(loaded)];
}

class FileTest : public GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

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

  using GameFixture::Hand;
  // Throws the values as the die would, then leaves a throw due or not.
  void Hand(std::initializer_list<uint8_t> values, bool throwDue) {
    Dice::Clear(Game);
    for (uint8_t v : values) Dice::Add(Game, v);
    if (throwDue) {
      Dice::GrantThrow(Game);
    } else {
      Dice::CancelThrows(Game);
    }
  }

  // Red (human) against Green and Blue (computer), Yellow out; Green to move,
  // counters spread over yard, track, home column and centre, Green has captured.
  void MidGame() {
    NewGame({H, C, N, C});
    Game.CurrentColor = G;
    Put(R, 0, 5);
    Put(R, 1, 5);
    Put(R, 2, Pegs::HomeCell(R, 2));
    Put(G, 0, Pegs::HomePosition);
    Put(G, 1, 30);
    Put(B, 3, 47);
    Game.KillCount = {0, 2, 0, 1};
    Game.AutoThrow = {1, 0, 0, 1};
    Hand({6, 6, 3, 5}, false);
  }

  // The game's bytes as the game writes them; no number may be out of range.
  Fileio::Bytes Saved() {
    int invalid = 0;
    Fileio::Bytes bytes = Fileio::EncodeGameFile(Game, &invalid);
    EXPECT_EQ(invalid, 0);
    return bytes;
  }

  // Takes a file into the game as the Load command does: refused whole, or
  // its rules taken into the game's (each differing rule of a saved game
  // asked about first), then a saved game's state.
  Loaded Load(const Fileio::Bytes& bytes, bool rulesOnly) {
    const std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(bytes, rulesOnly);
    if (!file) return Loaded::Refused;
    const auto ask = [this](const std::string& question) {
      Asked.push_back(question);
      if (Answers.empty()) return true;
      const bool yes = Answers.front();
      Answers.pop_front();
      return yes;
    };
    const auto warn = [this](const std::string& warning) { Warned.push_back(warning); };
    if (!Fileio::RestoreRules(Game.Rules, *file, rulesOnly, Game.GameInProgress, ask, warn)) return Loaded::Declined;
    if (rulesOnly) {
      Fileio::RestoreCounters(Game.Rules, *file);
    } else {
      Fileio::RestoreGame(Game, *file);
    }
    return Loaded::Yes;
  }
  Loaded LoadFile(const std::string& path, bool rulesOnly) {
    const std::optional<Fileio::Bytes> bytes = Fileio::ReadGameFileBytes(path);
    return bytes ? Load(*bytes, rulesOnly) : Loaded::Unreadable;
  }

  // The rule questions asked, and the answers given in turn (Yes once none
  // is left); the warnings given.
  std::vector<std::string> Asked;
  std::deque<bool> Answers;
  std::vector<std::string> Warned;

  QTemporaryDir dir_;
};

}  // namespace filetest
