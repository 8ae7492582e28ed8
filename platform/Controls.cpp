#include "platform/Controls.h"

#include "platform/Display.h"
#include "platform/Error.h"
#include "platform/FileRead.h"
#include "platform/Text.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPaintEngine>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>
#include <cstdlib>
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

// An area of units in device pixels at a scale; edges are rounded, not sizes,
// so areas that meet in units meet in pixels.
QRect DeviceRect(const QRect& units, double scale) {
  const QPoint topLeft(ScaledLength(units.left(), scale), ScaledLength(units.top(), scale));
  const QPoint end(ScaledLength(units.left() + units.width(), scale), ScaledLength(units.top() + units.height(), scale));
  return QRect(topLeft, end - QPoint(1, 1));
}

QPoint DevicePoint(int x, int y, double scale) { return QPoint(ScaledLength(x, scale), ScaledLength(y, scale)); }

// The pixels of an image at least as opaque as `alpha`, as a region.
QRegion OpaqueRegion(const QImage& image, int alpha) {
  if (!image.hasAlphaChannel()) return QRegion(image.rect());
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QRegion region;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width();) {
      if (qAlpha(line[x]) < alpha) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < argb.width() && qAlpha(line[x]) >= alpha) ++x;
      region += QRect(start, y, x - start, 1);
    }
  }
  return region;
}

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

void TCanvas::Forget() {
  record_.clear();
  ++revision_;
}

// Only a shown canvas is drawn again at other scales. Whatever the new step
// paints over entirely can never show again, so it is dropped.
void TCanvas::Keep(Step step) {
  if (view_ == nullptr) return;
  ++revision_;
  const QRegion area(picture_->rect());
  step.Touched &= area;
  step.Covered &= area;
  if (!step.Covered.isEmpty()) {
    std::erase_if(record_, [&](const Step& old) { return old.Touched.subtracted(step.Covered).isEmpty(); });
  }
  record_.push_back(std::move(step));
}

void TCanvas::Replay(const Record& record, QImage& target, double scale) {
  for (const Step& step : record) step.Draw(target, scale);
}

template <class DrawFunction>
bool TCanvas::Paint(DrawFunction draw) {
  if (Displayless() || picture_->isNull()) return false;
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
  return true;
}

namespace {

void FillAtScale(QImage& target, double scale, const QRect& units, const QColor& color) {
  QPainter painter(&target);
  painter.fillRect(DeviceRect(units, scale), color);
}

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  if (Brush == BrushStyle::Clear) return;
  const QRect area = ToQRect(rect);
  const QColor color = BrushColor;
  if (!Paint([&](QPainter& painter, bool) { painter.fillRect(area, color); })) return;
  Keep({area, area, [area, color](QImage& target, double scale) { FillAtScale(target, scale, area, color); }});
}

void TCanvas::Draw(int x, int y, const TPicture& picture) {
  const QImage& image = picture.Image();
  const QImage& sharp = picture.Sharp();
  if (!Paint([&](QPainter& painter, bool twin) { painter.drawImage(x, y, twin && !sharp.isNull() ? sharp : image); })) {
    return;
  }
  Keep({OpaqueRegion(image, 1).translated(x, y), OpaqueRegion(image, 255).translated(x, y),
        [x, y, picture](QImage& target, double scale) {
          QPainter painter(&target);
          painter.drawImage(DevicePoint(x, y, scale), picture.At(scale));
        }});
}

void TCanvas::StretchDraw(const TRect& rect, const TPicture& picture) {
  const QImage& image = picture.Image();
  const QImage& sharp = picture.Sharp();
  const QRect area = ToQRect(rect);
  if (!Paint([&](QPainter& painter, bool twin) { painter.drawImage(area, twin && !sharp.isNull() ? sharp : image); })) {
    return;
  }
  Keep({area, image.hasAlphaChannel() ? QRegion() : QRegion(area), [area, picture](QImage& target, double scale) {
          // Drawn at the size it takes, so it is no more stretched than the
          // two sides' proportions ask.
          const QRect device = DeviceRect(area, scale);
          const QImage drawn = picture.At(static_cast<double>(device.width()) / picture.Image().width());
          QPainter painter(&target);
          painter.setRenderHint(QPainter::SmoothPixmapTransform);
          if (drawn.size() == device.size()) {
            painter.drawImage(device.topLeft(), drawn);
          } else {
            painter.drawImage(device, drawn);
          }
        }});
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (Displayless()) return;
  const QString qtext = QString::fromStdString(text);
  const QFont font = MakeFont();
  const QFontMetrics metrics(font);
  const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
  const bool solid = Brush == BrushStyle::Solid;
  const QColor brush = BrushColor;
  const QColor ink = FontColor;
  const bool drawn = Paint([&](QPainter& painter, bool) {
    if (solid) painter.fillRect(box, brush);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, qtext);
  });
  if (!drawn) return;
  // The letters at the scale's own font size, not the small ones stretched.
  Keep({box, solid ? QRegion(box) : QRegion(), [=](QImage& target, double scale) {
          if (solid) FillAtScale(target, scale, box, brush);
          QPainter painter(&target);
          painter.scale(scale, scale);
          painter.setFont(font);
          painter.setPen(ink);
          painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, qtext);
        }});
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(MakeFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(MakeFont()).height(); }

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

namespace {
// A flat cap leaves out the end pixel, as lines on the original platform do.
QPen LinePen(const QColor& color, int width) { return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

// Lines at a scale are drawn smooth: pen widths are no longer whole pixels.
TCanvas::Step LinesStep(const std::vector<QLine>& lines, const QColor& color, int width) {
  QRect bounds;
  for (const QLine& line : lines) bounds |= QRect(line.p1(), line.p2()).normalized();
  bounds.adjust(-width, -width, width, width);
  return {bounds, QRegion(), [lines, color, width](QImage& target, double scale) {
            QPainter painter(&target);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            painter.setPen(LinePen(color, width));
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
          }};
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  const QLine line(penPos_, QPoint(x, y));
  penPos_ = QPoint(x, y);
  if (!Paint([&](QPainter& painter, bool) {
        painter.setPen(LinePen(PenColor, PenWidth));
        painter.drawLine(line);
      })) {
    return;
  }
  Keep(LinesStep({line}, PenColor, PenWidth));
}

void TCanvas::Lines(const std::vector<QLine>& lines) {
  if (lines.empty()) return;
  penPos_ = lines.back().p2();
  if (!Paint([&](QPainter& painter, bool) {
        painter.setPen(LinePen(PenColor, PenWidth));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
      })) {
    return;
  }
  Keep(LinesStep(lines, PenColor, PenWidth));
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
  const QRect pixel(x, y, 1, 1);
  Keep({pixel, pixel, [pixel, color](QImage& target, double scale) { FillAtScale(target, scale, pixel, color); }});
}

void TCanvas::ChangePixels(const std::function<void(QImage& picture, double scale)>& change) {
  if (Displayless() || picture_->isNull()) return;
  Flush();
  change(*picture_, 1);
  if (sharp_ != nullptr && !sharp_->isNull()) change(*sharp_, 2);
  if (view_ != nullptr) view_->update();
  Keep({picture_->rect(), QRegion(), [change](QImage& target, double scale) { change(target, scale); }});
}

// --- TImage ----------------------------------------------------------------

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {}

namespace {

// Far beyond any picture of the game; a larger file is not a picture of it.
constexpr std::size_t MaxPictureSize = 64 << 20;

uint32_t Little(std::string_view bytes, std::size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

QImage ReadBitmap(const std::string& fileName) {
  const FileContents file = ReadFileBounded(fileName, MaxPictureSize);
  if (file.Status != ReadStatus::Ok) {
    throw Error(Fill(Tr("Pictures", "Cannot open file \"%1\". %2."), {fileName, std::strerror(file.Error)}));
  }
  if (!IsWholeBitmap(file.Bytes)) throw Error("The file \"" + fileName + "\" is not a valid bitmap.");
  QByteArray bytes = QByteArray::fromRawData(file.Bytes.data(), static_cast<qsizetype>(file.Bytes.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  QImage picture;
  // Without a display the header is enough: a bitmap that would load still
  // loads, a broken one is still refused.
  if (Displayless() ? !reader.canRead() || !reader.size().isValid() : !reader.read(&picture)) {
    throw Error(Fill(Tr("Pictures", "The file \"%1\" is not a valid bitmap."), {fileName}));
  }
  return picture;
}

}  // namespace

// The reader would fill a short bitmap with black (or, without a display,
// not look past the header) and show a blank board.
bool IsWholeBitmap(std::string_view bytes) {
  constexpr std::size_t FileHeader = 14;
  constexpr uint64_t MaxSide = 1 << 16;
  if (bytes.size() < FileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const uint64_t declared = Little(bytes, 2, 4);
  const uint64_t pixelsAt = Little(bytes, 10, 4);
  const uint32_t infoSize = Little(bytes, 14, 4);
  uint64_t width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
  if (infoSize == 12) {  // the old core header
    width = Little(bytes, 18, 2);
    height = Little(bytes, 20, 2);
    bits = Little(bytes, 24, 2);
  } else {
    if (bytes.size() < FileHeader + 40) return false;
    width = static_cast<uint64_t>(std::abs(static_cast<int64_t>(static_cast<int32_t>(Little(bytes, 18, 4)))));
    height = static_cast<uint64_t>(std::abs(static_cast<int64_t>(static_cast<int32_t>(Little(bytes, 22, 4)))));
    bits = Little(bytes, 28, 2);
    compression = Little(bytes, 30, 4);
    imageSize = Little(bytes, 34, 4);
  }
  if (width > MaxSide || height > MaxSide) return false;
  // Uncompressed rows (plain or with bit fields) are padded to four bytes.
  const bool plain = compression == 0 || compression == 3 || compression == 6;
  const uint64_t pixels = plain ? (width * bits + 31) / 32 * 4 * height : imageSize;
  return bytes.size() >= declared && bytes.size() >= pixelsAt + pixels;
}

QImage LoadImageFile(const std::string& fileName, const char* format) {
  const FileContents file = ReadFileBounded(fileName, MaxPictureSize);
  if (file.Status != ReadStatus::Ok || file.Truncated) return QImage();
  if (file.Bytes.starts_with("BM") && !IsWholeBitmap(file.Bytes)) return QImage();
  return QImage::fromData(reinterpret_cast<const uchar*>(file.Bytes.data()), static_cast<int>(file.Bytes.size()), format);
}

bool IsImageFile(const std::string& fileName) {
  const FileContents file = ReadFileBounded(fileName, MaxPictureSize);
  if (file.Status != ReadStatus::Ok || file.Truncated) return false;
  if (file.Bytes.starts_with("BM") && !IsWholeBitmap(file.Bytes)) return false;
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
  SetPicture(TPicture(picture, SharpTwin(fileName, picture), DrawingOf(fileName)));
}

void TImage::SetPicture(const TPicture& picture) {
  canvas_.Flush();
  picture_ = picture.Image();
  sharp_ = picture.Sharp();
  drawing_ = picture.Drawing();
  canvas_.Forget();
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
    drawing_ = [size = size()](double scale) {
      QImage blank(ScaledLength(size.width(), scale), ScaledLength(size.height(), scale), QImage::Format_RGB32);
      blank.fill(Qt::white);
      return blank;
    };
    canvas_.Forget();
  }
  return canvas_;
}

void TImage::Repaint() { repaint(); }

TPicture TImage::Scalable() const {
  canvas_.Flush();
  PictureDrawing drawing;
  if (drawing_) {
    drawing = [drawing = drawing_, record = canvas_.Recorded()](double scale) {
      QImage drawn = drawing(scale);
      if (!drawn.isNull()) TCanvas::Replay(record, drawn, scale);
      return drawn;
    };
  }
  return TPicture(picture_, sharp_, std::move(drawing));
}

QImage TImage::PictureAt(double scale) const {
  canvas_.Flush();
  if (picture_.isNull() || scale == 1) return picture_;
  if (scaledAt_ == scale && scaledRevision_ == canvas_.Revision() && !scaled_.isNull()) return scaled_;
  // Without a drawing the bitmap is all there is, what was drawn on it included.
  scaled_ = drawing_ ? drawing_(scale) : QImage();
  if (scaled_.isNull()) {
    scaled_ = TPicture(picture_, sharp_).At(scale);
  } else {
    scaled_.setDevicePixelRatio(1);
    TCanvas::Replay(canvas_.Recorded(), scaled_, scale);
  }
  scaledAt_ = scale;
  scaledRevision_ = canvas_.Revision();
  return scaled_;
}

double ScaleBeyondDensity(const QPainter& painter) {
  // The device painted on may be denser than the widget's screen (a grab or
  // a render into a twice-size image), so ask the device.
  const QPaintDevice* device = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  const qreal density = device != nullptr ? device->devicePixelRatioF() : 1.0;
  const qreal scale = painter.deviceTransform().m11();
  return qFuzzyCompare(scale, density) ? 0 : scale;
}

double ShownScale(const QWidget* control) {
  const QWidget* top = control != nullptr ? control->window() : nullptr;
  const QGraphicsProxyWidget* proxy = top != nullptr ? top->graphicsProxyWidget() : nullptr;
  if (proxy == nullptr || proxy->scene() == nullptr || proxy->scene()->views().isEmpty()) return 1.0;
  return proxy->sceneTransform().m11() * proxy->scene()->views().constFirst()->transform().m11();
}

namespace {

// Draws a picture made for `scale` on whole device pixels, its top-left where
// `origin` (in the painter's units) falls: not resampled once more.
void DrawOnDevicePixels(QPainter& painter, const QPoint& origin, const QImage& picture) {
  const QPointF at = painter.deviceTransform().map(QPointF(origin));
  painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
  painter.drawImage(QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))), picture);
}

}  // namespace

void TImage::paintEvent(QPaintEvent*) {
  canvas_.Flush();
  if (picture_.isNull()) return;
  const QPoint origin =
      Center ? QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2) : QPoint();
  QPainter painter(this);
  if (const double scale = ScaleBeyondDensity(painter); scale > 0) {
    const QImage scaled = PictureAt(scale);
    if (!Transparent) {
      DrawOnDevicePixels(painter, origin, scaled);
      return;
    }
    if (scaledShownKey_ != scaled.cacheKey()) {
      // Premultiplied: the same pixels (each is opaque or clear), drawn far faster.
      scaledShown_ = TransparentCopy(scaled).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      scaledShownKey_ = scaled.cacheKey();
    }
    DrawOnDevicePixels(painter, origin, scaledShown_);
    return;
  }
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

// Scaled, the frame is drawn round the whole device pixels the bevel covers,
// its lines one pixel wide as designed: lines of a fraction of a pixel fall
// now on one side of the rounded edge, now on the other, and go missing.
void TBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (ScaleBeyondDensity(painter) == 0) {
    drawFrame(&painter);
    return;
  }
  const QTransform toDevice = painter.deviceTransform();
  const QRectF area = toDevice.mapRect(QRectF(rect()));
  const QPoint topLeft(static_cast<int>(std::lround(area.left())), static_cast<int>(std::lround(area.top())));
  const QPoint end(static_cast<int>(std::lround(area.right())), static_cast<int>(std::lround(area.bottom())));
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  QStyleOptionFrame option;
  initStyleOption(&option);
  option.rect = QRect(topLeft, end - QPoint(1, 1));
  style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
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

namespace {

// The bottom-left colour is the glyph's see-through ground.
QPixmap MaskedGlyph(const QImage& glyph) {
  QPixmap pixmap = QPixmap::fromImage(glyph);  // keeps the twin's pixel ratio
  pixmap.setMask(pixmap.createMaskFromColor(glyph.pixelColor(0, glyph.height() - 1)));
  return pixmap;
}

}  // namespace

void TSpeedButton::SetGlyph(const TPicture& glyph) {
  glyph_ = glyph;
  if (glyph.IsNull()) return;
  QIcon icon(MaskedGlyph(glyph.Image()));
  if (!glyph.Sharp().isNull()) icon.addPixmap(MaskedGlyph(glyph.Sharp()));
  setIcon(icon);
  setIconSize(glyph.Image().size());
}

// As the tool button paints itself; at another scale than the device's the
// style draws the button without its icon, and the glyph is drawn again at
// the scale, where the style would have put the icon.
void TSpeedButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  const double scale = glyph_.IsNull() ? 0 : ScaleBeyondDensity(painter);
  if (scale > 0) option.icon = QIcon();
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  if (scale == 0) return;
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  QRect label = rect().adjusted(frame, frame, -frame, -frame);
  if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
    label.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  const QRect place = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, iconSize(), label);
  DrawOnDevicePixels(painter, place.topLeft(), TransparentCopy(glyph_.At(scale)));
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
