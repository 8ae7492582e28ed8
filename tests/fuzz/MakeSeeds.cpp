// fuzz_seeds FOLDER: writes the seed corpora of the file-reader fuzzers with
// the game's own writers, so no seed is an opaque file in the repository:
// FOLDER/games (saved games of several shapes), FOLDER/histories (saved games
// with their history), FOLDER/rules (rules files), FOLDER/settings
// (settings files) and FOLDER/statistics (players' statistics).
#include "board/Pegs.h"
#include "dice/Dice.h"
#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "files/StatisticsFile.h"
#include "platform/IniFile.h"
#include "play/Interface.h"
#include "play/SelfPlay.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace Pegs;

GameState game;

void PutAll(int16_t colour, std::array<int16_t, 4> positions) {
  for (int16_t k = 0; k < 4; ++k) game.Counters.Put(4 * colour + k, positions[static_cast<size_t>(k)]);
}

void TakeHand(std::vector<uint8_t> values, bool throwDue) {
  Dice::Clear(game);
  for (uint8_t v : values) Dice::Add(game, v);
  if (throwDue) {
    Dice::GrantThrow(game);
  } else {
    Dice::CancelThrows(game);
  }
}

void NewGame(std::array<uint8_t, 4> types, uint8_t doubleMode, int16_t redPartner) {
  game = GameState{};
  game.Rules = RulesOf(Settings);
  game.PlayerTypes = types;
  game.DoubleMode = doubleMode;
  game.TeamType = redPartner;
  Interface::SetupGame(game, false);
}

// Shapes of game the reader must take: a fresh start, a game in full swing,
// a double game, places taken, and a hand full to the brim.
const std::vector<std::pair<std::string, std::function<void()>>> Games = {
    {"start", [] { NewGame({Human, Computer, NotPlaying, Computer}, 0, 0); }},
    {"midgame",
     [] {
       NewGame({Computer, Computer, Human, Computer}, 0, 0);
       game.CurrentColor = 2;
       PutAll(0, {5, 5, HomeCell(0, 2), YardPosition(0)});
       PutAll(2, {HomePosition, 30, 34, YardPosition(2)});
       game.KillCount = {0, 2, 1, 0};
       TakeHand({6, 3}, false);
     }},
    {"double",
     [] {
       NewGame({Computer, Human, Computer, Human}, 1, 2);
       game.CurrentColor = 1;
       PutAll(1, {HomePosition, 12, 12, YardPosition(1)});
       PutAll(3, {40, HomeCell(3, 4), YardPosition(3), YardPosition(3)});
       TakeHand({6}, true);
     }},
    {"places",
     [] {
       NewGame({Computer, Computer, Computer, Computer}, 0, 2);
       game.PlayerTypes[0] = game.PlayerTypes[2] = NotPlaying;
       game.WinnerCount = 2;
       game.Winners = {0, 2, 0, 0};
       PutAll(0, {HomePosition, HomePosition, HomePosition, HomePosition});
       PutAll(2, {NoPosition, HomePosition, HomePosition, HomePosition});
       game.CurrentColor = 3;
       PutAll(3, {HomeCell(3, 1), 50, YardPosition(3), YardPosition(3)});
       TakeHand({5, 1}, false);
     }},
    {"fullhand",
     [] {
       Settings.Discard3Sixes = 0;
       NewGame({Computer, Computer, NotPlaying, NotPlaying}, 0, 0);
       PutAll(0, {8, 20, 33, YardPosition(0)});
       TakeHand(std::vector<uint8_t>(18, 6), true);
     }},
};

// Saved games with their history: computer games played some steps into
// the game under a few rule sets, short enough for the fuzzer's input size.
Fileio::Bytes PlayedWithHistory(uint32_t seed, int steps) {
  SelfPlay::GameSetup setup = SelfPlay::RandomSetup(seed, {});
  GameState played = SelfPlay::StartGame(setup);
  History::GameHistory record(played);
  Interface::StepOptions options;
  options.Skills = setup.Skills;
  for (int i = 0; i < steps && played.GameInProgress; ++i) {
    const GameState before = played;
    const Interface::StepReport report = Interface::AdvanceGame(played, NoPosition, options);
    record.Record(before, played, report);
  }
  Fileio::Bytes bytes = Fileio::EncodeGameFile(played);
  Fileio::AppendHistory(bytes, record, played);
  return bytes;
}

// The statistics of whole games of computers, as the window counts them,
// with a person who played as the first of them did.
Fileio::Bytes CountedGames(uint32_t seed, int games) {
  Statistics::Record counted;
  Statistics::Seats seats;
  seats.Expert[3] = true;
  for (int g = 0; g < games; ++g) {
    SelfPlay::GameSetup setup = SelfPlay::RandomSetup(seed + static_cast<uint32_t>(g), {});
    GameState played = SelfPlay::StartGame(setup);
    History::GameHistory record(played);
    Interface::StepOptions options;
    options.Skills = setup.Skills;
    uint64_t steps = 0;
    for (int i = 0; i < 100000 && played.GameInProgress; ++i) {
      const GameState before = played;
      const Interface::StepReport report = Interface::AdvanceHeadless(played, options, steps);
      record.Record(before, played, report);
    }
    if (const auto tally = Statistics::CountGame(record, played, seats)) Statistics::Add(counted, *tally);
  }
  if (!counted.Players.empty()) {
    Statistics::PlayerStats person = counted.Players.front();
    person.Id = {false, "Änne"};
    counted.Players.push_back(person);
  }
  const std::string text = Fileio::EncodeStatistics(counted);
  return {text.begin(), text.end()};
}

bool WriteBytes(const QString& path, const Fileio::Bytes& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "Usage: fuzz_seeds FOLDER\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (const char* sub : {"games", "rules", "settings", "histories", "statistics"}) {
    if (!out.mkpath(QString::fromLatin1(sub))) return 1;
  }
  bool ok = true;
  for (const auto& [name, build] : Games) {
    Settings = DefaultSettings();
    build();
    ok &= WriteBytes(out.filePath(QString::fromStdString("games/" + name + ".rov")), Fileio::EncodeGameFile(game));
  }

  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    const QString name = QStringLiteral("histories/game%1.rov").arg(seed);
    ok &= WriteBytes(out.filePath(name), PlayedWithHistory(seed, 40 + 25 * static_cast<int>(seed)));
  }

  ok &= WriteBytes(out.filePath(QStringLiteral("statistics/none.json")), CountedGames(1, 0));
  ok &= WriteBytes(out.filePath(QStringLiteral("statistics/games.json")), CountedGames(7, 5));

  // Rules: the defaults, and every rule away from its default.
  Settings = DefaultSettings();
  ok &= WriteBytes(out.filePath(QStringLiteral("rules/default.rul")), Fileio::EncodeRulesFile(RulesOf(Settings)));
  Settings.GameType = 2;
  Settings.ExtraThrows = 14;
  Settings.Discard3Sixes = 0;
  Settings.JumpDouble = 1;
  Settings.IgnoreStars = 3;
  Settings.KillForHome = 0;
  Settings.ProbOfSix = 60;
  Settings.PegsOnStart = 3;
  Settings.TotalPegs = 3;
  ok &= WriteBytes(out.filePath(QStringLiteral("rules/changed.rul")), Fileio::EncodeRulesFile(RulesOf(Settings)));

  // Settings: a fresh file as the game writes it, one with every value
  // changed, and one with the new-game dialog's section and unknown keys.
  const auto writeIni = [&](const char* name, const std::string& before) {
    const std::string path = out.filePath(QString::fromLatin1(name)).toStdString();
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(before.data(), static_cast<qint64>(before.size()));
    file.close();
    platform::TIniFile ini(path);
    WriteSettings(ini, {});
    return ini.Commit().Ok();
  };
  Settings = DefaultSettings();
  ok &= writeIni("settings/fresh.ini", "");
  Settings.ExtraThrows = 15;
  Settings.GameType = 2;
  Settings.JumpDouble = 1;
  Settings.Skills[1] = 1900;
  Settings.Skills[2] = 5;
  Settings.TimeOutHuman = 0;
  Settings.TimeOutComputer = 30000;
  Settings.ProbOfSix = 0;
  Settings.TotalPegs = 2;
  Settings.PegsOnStart = 2;
  Settings.AutoComputer = Settings.Playing = Settings.Alert3Sixes = 0;
  Settings.AutoHuman = Settings.AutoCheckHuman = 1;
  Settings.CurrentTipPos = 12;
  ok &= writeIni("settings/changed.ini",
                 "; edited by hand\r\n[StartUp]\r\nMode=1\r\nSingleState=0x1F\r\nDoubleState=8\r\n[Other]\r\nKey = ' quoted '\r\n");
  if (!ok) std::cerr << "fuzz_seeds: cannot write into " << argv[1] << '\n';
  return ok ? 0 : 1;
}
