// rovu-analyze: what the computer player thinks of a saved position.
//
// Loads a saved game as the game's Load command does (every rule question
// answered Yes, nothing shown) and prints, as one JSON object, the moves of
// the colour to move with the scores the computer's first step gives them,
// in the order they are listed, before they are sorted.
#include "board/Teams.h"
#include "dice/Dice.h"
#include "files/Fileio.h"
#include "files/HeadlessGame.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr const char* Usage =
    "Usage: rovu-analyze [--settings FILE.ini] GAME.rov\n"
    "\n"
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
    "Exit status: 0 on success, 1 when the file is refused (the game's message\n"
    "goes to standard error), 2 on a usage error or missing pictures.\n";

struct Arguments {
  std::optional<std::string> SettingsFile;
  std::string GameFile;
};

std::optional<Arguments> ParseArguments(const QStringList& args, bool& help) {
  Arguments parsed;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      help = true;
      return std::nullopt;
    }
    if (arg == QLatin1String("--settings") && i + 1 < args.size()) {
      parsed.SettingsFile = args[++i].toStdString();
    } else if (arg.startsWith(QLatin1String("--settings="))) {
      parsed.SettingsFile = arg.mid(11).toStdString();
    } else if (!arg.startsWith(QLatin1Char('-')) && parsed.GameFile.empty()) {
      parsed.GameFile = arg.toStdString();
    } else {
      return std::nullopt;
    }
  }
  if (parsed.GameFile.empty()) return std::nullopt;
  return parsed;
}

// Every question is answered Yes; everything else the game would show is
// passed on to standard error.
void AnswerMessagesOnTheConsole() {
  platform::script::SetMessageResponder([](const platform::ShownMessage& shown) {
    if (shown.Buttons == platform::MsgButtons::YesNo) return platform::TModalResult::Yes;
    std::cerr << shown.Text << '\n';
    return platform::TModalResult::Ok;
  });
}

std::string MovesAsJson() {
  Moves::EvaluateMoves = true;
  const int32_t count = Interface::GetAllMoves();
  const Dice::MovesList& hand = *Dice::ThrowsInHand;
  std::ostringstream out;
  out << "{\"current\": " << Pegs::CurrentColor << ", \"throws\": [";
  for (int16_t i = 0; i < hand.Count; ++i) out << (i ? ", " : "") << int(hand.Values[static_cast<size_t>(i)]);
  out << "], \"moves\": [";
  for (int32_t i = 0; i < count; ++i) {
    const Moves::MoveRecord& move = Interface::AllMoves[static_cast<size_t>(i)];
    const int throwIndex = Interface::MoveThrow[static_cast<size_t>(i)];
    out << (i ? ", " : "") << "{\"from\": " << move.From << ", \"to\": " << move.To << ", \"pegs\": " << move.NumPegs
        << ", \"which\": " << int(move.Which) << ", \"throw_index\": " << throwIndex
        << ", \"throw\": " << int(hand.Values[static_cast<size_t>(throwIndex)])
        << ", \"advantage\": " << move.Advantage << '}';
  }
  out << "]}";
  return out.str();
}

int Analyze(const Arguments& args) {
  Settings = DefaultSettings();
  if (args.SettingsFile) {
    if (!QFileInfo(QString::fromStdString(*args.SettingsFile)).isReadable()) {
      std::cerr << "rovu-analyze: cannot read settings file " << *args.SettingsFile << '\n';
      return 2;
    }
    ReadSettingsFrom(*args.SettingsFile);
  }
  Fileio::HeadlessGame game;
  AnswerMessagesOnTheConsole();
  if (!Fileio::LoadGameFile(args.GameFile, false)) return 1;
  std::cout << MovesAsJson() << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed, none wanted
  QApplication application(argc, argv);
  bool help = false;
  const std::optional<Arguments> args = ParseArguments(QApplication::arguments(), help);
  if (help) {
    std::cout << Usage;
    return 0;
  }
  if (!args) {
    std::cerr << Usage;
    return 2;
  }
  try {
    return Analyze(*args);
  } catch (const platform::Error& error) {
    std::cerr << "rovu-analyze: " << error.what() << '\n';
    return 2;
  }
}
