// The window controls the game is drawn with: image, shape, label, bevel,
// group box, speed button, form and timer. Each is the matching Qt widget with
// the small vocabulary the game speaks (Left/Top/Width/Height, a canvas to
// draw on, mouse handlers taking the point inside the control).
#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace platform {

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const TRect&) const = default;
};

enum class TMouseButton { Left, Right, Middle };

using MouseHandler = std::function<void(TMouseButton button, int x, int y)>;
using NotifyHandler = std::function<void()>;

// The system button-face colour, used to clear pictures.
QColor ButtonFace();

// Geometry and mouse events shared by every control, on top of a Qt widget.
template <class QtBase>
class TControl : public QtBase {
 public:
  using QtBase::QtBase;

  int Left() const { return this->x(); }
  int Top() const { return this->y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }
  bool Visible() const { return !this->isHidden(); }
  void SetLeft(int left) { this->move(left, this->y()); }
  void SetTop(int top) { this->move(this->x(), top); }
  void SetWidth(int width) { this->resize(width, this->height()); }
  void SetHeight(int height) { this->resize(this->width(), height); }
  void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }
  void SetVisible(bool visible) { this->setVisible(visible); }
  void SetHint(const std::string& hint) { this->setToolTip(QString::fromStdString(hint)); }

  MouseHandler OnMouseDown;
  MouseHandler OnMouseUp;
  NotifyHandler OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A pen, brush and font over a picture; every drawing call repaints the
// control that shows the picture.
class TCanvas {
 public:
  enum class BrushStyle { Solid, Clear };

  explicit TCanvas(QImage* picture, QWidget* view = nullptr) : picture_(picture), view_(view) {}

  QColor BrushColor = Qt::white;
  BrushStyle Brush = BrushStyle::Solid;
  QColor PenColor = Qt::black;
  int PenWidth = 1;
  QColor FontColor = Qt::black;
  std::string FontName = "MS Sans Serif";
  int FontSize = 8;  // points at 96 dpi
  bool FontBold = false;

  void FillRect(const TRect& rect);
  void Draw(int x, int y, const QImage& image);  // honours the image's transparency
  void StretchDraw(const TRect& rect, const QImage& image);
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  QColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, const QColor& color);

  QImage& Picture() { return *picture_; }

 private:
  QFont MakeFont() const;
  void Changed();

  QImage* picture_;
  QWidget* view_;
  QPoint penPos_;
};

// An image control: shows a picture (optionally centred, optionally with the
// colour of its bottom-left pixel transparent) and offers a canvas on it.
class TImage : public TControl<QWidget> {
 public:
  explicit TImage(QWidget* parent);

  bool Center = false;
  bool Transparent = false;

  // Loads a BMP file; throws platform::Error naming the file when it fails.
  void LoadPicture(const std::string& fileName);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  // The canvas of the picture; an empty picture becomes a white bitmap of the
  // control's size first, as a canvas needs something to draw on.
  TCanvas& Canvas();
  // Paints now, not merely when the event loop gets round to it.
  void Repaint();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  TCanvas canvas_{&picture_, this};
  QImage shown_;  // the picture with its transparent colour cleared
  qint64 shownKey_ = 0;
};

// The highlight frame: a rectangle outline whose pen inverts what lies below.
class TShape : public TControl<QWidget> {
 public:
  explicit TShape(QWidget* parent);
  int PenWidth = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TLabel : public TControl<QLabel> {
 public:
  explicit TLabel(QWidget* parent, const std::string& caption = {});
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // On by default: the label takes the size of its caption whenever it changes.
  bool AutoSize = true;
  void SetAutoSize(bool autoSize);
};

class TBevel : public TControl<QFrame> {
 public:
  enum class Style { Raised, Lowered };
  enum class Shape { Box, Frame };
  TBevel(QWidget* parent, Shape shape, Style style);
};

class TGroupBox : public TControl<QGroupBox> {
 public:
  TGroupBox(QWidget* parent, const std::string& caption);
};

// A flat toggle button that can be up or down.
class TSpeedButton : public TControl<QToolButton> {
 public:
  explicit TSpeedButton(QWidget* parent);
  bool Down() const { return isChecked(); }
  void SetDown(bool down) { setChecked(down); }
};

class TTimer : public QTimer {
 public:
  explicit TTimer(QObject* parent);
  bool Enabled() const { return isActive(); }
  void SetEnabled(bool enabled);
  uint32_t Interval() const { return static_cast<uint32_t>(interval()); }
  void SetInterval(uint32_t milliseconds);
  NotifyHandler OnTimer;
};

// A copy of a picture with the colour of its bottom-left pixel made
// see-through, as a transparent picture is shown and drawn.
QImage TransparentCopy(const QImage& picture);

// Fonts named as the game's layout names them, mapped to what Linux has;
// sizes in points at 96 dpi.
QFont MakeFont(const std::string& name, int points, bool bold = false);
// Maps the designed font names for widgets too; runs by itself when the
// application starts.
void InstallFontSubstitutions();

namespace detail {
TMouseButton ToButton(Qt::MouseButton button);
}

template <class QtBase>
void TControl<QtBase>::mousePressEvent(QMouseEvent* event) {
  QtBase::mousePressEvent(event);  // lets buttons go down
  event->accept();                 // and makes this control receive the release
  const QPoint point = event->position().toPoint();
  if (OnMouseDown) OnMouseDown(detail::ToButton(event->button()), point.x(), point.y());
}

template <class QtBase>
void TControl<QtBase>::mouseReleaseEvent(QMouseEvent* event) {
  QtBase::mouseReleaseEvent(event);  // buttons toggle and report their own clicks
  event->accept();
  const QPoint point = event->position().toPoint();
  if (OnMouseUp) OnMouseUp(detail::ToButton(event->button()), point.x(), point.y());
  constexpr bool isButton = std::is_base_of_v<QAbstractButton, QtBase>;
  if (!isButton && OnClick && event->button() == Qt::LeftButton && this->rect().contains(point)) OnClick();
}

}  // namespace platform
