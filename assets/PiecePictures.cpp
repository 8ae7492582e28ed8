// The counters, the die strip, the logo and the automation switch's glyph.
#include "Drawing.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cstdio>
#include <vector>

namespace {

// The colours of the look being drawn.
const auto& Colors = Drawing::Current.Colours;

constexpr int CounterSize = 23;
constexpr int DieSize = 25;
constexpr int LogoWidth = 106;
constexpr int LogoHeight = 49;
// The lavender patch spans these rows.
constexpr double PatchTop = 5;
constexpr double PatchBottom = 44;
// The patch runs from about 2 to the picture's right edge at 106, so the title is centred on 54
// and not on 53.
constexpr double LogoPatchMiddle = 54;

// The ground under a counter, left visible as a dark rim between the disc and the keyed corners.
const QColor CounterRim(34, 30, 28);
const QColor DieGround(150, 150, 150);
const QColor DieEdge(96, 96, 104);
const QColor PipColor(28, 28, 40);
const QColor MarkColor(255, 118, 0);
const QColor MarkEdge(150, 52, 0);
const QColor LavenderEdge(84, 62, 140);
const QColor LetterEdge(52, 28, 92);

// A mark of its own for each colour, white on the cap with a dark edge, so
// that counters are told apart without their colours.
void DrawCounterMark(QPainter& painter, const QPointF& centre, int color) {
  QPainterPath mark;
  if (Drawing::Current.Mark == Drawing::CounterMark::Letter) {
    // The macro only marks the letters for the translation tools; the lookup happens at each
    // drawing, under the same "Drawing" context, so this array can stay static.
    static const std::array<const char*, 4> Letters = {QT_TRANSLATE_NOOP("Drawing", "R"), QT_TRANSLATE_NOOP("Drawing", "G"),
                                                       QT_TRANSLATE_NOOP("Drawing", "Y"), QT_TRANSLATE_NOOP("Drawing", "B")};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(14);
    const QString letter = QCoreApplication::translate("Drawing", Letters[static_cast<size_t>(color)]);
    const QRectF box = QFontMetricsF(font).tightBoundingRect(letter);
    // The box is measured from the text's origin on the baseline, so subtracting its centre puts
    // the middle of the visible letter on the cap, whatever letter a translation supplies.
    mark.addText(centre - box.center(), font, letter);
  } else {
    switch (color) {
      case 0:  // Red: a dot
        mark.addEllipse(centre, 4.4, 4.4);
        break;
      case 1:  // Green: a triangle
        mark.moveTo(centre + QPointF(0, -6.2));
        mark.lineTo(centre + QPointF(6, 4.2));
        mark.lineTo(centre + QPointF(-6, 4.2));
        mark.closeSubpath();
        break;
      case 2:  // Yellow: a bar
        mark.addRect(QRectF(centre - QPointF(6, 2.2), QSizeF(12, 4.4)));
        break;
      default:  // Blue: a cross
        mark.addRect(QRectF(centre - QPointF(6, 2), QSizeF(12, 4)));
        mark.addRect(QRectF(centre - QPointF(2, 6), QSizeF(4, 12)));
        // The two bars overlap in a 4 x 4 square, which the path's default odd-even filling would
        // leave empty; merging them gives one outline with no lines across the middle.
        mark = mark.simplified();
        break;
    }
  }
  const bool letter = Drawing::Current.Mark == Drawing::CounterMark::Letter;
  // Half the line's width falls inside the shape and eats into the white, so the letters with
  // their thin strokes get the finer line.
  painter.setPen(QPen(QColor(0, 0, 0), letter ? 0.8 : 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);
  painter.drawPath(mark);
}

// Paints from the bottom up: body, groove, cap, gloss, then the look's optional ring and mark.
// Only then are the corners keyed, since keying replaces whole pixels.
QImage DrawCounterOf(const Drawing::Family& family, int color) {
  QImage image = Drawing::NewPicture(CounterSize, CounterSize, CounterRim);
  const QPointF centre(CounterSize / 2.0, CounterSize / 2.0);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  // The gradient's centre is moved up and left, so light seems to fall from there. The disc's
  // lower right edge is about 15.1 away from it, beyond the radius of 14, and is fully Dark.
  QRadialGradient body(centre + QPointF(-3.5, -3.5), 14);
  body.setColorAt(0, family.Base.lighter(120));
  body.setColorAt(0.7, family.Deep);
  body.setColorAt(1, family.Dark);
  painter.setBrush(body);
  painter.drawEllipse(centre, 10.2, 10.2);

  // the raised cap in the middle: a groove dark above, lit below, then the cap
  QLinearGradient groove(centre + QPointF(-5, -5), centre + QPointF(5, 5));
  groove.setColorAt(0, family.Dark);
  groove.setColorAt(1, family.Light.lighter(110));
  painter.setBrush(groove);
  painter.drawEllipse(centre, 7.0, 7.0);
  QRadialGradient cap(centre + QPointF(-2.5, -2.5), 9);
  cap.setColorAt(0, family.Light.lighter(108));
  cap.setColorAt(0.45, family.Base);
  cap.setColorAt(1, family.Deep.darker(115));
  painter.setBrush(cap);
  painter.drawEllipse(centre, 5.7, 5.7);

  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawEllipse(centre + QPointF(-4.6, -4.8), 2.4, 1.6);
  // The test is needed because Qt draws a pen of width 0 as a one-pixel line, not as nothing.
  if (Drawing::Current.CounterOutline > 0) {
    painter.setPen(QPen(Qt::black, Drawing::Current.CounterOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 10.2, 10.2);
  }
  if (Drawing::Current.Mark != Drawing::CounterMark::None) DrawCounterMark(painter, centre, color);
  // KeyOutside writes to the image's pixels directly, so the painter must have let go of it first.
  painter.end();

  QPainterPath outline;
  // Wider than the disc's 10.2, so the disc's soft edge and a ring of 1.4, which reaches 10.9,
  // stay clear of the key colour. It still fits the half width of 11.5.
  outline.addEllipse(centre, 11.4, 11.4);
  Drawing::KeyOutside(image, outline);
  return image;
}

QRectF DieArea() { return QRectF(1, 1, DieSize - 2, DieSize - 2); }

// The outer edge of the drawn die: the face is inset by 0.5 with corners of 4, and half of its
// one-unit line brings both out to this shape.
QPainterPath DieShape() {
  QPainterPath shape;
  shape.addRoundedRect(DieArea(), 4.5, 4.5);
  return shape;
}

// A die without pips, on its neutral ground, not yet keyed.
QImage DrawBlankDie() {
  QImage image = Drawing::NewPicture(DieSize, DieSize, DieGround);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = DieArea();
  QLinearGradient face(area.topLeft(), area.bottomRight());
  face.setColorAt(0, Qt::white);
  face.setColorAt(1, QColor(222, 222, 230));
  painter.setPen(QPen(DieEdge, 1));
  painter.setBrush(face);
  painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  return image;
}

// The face indexes the layouts unchecked and must be 0 to 6; 0 draws nothing. Steps of 5.5 from
// the middle at 12.5 put pips at 7, 12.5 and 18, so face 3 runs diagonally through those points.
void DrawPips(QImage& image, int face) {
  constexpr double Mid = DieSize / 2.0;
  constexpr double Off = 5.5;
  // pips by face, on a 3 x 3 grid of -1, 0, 1 steps
  static const std::array<std::vector<QPoint>, 7> Layouts = {{
      {},
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
  }};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const double radius = face == 1 ? 3.2 : 2.3;
  for (const QPoint& step : Layouts[static_cast<size_t>(face)]) {
    const QPointF centre(Mid + Off * step.x(), Mid + Off * step.y());
    // The lighter centre sits to the lower right, opposite to the light on the face, which makes
    // the pip look hollow.
    QRadialGradient pip(centre + QPointF(0.6, 0.6), radius + 0.6);
    pip.setColorAt(0, PipColor.lighter(170));
    pip.setColorAt(1, PipColor);
    painter.setBrush(pip);
    painter.drawEllipse(centre, radius, radius);
  }
}

// The selection mark: a bright ring on the die's edge; everything inside it is
// the key colour, so the value below shows through.
QImage DrawSelectionMark() {
  // Starting from a die, not from the key colour, lets the ring's soft edges blend with neutral
  // tones; the leftover face is keyed away at the end.
  QImage image = DrawBlankDie();
  QPainterPath ring = DieShape();
  QPainterPath hole;
  hole.addRoundedRect(DieArea().adjusted(2.7, 2.7, -2.7, -2.7), 2.6, 2.6);
  ring = ring.subtracted(hole);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(ring, MarkEdge);
  QPainterPath inner;
  // The bright band covers 0.8 to 2.1 units in from the edge, within a dark ring of 2.7, so 0.8 of
  // dark remains outside it and 0.6 inside.
  inner.addRoundedRect(DieArea().adjusted(0.8, 0.8, -0.8, -0.8), 3.8, 3.8);
  QPainterPath innerHole;
  innerHole.addRoundedRect(DieArea().adjusted(2.1, 2.1, -2.1, -2.1), 3, 3);
  painter.fillPath(inner.subtracted(innerHole), MarkColor);
  painter.end();
  Drawing::KeyOutside(image, ring);
  return image;
}

QLinearGradient LavenderBrush() {
  QLinearGradient lavender(QPointF(0, PatchTop), QPointF(0, PatchBottom));
  lavender.setColorAt(0, QColor(222, 210, 250));
  lavender.setColorAt(1, QColor(176, 156, 230));
  return lavender;
}

// A patch with slightly wavering edges, as if cut out by hand.
QPainterPath LogoPatch() {
  QPainterPath patch;
  // Runs from the top right along the top, down the left side and back along the bottom. Closing
  // it adds a straight right side on the picture's edge, where the patch simply ends.
  patch.moveTo(LogoWidth, PatchTop + 0.5);
  patch.cubicTo(70, PatchTop + 0.3, 36, PatchTop + 0.8, 14, PatchTop + 0.6);
  patch.cubicTo(3, PatchTop + 1, 1.5, 14, 2.2, 24);
  patch.cubicTo(2.8, 35, 4, PatchBottom - 0.4, 15, PatchBottom - 0.2);
  patch.cubicTo(40, PatchBottom + 0.7, 72, PatchBottom - 1, LogoWidth, PatchBottom);
  patch.closeSubpath();
  return patch;
}

QFont LogoFont() {
  QFont font(QStringLiteral("Comic Neue"));
  font.setBold(true);
  font.setPixelSize(41);
  // QFontInfo tells which font was really matched. A substitute only causes a warning and the logo
  // is still drawn, with the letters placed by that font's own measurements.
  const QFontInfo info(font);
  if (info.family() != font.family()) {
    std::fprintf(stderr, "rovu-assets: font \"Comic Neue\" not found, using \"%s\"\n", qPrintable(info.family()));
  }
  return font;
}

void DrawLetters(QPainter& painter) {
  const QString title = QStringLiteral("Rovu");
  // each letter a little askew and off the line, like a quick hand's
  constexpr double Angles[] = {-7, 5, -4, 6};
  // Both arrays are indexed by letter and need an entry for each one in the title; a longer title
  // needs longer arrays.
  constexpr double Lifts[] = {0, -1.2, 0.4, -0.8};
  const QFont font = LogoFont();
  const QFontMetricsF metrics(font);
  const double spacing = 1;
  // Four letters have three gaps, so the title's width is its advance plus 3, and half of that is
  // taken off the middle to find the left end.
  double x = LogoPatchMiddle - (metrics.horizontalAdvance(title) + spacing * (title.size() - 1)) / 2;
  // Centres the capitals in the patch: its middle is 24.5, so capitals 28 units tall would stand
  // on a baseline at 39.
  const double baseline = (PatchTop + PatchBottom + metrics.capHeight()) / 2 + 0.5;
  QLinearGradient yellow(QPointF(0, baseline - metrics.capHeight()), QPointF(0, baseline));
  yellow.setColorAt(0, QColor(255, 238, 64));
  yellow.setColorAt(1, QColor(248, 172, 0));
  for (qsizetype i = 0; i < title.size(); ++i) {
    QPainterPath path;
    path.addText(0, 0, font, QString(title[i]));
    const double advance = metrics.horizontalAdvance(title[i]);
    painter.save();
    // The origin goes to the letter's middle, at half its capital height, so that it turns about
    // itself; the second translation brings the path's own origin back to the baseline.
    painter.translate(x + advance / 2, baseline + Lifts[i] - metrics.capHeight() / 2);
    painter.rotate(Angles[i]);
    painter.translate(-advance / 2, metrics.capHeight() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(84, 60, 140, 150));  // a soft shadow to the lower right
    painter.drawPath(path.translated(1.5, 1.7));
    // the outline goes under the fill, so it only widens the letter
    painter.setPen(QPen(LetterEdge, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(LetterEdge);
    painter.drawPath(path);
    // Without a pen the fill keeps to the letter itself, leaving the outer 1.6 units of the
    // outline visible round it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(yellow);
    painter.drawPath(path);
    painter.restore();
    x += advance + spacing;
  }
}

}  // namespace

// The colour is an unchecked index from 0 to 3. Colors refers to Drawing::Current itself, so a
// look assigned there applies from the next call.
QImage DrawCounter(int color) { return DrawCounterOf(Colors[static_cast<size_t>(color)], color); }

// Seven squares in a row: the selection mark at 0, then each value at its own multiple of 25, so a
// four starts at 100.
QImage DrawDiceStrip() {
  QImage strip = Drawing::NewPicture(7 * DieSize, DieSize, Drawing::KeyColor);
  QPainter painter(&strip);
  painter.drawImage(0, 0, DrawSelectionMark());
  for (int face = 1; face <= 6; ++face) {
    QImage die = DrawBlankDie();
    DrawPips(die, face);
    // Each die is keyed by itself before it is copied, because KeyOutside clears everything
    // outside the one shape it is given.
    Drawing::KeyOutside(die, DieShape());
    painter.drawImage(face * DieSize, 0, die);
  }
  return strip;
}

// Nothing is keyed afterwards: the black ground simply stays wherever neither patch nor letters
// are painted. The patch comes first, as the letters lie on it.
QImage DrawLogo() {
  QImage image = Drawing::NewPicture(LogoWidth, LogoHeight, Qt::black);  // black is the logo's see-through colour
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(LavenderEdge, 1.2));
  painter.setBrush(LavenderBrush());
  painter.drawPath(LogoPatch());
  DrawLetters(painter);
  return image;
}
