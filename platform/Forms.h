// The main window frame: a fixed client area of absolutely placed controls in
// a scrolling view, a menu bar, and an upper limit on the window's size.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <functional>
#include <string>

namespace platform {

class TMainForm : public QMainWindow {
 public:
  TMainForm();

  // The client area all controls are placed on (coordinates as designed).
  QWidget* Client() const { return client_; }
  void SetClientSize(int width, int height);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The largest size the window may be dragged to (outer size: menu bar and
  // client area; the window system's frame comes on top).
  void SetMaxTrackSize(int width, int height);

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
  void FitClient();

  QWidget* client_;
};

}  // namespace platform
