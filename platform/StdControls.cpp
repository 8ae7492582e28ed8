/*
 * Ties the dialog controls to Qt's signals. In TUpDown, arrow clicks and changed limits go through
 * SetPosition, which clamps the position and writes it to the edit box; a TButton closes its
 * dialog with the result fixed at construction.
 */
#include "platform/StdControls.h"

#include <QToolButton>

#include <algorithm>

namespace platform {

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {}

TUpDown::TUpDown(QWidget* parent, TEdit* associate) : TControl<QWidget>(parent), associate_(associate) {
  auto* up = new QToolButton(this);
  auto* down = new QToolButton(this);
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  // Clicking an arrow leaves the keyboard focus where it was.
  up->setFocusPolicy(Qt::NoFocus);
  down->setFocusPolicy(Qt::NoFocus);
  // The arrows share the control's height, one above the other.
  auto layoutArrows = [this, up, down] {
    up->setGeometry(0, 0, width(), height() / 2);
    // Takes the odd pixel: a height of 21 splits into 10 and 11.
    down->setGeometry(0, height() / 2, width(), height() - height() / 2);
  };
  QObject::connect(up, &QToolButton::clicked, this, [this] { Click(Button::Up); });
  QObject::connect(down, &QToolButton::clicked, this, [this] { Click(Button::Down); });
  resizeHook_ = layoutArrows;
  Show();
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  TControl<QWidget>::resizeEvent(event);
  // Empty until the constructor has set it.
  if (resizeHook_) resizeHook_();
}

void TUpDown::SetMin(int min) {
  min_ = min;
  SetPosition(position_);
}

void TUpDown::SetMax(int max) {
  max_ = max;
  SetPosition(position_);
}

void TUpDown::SetPosition(int position) {
  // std::clamp needs a low bound no higher than the high one: with min_ 200 and max_ still 100,
  // the position becomes 200.
  position_ = std::clamp(position, min_, std::max(min_, max_));
  Show();
}

void TUpDown::Click(Button button) {
  // Stepped before the handler runs, so it reads the new position.
  SetPosition(position_ + (button == Button::Up ? 1 : -1));
  if (OnArrowClick) OnArrowClick(button);
}

void TUpDown::Show() {
  if (associate_) associate_->SetText(std::to_string(position_));
}

TButton::TButton(TDialog* dialog, const std::string& caption, TModalResult result)
    : TControl<QPushButton>(QString::fromStdString(caption), dialog) {
  QObject::connect(this, &QPushButton::clicked, dialog, [dialog, result] { dialog->CloseWith(result); });
}

}  // namespace platform
