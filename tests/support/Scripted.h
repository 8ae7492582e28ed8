// The scripted platform for tests: message boxes, file dialogs and modal
// dialogs answered by script, a driven clock, and synthetic input.
#pragma once

#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QPoint>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace support {

// While it lives: message boxes are recorded and answered from Answers (Ok,
// Yes for a question, Discard for the save question, once it is empty), file dialogs from FileAnswers
// (cancelled once empty), modal dialogs by Driver (Cancel when unset),
// sounds recorded (platform::script::PlayedSounds) instead of played, and
// the clock stands at startTick until slept on. Its end restores the real
// platform (real dialogs and clock, no records, no terminate request).
struct ScriptedPlatform {
  explicit ScriptedPlatform(uint32_t startTick = 0);
  ~ScriptedPlatform();
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  std::deque<platform::TModalResult> Answers;
  std::deque<std::optional<platform::FileDialogAnswer>> FileAnswers;
  std::vector<platform::FileDialogRequest> FileRequests;  // every file dialog asked for
  platform::script::ModalDriver Driver;
  std::vector<std::string> ModalsShown;  // captions of the modal dialogs, in order

  const std::vector<platform::ShownMessage>& Messages() const { return platform::script::ShownMessages(); }
  // The texts of the messages shown, in order.
  std::vector<std::string> MessageTexts() const;
};

// Posts input as the window system would deliver it to a widget; it is handled
// by the next ProcessMessages (or held by an input watch). Points are inside
// the widget.
void PostMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void PostClick(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);  // press and release
void PostKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void PostKeyStroke(QWidget* widget, int key);  // press and release

}  // namespace support
