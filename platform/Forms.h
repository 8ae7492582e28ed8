// The main window frame: a client area of absolutely placed controls, a menu
// bar, and the window's size limits. The client area is shown as designed in
// a scrolling view, or drawn scaled to fill the window.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <functional>
#include <string>

class QScrollArea;

namespace platform {

class TMainForm : public QMainWindow {
 public:
  TMainForm();
  ~TMainForm() override;

  // The client area all controls are placed on (coordinates as designed).
  QWidget* Client() const { return client_; }
  void SetClientSize(int width, int height);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The largest size the window may be dragged to while the client area is
  // not scaled (outer size: menu bar and client area; the window system's
  // frame comes on top).
  void SetMaxTrackSize(int width, int height);

  // On: the client area is drawn scaled to the window, the same in both
  // directions and centred, its controls keeping their designed coordinates
  // (input is mapped back to them); the designed size is the smallest. Off:
  // the client area is shown as designed, within the size limit.
  void SetScalable(bool scalable);
  bool Scalable() const { return scalable_; }
  // The window as designed: the client area below the menu bar.
  QSize DesignSize() const;
  // Window pixels per designed pixel of the client area as now shown.
  double ClientScale() const;

  // Menu building: captions use & for the underlined letter, as designed.
  QMenu* AddMenu(const std::string& caption, std::function<void()> onOpen);
  QAction* AddItem(QMenu* menu, const std::string& caption, const QKeySequence& shortcut,
                   std::function<void()> onClick);
  void AddSeparator(QMenu* menu);

  // Keys that reach the window (no control takes the focus); shortcuts of
  // menu items never arrive here.
  std::function<void(int key)> OnKeyDown;
  std::function<void()> OnActivate;
  // Asked before the window closes (its close box, Alt+F4, close()); false
  // keeps it open.
  std::function<bool()> OnCloseQuery;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Tab and Shift+Tab are keys of the game: no control takes the focus.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  class ScaledView;

  void FitClient();
  void ApplySizeLimits();

  QWidget* client_;
  QScrollArea* area_;
  ScaledView* view_ = nullptr;
  QSize maxTrack_;
  bool scalable_ = false;
};

// Screen coordinates of a rectangle of a control, and the control's own
// coordinates of a screen point, through the scaled view when its window's
// client area is drawn scaled (a control's own mapToGlobal knows nothing of
// the view).
QRect ScreenRect(const QWidget* control, const QRect& local);
QPoint FromScreen(const QWidget* control, const QPoint& global);

}  // namespace platform
