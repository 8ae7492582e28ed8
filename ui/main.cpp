#include "platform/Application.h"
#include "platform/FileWrite.h"
#include "platform/Translations.h"
#include "ui/Program.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace {

// An error that escapes an event handler is shown, and the program goes on.
class TApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      platform::ShowException(error);
      return false;
    }
  }
};

void NameTheApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("rovu"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ROVU_VERSION));
  platform::InstallTranslations();
}

// The file to open, if one is named. --help, --version and a wrong command
// line end the program here.
std::optional<std::string> ParseCommandLine(const QCoreApplication& application, int argc, char* argv[]) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Rovu, a race board game for two to four colours."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("file"),
      QCoreApplication::translate("CommandLine", "A saved game (.rov) or a rules file (.rul) to load at start."),
      QCoreApplication::translate("CommandLine", "[file]"));
  parser.process(application);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs(QCoreApplication::translate("CommandLine", "rovu: only one file can be opened at a time\n")
                   .toLocal8Bit()
                   .constData(),
               stderr);
    std::exit(1);
  }
  if (files.isEmpty()) return std::nullopt;
  return platform::ArgumentBytes(argc, argv, files.front());
}

// --help and --version print their text without a display, from a terminal
// anywhere.
bool AsksOnlyForText(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  platform::IgnoreFileSizeSignal();
  if (AsksOnlyForText(argc, argv)) {
    QCoreApplication application(argc, argv);
    NameTheApplication();
    ParseCommandLine(application, argc, argv);  // prints and ends the program
    return 0;
  }
  TApplication application(argc, argv);
  NameTheApplication();
  // Ties the windows to the menu entry, for the desktop's icon and grouping.
  QGuiApplication::setDesktopFileName(QStringLiteral(ROVU_APP_ID));
  const std::optional<std::string> fileToOpen = ParseCommandLine(application, argc, argv);
  return RunProgram(fileToOpen);
}
