#include "platform/Controls.h"

#include "platform/Display.h"
#include "platform/Error.h"
#include "platform/FileRead.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPaintEngine>
#include <QPalette>

#include <algorithm>
#include <cstring>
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

void TCanvas::Flush() const {
  if (painter_.isActive()) painter_.end();
  if (sharpPainter_.isActive()) sharpPainter_.end();
}

template <class DrawFunction>
void TCanvas::Paint(DrawFunction draw) {
  if (Displayless() || picture_->isNull()) return;
  if (!painter_.isActive()) painter_.begin(picture_);
  draw(painter_, false);
  if (sharp_ != nullptr && !sharp_->isNull()) {
    if (!sharpPainter_.isActive()) sharpPainter_.begin(sharp_);
    draw(sharpPainter_, true);
  }
  if (view_ != nullptr) {
    view_->update();
  } else {
    Flush();  // nobody would tell a bare canvas when its picture is read
  }
}

void TCanvas::FillRect(const TRect& rect) {
  if (Brush == BrushStyle::Clear) return;
  Paint([&](QPainter& painter, bool) { painter.fillRect(ToQRect(rect), BrushColor); });
}

void TCanvas::Draw(int x, int y, const QImage& image, const QImage& sharp) {
  Paint([&](QPainter& painter, bool twin) { painter.drawImage(x, y, twin && !sharp.isNull() ? sharp : image); });
}

void TCanvas::StretchDraw(const TRect& rect, const QImage& image, const QImage& sharp) {
  Paint([&](QPainter& painter, bool twin) {
    painter.drawImage(ToQRect(rect), twin && !sharp.isNull() ? sharp : image);
  });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (Displayless()) return;
  const QString qtext = QString::fromStdString(text);
  const QFont font = MakeFont();
  const QFontMetrics metrics(font);
  const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
  Paint([&](QPainter& painter, bool) {
    if (Brush == BrushStyle::Solid) painter.fillRect(box, BrushColor);
    painter.setFont(font);
    painter.setPen(FontColor);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, qtext);
  });
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(MakeFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(MakeFont()).height(); }

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

namespace {
// A flat cap leaves out the end pixel, as lines on the original platform do.
QPen LinePen(const QColor& color, int width) { return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }
}  // namespace

void TCanvas::LineTo(int x, int y) {
  const QLine line(penPos_, QPoint(x, y));
  penPos_ = QPoint(x, y);
  Paint([&](QPainter& painter, bool) {
    painter.setPen(LinePen(PenColor, PenWidth));
    painter.drawLine(line);
  });
}

void TCanvas::Lines(const std::vector<QLine>& lines) {
  if (lines.empty()) return;
  penPos_ = lines.back().p2();
  Paint([&](QPainter& painter, bool) {
    painter.setPen(LinePen(PenColor, PenWidth));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
  });
}

QColor TCanvas::Pixel(int x, int y) const {
  Flush();
  if (!picture_->valid(x, y)) return {};
  return picture_->pixelColor(x, y);
}

void TCanvas::SetPixel(int x, int y, const QColor& color) {
  if (Displayless() || !picture_->valid(x, y)) return;
  Flush();
  picture_->setPixelColor(x, y, color);
  if (sharp_ != nullptr && !sharp_->isNull()) {
    QPainter painter(sharp_);
    painter.fillRect(QRect(x, y, 1, 1), color);
  }
  if (view_ != nullptr) view_->update();
}

// --- TImage ----------------------------------------------------------------

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {}

namespace {

// Far beyond any picture of the game; a larger file is not a picture of it.
constexpr std::size_t MaxPictureSize = 64 << 20;

QImage ReadBitmap(const std::string& fileName) {
  const FileContents file = ReadFileBounded(fileName, MaxPictureSize);
  if (file.Status != ReadStatus::Ok) {
    throw Error("Cannot open file \"" + fileName + "\". " + std::strerror(file.Error) + ".");
  }
  QByteArray bytes = QByteArray::fromRawData(file.Bytes.data(), static_cast<qsizetype>(file.Bytes.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  QImage picture;
  // Without a display the header is enough: a bitmap that would load still
  // loads, a broken one is still refused.
  if (Displayless() ? !reader.canRead() || !reader.size().isValid() : !reader.read(&picture)) {
    throw Error("The file \"" + fileName + "\" is not a valid bitmap.");
  }
  return picture;
}

}  // namespace

QImage LoadImageFile(const std::string& fileName, const char* format) {
  const FileContents file = ReadFileBounded(fileName, MaxPictureSize);
  if (file.Status != ReadStatus::Ok || file.Truncated) return QImage();
  return QImage::fromData(reinterpret_cast<const uchar*>(file.Bytes.data()), static_cast<int>(file.Bytes.size()), format);
}

bool IsImageFile(const std::string& fileName) {
  const FileContents file = ReadFileBounded(fileName, MaxPictureSize);
  if (file.Status != ReadStatus::Ok || file.Truncated) return false;
  QByteArray bytes = QByteArray::fromRawData(file.Bytes.data(), static_cast<qsizetype>(file.Bytes.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).canRead();
}

QImage SharpTwin(const std::string& fileName, const QImage& picture) {
  if (PictureScale() < 2 || picture.isNull()) return QImage();
  QImage sharp = LoadImageFile(SharpFileName(fileName), "BMP");
  if (sharp.size() != picture.size() * 2) return QImage();
  sharp.setDevicePixelRatio(2);
  return sharp;
}

void TImage::LoadPicture(const std::string& fileName) {
  const QImage picture = ReadBitmap(fileName);
  SetPicture(picture, SharpTwin(fileName, picture));
}

void TImage::SetPicture(const QImage& picture, const QImage& sharp) {
  canvas_.Flush();
  picture_ = picture;
  sharp_ = sharp;
  update();
}

TCanvas& TImage::Canvas() {
  if (picture_.isNull() && width() > 0 && height() > 0 && !Displayless()) {
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    if (PictureScale() > 1) {
      sharp_ = QImage(size() * 2, QImage::Format_RGB32);
      sharp_.setDevicePixelRatio(2);
      sharp_.fill(Qt::white);
    }
  }
  return canvas_;
}

void TImage::Repaint() { repaint(); }

void TImage::paintEvent(QPaintEvent*) {
  canvas_.Flush();
  if (picture_.isNull()) return;
  const QPoint origin =
      Center ? QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2) : QPoint();
  QPainter painter(this);
  // The device painted on may be denser than the widget's screen (a grab or
  // a render into a twice-size image), so ask the device.
  const QPaintDevice* device = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  const qreal density = device != nullptr ? device->devicePixelRatioF() : devicePixelRatioF();
  const QImage& source = density > 1.0 && !sharp_.isNull() ? sharp_ : picture_;
  if (!Transparent) {
    painter.drawImage(origin, source);
    return;
  }
  // Rebuilt only when the picture changed: drawing on it detaches it and so
  // gives it a new cache key.
  if (shownKey_ != source.cacheKey()) {
    shown_ = TransparentCopy(source);
    shownKey_ = source.cacheKey();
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
