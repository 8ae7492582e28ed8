/*
 * Replaces the platform's dialogs, clock and sound with scripted ones for as long as a
 * ScriptedPlatform lives, and posts synthetic mouse and key events. The constructor installs
 * responders that take answers from the front of the object's queues and record file requests and
 * modal captions. The destructor hands the platform back, so one test's script does not reach the
 * next.
 */
#include "support/Scripted.h"

#include "platform/Application.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace support {

ScriptedPlatform::ScriptedPlatform(uint32_t startTick) {
  namespace script = platform::script;
  script::Reset();
  script::UseDrivenClock(startTick);
  script::RecordSounds();
  script::SetMessageResponder([this](const platform::ShownMessage& message) {
    if (Answers.empty()) {
      switch (message.Buttons) {
        case platform::MsgButtons::YesNo:
          return platform::TModalResult::Yes;
        case platform::MsgButtons::SaveDiscardCancel:
          return platform::TModalResult::Discard;
        case platform::MsgButtons::Ok:
          break;
      }
      return platform::TModalResult::Ok;
    }
    const platform::TModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  });
  script::SetFileDialogResponder([this](const platform::FileDialogRequest& request) {
    FileRequests.push_back(request);
    // An empty optional means the dialog was cancelled; a test can also queue one to cancel a
    // particular dialog.
    if (FileAnswers.empty()) return std::optional<platform::FileDialogAnswer>();
    std::optional<platform::FileDialogAnswer> answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
  });
  script::SetModalDriver([this](platform::TDialog& dialog) {
    // Recorded before Driver runs, so a dialog opened from within another is listed after it.
    ModalsShown.push_back(dialog.Caption());
    return Driver ? Driver(dialog) : platform::TModalResult::Cancel;
  });
}

ScriptedPlatform::~ScriptedPlatform() {
  platform::script::Reset();
  platform::script::UseRealClock();
  platform::script::ClearTerminateRequest();
  platform::script::PlaySoundsAloud();
}

std::vector<std::string> ScriptedPlatform::MessageTexts() const {
  std::vector<std::string> texts;
  for (const platform::ShownMessage& message : Messages()) texts.push_back(message.Text);
  return texts;
}

void PostMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button) {
  // Qt reports the buttons still held after the event, so a release carries none.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  // The event must be on the heap: postEvent takes ownership and deletes it after delivery.
  QCoreApplication::postEvent(widget, new QMouseEvent(type, QPointF(point), QPointF(widget->mapToGlobal(point)),
                                                      button, buttons, Qt::NoModifier));
}

void PostClick(QWidget* widget, QPoint point, Qt::MouseButton button) {
  PostMouse(widget, QEvent::MouseButtonPress, point, button);
  PostMouse(widget, QEvent::MouseButtonRelease, point, button);
}

void PostKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
  QCoreApplication::postEvent(widget, new QKeyEvent(type, key, modifiers));
}

void PostKeyStroke(QWidget* widget, int key) {
  PostKey(widget, QEvent::KeyPress, key);
  PostKey(widget, QEvent::KeyRelease, key);
}

}  // namespace support
