/*
 * Ties Qt's change signals to the handlers the dialogs set, and evens out the spots where Qt
 * behaves differently from what they expect. Handlers are looked up when a signal arrives, so they
 * can be set or replaced after construction. Check boxes, radio buttons and track bars pass on
 * changes made by the program too; the combo box listens to a signal that only the player causes,
 * and the tab and page controls raise a flag while their own setters run. Tab sheets register with
 * their page control and ask it for their index and caption instead of storing them.
 */
#include "platform/DialogControls.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace platform {

// --- TCheckBox, TRadioButton ------------------------------------------------

TCheckBox::TCheckBox(QWidget* parent, const std::string& caption) : TWinControl<QCheckBox>(parent) {
  setText(QString::fromStdString(caption));
  // toggled comes only when the state really changes, so setting a box to the state it already has
  // runs nothing.
  connect(this, &QCheckBox::toggled, this, [this] {
    if (OnClick) OnClick();
  });
}

TRadioButton::TRadioButton(QWidget* parent, const std::string& caption) : TWinControl<QRadioButton>(parent) {
  setText(QString::fromStdString(caption));
  // When the choice moves from one button to another, both emit toggled; the test lets only the
  // newly checked one run its OnClick.
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked && OnClick) OnClick();
  });
}

// Qt refuses to uncheck the checked button of a group; the program may.
void TRadioButton::SetChecked(bool checked) {
  if (checked) {
    setChecked(true);
    return;
  }
  // Exclusivity must come back on afterwards, or later picks could leave two buttons checked. The
  // toggled(false) sent in between is dropped by the constructor's test, so OnClick stays quiet.
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(true);
}

TPushButton::TPushButton(QWidget* parent, const std::string& caption) : TWinControl<QPushButton>(parent) {
  setText(QString::fromStdString(caption));
  // The mouse release in TControl skips OnClick for buttons, so it runs from here; clicked also
  // covers the keyboard.
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

// --- TComboBox ----------------------------------------------------------------

TComboBox::TComboBox(QWidget* parent, const std::vector<std::string>& items) : TWinControl<QComboBox>(parent) {
  setEditable(false);
  for (const std::string& item : items) AddItem(item);
  setCurrentIndex(-1);
  // activated is sent for the player's picks, even of the item already selected, and not for
  // setCurrentIndex.
  connect(this, &QComboBox::activated, this, [this] {
    if (OnChange) OnChange();
  });
}

void TComboBox::AddItem(const std::string& item) {
  // Qt selects the first item added to an empty list: the index would go from -1 to 0, so it is
  // put back.
  const int selected = currentIndex();
  addItem(QString::fromStdString(item));
  setCurrentIndex(selected);  // adding to an empty list selects nothing yet
}

void TComboBox::SetItemIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void TComboBox::Choose(int index) {
  // Unlike SetItemIndex, a bad index leaves the selection alone and runs nothing.
  if (index < 0 || index >= count()) return;
  setCurrentIndex(index);
  // setCurrentIndex does not emit activated, so the handler is called by hand, also when the item
  // was already selected.
  if (OnChange) OnChange();
}

// --- TTrackBar ----------------------------------------------------------------

TTrackBar::TTrackBar(QWidget* parent) : TWinControl<QSlider>(parent) {
  setOrientation(Qt::Horizontal);
  setTickPosition(QSlider::TicksBelow);
  setSingleStep(1);
  connect(this, &QSlider::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

// Stored as given: paintEvent cuts the selection to Min..Max, so limits and selection can be set
// in any order.
void TTrackBar::SetSelStart(int selStart) {
  selStart_ = selStart;
  update();
}

void TTrackBar::SetSelEnd(int selEnd) {
  selEnd_ = selEnd;
  update();
}

// The groove is drawn here, as a plain channel, so that the selection range
// shows in it on every style (some styles fill the groove up to the thumb by
// themselves); then the style's ticks and thumb on top.
void TTrackBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // Values map to the thumb's centre, which stops half a thumb short of each end. With a groove
  // 200 wide from 0 and a thumb of 20, origin is 10 and span 180, so 50 in 0..100 lands at 100.
  const int origin = groove.left() + thumb.width() / 2;
  const int span = groove.width() - thumb.width();
  auto xOf = [&](int value) { return origin + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span); };

  constexpr int ChannelHeight = 6;
  const QRect channel(groove.left() + 2, thumb.center().y() - ChannelHeight / 2, groove.width() - 4, ChannelHeight);
  painter.setPen(palette().color(QPalette::Dark));
  painter.setBrush(palette().color(isEnabled() ? QPalette::Base : QPalette::Window));
  // A one-pixel outline reaches one pixel past the rectangle on the right and below, hence the -1.
  painter.drawRect(channel.adjusted(0, 0, -1, -1));
  const int from = std::max(selStart_, minimum());
  const int to = std::min(selEnd_, maximum());
  // An empty or reversed range, such as the initial 0 to 0, paints no selection.
  if (from < to) {
    painter.fillRect(QRect(QPoint(xOf(from), channel.top() + 1), QPoint(xOf(to), channel.bottom() - 1)),
                     palette().color(QPalette::Highlight));
  }

  // The groove is left out, or the style would paint over the channel and the selection.
  option.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
  option.activeSubControls = isSliderDown() ? QStyle::SC_SliderHandle : QStyle::SC_None;
  painter.drawComplexControl(QStyle::CC_Slider, option);
}

// --- TTabControl ----------------------------------------------------------------

TTabControl::TTabControl(QWidget* parent, const std::vector<std::string>& tabs)
    : TWinControl<QWidget>(parent), tabBar_(new QTabBar(this)) {
  for (const std::string& tab : tabs) tabBar_->addTab(QString::fromStdString(tab));
  tabBar_->setDrawBase(false);
  // Focus given to the control goes to the tab bar, where the arrow keys switch tabs.
  setFocusProxy(tabBar_);
  connect(tabBar_, &QTabBar::currentChanged, this, [this] {
    if (!changingByProgram_ && OnChange) OnChange();
  });
}

int TTabControl::TabIndex() const { return tabBar_->currentIndex(); }

int TTabControl::TabCount() const { return tabBar_->count(); }

void TTabControl::SetTabIndex(int index) {
  // currentChanged is emitted inside setCurrentIndex, so the flag is still up when the handler
  // above tests it.
  changingByProgram_ = true;
  tabBar_->setCurrentIndex(index);
  changingByProgram_ = false;
}

void TTabControl::resizeEvent(QResizeEvent* event) {
  TWinControl<QWidget>::resizeEvent(event);
  tabBar_->setGeometry(0, 0, width(), tabBar_->sizeHint().height());
}

// The framed area below the tabs, as a page control draws it.
void TTabControl::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.shape = QTabBar::RoundedNorth;
  option.tabBarSize = tabBar_->sizeHint();
  // The frame overlaps the bar's last pixel row: with a bar 25 high in a control of 200, it starts
  // at 24 and is 176 high.
  option.rect = QRect(0, tabBar_->height() - 1, width(), height() - tabBar_->height() + 1);
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

// --- TPageControl, TTabSheet -----------------------------------------------------

TTabSheet::TTabSheet(TPageControl* pageControl, const std::string& caption) : pageControl_(pageControl) {
  // addTab makes the page control the sheet's parent, which then deletes it.
  pageControl->addTab(this, QString::fromStdString(caption));
}

std::string TTabSheet::Caption() const { return pageControl_->tabText(PageIndex()).toStdString(); }

// Looked up on each call, as a page's index shifts when pages before it come or go.
int TTabSheet::PageIndex() const { return pageControl_->indexOf(this); }

bool TTabSheet::TabVisible() const { return pageControl_->isTabVisible(PageIndex()); }

// Only a real change: Qt forgets that the tabs need laying out again when a
// later call leaves another tab as it was, and a tab shown again stays hidden.
void TTabSheet::SetTabVisible(bool visible) {
  if (TabVisible() != visible) pageControl_->setTabVisible(PageIndex(), visible);
}

TPageControl::TPageControl(QWidget* parent) : TWinControl<QTabWidget>(parent) {
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (!changingByProgram_ && OnChange) OnChange();
  });
}

// The cast holds only while all pages are TTabSheets; a plain widget must not be added with
// addTab. Without pages the result is null.
TTabSheet* TPageControl::ActivePage() const { return static_cast<TTabSheet*>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet* page) {
  changingByProgram_ = true;
  setCurrentWidget(page);
  changingByProgram_ = false;
}

TTabSheet* TPageControl::Page(int index) const { return static_cast<TTabSheet*>(widget(index)); }

// --- TWrapLabel ------------------------------------------------------------------

TWrapLabel::TWrapLabel(QWidget* parent, const std::string& caption) : TControl<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetCaption(caption);
}

}  // namespace platform
