// rovu-analyze: what the computer player thinks of a saved position.
//
// Loads a saved game as the game's Load command does (every rule question
// answered Yes, nothing shown) and prints, as one JSON object, the moves of
// the colour to move with the scores the computer's first step gives them,
// in the order they are listed, before they are sorted.
#include "files/Fileio.h"
#include "platform/CommandLine.h"
#include "platform/Error.h"
#include "play/AllMoves.h"
#include "play/MoveList.h"
#include "play/Review.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace {

// Passed to the parser in ParseArguments, so it heads the help text, which main prints both for
// --help and below a usage error.
constexpr const char* Description =
    "Shows what the computer player thinks of a saved Rovu game: the moves of\n"
    "the colour to move, each with the score the computer gives it, as one JSON\n"
    "object on standard output:\n"
    "\n"
    "  {\"current\": C, \"throws\": [V, ...], \"moves\": [{\"from\": F, \"to\": T,\n"
    "   \"pegs\": N, \"which\": W, \"throw_index\": I, \"throw\": V, \"advantage\": A}, ...]}\n"
    "\n"
    "The moves come in the order the game lists them, before the computer sorts\n"
    "them by advantage and picks one within its strength.\n"
    "\n"
    "The settings start from the game's defaults; --settings reads the sections\n"
    "\"Skills\" and \"Options\" of a settings file (such as Rovu.ini) the way the\n"
    "game does. The saved game is loaded as the game's Load command loads it,\n"
    "answering Yes to every rule question, so its rules are in force.\n"
    "\n"
    "With --review, the saved game must carry its history: every move of it\n"
    "is scored as the computer scores that position's moves, against the best\n"
    "of them, as {\"decisions\": [{\"colour\", \"values\", \"move\", \"best\",\n"
    "\"much_worse\"}, ...], \"players\": {COLOUR: {\"decisions\", \"best\",\n"
    "\"share\", \"costliest\"}}}, every colour's moves reviewed.\n"
    "\n"
    "Exit status: 0 on success, 1 when the file is refused (the game's message\n"
    "goes to standard error), 2 on a usage error or an unreadable settings file.";

// Filled by ParseArguments and read by Analyze. An absent SettingsFile means the default settings
// stay in force; both file names hold the argument's bytes rather than the parser's decoded text.
struct Arguments {
  std::optional<std::string> SettingsFile;
  std::string GameFile;
  bool Review = false;
};

// The arguments, or the reason they are wrong.
std::variant<Arguments, std::string> ParseArguments(QCommandLineParser& parser, int argc, char** argv) {
  parser.setApplicationDescription(Description);
  parser.addHelpOption();
  const QCommandLineOption settings("settings", "Settings file whose Skills and Options to use.", "FILE.ini");
  parser.addOption(settings);
  const QCommandLineOption review("review", "Review every move of the saved game's history.");
  parser.addOption(review);
  parser.addPositionalArgument("GAME.rov", "The saved game to analyse.");
  // parse() reports a wrong option by returning false and leaves the process running, where
  // process() would print and exit itself; that keeps the choice of exit status with main.
  if (!parser.parse(QCoreApplication::arguments())) return parser.errorText().toStdString();
  // Help is let through before the positional arguments are counted, so --help alone is not
  // refused for want of a game file. The empty Arguments are never analysed, because main asks for
  // help first.
  if (parser.isSet("help")) return Arguments{};
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 1) return std::string(positional.empty() ? "no saved game given" : "one saved game only");
  Arguments parsed;
  parsed.GameFile = platform::ArgumentBytes(argc, argv, positional.first(), QStringLiteral("--settings"));
  parsed.Review = parser.isSet(review);
  if (parser.isSet(settings)) {
    const QString file = parser.value(settings);
    const std::string bytes = platform::ArgumentBytes(argc, argv, file);
    std::error_code error;
    // With an error code, status() reports a missing path in its result and does not throw. The
    // test then asks for a regular file that access() lets this user read. A directory gets the
    // added words ": not a file"; a missing path and an unreadable regular file get the plain
    // message.
    const auto status = std::filesystem::status(bytes, error);
    if (!std::filesystem::is_regular_file(status) || ::access(bytes.c_str(), R_OK) != 0) {
      return "cannot read settings file " + bytes + (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) ? ": not a file" : "");
    }
    parsed.SettingsFile = bytes;
  }
  return parsed;
}

// Has GetAllMoves fill the list for a position it takes as const, then copies the first count
// entries in the order they stand.
QJsonObject MovesAsJson(const GameState& game) {
  // Held on the heap, so the size of the list does not weigh on the stack.
  const auto list = std::make_unique<Interface::AllMoves>();
  Interface::AllMoves& all = *list;
  const int32_t count = Interface::GetAllMoves(game, all);
  const MovesList& hand = game.ThrowsInHand;
  QJsonArray throws;
  for (int16_t i = 0; i < hand.Count; ++i) throws.append(hand.Values[static_cast<size_t>(i)]);
  QJsonArray moves;
  for (int32_t i = 0; i < count; ++i) {
    const MoveRecord& move = all.Moves[static_cast<size_t>(i)];
    // MoveThrow runs parallel to Moves: entry i of both belongs to the same move, and its value is
    // an index into the hand. With throws [6, 3], an index of 1 prints "throw_index" 1 and "throw"
    // 3, which tells equal throws in the hand apart.
    const int throwIndex = all.MoveThrow[static_cast<size_t>(i)];
    moves.append(QJsonObject{{"from", move.From},
                             {"to", move.To},
                             {"pegs", move.NumPegs},
                             {"which", move.Which},
                             {"throw_index", throwIndex},
                             {"throw", hand.Values[static_cast<size_t>(throwIndex)]},
                             {"advantage", move.Advantage}});
  }
  return {{"current", game.CurrentColor}, {"throws", throws}, {"moves", moves}};
}

// The thrown value comes in as its own argument because the caller keeps it beside the move
// record. Advantage goes out under the key "score" here, whereas MovesAsJson calls it "advantage";
// readers of the two outputs depend on these names.
QJsonObject MoveJson(const MoveRecord& move, uint8_t value) {
  return {{"from", move.From}, {"to", move.To}, {"pegs", move.NumPegs}, {"which", move.Which},
          {"throw", value}, {"score", move.Advantage}};
}

QJsonObject ReviewAsJson(const History::GameHistory& history) {
  // The mask has a bit set for each of the four colours, so no player's moves are left out.
  const History::Review review = History::ReviewGame(history, 0b1111);
  QJsonArray decisions;
  for (const History::Decision& d : review.Decisions) {
    QJsonArray values;
    for (uint8_t v : d.Values) values.append(v);
    decisions.append(QJsonObject{{"colour", QString::fromStdString(History::ColourName(d.Colour))},
                                 {"values", values},
                                 {"move", MoveJson(d.Made, d.MadeValue)},
                                 {"best", MoveJson(d.Best, d.BestValue)},
                                 {"much_worse", d.MuchWorseThanBest()}});
  }
  QJsonObject players;
  for (int16_t c = 0; c < 4; ++c) {
    const History::PlayerReview& p = review.Players[static_cast<size_t>(c)];
    // A colour without decisions gets no entry under "players", which also keeps the share below
    // from dividing by zero.
    if (p.Decisions == 0) continue;
    QJsonArray costliest;
    // The cast is needed because QJsonValue has no constructor for size_t; its whole numbers are
    // qint64.
    for (size_t k : p.Costliest) costliest.append(static_cast<qint64>(k));
    players[QString::fromStdString(History::ColourName(c))] =
        QJsonObject{{"decisions", p.Decisions}, {"best", p.Best},
                    {"share", static_cast<double>(p.Best) / p.Decisions}, {"costliest", costliest}};
  }
  return {{"decisions", decisions}, {"players", players}};
}

// Names the reason for a refusal on standard error itself and returns nothing, so the caller only
// has to turn an empty result into exit status 1. Bytes that cannot be read and bytes that cannot
// be decoded give different messages.
std::optional<Fileio::GameFile> ReadGame(const std::string& fileName) {
  const std::optional<Fileio::Bytes> bytes = Fileio::ReadGameFileBytes(fileName);
  if (!bytes) {
    std::cerr << Fileio::ReadDenied << '\n';
    return std::nullopt;
  }
  // The false asks for a saved game; rovu-selfplay passes true at this place when it decodes a
  // rules file.
  std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(*bytes, false);
  if (!file) std::cerr << Fileio::NotCompatible << '\n';
  return file;
}

// Loads the saved game as the game's Load command does, every rule question
// answered Yes; what the game would show goes to standard error.
std::optional<GameState> LoadGame(const std::string& fileName) {
  const std::optional<Fileio::Bytes> bytes = Fileio::ReadGameFileBytes(fileName);
  if (!bytes) {
    std::cerr << Fileio::ReadDenied << '\n';
    return std::nullopt;
  }
  const std::optional<Fileio::GameFile> file = Fileio::DecodeGameFile(*bytes, false);
  if (!file) {
    std::cerr << Fileio::NotCompatible << '\n';
    return std::nullopt;
  }
  GameState game;
  // The rules start from the global Settings, so Analyze must have filled those before it calls
  // LoadGame. What RestoreRules takes from the file is laid over them.
  game.Rules = RulesOf(Settings);
  // The first callback stands in for the game's question box and agrees to whatever is asked; the
  // second sends warnings to standard error, so standard output carries the JSON object and
  // nothing else.
  Fileio::RestoreRules(game.Rules, *file, false, false, [](const std::string&) { return true; },
                       [](const std::string& warning) { std::cerr << warning << '\n'; });
  Fileio::RestoreGame(game, *file);
  return game;
}

// Returns the exit status for main. Settings are set in full before either branch runs, defaults
// first, so that a settings file only has to override them.
int Analyze(const Arguments& args) {
  Settings = DefaultSettings();
  if (args.SettingsFile) ReadSettingsFrom(*args.SettingsFile);
  // A review needs the file's history and no restored position, so this branch uses ReadGame and
  // skips LoadGame with its rule questions.
  if (args.Review) {
    const std::optional<Fileio::GameFile> file = ReadGame(args.GameFile);
    if (!file) return 1;
    // A saved game may come without a history. It must be tested for before it is dereferenced
    // below, and its absence counts as a refused file.
    if (!file->History) {
      std::cerr << "The saved game holds no history to review.\n";
      return 1;
    }
    std::cout << QJsonDocument(ReviewAsJson(*file->History)).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    return 0;
  }
  const std::optional<GameState> game = LoadGame(args.GameFile);
  if (!game) return 1;
  // The compact form keeps the object on a single line. QJsonObject orders its keys by name, so
  // "current" comes first, then "moves", then "throws", whatever order MovesAsJson lists them in.
  std::cout << QJsonDocument(MovesAsJson(*game)).toJson(QJsonDocument::Compact).toStdString() << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before ParseArguments runs, which takes the arguments from QCoreApplication.
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  const auto parsed = ParseArguments(parser, argc, argv);
  // A string in the variant is the reason the command line is wrong. This is settled before
  // std::get below, which would throw if the variant did not hold Arguments.
  if (const auto* wrong = std::get_if<std::string>(&parsed)) {
    std::cerr << "rovu-analyze: " << *wrong << "\n\n" << parser.helpText().toStdString();
    return 2;
  }
  if (parser.isSet("help")) {
    std::cout << parser.helpText().toStdString();
    return 0;
  }
  try {
    return Analyze(std::get<Arguments>(parsed));
  } catch (const platform::Error& error) {
    std::cerr << "rovu-analyze: " << error.what() << '\n';
    return 2;
  }
}
