#include "platform/Forms.h"

#include "platform/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>

namespace platform {

TMainForm::TMainForm() : client_(new QWidget) {
  auto* area = new QScrollArea(this);
  area->setFrameShape(QFrame::NoFrame);
  // The keyboard reaches the window itself: no control takes the focus.
  area->setFocusPolicy(Qt::NoFocus);
  client_->setFocusPolicy(Qt::NoFocus);
  area->setWidget(client_);  // fixed size: scroll bars appear when the window is smaller
  setCentralWidget(area);
  SetMainWindow(this, client_);
}

void TMainForm::SetClientSize(int width, int height) {
  client_->setFixedSize(width, height);
  FitClient();
}

// The window as designed shows the whole client area below the menu bar; it
// is sized again as menus are added, until it is shown.
void TMainForm::FitClient() {
  if (isVisible() || client_->width() == 0) return;
  resize(client_->width(), client_->height() + menuBar()->sizeHint().height());
}

void TMainForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

std::string TMainForm::Caption() const { return windowTitle().toStdString(); }

void TMainForm::SetMaxTrackSize(int width, int height) { setMaximumSize(width, height); }

QMenu* TMainForm::AddMenu(const std::string& caption, std::function<void()> onOpen) {
  QMenu* menu = menuBar()->addMenu(QString::fromStdString(caption));
  if (onOpen) connect(menu, &QMenu::aboutToShow, this, std::move(onOpen));
  // Esc leaves the menu bar holding the keyboard, where SPACE would open the
  // menu again and Enter run its first item; once the menu has closed the keys
  // belong to the game. (Checked after the close, when moving to the next menu
  // has already opened it.)
  connect(menu, &QMenu::aboutToHide, this, [this] {
    QTimer::singleShot(0, this, [this] {
      if (!QApplication::activePopupWidget() && menuBar()->hasFocus()) menuBar()->clearFocus();
    });
  });
  FitClient();
  return menu;
}

QAction* TMainForm::AddItem(QMenu* menu, const std::string& caption, const QKeySequence& shortcut,
                            std::function<void()> onClick) {
  QAction* action = menu->addAction(QString::fromStdString(caption));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);  // the shortcut works with the menu closed
  if (onClick) connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
  return action;
}

void TMainForm::AddSeparator(QMenu* menu) { menu->addSeparator(); }

void TMainForm::keyPressEvent(QKeyEvent* event) {
  if (OnKeyDown) OnKeyDown(event->key());
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (OnCloseQuery && !OnCloseQuery()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && OnActivate) OnActivate();
  return QMainWindow::event(event);
}

}  // namespace platform
