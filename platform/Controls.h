// The window controls the game is drawn with: image, shape, label, bevel,
// group box, speed button, form and timer. Each is the matching Qt widget with
// the small vocabulary the game speaks (Left/Top/Width/Height, a canvas to
// draw on, mouse handlers taking the point inside the control).
#pragma once

#include "platform/Picture.h"
#include "platform/Rect.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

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
// A shown canvas also records its primitives, so that the control can draw
// them again at whatever scale the window shows it; a primitive that hides
// earlier ones entirely drops them, so the record stays as short as what is
// visible. While the game runs without a display every primitive returns at
// once.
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
  // twice-size picture gets instead of the image stretched, and the picture's
  // drawing what any other scale gets.
  void Draw(int x, int y, const TPicture& picture);
  void Draw(int x, int y, const QImage& image, const QImage& sharp = QImage()) { Draw(x, y, TPicture(image, sharp)); }
  void StretchDraw(const TRect& rect, const TPicture& picture);
  void StretchDraw(const TRect& rect, const QImage& image, const QImage& sharp = QImage()) {
    StretchDraw(rect, TPicture(image, sharp));
  }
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
  // Changes the pixels themselves, on the picture (scale 1), its twin (2) and
  // at any scale the picture is drawn at later.
  void ChangePixels(const std::function<void(QImage& picture, double scale)>& change);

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

  // A primitive as recorded: what it may change and what it paints over
  // entirely, in the picture's units, and how to draw it on a picture kept at
  // a scale (device pixels per unit, device pixel ratio 1).
  struct Step {
    QRegion Touched;
    QRegion Covered;
    std::function<void(QImage& target, double scale)> Draw;
  };
  using Record = std::vector<Step>;
  const Record& Recorded() const { return record_; }
  // Draws a record again on a picture at `scale`.
  static void Replay(const Record& record, QImage& target, double scale);
  // Counts every primitive and every Forget: what is drawn at other scales is
  // current while this is unchanged.
  uint64_t Revision() const { return revision_; }
  // The picture was replaced: nothing drawn before counts any more.
  void Forget();

 private:
  QFont MakeFont() const;
  // Runs draw(painter, sharp) on the picture and then on its twin; false
  // when nothing is drawn (no display, no picture).
  template <class DrawFunction>
  bool Paint(DrawFunction draw);
  void Keep(Step step);

  QImage* picture_;
  QWidget* view_;
  QImage* sharp_;
  QPoint penPos_;
  mutable QPainter painter_;
  mutable QPainter sharpPainter_;
  Record record_;
  uint64_t revision_ = 0;
};

// An image control: shows a picture (optionally centred, optionally with the
// colour of its bottom-left pixel transparent) and offers a canvas on it. On a
// dense screen it keeps a twice-size twin of the picture and shows that; in a
// window shown larger than designed it draws the picture again at the scale.
class TImage : public TControl<QWidget> {
 public:
  explicit TImage(QWidget* parent);

  bool Center = false;
  bool Transparent = false;

  // Loads a BMP file, and its "@2x" twin when the screen is dense and the
  // twin is there; throws platform::Error naming the file when it fails.
  // Without a display the file is only checked, not decoded.
  void LoadPicture(const std::string& fileName);
  void SetPicture(const TPicture& picture);
  void SetPicture(const QImage& picture, const QImage& sharp = QImage()) { SetPicture(TPicture(picture, sharp)); }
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

  // The picture with what has been drawn on it, to be had at any scale.
  TPicture Scalable() const;
  // The picture at `scale` device pixels per unit, as a window shown larger
  // or smaller than designed shows it (before its see-through colour is
  // cleared): drawn again from its drawing with what the canvas recorded.
  QImage PictureAt(double scale) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage sharp_;
  PictureDrawing drawing_;  // how the picture as set is drawn at other scales
  TCanvas canvas_{&picture_, this, &sharp_};
  QImage shown_;  // the picture shown with its transparent colour cleared
  qint64 shownKey_ = 0;
  // The picture as last shown at another scale, and what it was made from.
  mutable QImage scaled_;
  mutable double scaledAt_ = 0;
  mutable uint64_t scaledRevision_ = 0;
  QImage scaledShown_;
  qint64 scaledShownKey_ = 0;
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

 protected:
  void paintEvent(QPaintEvent* event) override;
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
  // The button's picture, its bottom-left colour see-through; drawn again at
  // the scale the window shows the button at.
  void SetGlyph(const TPicture& glyph);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPicture glyph_;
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

// The bytes of a bitmap file hold all its header promises: the file's stated
// size, and every row of pixels from their offset (no side past 65536).
bool IsWholeBitmap(std::string_view bytes);

// A picture file read by the bytes of its name (which need not be UTF-8);
// a null image when it cannot be read or is no picture. `format` as Qt names
// it ("BMP"), or nothing to tell from the contents.
QImage LoadImageFile(const std::string& fileName, const char* format = nullptr);
// The file is a picture Qt can read; it is not decoded.
bool IsImageFile(const std::string& fileName);

// The "@2x" twin of a picture file (device pixel ratio 2) when the screen is
// dense and the twin is there at twice the picture's size; else a null image.
QImage SharpTwin(const std::string& fileName, const QImage& picture);

// Device pixels per unit a painter draws at when the window shows the control
// larger or smaller than designed; 0 when it draws at the device's own
// density, which the twice-size twins serve.
double ScaleBeyondDensity(const QPainter& painter);

// Window pixels per designed pixel at which a control of a scaled client
// area is shown (1 when it is not scaled); its coordinates stay as designed.
double ShownScale(const QWidget* control);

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
