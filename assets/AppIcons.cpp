// rovu-icons: draws the program's icon at every size of the desktop's icon
// theme, into <folder>/hicolor/<N>x<N>/apps/<name>.png.
#include "Drawing.h"

#include "board/Pegs.h"

#include <QDir>
#include <QGuiApplication>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The colours of the look being drawn.
const auto& Colors = Drawing::Current.Colours;

constexpr std::array IconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
const QColor Ground(250, 246, 236);
const QColor Outline(70, 62, 56);
const QColor Grid(196, 186, 168);

// Which corner of the board holds the colour's yard, as the board picture has it.
QPointF CornerOf(int16_t color) {
  const platform::TRect yard = Pegs::PictureCellRect(Pegs::YardPosition(color));
  return {yard.Left < Pegs::BoardSize / 2 ? 0.0 : 1.0, yard.Top < Pegs::BoardSize / 2 ? 0.0 : 1.0};
}

// The direction from the board's centre to the colour's home column, as one
// of (±1, 0), (0, ±1).
QPointF HomeSide(int16_t color) {
  const platform::TRect cell = Pegs::PictureCellRect(Pegs::HomeCell(color, 0));
  const double dx = (cell.Left + cell.Right) / 2.0 - Pegs::BoardSize / 2.0;
  const double dy = (cell.Top + cell.Bottom) / 2.0 - Pegs::BoardSize / 2.0;
  if (std::abs(dx) > std::abs(dy)) return {dx < 0 ? -1.0 : 1.0, 0.0};
  return {0.0, dy < 0 ? -1.0 : 1.0};
}

// The board seen from afar: four coloured yards round a cross of track, the
// centre in the four colours. Drawn on a 256 grid; details that would only
// blur are left out of the small sizes.
QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 256.0, size / 256.0);
  const bool detailed = size >= 48;

  const QRectF board(8, 8, 240, 240);
  painter.setPen(QPen(Outline, size >= 32 ? 6 : 10));
  painter.setBrush(Ground);
  painter.drawRoundedRect(board, 28, 28);

  // The track: three lanes of six cells in every arm.
  constexpr double Arm = 96;   // where the yards end
  constexpr double Lane = 64 / 3.0;
  if (detailed) {
    painter.setPen(QPen(Grid, 2));
    for (int i = 1; i < 3; ++i) {
      const double at = Arm + i * Lane;
      painter.drawLine(QPointF(at, 12), QPointF(at, 244));
      painter.drawLine(QPointF(12, at), QPointF(244, at));
    }
    for (int i = 1; i < 6; ++i) {
      const double near = 8 + i * (Arm - 8) / 6.0;
      const double far = 256 - near;
      for (double at : {near, far}) {
        painter.drawLine(QPointF(at, Arm), QPointF(at, Arm + 64));
        painter.drawLine(QPointF(Arm, at), QPointF(Arm + 64, at));
      }
    }
  }

  for (int16_t c = 0; c < 4; ++c) {
    const Drawing::Family& family = Colors[static_cast<size_t>(c)];
    const QPointF corner = CornerOf(c);
    const QRectF yard(corner.x() ? 256 - Arm - 4 : 12, corner.y() ? 256 - Arm - 4 : 12, Arm - 8, Arm - 8);
    painter.setPen(QPen(family.Dark, size >= 32 ? 4 : 8));
    painter.setBrush(family.Base);
    painter.drawRoundedRect(yard, 18, 18);
    if (detailed) {
      // a counter waiting in its yard
      painter.setPen(QPen(family.Dark, 4));
      painter.setBrush(family.Light);
      painter.drawEllipse(yard.center(), 22, 22);
      painter.setBrush(family.Deep);
      painter.drawEllipse(yard.center(), 12, 12);
    }

    // The centre triangle lies on the side where the colour's home column comes in.
    const QPointF middle(128, 128);
    const QPointF side = HomeSide(c);
    const QPointF a = middle + side * 32 + QPointF(side.y(), side.x()) * 32;
    const QPointF b = middle + side * 32 - QPointF(side.y(), side.x()) * 32;
    painter.setPen(QPen(family.Dark, size >= 32 ? 2 : 0));
    painter.setBrush(family.Deep);
    painter.drawPolygon(QPolygonF({a, b, middle}));
  }
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: rovu-icons <folder> <icon name>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]) + QStringLiteral(".png");
  for (const int size : IconSizes) {
    const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(size);
    if (!folder.mkpath(sub) || !DrawIcon(size).save(folder.filePath(sub + QLatin1Char('/') + name), "PNG")) {
      std::fprintf(stderr, "rovu-icons: cannot write %s\n", qPrintable(folder.filePath(sub)));
      return 1;
    }
  }
  return 0;
}
