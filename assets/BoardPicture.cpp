// The board and its centre, drawn from the cell rectangles the game itself uses.
#include "Drawing.h"

#include "board/Board.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

// The colours of the look being drawn.
const auto& Colors = Drawing::Current.Colours;
using Drawing::PixelArea;

const QColor GroundLight(246, 239, 221);
const QColor GroundDark(226, 212, 180);
const QColor FrameDark(84, 54, 30);
const QColor FrameLight(160, 116, 72);
const QColor WhiteStarFace(222, 228, 238);
const QColor WhiteStarShade(196, 204, 218);
const QColor WhiteStarEdge(112, 122, 140);

QRectF CellArea(int16_t position) {
  const platform::TRect r = Pegs::PictureCellRect(position);
  return PixelArea(r.Left, r.Top, r.Right, r.Bottom);
}

// A cell with a soft top-to-bottom shading and a one-pixel edge inside its area.
void DrawCell(QPainter& painter, const QRectF& area, const QColor& face, const QColor& shade, const QColor& edge) {
  const QRectF inner = area.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient gradient(inner.topLeft(), inner.bottomRight());
  gradient.setColorAt(0, face);
  gradient.setColorAt(1, shade);
  painter.setPen(QPen(edge, Drawing::Current.EdgeWidth));
  painter.setBrush(gradient);
  painter.drawRoundedRect(inner, 4, 4);
  // a thin highlight along the top-left gives the cell a little relief
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(inner.adjusted(1, 1, -1, -1), 3, 3);
}

void DrawStarMark(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& edge) {
  const double outer = area.width() < area.height() ? area.width() * 0.42 : area.height() * 0.42;
  painter.setPen(QPen(edge, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPath(Drawing::Star(area.center() + QPointF(0, 0.4), outer, outer * 0.42));
}

// The way into the home column: an arrow on the turn-off square pointing inwards.
void DrawTurnOffArrow(QPainter& painter, int16_t color) {
  const QRectF area = CellArea(Pegs::TurnOffSquare(color));
  painter.save();
  painter.translate(area.center());
  painter.rotate(90.0 * color);  // a quarter turn per arm, like the cells
  QPainterPath arrow;
  arrow.moveTo(-7, -2.5);
  arrow.lineTo(1, -2.5);
  arrow.lineTo(1, -7);
  arrow.lineTo(8, 0);
  arrow.lineTo(1, 7);
  arrow.lineTo(1, 2.5);
  arrow.lineTo(-7, 2.5);
  arrow.closeSubpath();
  painter.setPen(QPen(Colors[color].Dark, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Colors[color].Base);
  painter.drawPath(arrow);
  painter.restore();
}

void DrawGround(QPainter& painter) {
  QRadialGradient ground(QPointF(204.5, 204.5), 290);
  ground.setColorAt(0, GroundLight);
  ground.setColorAt(1, GroundDark);
  painter.fillRect(QRectF(0, 0, Pegs::BoardSize, Pegs::BoardSize), FrameDark);
  painter.fillRect(QRectF(1, 1, Pegs::BoardSize - 2, Pegs::BoardSize - 2), FrameLight);
  painter.fillRect(QRectF(2, 2, Pegs::BoardSize - 4, Pegs::BoardSize - 4), FrameDark);
  painter.fillRect(QRectF(3, 3, Pegs::BoardSize - 6, Pegs::BoardSize - 6), ground);
}

// The corner of a colour: a coloured field around the yard with its four slots.
void DrawYardCorner(QPainter& painter, int16_t color) {
  const platform::TRect yard = Pegs::PictureCellRect(Pegs::YardPosition(color));
  const int fieldLeft = yard.Left < Pegs::BoardSize / 2 ? 4 : 262;
  const int fieldTop = yard.Top < Pegs::BoardSize / 2 ? 4 : 262;
  const QRectF field = PixelArea(fieldLeft, fieldTop, fieldLeft + 142, fieldTop + 142).adjusted(0.5, 0.5, -0.5, -0.5);
  const Drawing::Family& family = Colors[color];

  QLinearGradient fieldGradient(field.topLeft(), field.bottomRight());
  fieldGradient.setColorAt(0, family.Base.lighter(112));
  fieldGradient.setColorAt(1, family.Deep);
  painter.setPen(QPen(family.Dark, 1));
  painter.setBrush(fieldGradient);
  painter.drawRoundedRect(field, 9, 9);
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(field.adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);

  const QRectF yardArea = PixelArea(yard.Left, yard.Top, yard.Right, yard.Bottom);
  QLinearGradient yardGradient(yardArea.topLeft(), yardArea.bottomRight());
  yardGradient.setColorAt(0, QColor(255, 252, 244));
  yardGradient.setColorAt(1, QColor(236, 228, 210));
  painter.setPen(QPen(family.Dark, 1.5));
  painter.setBrush(yardGradient);
  painter.drawRoundedRect(yardArea.adjusted(-2, -2, 2, 2), 10, 10);

  // the slots sit exactly under the counters waiting in the yard
  for (int j = 0; j < 4; ++j) {
    const QPointF centre(yard.Left + 10 + 37 * (j % 2) + 11.5, yard.Top + 10 + 37 * (j / 2) + 11.5);
    QRadialGradient hollow(centre + QPointF(-3, -3), 16);
    hollow.setColorAt(0, family.Light.darker(112));
    hollow.setColorAt(1, family.Light);
    painter.setPen(QPen(family.Base.darker(125), 1.5));
    painter.setBrush(hollow);
    painter.drawEllipse(centre, 13.5, 13.5);
  }
}

void DrawTrack(QPainter& painter) {
  for (int16_t p = 0; p < Pegs::TrackLength; ++p) {
    const QRectF area = CellArea(p);
    const int16_t arm = static_cast<int16_t>(p / 13);
    if (p == Pegs::StartSquare(arm)) {
      const Drawing::Family& family = Colors[arm];
      DrawCell(painter, area, family.Base.lighter(108), family.Deep, family.Dark);
      DrawStarMark(painter, area, Qt::white, family.Dark);
    } else if (p % 13 == 3) {
      DrawCell(painter, area, WhiteStarFace, WhiteStarShade, WhiteStarEdge);
      DrawStarMark(painter, area, Qt::white, WhiteStarEdge);
    } else {
      const Drawing::Look& look = Drawing::Current;
      DrawCell(painter, area, look.TrackFace, look.TrackShade, look.TrackEdge);
    }
  }
  for (int16_t c = 0; c < 4; ++c) DrawTurnOffArrow(painter, c);
}

void DrawHomeColumns(QPainter& painter) {
  for (int16_t c = 0; c < 4; ++c) {
    const Drawing::Family& family = Colors[c];
    for (int16_t k = 0; k < 5; ++k) {
      DrawCell(painter, CellArea(Pegs::HomeCell(c, k)), family.Base.lighter(115), family.Base, family.Dark);
    }
  }
}

// The centre is cut out in the key colour, with hard edges, so the centre
// picture below shows through exactly there.
void CutOutCentre(QImage& image) {
  const platform::TRect centre = Pegs::PictureCellRect(Pegs::HomePosition);
  QPainter painter(&image);
  painter.fillRect(QRect(centre.Left, centre.Top, centre.Right - centre.Left + 1, centre.Bottom - centre.Top + 1),
                   Drawing::KeyColor);
  // the game takes the bottom-left pixel as its key; the other corners match it
  const int last = Pegs::BoardSize - 1;
  for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
    painter.fillRect(QRect(corner, QSize(1, 1)), Drawing::KeyColor);
  }
}

}  // namespace

QImage DrawBoard() {
  QImage image = Drawing::NewPicture(Pegs::BoardSize, Pegs::BoardSize, GroundLight);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawGround(painter);
  for (int16_t c = 0; c < 4; ++c) DrawYardCorner(painter, c);
  DrawTrack(painter);
  DrawHomeColumns(painter);
  painter.end();
  CutOutCentre(image);
  return image;
}

QImage DrawHome() {
  constexpr int Size = 113;
  constexpr double Mid = Size / 2.0;
  QImage image = Drawing::NewPicture(Size, Size, Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // a quarter turn per colour carries the left triangle (Red) round clockwise
  for (int c = 0; c < 4; ++c) {
    painter.save();
    painter.translate(Mid, Mid);
    painter.rotate(90.0 * c);
    QPainterPath triangle;
    triangle.moveTo(-Mid - 1, -Mid - 1);
    triangle.lineTo(0, 0);
    triangle.lineTo(-Mid - 1, Mid + 1);
    triangle.closeSubpath();
    QLinearGradient shade(QPointF(-Mid, 0), QPointF(0, 0));
    shade.setColorAt(0, Colors[c].Base);
    shade.setColorAt(1, Colors[c].Deep.darker(110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(triangle);
    painter.restore();
  }

  // pale seams along the diagonals
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1.4));
  painter.drawLine(QPointF(0, 0), QPointF(Size, Size));
  painter.drawLine(QPointF(Size, 0), QPointF(0, Size));

  // a golden medallion where the four paths end
  const QPointF centre(Mid, Mid);
  QRadialGradient gold(centre + QPointF(-3, -3), 14);
  gold.setColorAt(0, QColor(255, 246, 196));
  gold.setColorAt(0.6, QColor(240, 196, 64));
  gold.setColorAt(1, QColor(176, 124, 20));
  painter.setPen(QPen(QColor(110, 72, 10), 1.2));
  painter.setBrush(gold);
  painter.drawEllipse(centre, 11, 11);
  painter.setPen(QPen(QColor(150, 100, 14), 0.8));
  painter.setBrush(QColor(255, 250, 226));
  painter.drawPath(Drawing::Star(centre + QPointF(0, 0.6), 7.5, 3.1));

  // an edge to match the cells around the centre
  painter.setPen(QPen(QColor(70, 56, 40), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0.5, 0.5, Size - 1, Size - 1));
  return image;
}
