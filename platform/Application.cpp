#include "platform/Application.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace platform {

namespace {

std::optional<std::string> exeNameOverride;
bool terminateRequested = false;
TCursor screenCursor = TCursor::Default;
int hintHidePause = 2500;
QPointer<QWidget> mainWindow;
QPointer<QWidget> mainClient;

// Shows every widget's hint for the application's hint pause, whichever
// control set it.
class HintTimer : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty()) return false;  // the parent's hint, if any
    const int duration = widget->toolTipDuration() > 0 ? widget->toolTipDuration() : hintHidePause;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, QRect(), duration);
    return true;
  }
};

}  // namespace

// The bytes of the path, from the system: Qt's own answer is empty for a
// folder whose name is not UTF-8.
std::string ExeName() {
  if (exeNameOverride) return *exeNameOverride;
  std::string name(PATH_MAX, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", name.data(), name.size());
  if (length <= 0 || static_cast<size_t>(length) >= name.size()) return QCoreApplication::applicationFilePath().toStdString();
  name.resize(static_cast<size_t>(length));
  return name;
}

std::string AbsoluteFileName(const std::string& fileName) {
  if (fileName.empty() || fileName.front() == '/') return fileName;
  char* current = ::getcwd(nullptr, 0);
  if (!current) return fileName;
  std::string folder(current);
  std::free(current);
  return (folder == "/" ? folder : folder + '/') + (fileName.starts_with("./") ? fileName.substr(2) : fileName);
}

std::string ExeFolder() {
  const std::string name = ExeName();
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

void ProcessMessages() {
  // Posted events first: input handed back by an input watch comes before
  // anything the window system delivers later.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
}

void Terminate() {
  terminateRequested = true;
  // Quits once control is back in the application's loop, not in the middle of a handler.
  if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

bool TerminateRequested() { return terminateRequested; }

void SetScreenCursor(TCursor cursor) {
  if (cursor == screenCursor) return;
  screenCursor = cursor;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (cursor == TCursor::HourGlass)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

TCursor ScreenCursor() { return screenCursor; }

void SetHintHidePause(int milliseconds) {
  hintHidePause = milliseconds;
  static HintTimer* timer = nullptr;
  if (!timer && QCoreApplication::instance()) {
    timer = new HintTimer(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(timer);
  }
}

int HintHidePause() { return hintHidePause; }

void SetMainWindow(QWidget* window, QWidget* client) {
  mainWindow = window;
  mainClient = client;
}

QWidget* MainClient() { return mainClient; }

void ShowException(const std::exception& error) { MessageBox(error.what(), "Rovu", MsgIcon::Stop); }

namespace script {

void SetExeName(std::optional<std::string> exeName) { exeNameOverride = std::move(exeName); }
void ClearTerminateRequest() { terminateRequested = false; }

}  // namespace script

}  // namespace platform
