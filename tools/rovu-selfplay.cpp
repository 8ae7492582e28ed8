// rovu-selfplay: complete computer-only games, played by the game's own turn
// controller without a window, counted and optionally checked after every
// move; a summary of who wins how often, per colour and per strength.
//
// Game i's seed depends on --seed and i only. With --jobs the games are
// played on threads of this process; --shard deals them over machines, and
// --merge adds the JSON lines of the shards up into the summary of the whole
// series, so any split of one series plays the same games and gives the same
// totals.
#include "dice/FaceReport.h"
#include "board/Colours.h"
#include "expert/Expert.h"
#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "platform/FileWrite.h"
#include "platform/Error.h"
#include "play/SelfPlay.h"
#include "settings/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Interface::Policy;
using SelfPlay::Outcome;

// A letter's place is its colour's number: R is 0, G 1, Y 2, B 3. Parsing looks the place up from
// the letter and printing goes the other way, so the order here must match the colour numbers used
// everywhere else in the program.
constexpr const char* Letters = "RGYB";
constexpr const auto& ColourNames = Colours::Names;

constexpr const char* Description =
    "Plays complete computer-only Rovu games headless and reports how often each\n"
    "colour and each strength takes first place.\n"
    "\n"
    "Rules, strengths and counters start from the game's defaults; --settings\n"
    "reads a settings file (such as Rovu.ini) and --rules a rules file (.rul) the\n"
    "way the game does, and --skills, --players and --policy override them.\n"
    "Strengths are the settings file's Skills: the computer's tolerance 0..1900,\n"
    "which the strength dialog shows as the score 2000 - Skills.\n"
    "\n"
    "--merge FILE... reads the --json output of several runs (the shards of one\n"
    "series, played anywhere) and prints the summary one run of the whole series\n"
    "prints; its seconds are the shards' seconds added up.\n"
    "\n"
    "Exit status: 0 when every game ended soundly (a rule set that cannot end,\n"
    "such as a die without sixes, is reported, not a fault), 1 when a check failed\n"
    "or a game did not end within its bound, 2 on a usage error.";

// Thrown wherever the command line or a file named on it cannot be used. main catches it, adds a
// pointer to --help and exits with 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  uint64_t Games = 100;
  uint64_t Seed = 1;
  // The template each game is copied from. ParseCommandLine sets its players, policies, checks and
  // step bound, ReadBase its rules and skills, and SetupOfGame makes one game's setup out of it.
  SelfPlay::GameSetup Base;
  bool RandomRules = false;
  bool FixedSkills = false;  // with RandomRules: --skills instead of drawn strengths
  bool Rotate = false;
  bool Json = false;
  int Jobs = 1;
  uint64_t ShardIndex = 0;  // from 0
  uint64_t ShardCount = 1;
  QStringList Merge;  // JSON outputs to add up instead of playing
  // Empty means that no game is recorded, which is what Play tests for.
  QString Record;     // folder for every game as a saved game with its history
};

// What one game leaves for the totals; the same whether it was played here
// or read back from a shard's output.
struct GameRecord {
  // The number in the whole series, not within the shard, so that the shards' games can be merged
  // by it.
  uint64_t Index = 0;
  SelfPlay::GameSetup Setup;
  SelfPlay::GameResult Result;
  double Seconds = 0;
  // Empty for a game played in this run. Emit uses that to tell whether it must write the line
  // itself or pass on the one it was read from.
  QJsonObject Line;  // as a shard printed it
};

// ---- Reading the command line ------------------------------------------

uint64_t ParseCount(const QString& text, const char* option, uint64_t min) {
  bool ok = false;
  // The flag catches text that is no whole number or does not fit 64 bits; the comparison then
  // applies the option's own lower bound, so 0 is refused for --games but accepted for --seed.
  const qulonglong value = text.toULongLong(&ok);
  if (!ok || value < min) {
    throw UsageError(std::string("--") + option + " wants a whole number of at least " + std::to_string(min) +
                     ", not \"" + text.toStdString() + "\"");
  }
  return value;
}

int16_t ColourOf(QChar letter) {
  // Upper and lower case are taken alike: "y" becomes "Y" and gives 2. The result is always 0 to 3
  // and can index the per-colour arrays directly.
  const int index = QString(Letters).indexOf(letter.toUpper());
  if (index < 0) throw UsageError(std::string("--players: \"") + QString(letter).toStdString() + "\" is no colour (R, G, Y, B)");
  return static_cast<int16_t>(index);
}

// "RGYB" or any two to four of its letters; "R+Y,G+B" for teams (all four).
void ParsePlayers(const QString& text, bool doubleMode, SelfPlay::GameSetup& setup) {
  // Starts from no colours and no teams, since the setup passed in already holds defaults and the
  // code below only ever adds.
  setup.Plays = {false, false, false, false};
  setup.TeamType = Pegs::NoTeam;
  if (text.contains('+')) {
    const QStringList pairs = text.split(',');
    if (pairs.size() != 2) throw UsageError("--players: teams are two pairs, as in R+Y,G+B");
    for (const QString& pair : pairs) {
      if (pair.size() != 3 || pair[1] != '+') throw UsageError("--players: teams are two pairs, as in R+Y,G+B");
      const int16_t a = ColourOf(pair[0]);
      const int16_t b = ColourOf(pair[2]);
      // a == b needs a test of its own: for "R+R" neither colour is marked yet when the pair is
      // looked at. Two pairs that pass this test name four different colours, so teams always mean
      // that all four play.
      if (setup.Plays[static_cast<size_t>(a)] || setup.Plays[static_cast<size_t>(b)] || a == b) {
        throw UsageError("--players: every colour in one team only");
      }
      setup.Plays[static_cast<size_t>(a)] = setup.Plays[static_cast<size_t>(b)] = true;
      // TeamType holds Red's partner alone, since the other two colours must then be the second
      // team. "R+Y,G+B" gives 2 through the first test, and "G+B,Y+R" gives 2 through the second.
      if (a == 0) setup.TeamType = b;
      if (b == 0) setup.TeamType = a;
    }
  } else {
    for (QChar letter : text) {
      const int16_t c = ColourOf(letter);
      if (setup.Plays[static_cast<size_t>(c)]) throw UsageError("--players: a colour named twice");
      setup.Plays[static_cast<size_t>(c)] = true;
    }
    // No upper limit is needed: a colour named twice has already been refused, so at most four
    // letters get this far.
    if (text.size() < 2) throw UsageError("--players: at least two colours");
  }
  if (doubleMode && setup.TeamType == Pegs::NoTeam) throw UsageError("--double needs teams, as in --players R+Y,G+B");
  setup.DoubleMode = doubleMode;
}

// One value for every colour, or four (Red, Green, Yellow, Blue).
QStringList PerColour(const QString& text, const char* option) {
  // A single value is copied to all four colours, so "900" reads as "900,900,900,900", while
  // "900,800" is refused. The parts are still unchecked text; the callers judge their content.
  QStringList parts = text.split(',');
  if (parts.size() == 1) parts = QStringList{parts[0], parts[0], parts[0], parts[0]};
  if (parts.size() != 4) throw UsageError(std::string("--") + option + " wants one value or four, as in R,G,Y,B");
  return parts;
}

// Writes each strength as soon as it has been checked, so a bad third value leaves the first two
// already stored. The bound of 1900 also makes the cast to int16_t lossless.
void ParseSkills(const QString& text, std::array<int16_t, 4>& skills) {
  const QStringList parts = PerColour(text, "skills");
  for (size_t c = 0; c < 4; ++c) {
    bool ok = false;
    const int value = parts[static_cast<qsizetype>(c)].toInt(&ok);
    if (!ok || value < 0 || value > 1900) {
      throw UsageError("--skills: a tolerance is 0..1900, not \"" + parts[static_cast<qsizetype>(c)].toStdString() + "\"");
    }
    skills[c] = static_cast<int16_t>(value);
  }
}

// Indexed by the numeric value of Policy in PolicyName, and turned back into a Policy by position
// in PolicyNamed. The order must therefore follow the enumeration; it is not free to be sorted.
constexpr std::array<const char*, SelfPlay::PolicyCount> PolicyNames = {"eval", "random", "expert"};

const char* PolicyName(Policy policy) { return PolicyNames[static_cast<size_t>(policy)]; }

// The names as a JSON object orders its keys.
constexpr std::array<const char*, SelfPlay::PolicyCount> SortedPolicyNames = {"eval", "expert", "random"};

// The match is exact, lower case included. Besides the command line, FromJson uses it for the
// policies in a shard's line, so an unknown name there ends the merge with a UsageError.
Policy PolicyNamed(const QString& name) {
  for (size_t p = 0; p < PolicyNames.size(); ++p) {
    if (name == PolicyNames[p]) return static_cast<Policy>(p);
  }
  throw UsageError("--policies: eval, random or expert, not \"" + name.toStdString() + "\"");
}

void ParsePolicies(const QString& text, std::array<Policy, 4>& policies) {
  const QStringList parts = PerColour(text, "policies");
  for (size_t c = 0; c < 4; ++c) policies[c] = PolicyNamed(parts[static_cast<qsizetype>(c)]);
}

void ParseShard(const QString& text, Options& options) {
  const QStringList parts = text.split('/');
  bool okIndex = false;
  bool okCount = false;
  // Anything but two parts leaves both flags false and is refused below together with text that is
  // no number.
  const qulonglong index = parts.size() == 2 ? parts[0].toULongLong(&okIndex) : 0;
  const qulonglong count = parts.size() == 2 ? parts[1].toULongLong(&okCount) : 0;
  // Since the index is at least 1 and no larger than the count, the count cannot be 0, which
  // GamesOfShard relies on when it divides by it.
  if (!okIndex || !okCount || index < 1 || index > count) {
    throw UsageError("--shard wants I/N with 1 <= I <= N, not \"" + text.toStdString() + "\"");
  }
  // Counted from 0 from here on: "3/4" is stored as index 2 of 4 and stands for games 2, 6, 10 and
  // so on.
  options.ShardIndex = index - 1;
  options.ShardCount = count;
}

// Run while the command line is read, so a mistyped path is reported before any game is played.
// The three tests go from the general to the particular to give the most exact message.
void RequireReadableFile(const QString& path, const char* what) {
  const QFileInfo info(path);
  if (!info.exists()) throw UsageError(std::string("cannot read ") + what + " " + path.toStdString() + ": no such file");
  if (!info.isFile()) throw UsageError(std::string("cannot read ") + what + " " + path.toStdString() + ": not a file");
  if (!info.isReadable()) throw UsageError(std::string("cannot read ") + what + " " + path.toStdString());
}

// What ParseCommandLine hands to Run. The file names and the skills list stay text here, because
// ReadBase has to read the settings file first and let the skills override it.
struct Parsed {
  Options Values;
  QString SettingsFile;
  QString RulesFile;
  QString Skills;
};

// The options in the order the game applies them: defaults, the settings
// file, the rules file, then the command line.
Parsed ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(Description);
  parser.addHelpOption();
  const QCommandLineOption games("games", "Number of games (default 100).", "N");
  const QCommandLineOption seed("seed", "Seed of the series (default 1).", "S");
  const QCommandLineOption settings("settings", "Settings file whose Skills and Options to use.", "FILE.ini");
  const QCommandLineOption rules("rules", "Rules file to play by.", "FILE.rul");
  const QCommandLineOption players("players", "Colours in play: RGYB (default), any two or three of them, or teams as R+Y,G+B.", "COLOURS");
  const QCommandLineOption doubleMode("double", "Double mode: one player per team (needs teams).");
  const QCommandLineOption skills("skills", "Tolerance 0..1900 per colour, as R,G,Y,B, or one for all.", "LIST");
  const QCommandLineOption policy(QStringList{"policies", "policy"},
                                  "eval (the game's choice within its strength), random (any legal move) or expert (thinks over the dice to come), for all or as R,G,Y,B.",
                                  "LIST");
  const QCommandLineOption randomRules("random-rules", "Every game draws its own rules, players and strengths (unless --skills) from its seed.");
  const QCommandLineOption rotate("rotate", "Game i turns the colours' strengths and policies round by i seats, so every seat plays every strength.");
  const QCommandLineOption jobs("jobs", "Threads playing games side by side (default: one per core).", "N");
  const QCommandLineOption shard("shard", "Play only part I of N of the series (its games i with i mod N = I - 1).", "I/N");
  const QCommandLineOption check("check", "Check the game's invariants after every move.");
  const QCommandLineOption maxSteps("max-steps", "Steps a game may take before it counts as one that does not end (default: from the die's chance of a six).", "N");
  const QCommandLineOption json("json", "One JSON object per game, then {\"summary\": ...}, on standard output.");
  const QCommandLineOption record("record", "Write every game into DIR as a saved game with its history, named by its index (DIR/17.rov).", "DIR");
  const QCommandLineOption merge("merge", "Add up the --json output of the shards of one series, named after the option, into its summary.");
  parser.addOptions({games, seed, settings, rules, players, doubleMode, skills, policy, randomRules, rotate, jobs, shard,
                     check, maxSteps, json, record, merge});
  parser.addPositionalArgument("FILE", "With --merge: the shards' JSON outputs.", "[FILE...]");
  if (!parser.parse(arguments)) throw UsageError(parser.errorText().toStdString());
  // Leaves the program at once with status 0, before the remaining options are checked against
  // each other.
  if (parser.isSet("help")) {
    std::cout << parser.helpText().toStdString();
    std::exit(0);
  }

  Parsed parsed;
  Options& o = parsed.Values;
  // A merge plays nothing, so this branch reads the file list and --json and returns before the
  // options that set games up.
  if (parser.isSet(merge)) {
    o.Merge = parser.positionalArguments();
    if (o.Merge.isEmpty()) throw UsageError("--merge wants the JSON outputs to add up");
    for (const QString& file : o.Merge) RequireReadableFile(file, "JSON output");
    o.Json = parser.isSet(json);
    return parsed;
  }
  // File names are only meant for --merge; without it, a stray word is more likely a mistyped
  // option value and is refused.
  if (!parser.positionalArguments().isEmpty()) {
    throw UsageError("unexpected argument \"" + parser.positionalArguments().first().toStdString() + "\"");
  }
  if (parser.isSet(games)) o.Games = ParseCount(parser.value(games), "games", 1);
  if (parser.isSet(seed)) o.Seed = ParseCount(parser.value(seed), "seed", 0);
  if (parser.isSet(settings)) {
    parsed.SettingsFile = parser.value(settings);
    RequireReadableFile(parsed.SettingsFile, "settings file");
  }
  if (parser.isSet(rules)) {
    parsed.RulesFile = parser.value(rules);
    RequireReadableFile(parsed.RulesFile, "rules file");
  }
  // Called even without --players, with all four letters as the list. That sets up the default
  // players and lets --double without teams reach the check that refuses it.
  ParsePlayers(parser.isSet(players) ? parser.value(players) : QString(Letters), parser.isSet(doubleMode), o.Base);
  parsed.Skills = parser.value(skills);
  if (parser.isSet(policy)) ParsePolicies(parser.value(policy), o.Base.Policies);
  o.RandomRules = parser.isSet(randomRules);
  o.Rotate = parser.isSet(rotate);
  // Recorded as a flag because a drawn setup has strengths of its own, and SetupOfGame must know
  // whether to put the given ones in their place.
  o.FixedSkills = parser.isSet(skills);
  if (o.RandomRules && (parser.isSet(players) || parser.isSet(doubleMode) || o.Rotate)) {
    throw UsageError("--random-rules draws players itself: no --players, --double or --rotate");
  }
  // At most 256 threads, however many are asked for; the minimum is taken in 64 bits, before the
  // cast to int could cut a huge number short. Without the option, max() ensures at least one.
  o.Jobs = parser.isSet(jobs) ? static_cast<int>(std::min<uint64_t>(ParseCount(parser.value(jobs), "jobs", 1), 256))
                              : std::max(1, QThread::idealThreadCount());
  if (parser.isSet(shard)) ParseShard(parser.value(shard), o);
  o.Base.Check = parser.isSet(check);
  if (parser.isSet(maxSteps)) o.Base.MaxSteps = ParseCount(parser.value(maxSteps), "max-steps", 1);
  o.Json = parser.isSet(json);
  if (parser.isSet(record)) {
    o.Record = parser.value(record);
    if (!QFileInfo(o.Record).isDir() || !QFileInfo(o.Record).isWritable()) {
      throw UsageError("--record wants a folder it may write into, not \"" + o.Record.toStdString() + "\"");
    }
  }
  return parsed;
}

// ---- Playing -----------------------------------------------------------

QString PlayersText(const SelfPlay::GameSetup& setup) {
  // Writes the players the way ParsePlayers reads them. A team text starts with "R+" and names
  // Red's partner third, which is where FromJson looks for it.
  if (setup.TeamType != Pegs::NoTeam) {
    const int16_t red = 0;
    const int16_t partner = setup.TeamType;
    QString other;
    // Collects the two colours that are neither Red nor Red's partner, in colour order: with
    // TeamType 2 they are G and B, and the text becomes "R+Y,G+B".
    for (int16_t c = 1; c < 4; ++c) {
      if (c != partner) other += Letters[c];
    }
    return QString("%1+%2,%3+%4").arg(Letters[red]).arg(Letters[partner]).arg(other[0]).arg(other[1]);
  }
  QString text;
  for (size_t c = 0; c < 4; ++c) {
    if (setup.Plays[c]) text += Letters[c];
  }
  return text;
}

// Works from the options and the series index alone and changes neither, so threads can call it
// side by side and a game's setup does not depend on which shard or thread gets it.
SelfPlay::GameSetup SetupOfGame(const Options& o, uint64_t index) {
  const uint32_t seed = SelfPlay::GameSeed(o.Seed, index);
  if (o.RandomRules) {
    SelfPlay::GameSetup setup = SelfPlay::RandomSetup(seed, o.Base);
    // Must come after RandomSetup, whose drawn strengths it replaces.
    if (o.FixedSkills) setup.Skills = o.Base.Skills;
    setup.Expert = Expert::Chooser();
    return setup;
  }
  SelfPlay::GameSetup setup = o.Base;
  setup.Seed = seed;
  setup.Expert = Expert::Chooser();
  if (o.Rotate) {
    // Seat c's values move on by the turn. With skills 0,400,800,1200 for R,G,Y,B, game 1 gives G
    // 0, Y 400, B 800 and R 1200; game 4 is back at the start. Reading from o.Base and writing to
    // the copy keeps a value from being overwritten before it has moved. The turn goes over all
    // four seats, playing or not.
    const size_t turn = index % 4;
    for (size_t c = 0; c < 4; ++c) {
      setup.Skills[(c + turn) % 4] = o.Base.Skills[c];
      setup.Policies[(c + turn) % 4] = o.Base.Policies[c];
    }
  }
  return setup;
}

// A JSON object written straight as text, as QJsonDocument writes it
// compactly: the caller gives the keys in their sorted order, so the line
// reads back and prints again byte for byte. Building a QJsonObject for
// every game cost random play a fifth of its time.
class JsonText {
 public:
  // Sets fresh_ again after writing the colon, so the value that follows gets no comma. The key is
  // written unescaped, so it must not contain quotes or backslashes.
  JsonText& Key(const char* key) {
    Separate();
    text_ += '"';
    text_ += key;
    text_ += "\":";
    fresh_ = true;
    return *this;
  }
  // Room for a line up front, so the text seldom has to be moved as it grows.
  JsonText() { text_.reserve(4096); }

  JsonText& Int(qint64 value) {
    Separate();
    // The longest qint64 takes 20 characters with its sign. to_chars writes no closing zero, hence
    // the explicit length in the append.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, end - digits);
    return *this;
  }
  JsonText& Double(double value) {
    Separate();
    // JSON has no way to write infinity or NaN, so null stands for them. The shortest form is the
    // one with the fewest digits that still reads back as the same double.
    text_ += std::isfinite(value) ? QByteArray::number(value, 'g', QLocale::FloatingPointShortest) : QByteArray("null");
    return *this;
  }
  JsonText& Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
  }
  // Escapes what JSON demands and passes every other byte through, so UTF-8 sequences stay as they
  // are.
  JsonText& String(const QByteArray& utf8) {
    Separate();
    text_ += '"';
    for (const char c : utf8) {
      // Where char is signed, the bytes of a UTF-8 sequence are negative and would pass for
      // control characters in the comparison below; the unsigned value prevents that.
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        text_ += '\\';
        text_ += c;
      } else if (u < 0x20) {
        static constexpr char Hex[] = "0123456789abcdef";
        const char* named = c == '\b'   ? "\\b"
                            : c == '\f' ? "\\f"
                            : c == '\n' ? "\\n"
                            : c == '\r' ? "\\r"
                            : c == '\t' ? "\\t"
                                        : nullptr;
        if (named) {
          text_ += named;
        } else {
          text_ += "\\u00";
          text_ += Hex[u >> 4];
          text_ += Hex[u & 15];
        }
      } else {
        text_ += c;
      }
    }
    text_ += '"';
    return *this;
  }
  // Separates the bracket from what stands before it, then marks the new level as fresh so its
  // first entry gets no comma.
  JsonText& Open(char bracket) {
    Separate();
    text_ += bracket;
    fresh_ = true;
    return *this;
  }
  // Writes no comma before the bracket. Clearing fresh_ matters for an empty list: without it,
  // whatever follows "[]" would lack its comma.
  JsonText& Close(char bracket) {
    text_ += bracket;
    fresh_ = false;
    return *this;
  }
  const QByteArray& Text() const { return text_; }

 private:
  // A comma before every value but the first of an object or array, and none after a key.
  void Separate() {
    // One flag serves all nesting levels, because after a bracket closes the enclosing level has
    // at least one entry and needs a comma next.
    if (!fresh_) text_ += ',';
    fresh_ = false;
  }

  QByteArray text_;
  bool fresh_ = true;
};

// The game's line of --json output.
QByteArray ToJson(const GameRecord& game) {
  // The calls below are in the alphabetical order of their keys, and a new key must be put in its
  // sorted place. Otherwise a line would change its order when --merge reads it into a QJsonObject
  // and prints it again.
  const GameRules& r = game.Setup.Rules;
  const SelfPlay::GameResult& result = game.Result;
  JsonText json;
  json.Open('{');
  json.Key("double").Bool(game.Setup.DoubleMode);
  json.Key("faces").Open('[');
  for (uint64_t count : result.Faces) json.Int(static_cast<qint64>(count));
  json.Close(']');
  // Written only when there is a fault; FromJson reads a missing key as an empty string, which
  // means the same.
  if (!result.Fault.empty()) json.Key("fault").String(QByteArray::fromStdString(result.Fault));
  json.Key("game").Int(static_cast<qint64>(game.Index));
  json.Key("moves").Int(static_cast<qint64>(result.Moves));
  json.Key("outcome").String(SelfPlay::OutcomeName(result.Result));
  json.Key("players").String(PlayersText(game.Setup).toUtf8());
  json.Key("policies").Open('[');
  for (size_t c = 0; c < 4; ++c) json.String(PolicyName(game.Setup.Policies[c]));
  json.Close(']');
  json.Key("rules").Open('{');
  json.Key("Discard3Sixes").Int(r.Discard3Sixes).Key("ExtraThrows").Int(r.ExtraThrows).Key("GameType").Int(r.GameType);
  json.Key("IgnoreStars").Int(r.IgnoreStars).Key("JumpDouble").Int(r.JumpDouble).Key("KillForHome").Int(r.KillForHome);
  json.Key("PegsOnStart").Int(r.PegsOnStart).Key("ProbOfSix").Int(r.ProbOfSix).Key("TotalPegs").Int(r.TotalPegs);
  json.Close('}');
  json.Key("seconds").Double(game.Seconds);
  json.Key("seed").Int(static_cast<qint64>(game.Setup.Seed));
  json.Key("skills").Open('[');
  for (int16_t skill : game.Setup.Skills) json.Int(skill);
  json.Close(']');
  json.Key("steps").Int(static_cast<qint64>(result.Steps));
  json.Key("think").Open('{');
  // Goes through the policies by sorted name and not by number, again for the key order, and
  // leaves out those that made no decision.
  for (const char* name : SortedPolicyNames) {
    const SelfPlay::ThinkTimes& times = result.Think[static_cast<size_t>(PolicyNamed(name))];
    if (times.Decisions == 0) continue;
    json.Key(name).Open('{').Key("buckets").Open('[');
    // Each bucket is a pair of its number and its count. The number of decisions is not written,
    // as FromJson gets it back by adding up the counts.
    for (const auto& [bucket, count] : times.Buckets) json.Open('[').Int(bucket).Int(static_cast<qint64>(count)).Close(']');
    json.Close(']').Key("max_ns").Int(static_cast<qint64>(times.MaxNs)).Close('}');
  }
  json.Close('}');
  json.Key("throws").Int(static_cast<qint64>(result.Throws));
  json.Key("turns").Int(static_cast<qint64>(result.Turns));
  json.Key("winners").Open('[');
  for (int16_t i = 0; i < result.WinnerCount; ++i) json.Int(result.Winners[static_cast<size_t>(i)]);
  json.Close(']');
  json.Close('}');
  return json.Text();
}

// Back from a shard's line: what the totals need.
GameRecord FromJson(const QJsonObject& object) {
  GameRecord game;
  // Kept whole, so that a merge with --json passes on every field, including the ones not unpacked
  // below.
  game.Line = object;
  game.Index = static_cast<uint64_t>(object["game"].toInteger());
  game.Setup.Seed = static_cast<uint32_t>(object["seed"].toInteger());
  const QString outcome = object["outcome"].toString();
  // Compares with the names ToJson writes, by way of the same OutcomeName. A name that matches
  // none of them leaves the result at its default.
  for (Outcome o : {Outcome::Finished, Outcome::UnableToEnd, Outcome::StepBound, Outcome::BrokenInvariant}) {
    if (outcome == SelfPlay::OutcomeName(o)) game.Result.Result = o;
  }
  game.Result.Moves = static_cast<uint64_t>(object["moves"].toInteger());
  game.Result.Throws = static_cast<uint64_t>(object["throws"].toInteger());
  game.Result.Turns = static_cast<uint64_t>(object["turns"].toInteger());
  game.Result.Steps = static_cast<uint64_t>(object["steps"].toInteger());
  game.Seconds = object["seconds"].toDouble();
  const QJsonArray winners = object["winners"].toArray();
  // Never more than the four colours, however long the list in the line is.
  game.Result.WinnerCount = static_cast<int16_t>(std::min<qsizetype>(winners.size(), 4));
  for (int16_t i = 0; i < game.Result.WinnerCount; ++i) game.Result.Winners[static_cast<size_t>(i)] = static_cast<int16_t>(winners[i].toInt());
  const QString players = object["players"].toString();
  game.Setup.Plays = {false, false, false, false};
  // Looking for each letter works for "RGB" and "R+Y,G+B" alike, as the signs between the letters
  // are passed over.
  for (size_t c = 0; c < 4; ++c) game.Setup.Plays[c] = players.contains(Letters[c]);
  game.Setup.DoubleMode = object["double"].toBool();
  // The third character is Red's partner: "R+Y,G+B" gives Y and so 2. Without the "R+" at the
  // front the players are no teams, and TeamType keeps its default.
  if (players.startsWith("R+") && players.size() > 2) game.Setup.TeamType = static_cast<int16_t>(QString(Letters).indexOf(players[2]));
  const QJsonArray skills = object["skills"].toArray();
  const QJsonArray policies = object["policies"].toArray();
  for (size_t c = 0; c < 4; ++c) {
    game.Setup.Skills[c] = static_cast<int16_t>(skills[static_cast<qsizetype>(c)].toInt());
    game.Setup.Policies[c] = PolicyNamed(policies[static_cast<qsizetype>(c)].toString());
  }
  const QJsonObject think = object["think"].toObject();
  for (size_t p = 0; p < SelfPlay::PolicyCount; ++p) {
    const QJsonObject times = think[PolicyNames[p]].toObject();
    SelfPlay::ThinkTimes& into = game.Result.Think[p];
    into.MaxNs = static_cast<uint64_t>(times["max_ns"].toInteger());
    for (const QJsonValue& pair : times["buckets"].toArray()) {
      const auto count = static_cast<uint64_t>(pair.toArray()[1].toInteger());
      into.Buckets[pair.toArray()[0].toInt()] += count;
      // Decisions is the sum of the bucket counts, so [[3,10],[4,5]] gives 15, and merged think
      // times carry the same weight as freshly measured ones.
      into.Decisions += count;
    }
  }
  game.Result.Fault = object["fault"].toString().toStdString();
  const QJsonArray faces = object["faces"].toArray();
  // Bounded by the six faces and by the list itself, so a shorter list leaves the remaining faces
  // at their initial count.
  for (size_t f = 0; f < 6 && f < static_cast<size_t>(faces.size()); ++f) {
    game.Result.Faces[f] = static_cast<uint64_t>(faces[static_cast<qsizetype>(f)].toInteger());
  }
  // The one rule the totals need: Totals::Add works out the expected faces from it. The other
  // rules live on only in Line.
  game.Setup.Rules.ProbOfSix = static_cast<int16_t>(object["rules"].toObject()["ProbOfSix"].toInt());
  return game;
}

// These two outcomes make the exit status 1. UnableToEnd is not among them, since it comes from
// the rules and not from the play.
bool IsFault(const GameRecord& game) {
  return game.Result.Result == Outcome::StepBound || game.Result.Result == Outcome::BrokenInvariant;
}

void ReportFault(const GameRecord& game) {
  // Goes to standard error to keep the JSON lines on standard output readable. The index and the
  // seed are what is needed to find the game again.
  std::cerr << "rovu-selfplay: game " << game.Index << " (seed " << game.Setup.Seed
            << "): " << SelfPlay::OutcomeName(game.Result.Result) << ": " << game.Result.Fault << '\n';
}

// ---- Totals ------------------------------------------------------------

struct Tally {
  uint64_t Seats = 0;
  uint64_t Firsts = 0;
};

// Adds up game by game, in Add, whether the games were played or merged. Seconds is the exception:
// Add leaves it alone, and PlayShard or MergeShards sets it at the end.
struct Totals {
  uint64_t Games = 0;
  uint64_t Moves = 0;
  uint64_t Throws = 0;
  uint64_t Turns = 0;
  uint64_t Steps = 0;
  std::map<Outcome, uint64_t> Outcomes;
  std::array<Tally, 4> Colours;
  std::map<int, Tally> Strengths;  // by Skills; -1 for the random policy
  std::array<Tally, SelfPlay::PolicyCount> Policies;
  std::array<SelfPlay::ThinkTimes, SelfPlay::PolicyCount> Think;
  double Seconds = 0;
  // The faces thrown, and what each game's bias expects of its throws.
  std::array<uint64_t, 6> Faces = {};
  std::array<double, 6> ExpectedFaces = {};

  void Add(const GameRecord& game) {
    ++Games;
    uint64_t thrown = 0;
    for (size_t f = 0; f < 6; ++f) {
      Faces[f] += game.Result.Faces[f];
      thrown += game.Result.Faces[f];
    }
    // Taken from each game's own rules, because with random rules the bias differs from game to
    // game and one chance for the whole series would be wrong.
    const std::array<double, 6> chances = Dice::FaceChances(game.Setup.Rules.ProbOfSix);
    // A game with 600 faces thrown and a chance of 1/6 for a face adds 100 to that face's
    // expectation. Multiplying by the faces counted here keeps the expected and the actual totals
    // on the same number of throws.
    for (size_t f = 0; f < 6; ++f) ExpectedFaces[f] += static_cast<double>(thrown) * chances[f];
    Moves += game.Result.Moves;
    Throws += game.Result.Throws;
    Turns += game.Result.Turns;
    Steps += game.Result.Steps;
    ++Outcomes[game.Result.Result];
    for (size_t p = 0; p < SelfPlay::PolicyCount; ++p) Think[p].Merge(game.Result.Think[p]);
    // Games that did not finish have no first place to count. They still contribute their faces,
    // moves, steps and thinking time above, so those totals cover more games than the seats do.
    if (game.Result.Result != Outcome::Finished) return;
    // With no winner recorded, -1 matches no colour, so the seats are counted without a first
    // place.
    const int16_t first = game.Result.WinnerCount > 0 ? game.Result.Winners[0] : int16_t{-1};
    for (int16_t c = 0; c < 4; ++c) {
      if (!game.Setup.Plays[static_cast<size_t>(c)]) continue;
      // In double mode a pair is one seat, played at its lower colour's strength.
      const bool seat = !game.Setup.DoubleMode || c < Pegs::Partner(game.Setup.TeamType, c);
      if (!seat) continue;
      const bool won = c == first;
      Tally& colour = Colours[static_cast<size_t>(c)];
      ++colour.Seats;
      colour.Firsts += won ? 1 : 0;
      const Policy policy = game.Setup.Policies[static_cast<size_t>(c)];
      Tally& played = Policies[static_cast<size_t>(policy)];
      ++played.Seats;
      played.Firsts += won ? 1 : 0;
      if (policy == Policy::Expert) continue;  // the Expert plays at no strength of the list
      // The random policy ignores strength, so its seats are gathered under -1, which no real
      // tolerance can be and which sorts ahead of them all.
      const int key = policy == Policy::UniformRandom ? -1 : game.Setup.Skills[static_cast<size_t>(c)];
      Tally& strength = Strengths[key];
      ++strength.Seats;
      strength.Firsts += won ? 1 : 0;
    }
  }

  uint64_t Faults() const {
    // Looks before it reads, since an outcome that never occurred has no entry and at() would
    // throw.
    auto count = [this](Outcome o) { return Outcomes.count(o) != 0 ? Outcomes.at(o) : 0; };
    return count(Outcome::StepBound) + count(Outcome::BrokenInvariant);
  }
};

// The Wilson score interval at 95 %.
std::pair<double, double> Wilson(uint64_t successes, uint64_t trials) {
  // Without trials nothing is known, so the interval is the whole range; this also avoids dividing
  // by zero.
  if (trials == 0) return {0.0, 1.0};
  const double z = 1.959963984540054;
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double denominator = 1 + z * z / n;
  // The centre is drawn from the plain share towards one half, the more so the fewer the trials.
  // For 25 of 100 it is about 0.259 instead of 0.25, and with a half width of about 0.084 the
  // interval runs from 0.176 to 0.343.
  const double centre = (p + z * z / (2 * n)) / denominator;
  const double half = z / denominator * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  // Rounding could push an end slightly outside 0 to 1 when the share itself is 0 or 1, so both
  // ends are clamped.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// One row per strength played; many strengths (random rules) fall into bands
// of tolerance 400 wide.
std::vector<std::pair<std::string, Tally>> StrengthRows(const Totals& t) {
  constexpr size_t MostRows = 8;
  constexpr int Band = 400;
  std::map<int, Tally> rows;
  // Up to eight different keys, the random policy's included, keep a row each; a ninth switches
  // all tolerances to bands.
  const bool banded = t.Strengths.size() > MostRows;
  for (const auto& [key, tally] : t.Strengths) {
    // The integer division rounds down to the start of the band: 850 / 400 * 400 is 800. The
    // random key is kept out of it, because -1 / 400 is 0 and would land among the strongest
    // players.
    Tally& row = rows[key < 0 || !banded ? key : key / Band * Band];
    row.Seats += tally.Seats;
    row.Firsts += tally.Firsts;
  }
  std::vector<std::pair<std::string, Tally>> labelled;
  for (const auto& [key, tally] : rows) {
    char label[32] = "random";
    if (key >= 0 && banded) {
      // The last band is cut at the largest tolerance, so its label reads "1600-1900" and not
      // "1600-1999".
      std::snprintf(label, sizeof label, "%d-%d", key, std::min(key + Band - 1, 1900));
    } else if (key >= 0) {
      std::snprintf(label, sizeof label, "%d", key);
    }
    labelled.emplace_back(label, tally);
  }
  return labelled;
}

QJsonObject TallyJson(const Tally& tally) {
  // For a tally without seats the interval comes out as 0 to 1, and the share below is set to 0 to
  // avoid dividing by zero.
  const auto [low, high] = Wilson(tally.Firsts, tally.Seats);
  return {{"seats", static_cast<qint64>(tally.Seats)},
          {"first_places", static_cast<qint64>(tally.Firsts)},
          {"share", tally.Seats != 0 ? static_cast<double>(tally.Firsts) / static_cast<double>(tally.Seats) : 0.0},
          {"low", low},
          {"high", high}};
}

QJsonObject DiceJson(const Totals& t) {
  // Compares the faces thrown with the expectation Totals::Add built up from each game's bias, so
  // a die that is meant to favour a face is not measured against an even one.
  const Dice::FaceReport report = Dice::Fairness(t.Faces, t.ExpectedFaces);
  QJsonArray counts;
  QJsonArray expected;
  for (size_t f = 0; f < 6; ++f) {
    counts.append(static_cast<qint64>(report.Counts[f]));
    expected.append(report.Expected[f]);
  }
  return {{"counts", counts}, {"expected", expected}, {"chi2", report.Chi2}, {"freedom", report.Freedom}, {"p", report.P}};
}

QJsonObject SummaryJson(const Totals& t) {
  QJsonObject firsts;
  QJsonObject colours;
  for (size_t c = 0; c < 4; ++c) {
    firsts[ColourNames[c]] = static_cast<qint64>(t.Colours[c].Firsts);
    colours[ColourNames[c]] = TallyJson(t.Colours[c]);
  }
  QJsonObject strengths;
  for (const auto& [label, tally] : StrengthRows(t)) strengths[QString::fromStdString(label)] = TallyJson(tally);
  QJsonObject policies;
  QJsonObject think;
  for (size_t p = 0; p < SelfPlay::PolicyCount; ++p) {
    // Seats and thinking are tested separately: a policy whose games never finished has thinking
    // times but no seats, and it then appears under "think_ms" alone.
    if (t.Policies[p].Seats != 0) policies[PolicyNames[p]] = TallyJson(t.Policies[p]);
    const SelfPlay::ThinkTimes& times = t.Think[p];
    if (times.Decisions == 0) continue;
    think[PolicyNames[p]] = QJsonObject{{"decisions", static_cast<qint64>(times.Decisions)},
                                        {"p50", times.QuantileMs(0.5)},
                                        {"p99", times.QuantileMs(0.99)},
                                        {"max", static_cast<double>(times.MaxNs) / 1e6}};
  }
  auto count = [&t](Outcome o) { return static_cast<qint64>(t.Outcomes.count(o) != 0 ? t.Outcomes.at(o) : 0); };
  return {{"games", static_cast<qint64>(t.Games)},
          {"moves", static_cast<qint64>(t.Moves)},
          {"throws", static_cast<qint64>(t.Throws)},
          {"turns", static_cast<qint64>(t.Turns)},
          {"steps", static_cast<qint64>(t.Steps)},
          {"seconds", t.Seconds},
          {"moves_per_second", t.Seconds > 0 ? static_cast<double>(t.Moves) / t.Seconds : 0.0},
          {"finished", count(Outcome::Finished)},
          {"unable_to_end", count(Outcome::UnableToEnd)},
          {"did_not_end", count(Outcome::StepBound)},
          {"broken_invariants", count(Outcome::BrokenInvariant)},
          {"first_places", firsts},
          {"colours", colours},
          {"strengths", strengths},
          {"policies", policies},
          {"think_ms", think},
          {"dice", DiceJson(t)}};
}

std::string Percent(double share) {
  char text[16];
  // A fixed width of five before the sign keeps the columns straight from "  0.0%" to "100.0%".
  std::snprintf(text, sizeof text, "%5.1f%%", 100 * share);
  return text;
}

void PrintTallyRow(const std::string& name, const Tally& tally) {
  const auto [low, high] = Wilson(tally.Firsts, tally.Seats);
  const double share = tally.Seats != 0 ? static_cast<double>(tally.Firsts) / static_cast<double>(tally.Seats) : 0.0;
  char line[160];
  std::snprintf(line, sizeof line, "  %-14s %8llu %8llu  %s  [%s, %s]\n", name.c_str(),
                static_cast<unsigned long long>(tally.Seats), static_cast<unsigned long long>(tally.Firsts),
                Percent(share).c_str(), Percent(low).c_str(), Percent(high).c_str());
  std::cout << line;
}

void PrintSummary(const Totals& t) {
  // At least 1, so that the averages per game come out as 0 when a merge found no game lines.
  const double games = static_cast<double>(std::max<uint64_t>(t.Games, 1));
  char line[200];
  std::snprintf(line, sizeof line,
                "games %llu, moves %llu, %.1f s, %.0f moves per second\n"
                "per game: %.1f moves, %.1f throws, %.1f turns\n",
                static_cast<unsigned long long>(t.Games), static_cast<unsigned long long>(t.Moves), t.Seconds,
                t.Seconds > 0 ? static_cast<double>(t.Moves) / t.Seconds : 0.0, static_cast<double>(t.Moves) / games,
                static_cast<double>(t.Throws) / games, static_cast<double>(t.Turns) / games);
  std::cout << line;
  // Finished games are left out, as the heading below speaks of them. An outcome without an entry
  // prints no line.
  for (Outcome o : {Outcome::UnableToEnd, Outcome::StepBound, Outcome::BrokenInvariant}) {
    if (t.Outcomes.count(o) != 0) std::cout << SelfPlay::OutcomeName(o) << ": " << t.Outcomes.at(o) << " games\n";
  }
  std::cout << "first places (finished games), 95 % Wilson intervals:\n"
            << "  seat              seats   firsts  share   interval\n";
  for (size_t c = 0; c < 4; ++c) {
    // Colours that took no seat in a finished game are left out, among them the higher colour of
    // each pair in double mode.
    if (t.Colours[c].Seats != 0) PrintTallyRow(ColourNames[c], t.Colours[c]);
  }
  std::cout << "  strength (Skills)\n";
  for (const auto& [label, tally] : StrengthRows(t)) PrintTallyRow(label, tally);
}

// ---- Progress ----------------------------------------------------------

class Progress {
 public:
  // Whether standard error is a terminal decides the form: a bar redrawn in place there, plain
  // lines in a log file.
  Progress(uint64_t total, bool shown) : total_(total), shown_(shown), terminal_(isatty(STDERR_FILENO) != 0) {}

  void Played(uint64_t done) {
    if (!shown_ || total_ == 0) return;
    if (terminal_) {
      constexpr uint64_t Width = 40;
      // Integer division, so 5 of 8 games fill 25 of the 40 places and the bar is full only at the
      // last game. The carriage return in front writes over the previous bar, and the line break
      // comes with the final game.
      const uint64_t filled = done * Width / total_;
      std::cerr << "\r[" << std::string(filled, '#') << std::string(Width - filled, ' ') << "] " << done << '/'
                << total_ << " games" << (done == total_ ? "\n" : "") << std::flush;
    } else if (done == total_ || (done * 10 / total_) != ((done - 1) * 10 / total_)) {
      std::cerr << "played " << done << " of " << total_ << " games\n";
    }
  }

 private:
  uint64_t total_;
  bool shown_;
  bool terminal_;
};

uint64_t GamesOfShard(const Options& o) {
  // The games left over by the division go to the first shards: 10 games over 4 shards give 3, 3,
  // 2 and 2.
  return o.Games / o.ShardCount + (o.ShardIndex < o.Games % o.ShardCount ? 1 : 0);
}

// The games' JSON lines, written in batches: a write per game costs random
// play a tenth of its time. Whatever is held goes out before a fault is named
// and at the end.
class JsonLines {
 public:
  explicit JsonLines(bool on) : on_(on) {}
  // A copy would hold the same batch, and both destructors would write it out.
  JsonLines(const JsonLines&) = delete;
  JsonLines& operator=(const JsonLines&) = delete;
  // Runs when PlayShard or MergeShards returns, which puts the last game lines ahead of the
  // summary that Run prints afterwards.
  ~JsonLines() { Flush(); }

  bool On() const { return on_; }

  void Add(const QJsonObject& line) { Add(QJsonDocument(line).toJson(QJsonDocument::Compact)); }
  void Add(const QByteArray& line) {
    if (!on_) return;
    batch_ += line;
    batch_ += '\n';
    // Checked after a whole line has been added, so a batch always ends at a line's end and may
    // run a little past 65536 bytes.
    if (batch_.size() >= BatchBytes) Flush();
  }

  void Flush() {
    if (batch_.isEmpty()) return;
    std::cout.write(batch_.constData(), batch_.size());
    std::cout.flush();
    batch_.clear();
  }

 private:
  static constexpr qsizetype BatchBytes = qsizetype{1} << 16;
  bool on_;
  QByteArray batch_;
};

void Emit(const GameRecord& game, JsonLines& lines, Totals& totals) {
  // Called from one thread only, in the order of the series, which is why neither the totals nor
  // the lines need a lock.
  totals.Add(game);
  if (IsFault(game)) {
    // Sends out the held lines first, so that where both streams go to the same place the games
    // before the fault stand above its message.
    lines.Flush();
    ReportFault(game);
  }
  if (!lines.On()) return;
  if (game.Line.isEmpty()) {
    lines.Add(ToJson(game));
  } else {
    lines.Add(game.Line);
  }
}

// The game as a saved game with its history, to replay and review as any other.
void Record(const Options& o, uint64_t index, const History::GameHistory& history) {
  Fileio::Bytes bytes = Fileio::EncodeGameFile(history.Latest());
  // Adds to the bytes EncodeGameFile has produced, so it has to come second. Both are given the
  // history's latest state, so the saved position and the history agree.
  Fileio::AppendHistory(bytes, history, history.Latest());
  // Named by the series index, so threads recording at the same time, or shards sharing a folder,
  // write to different files.
  const std::string name = (o.Record + "/" + QString::number(index) + ".rov").toStdString();
  const platform::WriteResult written =
      platform::WriteFileAtomically(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // A file that cannot be written is named, and the series goes on.
  if (!written.Ok()) std::cerr << "rovu-selfplay: cannot write " << name << ": " << written.Cause() << '\n';
}

// Plays a single game from start to end on the thread that calls it. The options are shared and
// only read; everything it changes is local.
GameRecord Play(const Options& o, uint64_t index) {
  GameRecord game;
  game.Index = index;
  game.Setup = SetupOfGame(o, index);
  QElapsedTimer clock;
  clock.start();
  if (o.Record.isEmpty()) {
    game.Result = SelfPlay::PlayGame(game.Setup);
  } else {
    // The history is only asked for when it is to be recorded. The clock then covers the writing
    // of the file as well.
    History::GameHistory history;
    game.Result = SelfPlay::PlayGame(game.Setup, &history);
    Record(o, index, history);
  }
  game.Seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  return game;
}

// The games of a shard dealt out in runs to the threads playing them: long
// runs while many games are left, so the threads seldom meet at the lock,
// and single games at the end, so they finish together.
class GameDealer {
 public:
  GameDealer(uint64_t count, int jobs) : count_(count), jobs_(static_cast<uint64_t>(jobs)) {}

  // The next run [first, end) of game numbers; empty when all are dealt.
  // Called under the lock.
  std::pair<uint64_t, uint64_t> Next() {
    constexpr uint64_t LongestRun = 64;
    const uint64_t left = count_ - next_;
    // A thread takes about an eighth of its fair part of what is left, at most 64 games. With 4
    // jobs, 10000 games left would give 312 and so 64, 1000 left give 31, and fewer than 32 left
    // give 0, which is raised to 1. When nothing is left the lower bound is 0 too, and the run is
    // empty.
    const uint64_t run = std::clamp<uint64_t>(left / (8 * jobs_), std::min<uint64_t>(left, 1), LongestRun);
    const uint64_t first = next_;
    next_ += run;
    return {first, next_};
  }

 private:
  uint64_t count_;
  uint64_t jobs_;
  uint64_t next_ = 0;
};

// Plays the shard's games on `jobs` threads and reports them in the order
// of the series: the same lines and totals whatever the number of threads.
// Only games played ahead of the one reported next are held. The calling
// thread is one of the jobs: it reports what has arrived and, while the
// next game is still being played elsewhere, plays a run itself. One job
// plays every game on the calling thread, with no hand-over at all.
Totals PlayShard(const Options& o, int jobs) {
  const uint64_t count = GamesOfShard(o);
  JsonLines lines(o.Json);
  Progress progress(count, true);
  Totals totals;
  QElapsedTimer clock;
  clock.start();
  if (jobs <= 1) {
    for (uint64_t k = 0; k < count; ++k) {
      // Steps through the series by the number of shards: shard 2/3 has index 1 and plays games 1,
      // 4, 7 and so on.
      Emit(Play(o, o.ShardIndex + k * o.ShardCount), lines, totals);
      progress.Played(k + 1);
    }
    // The time that passed for the whole shard, not the sum of its games' own times, which overlap
    // when several threads play.
    totals.Seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return totals;
  }
  std::mutex lock;
  std::condition_variable arrived;
  // Keyed by the place in the shard, 0 to count - 1, and not by the series index, since the
  // reporting loop below asks for the places in turn. Only touched while the lock is held, as is
  // the dealer.
  std::map<uint64_t, GameRecord> done;
  GameDealer dealer(count, jobs);
  // Plays one run and hands it over in one go; false when none was left.
  auto playRun = [&] {
    std::unique_lock<std::mutex> hold(lock);
    const auto [first, end] = dealer.Next();
    // The lock covers the dealing alone. Holding it while playing would let only one thread play
    // at a time.
    hold.unlock();
    if (first == end) return false;
    std::vector<GameRecord> run;
    run.reserve(static_cast<size_t>(end - first));
    for (uint64_t k = first; k < end; ++k) run.push_back(Play(o, o.ShardIndex + k * o.ShardCount));
    hold.lock();
    for (uint64_t k = first; k < end; ++k) done.emplace(k, std::move(run[static_cast<size_t>(k - first)]));
    hold.unlock();
    // Waking one is enough, as only the calling thread ever waits; the others go straight on to
    // their next run.
    arrived.notify_one();
    return true;
  };
  std::vector<std::thread> threads;
  // Starts at 1 because the calling thread is itself one of the jobs.
  for (int t = 1; t < jobs; ++t) {
    threads.emplace_back([&] {
      while (playRun()) {
      }
    });
  }

  bool dealtOut = false;
  for (uint64_t k = 0; k < count; ++k) {
    std::unique_lock<std::mutex> hold(lock);
    while (done.count(k) == 0) {
      // Once nothing is left to deal, the missing game must be in another thread's hands, since a
      // run played here is already in the map when playRun returns. Waiting is then sure to end,
      // and the predicate covers a game that came in before the wait began.
      if (dealtOut) {
        arrived.wait(hold, [&] { return done.count(k) != 0; });
        break;
      }
      // playRun takes the same lock, which is not recursive, so keeping it here would block this
      // thread for good. It is taken again before the loop looks into the map.
      hold.unlock();
      dealtOut = !playRun();
      hold.lock();
    }
    // The record is moved out and its entry erased under the lock, then reported without it, so
    // that output does not keep the playing threads from handing in their runs.
    const GameRecord game = std::move(done.at(k));
    done.erase(k);
    hold.unlock();
    Emit(game, lines, totals);
    progress.Played(k + 1);
  }
  // Every thread must be joined before the vector goes: destroying one that is still joinable ends
  // the program. The lambdas also refer to local variables of this function.
  for (std::thread& thread : threads) thread.join();
  totals.Seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  return totals;
}

// Adds up the games of the shards' JSON outputs, as one run of the whole
// series counts them. A game listed twice counts once.
Totals MergeShards(const Options& o) {
  // Sorted by series index, so the games come out in the order of the series whatever order the
  // files are named in.
  std::map<uint64_t, GameRecord> games;
  double seconds = 0;
  std::set<QString> read;
  for (const QString& name : o.Merge) {
    // The canonical path also recognises a file named twice by different routes, such as through a
    // symbolic link. Without this its seconds would be added twice, though its games would not.
    if (!read.insert(QFileInfo(name).canonicalFilePath()).second) continue;  // named twice: counted once
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) throw UsageError("cannot read JSON output " + name.toStdString());
    for (int line = 1; !file.atEnd(); ++line) {
      const QByteArray text = file.readLine().trimmed();
      if (text.isEmpty()) continue;
      QJsonParseError error{};
      const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
      // object() gives an empty object for valid JSON of another kind, so such a line fails here
      // as well for lack of both keys.
      if (error.error != QJsonParseError::NoError || (!object.contains("game") && !object.contains("summary"))) {
        throw UsageError(name.toStdString() + ":" + std::to_string(line) + ": not a line of rovu-selfplay --json");
      }
      if (object.contains("summary")) {
        // Only the seconds are taken from a shard's summary. Everything else is counted afresh
        // from the game lines, so shares and intervals come from the whole series and are not
        // averaged.
        seconds += object["summary"].toObject()["seconds"].toDouble();
      } else {
        GameRecord game = FromJson(object);
        // emplace leaves an existing entry alone, so of a game listed twice the first one read
        // stays.
        games.emplace(game.Index, std::move(game));
      }
    }
  }
  Totals totals;
  JsonLines lines(o.Json);
  for (const auto& [index, game] : games) Emit(game, lines, totals);
  totals.Seconds = seconds;
  return totals;
}

// The rules and strengths every game starts from: the defaults, the settings
// file, the rules file, the command line, in the order the game applies them.
void ReadBase(Parsed& parsed) {
  Options& o = parsed.Values;
  Settings = DefaultSettings();
  if (!parsed.SettingsFile.isEmpty()) ReadSettingsFrom(parsed.SettingsFile.toStdString());
  GameRules rules = RulesOf(Settings);
  if (!parsed.RulesFile.isEmpty()) {
    const std::string name = parsed.RulesFile.toStdString();
    const auto bytes = Fileio::ReadGameFileBytes(name);
    const auto file = bytes ? Fileio::DecodeGameFile(*bytes, true) : std::nullopt;
    if (!file) throw UsageError("cannot use rules file " + name + ": " + (bytes ? Fileio::NotCompatible : Fileio::ReadDenied));
    // Answers yes to each question and drops the warnings, as nobody is there to read them.
    // Starting from the settings' rules, it changes the local copy, which goes into the template
    // only once the file has been accepted.
    Fileio::RestoreRules(rules, *file, true, false, [](const std::string&) { return true; }, [](const std::string&) {});
    Fileio::RestoreCounters(rules, *file);
  }
  o.Base.Rules = rules;
  o.Base.Skills = {Settings.Skills[0], Settings.Skills[1], Settings.Skills[2], Settings.Skills[3]};
  // Last, so that --skills wins over the settings file. Players and policies were already put into
  // the template by ParseCommandLine and are not touched here.
  if (!parsed.Skills.isEmpty()) ParseSkills(parsed.Skills, o.Base.Skills);
}

int Run(Parsed& parsed) {
  Options& o = parsed.Values;
  Totals totals;
  if (!o.Merge.isEmpty()) {
    totals = MergeShards(o);
  } else {
    ReadBase(parsed);
    const uint64_t games = GamesOfShard(o);
    // No more threads than games. An empty shard, as when 2 games are split over 4 shards, still
    // counts as one job, which takes the single-thread path and plays nothing.
    const int jobs = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(o.Jobs), std::max<uint64_t>(games, 1)));
    totals = PlayShard(o, jobs);
  }
  // By now the game lines have been written out, so the summary is the last line of the JSON
  // output, where MergeShards can pick up its seconds.
  if (o.Json) {
    std::cout << QJsonDocument(QJsonObject{{"summary", SummaryJson(totals)}}).toJson(QJsonDocument::Compact).toStdString()
              << std::endl;
  } else {
    PrintSummary(totals);
  }
  return totals.Faults() != 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  try {
    Parsed parsed = ParseCommandLine(QCoreApplication::arguments());
    // Checked before a settings file is read, so a wrong list is the message.
    if (!parsed.Skills.isEmpty()) {
      // Only the check matters here and the values are thrown away; ReadBase parses the list again
      // once the settings file has been read.
      std::array<int16_t, 4> scratch{};
      ParseSkills(parsed.Skills, scratch);
    }
    return Run(parsed);
  } catch (const UsageError& error) {
    std::cerr << "rovu-selfplay: " << error.what() << "\nTry rovu-selfplay --help.\n";
    return 2;
  } catch (const platform::Error& error) {
    std::cerr << "rovu-selfplay: " << error.what() << '\n';
    return 2;
  }
}
