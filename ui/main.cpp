#include "platform/Application.h"
#include "ui/Program.h"

#include <QApplication>

#include <exception>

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

}  // namespace

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  return RunProgram();
}
