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
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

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

// A pen, brush and font over a picture, and over its twice-size twin when the
// screen is dense enough to show one: every primitive is drawn on both, in
// the game's own coordinates. A canvas shown by a control keeps its painters
// open from one primitive to the next and ends them when the control repaints
// or the picture is read; a canvas without one ends them after each primitive.
// While the game runs without a display every primitive returns at once.
class TCanvas {
 public:
  enum class BrushStyle { Solid, Clear };

  explicit TCanvas(QImage* picture, QWidget* view = nullptr, QImage* sharp = nullptr)
      : picture_(picture), view_(view), sharp_(sharp) {}
  ~TCanvas() { Flush(); }
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  QColor BrushColor = Qt::white;
  BrushStyle Brush = BrushStyle::Solid;
  QColor PenColor = Qt::black;
  int PenWidth = 1;
  QColor FontColor = Qt::black;
  std::string FontName = "MS Sans Serif";
  int FontSize = 8;  // points at 96 dpi
  bool FontBold = false;

  void FillRect(const TRect& rect);
  // Honours the image's transparency; the twin, when given, is what the
  // twice-size picture gets instead of the image stretched.
  void Draw(int x, int y, const QImage& image, const QImage& sharp = QImage());
  void StretchDraw(const TRect& rect, const QImage& image, const QImage& sharp = QImage());
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Lines in the pen's colour and width, each from its first point up to but
  // not including its last, as LineTo draws them; one path, one stroke.
  void Lines(const std::vector<QLine>& lines);
  QColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, const QColor& color);

  QImage& Picture() {
    Flush();
    return *picture_;
  }
  // The twice-size twin (device pixel ratio 2), or nullptr when none is kept.
  QImage* Sharp() {
    Flush();
    return sharp_ != nullptr && !sharp_->isNull() ? sharp_ : nullptr;
  }
  // Ends the open painters, so the pictures can be read, copied or replaced.
  void Flush() const;

 private:
  QFont MakeFont() const;
  // Runs draw(painter, sharp) on the picture and then on its twin.
  template <class DrawFunction>
  void Paint(DrawFunction draw);

  QImage* picture_;
  QWidget* view_;
  QImage* sharp_;
  QPoint penPos_;
  mutable QPainter painter_;
  mutable QPainter sharpPainter_;
};

// An image control: shows a picture (optionally centred, optionally with the
// colour of its bottom-left pixel transparent) and offers a canvas on it. On a
// dense screen it keeps a twice-size twin of the picture and shows that.
class TImage : public TControl<QWidget> {
 public:
  explicit TImage(QWidget* parent);

  bool Center = false;
  bool Transparent = false;

  // Loads a BMP file, and its "@2x" twin when the screen is dense and the
  // twin is there; throws platform::Error naming the file when it fails.
  // Without a display the file is only checked, not decoded.
  void LoadPicture(const std::string& fileName);
  void SetPicture(const QImage& picture, const QImage& sharp = QImage());
  const QImage& Picture() const {
    canvas_.Flush();
    return picture_;
  }
  // The twice-size twin (device pixel ratio 2); null when none is kept.
  const QImage& SharpPicture() const {
    canvas_.Flush();
    return sharp_;
  }
  // The canvas of the picture; an empty picture becomes a white bitmap of the
  // control's size first, as a canvas needs something to draw on.
  TCanvas& Canvas();
  // Paints now, not merely when the event loop gets round to it.
  void Repaint();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage sharp_;
  TCanvas canvas_{&picture_, this, &sharp_};
  QImage shown_;  // the picture shown with its transparent colour cleared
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

// A picture file read by the bytes of its name (which need not be UTF-8);
// a null image when it cannot be read or is no picture. `format` as Qt names
// it ("BMP"), or nothing to tell from the contents.
QImage LoadImageFile(const std::string& fileName, const char* format = nullptr);
// The file is a picture Qt can read; it is not decoded.
bool IsImageFile(const std::string& fileName);

// The "@2x" twin of a picture file (device pixel ratio 2) when the screen is
// dense and the twin is there at twice the picture's size; else a null image.
QImage SharpTwin(const std::string& fileName, const QImage& picture);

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
