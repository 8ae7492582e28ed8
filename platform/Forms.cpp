#include "platform/Forms.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {

// The client area as the one item of a scene, the view scaled to fit it. The
// controls keep their designed coordinates: the proxy hands each mouse event
// to the control under it in those coordinates, and every control paints
// through the view's transform (text at the scaled size, pictures drawn again
// at the scale: TImage). A design that lays the controls out again at scaled
// places would make every placement of the game (counters, frame, panel) a
// conversion; this keeps them as they are.
class TMainForm::ScaledView : public QGraphicsView {
 public:
  explicit ScaledView(QWidget* parent) : QGraphicsView(parent) {
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    // The room beside a scaled client area is the window's own ground.
    viewport()->setBackgroundRole(QPalette::Window);
  }
  void Embed(QWidget* client) {
    proxy_ = scene_.addWidget(client);
    Fit();
  }
  // Hands the client area back, unparented.
  QWidget* Release() {
    if (proxy_ == nullptr) return nullptr;
    QWidget* client = proxy_->widget();
    client->hide();
    proxy_->setWidget(nullptr);
    delete proxy_;
    proxy_ = nullptr;
    return client;
  }
  double Scale() const { return transform().m11(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGraphicsView::resizeEvent(event);
    Fit();
  }

 private:
  void Fit() {
    if (proxy_ == nullptr) return;
    const QRectF client = proxy_->geometry();
    const double scale = std::min(viewport()->width() / client.width(), viewport()->height() / client.height());
    setSceneRect(client);
    setTransform(QTransform::fromScale(scale, scale));
  }

  QGraphicsScene scene_;
  QGraphicsProxyWidget* proxy_ = nullptr;
};

TMainForm::TMainForm()
    : client_(new QWidget), area_(new QScrollArea(this)), maxTrack_(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) {
  area_->setFrameShape(QFrame::NoFrame);
  // The keyboard reaches the window itself: no control takes the focus.
  area_->setFocusPolicy(Qt::NoFocus);
  client_->setFocusPolicy(Qt::NoFocus);
  area_->setWidget(client_);  // fixed size: scroll bars appear when the window is smaller
  setCentralWidget(area_);
  SetMainWindow(this, client_);
}

// The view goes first: it hands the client area back to nobody, and the
// client area goes with the window like every other child.
TMainForm::~TMainForm() {
  if (view_ != nullptr) {
    if (QWidget* client = view_->Release()) client->setParent(this);
    delete view_;
  }
}

void TMainForm::SetClientSize(int width, int height) {
  client_->setFixedSize(width, height);
  FitClient();
  ApplySizeLimits();
}

QSize TMainForm::DesignSize() const {
  return QSize(client_->width(), client_->height() + menuBar()->sizeHint().height());
}

double TMainForm::ClientScale() const { return scalable_ && view_ != nullptr ? view_->Scale() : 1.0; }

void TMainForm::SetScalable(bool scalable) {
  if (scalable == scalable_) return;
  scalable_ = scalable;
  // The central widget in place goes back to being a hidden child.
  QWidget* previous = takeCentralWidget();
  previous->setParent(this);
  previous->hide();
  if (scalable) {
    if (view_ == nullptr) view_ = new ScaledView(this);
    area_->takeWidget();
    view_->Embed(client_);
    setCentralWidget(view_);
  } else {
    view_->Release();
    area_->setWidget(client_);
    setCentralWidget(area_);
    if (isMaximized() || isFullScreen()) showNormal();
  }
  centralWidget()->show();  // it may have been hidden as the other one
  ApplySizeLimits();
  if (!scalable) resize(DesignSize());
}

void TMainForm::ApplySizeLimits() {
  if (scalable_) {
    setMinimumSize(DesignSize());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(maxTrack_);
  }
}

// The window as designed shows the whole client area below the menu bar; it
// is sized again as menus are added, until it is shown.
void TMainForm::FitClient() {
  if (isVisible() || client_->width() == 0) return;
  resize(client_->width(), client_->height() + menuBar()->sizeHint().height());
}

void TMainForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

std::string TMainForm::Caption() const { return windowTitle().toStdString(); }

void TMainForm::SetMaxTrackSize(int width, int height) {
  maxTrack_ = QSize(width, height);
  ApplySizeLimits();
}

QMenu* TMainForm::AddMenu(const std::string& caption, std::function<void()> onOpen) {
  QMenu* menu = menuBar()->addMenu(QString::fromStdString(caption));
  // An open menu holds the game still, like a dialog; closing it, by Esc or
  // otherwise, lets it go on.
  connect(menu, &QMenu::aboutToShow, this, [] { BeginHold(); });
  connect(menu, &QMenu::aboutToHide, this, [] { EndHold(); });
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
  ApplySizeLimits();  // the menu bar is part of the designed size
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
  // The press that closed a box or a dialog was its; one press, one action.
  if (event->timestamp() != 0 && event->timestamp() <= LastHeldKeyTime()) return;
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

namespace {

// The view showing a control's client area scaled, with the area's proxy.
struct ScaledHost {
  const QGraphicsProxyWidget* Proxy = nullptr;
  const QGraphicsView* View = nullptr;
};

ScaledHost HostOf(const QWidget* control) {
  const QGraphicsProxyWidget* proxy = control->window()->graphicsProxyWidget();
  if (proxy == nullptr || proxy->scene() == nullptr || proxy->scene()->views().isEmpty()) return {};
  return {proxy, proxy->scene()->views().first()};
}

}  // namespace

QRect ScreenRect(const QWidget* control, const QRect& local) {
  const ScaledHost host = HostOf(control);
  if (host.View == nullptr) return QRect(control->mapToGlobal(local.topLeft()), local.size());
  const QWidget* top = control->window();
  auto toScreen = [&](QPoint point) {
    const QPointF inScene = host.Proxy->mapToScene(QPointF(control->mapTo(top, point)));
    return host.View->viewport()->mapToGlobal(host.View->mapFromScene(inScene));
  };
  // The far corner is the one past the rectangle, so sizes scale whole.
  return QRect(toScreen(local.topLeft()), toScreen(local.topLeft() + QPoint(local.width(), local.height())) - QPoint(1, 1));
}

QPoint FromScreen(const QWidget* control, const QPoint& global) {
  const ScaledHost host = HostOf(control);
  if (host.View == nullptr) return control->mapFromGlobal(global);
  const QPointF inScene = host.View->mapToScene(host.View->viewport()->mapFromGlobal(global));
  const QPointF inTop = host.Proxy->mapFromScene(inScene);
  // A screen pixel lies within one designed pixel: the one it starts in.
  const QPoint designed(static_cast<int>(std::floor(inTop.x())), static_cast<int>(std::floor(inTop.y())));
  return control->mapFrom(control->window(), designed);
}

}  // namespace platform
