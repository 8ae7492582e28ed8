// The controls the option dialogs are built of: check box, radio button,
// drop-down list, track bar, tab control, page control with its pages, and a
// word-wrapped text panel. Plain Qt widgets with the game's vocabulary.
#pragma once

#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include <string>
#include <vector>

class QTabBar;

namespace platform {

// Enabled state and focus, shared by the controls a player operates.
template <class QtBase>
class TWinControl : public TControl<QtBase> {
 public:
  using TControl<QtBase>::TControl;
  bool Enabled() const { return this->isEnabled(); }
  void SetEnabled(bool enabled) { this->setEnabled(enabled); }
  void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
  int Tag = 0;
};

// OnClick runs whenever the checked state changes, also when the program
// changes it: dialogs chain dependent boxes through that.
class TCheckBox : public TWinControl<QCheckBox> {
 public:
  TCheckBox(QWidget* parent, const std::string& caption);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }
  std::string Caption() const { return text().toStdString(); }
};

// A push button that runs OnClick when pressed and leaves closing its dialog
// to the handler.
class TPushButton : public TWinControl<QPushButton> {
 public:
  TPushButton(QWidget* parent, const std::string& caption);
  void SetDefault(bool isDefault) { setDefault(isDefault); }
};

// Radio buttons with the same parent exclude each other. OnClick runs when
// the button becomes checked, by the player or by the program.
class TRadioButton : public TWinControl<QRadioButton> {
 public:
  TRadioButton(QWidget* parent, const std::string& caption);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);
  std::string Caption() const { return text().toStdString(); }
};

// A drop-down list: one of its items or none (-1) is selected. OnChange runs
// only when the player picks an item, not when the program selects one.
class TComboBox : public TWinControl<QComboBox> {
 public:
  TComboBox(QWidget* parent, const std::vector<std::string>& items = {});
  void AddItem(const std::string& item);
  int Count() const { return count(); }
  std::string Item(int index) const { return itemText(index).toStdString(); }
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index);  // out of range: no selection
  std::string Text() const { return currentText().toStdString(); }
  // Picks an item as the player does from the open list.
  void Choose(int index);

  NotifyHandler OnChange;
};

// A horizontal track bar with ticks below and a selection range drawn on its
// groove. OnChange runs on every change of the position, whoever makes it.
class TTrackBar : public TWinControl<QSlider> {
 public:
  explicit TTrackBar(QWidget* parent);
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetMin(int min) { setMinimum(min); }
  void SetMax(int max) { setMaximum(max); }
  void SetPosition(int position) { setValue(position); }  // kept within Min..Max
  void SetPageSize(int pageSize) { setPageStep(pageSize); }
  void SetFrequency(int frequency) { setTickInterval(frequency); }  // tick spacing
  int SelStart() const { return selStart_; }
  int SelEnd() const { return selEnd_; }
  void SetSelStart(int selStart);
  void SetSelEnd(int selEnd);

  NotifyHandler OnChange;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int selStart_ = 0;
  int selEnd_ = 0;
};

// A row of tabs above a framed area; the controls placed on it are children
// of the control itself and do not change with the tab. OnChange runs only
// when the player selects another tab.
class TTabControl : public TWinControl<QWidget> {
 public:
  TTabControl(QWidget* parent, const std::vector<std::string>& tabs);
  int TabIndex() const;
  void SetTabIndex(int index);
  int TabCount() const;
  // The tab bar, for the player's clicks.
  QTabBar* Tabs() const { return tabBar_; }

  NotifyHandler OnChange;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* tabBar_;
  bool changingByProgram_ = false;
};

class TPageControl;

// A page of a page control; the controls placed on it are its children.
class TTabSheet : public QWidget {
 public:
  TTabSheet(TPageControl* pageControl, const std::string& caption);
  std::string Caption() const;
  int PageIndex() const;
  bool TabVisible() const;
  void SetTabVisible(bool visible);

 private:
  TPageControl* pageControl_;
};

// Pages with one tab each; only the active page shows. OnChange runs only
// when the player selects another page.
class TPageControl : public TWinControl<QTabWidget> {
 public:
  explicit TPageControl(QWidget* parent);
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);
  TTabSheet* Page(int index) const;
  int PageCount() const { return count(); }

  NotifyHandler OnChange;

 private:
  bool changingByProgram_ = false;
};

// Text that wraps at the control's width, shown as plain text: '&' and '<'
// show as themselves.
class TWrapLabel : public TControl<QLabel> {
 public:
  TWrapLabel(QWidget* parent, const std::string& caption = {});
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  std::string Caption() const { return text().toStdString(); }
};

}  // namespace platform
