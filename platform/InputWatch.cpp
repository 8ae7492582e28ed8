#include "platform/InputWatch.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace platform {

namespace {

using Kind = InputMessage::Kind;

Kind MouseKind(const QMouseEvent& event) {
  const bool down = event.type() != QEvent::MouseButtonRelease;
  switch (event.button()) {
    case Qt::LeftButton:
      return down ? Kind::LeftDown : Kind::LeftUp;
    case Qt::RightButton:
      return down ? Kind::RightDown : Kind::RightUp;
    default:
      return down ? Kind::MiddleDown : Kind::MiddleUp;
  }
}

// The point in the main window's client area; without a main window, the
// point inside the control that was to receive it.
QPoint ClientPoint(QObject* receiver, const QMouseEvent& event) {
  QWidget* client = MainClient();
  const QPoint local = event.position().toPoint();
  auto* widget = receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
  if (!client) return local;
  if (widget && (widget == client || client->isAncestorOf(widget))) return widget->mapTo(client, local);
  return client->mapFromGlobal(event.globalPosition().toPoint());
}

InputMessage ToMessage(QObject* receiver, const QEvent& event) {
  InputMessage message;
  if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
    message.kind = event.type() == QEvent::KeyPress ? Kind::KeyDown : Kind::KeyUp;
    message.Key = static_cast<const QKeyEvent&>(event).key();
    return message;
  }
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  // The second press of a double click counts as a press: Qt has already sent
  // a press for it, so nothing is lost or counted twice by a caller that
  // looks only at the first.
  message.kind = MouseKind(mouse);
  const QPoint point = ClientPoint(receiver, mouse);
  message.X = point.x();
  message.Y = point.y();
  return message;
}

}  // namespace

struct InputWatch::Impl : QObject {
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    InputMessage message;
  };
  std::deque<Held> held;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A box or dialog opened meanwhile gets its input: nothing watches it.
    if (HoldOpen()) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // Held at the widget Qt chose for it (under the mouse, or with the
        // keyboard); the window-level event passes on so that Qt picks it.
        if (!watched->isWidgetType()) return false;
        held.push_back({watched, std::unique_ptr<QEvent>(event->clone()), ToMessage(watched, *event)});
        event->accept();
        return true;
      case QEvent::ShortcutOverride:
        // Claimed, so that a shortcut key arrives as a key press to be held
        // instead of firing its command now.
        event->accept();
        return true;
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverEnter:
      case QEvent::HoverLeave:
      case QEvent::HoverMove:
        return true;
      default:
        return false;
    }
  }
};

InputWatch::InputWatch() : impl_(std::make_unique<Impl>()) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(impl_.get());
}

InputWatch::~InputWatch() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(impl_.get());
  // Handed back in order; they are handled by the next round of the message loop.
  for (Impl::Held& held : impl_->held) {
    if (held.receiver) QCoreApplication::postEvent(held.receiver, held.event.release());
  }
}

std::optional<InputMessage> InputWatch::Peek() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  if (impl_->held.empty()) return std::nullopt;
  return impl_->held.front().message;
}

void InputWatch::Remove() {
  if (!impl_->held.empty()) impl_->held.pop_front();
}

void InputWatch::RemoveAll(InputMessage::Kind kind) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  std::erase_if(impl_->held, [kind](const Impl::Held& held) { return held.message.kind == kind; });
}

}  // namespace platform
