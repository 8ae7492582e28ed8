#include "platform/Controls.h"

#include "platform/Error.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace platform {

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

namespace {

QString FamilyFor(const std::string& name) {
  if (name == "Comic Sans MS") return QStringLiteral("Comic Neue");
  if (name == "Small Fonts" || name == "MS Sans Serif") return QStringLiteral("DejaVu Sans");
  return QString::fromStdString(name);
}

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top); }

// The picture as shown: the colour of its bottom-left pixel made see-through.

}  // namespace

QImage TransparentCopy(const QImage& picture) {
  if (picture.isNull()) return picture;
  QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = shown.pixel(0, shown.height() - 1);
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return shown;
}

void InstallFontSubstitutions() {
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
  QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

// Every program linking the controls gets the substitutions with its application.
Q_COREAPP_STARTUP_FUNCTION(InstallFontSubstitutions)

QFont MakeFont(const std::string& name, int points, bool bold) {
  QFont font(FamilyFor(name));
  // Pixels as at 96 dpi, so the designed layout fits whatever the screen's dpi.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

namespace detail {
TMouseButton ToButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return TMouseButton::Right;
    case Qt::MiddleButton:
      return TMouseButton::Middle;
    default:
      return TMouseButton::Left;
  }
}
}  // namespace detail

// --- TCanvas ---------------------------------------------------------------

QFont TCanvas::MakeFont() const { return platform::MakeFont(FontName, FontSize, FontBold); }

void TCanvas::Changed() {
  if (view_) view_->update();
}

void TCanvas::FillRect(const TRect& rect) {
  if (Brush == BrushStyle::Clear) return;
  QPainter painter(picture_);
  painter.fillRect(ToQRect(rect), BrushColor);
  painter.end();
  Changed();
}

void TCanvas::Draw(int x, int y, const QImage& image) {
  QPainter painter(picture_);
  painter.drawImage(x, y, image);
  painter.end();
  Changed();
}

void TCanvas::StretchDraw(const TRect& rect, const QImage& image) {
  QPainter painter(picture_);
  painter.drawImage(ToQRect(rect), image);
  painter.end();
  Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  const QFont font = MakeFont();
  const QFontMetrics metrics(font);
  const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
  QPainter painter(picture_);
  if (Brush == BrushStyle::Solid) painter.fillRect(box, BrushColor);
  painter.setFont(font);
  painter.setPen(FontColor);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, qtext);
  painter.end();
  Changed();
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(MakeFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(MakeFont()).height(); }

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  QPainter painter(picture_);
  // A flat cap leaves out the end pixel, as lines on the original platform do.
  painter.setPen(QPen(PenColor, PenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawLine(penPos_, QPoint(x, y));
  painter.end();
  penPos_ = QPoint(x, y);
  Changed();
}

QColor TCanvas::Pixel(int x, int y) const {
  if (!picture_->valid(x, y)) return {};
  return picture_->pixelColor(x, y);
}

void TCanvas::SetPixel(int x, int y, const QColor& color) {
  if (!picture_->valid(x, y)) return;
  picture_->setPixelColor(x, y, color);
  Changed();
}

// --- TImage ----------------------------------------------------------------

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {}

void TImage::LoadPicture(const std::string& fileName) {
  const QString path = QString::fromStdString(fileName);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error("Cannot open file \"" + fileName + "\". " + file.errorString().toStdString() + ".");
  }
  QImage picture;
  if (!picture.load(&file, "BMP")) throw Error("The file \"" + fileName + "\" is not a valid bitmap.");
  SetPicture(picture);
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

TCanvas& TImage::Canvas() {
  if (picture_.isNull() && width() > 0 && height() > 0) {
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
  }
  return canvas_;
}

void TImage::Repaint() { repaint(); }

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  const QPoint origin = Center ? QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2) : QPoint();
  QPainter painter(this);
  if (!Transparent) {
    painter.drawImage(origin, picture_);
    return;
  }
  // Rebuilt only when the picture changed: drawing on it detaches it and so
  // gives it a new cache key.
  if (shownKey_ != picture_.cacheKey()) {
    shown_ = TransparentCopy(picture_);
    shownKey_ = picture_.cacheKey();
  }
  painter.drawImage(origin, shown_);
}

// --- TShape ----------------------------------------------------------------

TShape::TShape(QWidget* parent) : TControl<QWidget>(parent) {}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // White in difference mode inverts whatever lies below the frame.
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  const int w = width();
  const int h = height();
  const int pen = std::min({PenWidth, w / 2, h / 2});
  if (pen <= 0) return;
  painter.fillRect(0, 0, w, pen, Qt::white);
  painter.fillRect(0, h - pen, w, pen, Qt::white);
  painter.fillRect(0, pen, pen, h - 2 * pen, Qt::white);
  painter.fillRect(w - pen, pen, pen, h - 2 * pen, Qt::white);
}

// --- TLabel, TBevel, TGroupBox, TSpeedButton, TTimer --------------------------

TLabel::TLabel(QWidget* parent, const std::string& caption) : TControl<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  SetCaption(caption);
}

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  if (AutoSize) adjustSize();
}

std::string TLabel::Caption() const { return text().toStdString(); }

void TLabel::SetAutoSize(bool autoSize) {
  AutoSize = autoSize;
  if (AutoSize) adjustSize();
}

TBevel::TBevel(QWidget* parent, Shape shape, Style style) : TControl<QFrame>(parent) {
  const int frameShape = shape == Shape::Box ? QFrame::Panel : QFrame::Box;
  const int shadow = style == Style::Raised ? QFrame::Raised : QFrame::Sunken;
  setFrameStyle(frameShape | shadow);
  setLineWidth(1);
  setMidLineWidth(0);
}

TGroupBox::TGroupBox(QWidget* parent, const std::string& caption) : TControl<QGroupBox>(parent) {
  setTitle(QString::fromStdString(caption));
}

TSpeedButton::TSpeedButton(QWidget* parent) : TControl<QToolButton>(parent) {
  setCheckable(true);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QToolButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

TTimer::TTimer(QObject* parent) : QTimer(parent) {
  connect(this, &QTimer::timeout, this, [this] {
    if (OnTimer) OnTimer();
  });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled)
    start();
  else
    stop();
}

// QTimer keeps its running state across a change of interval (and restarts the count).
void TTimer::SetInterval(uint32_t milliseconds) { setInterval(static_cast<int>(milliseconds)); }

}  // namespace platform
