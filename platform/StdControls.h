// The standard dialog controls: edit box, up-down arrows tied to an edit, and
// push button.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace platform {

class TEdit : public TControl<QLineEdit> {
 public:
  explicit TEdit(QWidget* parent);
  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
};

// Up and down arrows that step a position within Min..Max (no wrap) and show
// it in their associated edit box.
class TUpDown : public TControl<QWidget> {
 public:
  TUpDown(QWidget* parent, TEdit* associate);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMin(int min);
  void SetMax(int max);
  void SetPosition(int position);

  enum class Button { Up, Down };
  // A click on an arrow: steps the position, then runs OnArrowClick (also
  // at a limit, where the position stays).
  void Click(Button button);

  std::function<void(Button)> OnArrowClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Show();

  std::function<void()> resizeHook_;
  TEdit* associate_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

class TButton : public TControl<QPushButton> {
 public:
  // A button that closes its dialog with a result when clicked.
  TButton(TDialog* dialog, const std::string& caption, TModalResult result);
  void SetDefault(bool isDefault) { setDefault(isDefault); setAutoDefault(isDefault); }
};

}  // namespace platform
