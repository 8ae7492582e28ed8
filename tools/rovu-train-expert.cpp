// rovu-train-expert: the self-play games the Expert's evaluation learns from,
// and the fit of its weights.
//
// Without --fit it plays the games of a training series (game i's seed from
// --seed and i only; --shard I/N plays the games i with i mod N = I - 1, so
// shards run on any number of machines) and prints one line per position:
// the index of the side that took first place, the number of sides, then
// every side's features. With --fit it reads such lines from the named files,
// in the order given, fits the regression and trains the network on top of
// it, and prints them as the table expert/Network.inc holds.
#include "expert/Training.h"
#include "play/SelfPlay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <array>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The kinds of game learnt from, in turn: four colours, two facing colours,
// a random rule set, every seat at the strongest score.
SelfPlay::GameSetup TrainingSetup(uint64_t seriesSeed, uint64_t index) {
  SelfPlay::GameSetup setup;
  setup.Seed = SelfPlay::GameSeed(seriesSeed, index);
  switch (index % 3) {
    case 1: setup.Plays = {true, false, true, false}; break;
    case 2: setup = SelfPlay::RandomSetup(setup.Seed, setup); break;
    default: break;
  }
  setup.Skills = {0, 0, 0, 0};
  return setup;
}

std::string Line(const Expert::Position& p) {
  std::string line = std::to_string(p.First) + ' ' + std::to_string(p.Sides);
  char number[32];
  for (int i = 0; i < p.Sides; ++i) {
    for (double f : p.Of[static_cast<size_t>(i)]) {
      std::snprintf(number, sizeof number, " %.10g", f);
      line += number;
    }
  }
  return line;
}

int Play(uint64_t games, uint64_t seed, uint64_t shard, uint64_t shards, uint64_t every, int jobs) {
  std::mutex lock;
  std::map<uint64_t, std::string> done;
  std::atomic<uint64_t> next{shard};
  uint64_t printed = shard;
  auto work = [&] {
    for (uint64_t i = next.fetch_add(shards); i < games; i = next.fetch_add(shards)) {
      std::string text;
      for (const Expert::Position& p : Expert::TrainingPositions(TrainingSetup(seed, i), every)) text += Line(p) + '\n';
      const std::lock_guard<std::mutex> hold(lock);
      done.emplace(i, std::move(text));
      // In the order of the series, whatever thread finished first.
      while (done.count(printed) != 0) {
        std::cout << done.at(printed);
        done.erase(printed);
        printed += shards;
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  std::cout << std::flush;
  return 0;
}

// One array of the table; named numbers go a line each.
template <size_t N>
void Table(const std::array<double, N>& values, bool named) {
  char number[40];
  std::cout << "  {{";
  for (size_t k = 0; k < N; ++k) {
    std::snprintf(number, sizeof number, "%.17g,", values[k]);
    if (named) {
      std::cout << "\n    " << number << "  // " << Expert::FeatureNames[k];
    } else {
      std::cout << (k == 0 ? "" : " ") << number;
    }
  }
  std::cout << (named ? "\n  }},\n" : "}},\n");
}

int FitFiles(const QStringList& files, const Expert::NetworkTraining& training) {
  std::vector<Expert::Position> positions;
  for (const QString& name : files) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
      std::cerr << "rovu-train-expert: cannot read " << name.toStdString() << '\n';
      return 2;
    }
    while (!file.atEnd()) {
      const QList<QByteArray> fields = file.readLine().simplified().split(' ');
      if (fields.size() < 2) continue;
      Expert::Position p;
      p.First = fields[0].toInt();
      p.Sides = fields[1].toInt();
      if (p.Sides < 1 || p.Sides > 4 || p.First < 0 || p.First >= p.Sides ||
          fields.size() != 2 + p.Sides * Expert::FeatureCount) {
        std::cerr << "rovu-train-expert: " << name.toStdString() << ": not a line of positions\n";
        return 2;
      }
      for (int i = 0; i < p.Sides; ++i) {
        for (int k = 0; k < Expert::FeatureCount; ++k) {
          p.Of[static_cast<size_t>(i)][static_cast<size_t>(k)] = fields[2 + i * Expert::FeatureCount + k].toDouble();
        }
      }
      positions.push_back(p);
    }
  }
  // One network for two sides racing, one for three or four, each trained
  // on its own positions in the order read.
  std::array<std::vector<Expert::Position>, 2> races;
  for (const Expert::Position& p : positions) races[p.Sides <= 2 ? 0 : 1].push_back(p);
  std::cout << "// Written by scripts/train-expert from " << positions.size() << " positions; do not edit by hand.\n";
  const char* titles[] = {"two sides racing", "three or four sides racing"};
  for (size_t r = 0; r < races.size(); ++r) {
    const Expert::Network network = Expert::FitNetwork(races[r], training);
    Expert::Network regression;
    regression.Linear = network.Linear;
    std::cerr << titles[r] << ": log loss " << Expert::LogLoss(regression, races[r]) << " regression, "
              << Expert::LogLoss(network, races[r]) << " network\n";
    std::cout << "{  // " << titles[r] << ", " << races[r].size() << " positions\n";
    std::cout << "  // the regression's weights on the side's own features\n";
    Table(network.Linear, true);
    std::cout << "  // the inputs' means and inverse spreads\n";
    Table(network.Mean, false);
    Table(network.InvScale, false);
    std::cout << "  // the hidden layer, a unit a line\n  {{\n";
    for (const Expert::Inputs& row : network.Hidden) Table(row, false);
    std::cout << "  }},\n";
    Table(network.Bias, false);
    Table(network.Out, false);
    std::cout << "  " << network.InputsTrained << ", " << network.UnitsTrained << ",  // inputs, hidden units\n},\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Plays the Expert's training games, or fits its weights to their positions.");
  parser.addHelpOption();
  const QCommandLineOption games("games", "Games of the series (default 1000).", "N");
  const QCommandLineOption seed("seed", "Seed of the series (default 1).", "S");
  const QCommandLineOption shard("shard", "Play only part I of N of the series.", "I/N");
  const QCommandLineOption every("every", "Keep one turn start in K (default 8).", "K");
  const QCommandLineOption jobs("jobs", "Threads (default 1).", "N");
  const QCommandLineOption fit("fit", "Fit the weights to the positions in the files named after the options.");
  const QCommandLineOption epochs("epochs", "Passes of the network's training over the positions (default 8; 0: the regression alone).", "N");
  parser.addOptions({games, seed, shard, every, jobs, fit, epochs});
  parser.process(application);
  if (parser.isSet(fit)) {
    Expert::NetworkTraining training;
    if (parser.isSet(epochs)) training.Epochs = std::max(parser.value(epochs).toInt(), 0);
    return FitFiles(parser.positionalArguments(), training);
  }
  const uint64_t n = parser.isSet(games) ? parser.value(games).toULongLong() : 1000;
  const uint64_t s = parser.isSet(seed) ? parser.value(seed).toULongLong() : 1;
  const uint64_t k = parser.isSet(every) ? std::max<qulonglong>(parser.value(every).toULongLong(), 1) : 8;
  const int j = parser.isSet(jobs) ? std::max(parser.value(jobs).toInt(), 1) : 1;
  uint64_t index = 0;
  uint64_t count = 1;
  if (parser.isSet(shard)) {
    const QStringList parts = parser.value(shard).split('/');
    index = parts.size() == 2 ? parts[0].toULongLong() : 0;
    count = parts.size() == 2 ? parts[1].toULongLong() : 0;
    if (index < 1 || index > count) {
      std::cerr << "rovu-train-expert: --shard wants I/N with 1 <= I <= N\n";
      return 2;
    }
    --index;
  }
  return Play(n, s, index, count, k, j);
}
