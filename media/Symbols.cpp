// Drawing the six die symbols and the throw button's faces.
#include "media/Symbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

// Drawn large and shown at about 110 pixels: bold shapes and thick outlines survive the scaling.
constexpr int kSymbolSize = 240;
constexpr int kButtonSize = 100;

struct SymbolColours {
  QColor light;    // the lit side of the fill
  QColor base;     // the fill
  QColor outline;  // darker, so the shape keeps its edge when small
};

// Screen y grows downward, so angles run clockwise: -90 is straight up and 30 points to the lower
// right.
QPointF OnCircle(QPointF centre, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

// Drawn on the 240-unit grid from the bottom tip up the left side to the notch at (120, 60), then
// down the right. The two halves mirror each other about x = 120, so a control point moved on one
// side needs its twin moved too: 64 on the left answers 176 on the right.
QPainterPath Heart() {
  QPainterPath heart;
  heart.moveTo(120, 212);
  heart.cubicTo(64, 166, 20, 128, 20, 84);
  heart.cubicTo(20, 48, 46, 26, 76, 26);
  heart.cubicTo(98, 26, 112, 40, 120, 60);
  heart.cubicTo(128, 40, 142, 26, 164, 26);
  heart.cubicTo(194, 26, 220, 48, 220, 84);
  heart.cubicTo(220, 128, 176, 166, 120, 212);
  return heart;
}

QPainterPath Star() {
  QPainterPath star;
  // Set 8 units below the middle of the grid, because a five-pointed star reaches higher than it
  // hangs: the top point lands at y 20 and the lower ones near y 215.
  const QPointF centre(120, 128);
  // Even corners are the points, at radius 108, and odd ones the notches, at 46; ten steps of 36
  // degrees make the full turn.
  for (int point = 0; point < 10; ++point) {
    const double radius = point % 2 == 0 ? 108 : 46;
    const QPointF corner = OnCircle(centre, radius, -90 + 36 * point);
    if (point == 0)
      star.moveTo(corner);
    else
      star.lineTo(corner);
  }
  star.closeSubpath();
  return star;
}

// Three heart-shaped leaves and a stem: a shamrock.
QPainterPath Clover() {
  QPainterPath clover;
  // The discs overlap, and under the default odd-even rule an area covered twice would be left as
  // a hole.
  clover.setFillRule(Qt::WindingFill);
  const QPointF centre(120, 108);
  for (double angle : {-90.0, 30.0, 150.0}) {
    // Each leaf is two overlapping discs, a little apart across the leaf's axis.
    for (double side : {-26.0, 26.0}) {
      const QPointF leafMiddle = OnCircle(centre, 50, angle);
      // An offset of 26 * 3.4 is about 88 degrees, nearly a right angle to the leaf's axis, so the
      // pair moves 17 units to either side of it.
      const QPointF disc = OnCircle(leafMiddle, 17, angle + side * 3.4);
      clover.addEllipse(disc, 36, 36);
    }
  }
  // The leaf discs start about 17 units from the centre, so without this one a hole would stay in
  // the middle.
  clover.addEllipse(centre, 36, 36);
  QPainterPath stem;
  stem.moveTo(112, 140);
  stem.cubicTo(118, 172, 136, 200, 160, 224);
  stem.lineTo(174, 214);
  stem.cubicTo(150, 192, 134, 166, 130, 136);
  stem.closeSubpath();
  // Joined as areas, not just added as another figure: the outline pen would otherwise also draw
  // the stem's hidden end across the leaves.
  return clover.united(stem);
}

QPainterPath Sun() {
  QPainterPath sun;
  sun.setFillRule(Qt::WindingFill);
  const QPointF centre(120, 120);
  sun.addEllipse(centre, 58, 58);
  for (int ray = 0; ray < 12; ++ray) {
    const double angle = ray * 30.0;
    const double reach = ray % 2 == 0 ? 112 : 94;
    QPainterPath spike;
    // The base of a spike stands at 62, a little off the disc's edge at 58. PaintShape's 7-unit
    // outline reaches 3.5 units from both sides and covers that gap, so a thinner pen would show
    // the rays floating loose.
    spike.moveTo(OnCircle(centre, 62, angle - 11));
    spike.lineTo(OnCircle(centre, reach, angle));
    spike.lineTo(OnCircle(centre, 62, angle + 11));
    spike.closeSubpath();
    sun = sun.united(spike);
  }
  return sun;
}

QPainterPath Moon() {
  QPainterPath disc;
  disc.addEllipse(QPointF(116, 122), 96, 96);
  QPainterPath bite;
  // The bite must reach past the disc's edge to leave a crescent open to the upper right; wholly
  // inside it, it would cut a round hole instead.
  bite.addEllipse(QPointF(162, 96), 80, 80);
  return disc.subtracted(bite);
}

// Three points with a ball on each, over a band.
QPainterPath Crown() {
  QPainterPath body;
  body.moveTo(40, 176);
  body.lineTo(26, 78);
  body.lineTo(80, 124);
  body.lineTo(120, 52);
  body.lineTo(160, 124);
  body.lineTo(214, 78);
  body.lineTo(200, 176);
  body.closeSubpath();
  QPainterPath band;
  // The band starts at y 168 and the body ends at 176; this overlap lets the two unite into one
  // figure without a seam. The balls overlap the body's points in the same way.
  band.addRoundedRect(QRectF(34, 168, 172, 38), 8, 8);
  QPainterPath crown = body.united(band);
  for (QPointF tip : {QPointF(26, 74), QPointF(120, 46), QPointF(214, 74)}) {
    QPainterPath ball;
    ball.addEllipse(tip, 15, 15);
    crown = crown.united(ball);
  }
  return crown;
}

// Fills with a gradient from the upper left corner of the shape's own bounds to the lower right,
// so small and large shapes are shaded alike. The pen is centred on the edge, so 3.5 units of
// outline fall outside the path, and shapes must keep that margin from the edge of the grid.
void PaintShape(QPainter& painter, const QPainterPath& shape, const SymbolColours& colours) {
  const QRectF box = shape.boundingRect();
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0.0, colours.light);
  fill.setColorAt(0.55, colours.base);
  fill.setColorAt(1.0, colours.base.darker(125));
  painter.setPen(QPen(colours.outline, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPath(shape);
}

// A soft white gleam at the upper left, as on a glazed token.
void PaintGleam(QPainter& painter, const QPainterPath& shape, QPointF centre, double radius) {
  QRadialGradient gleam(centre, radius);
  gleam.setColorAt(0.0, QColor(255, 255, 255, 170));
  gleam.setColorAt(1.0, QColor(255, 255, 255, 0));
  // setClipPath replaces the clip already in force, such as the card outline of the score table,
  // so the caller's clip has to be saved and brought back.
  painter.save();
  painter.setClipPath(shape);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gleam);
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

QImage WhiteCanvas(int size) {
  // The format has no transparency and a new QImage holds undefined pixels, so the fill is needed
  // before anything is drawn.
  QImage canvas(size, size, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  return canvas;
}

}  // namespace

void PaintSymbol(QPainter& painter, int symbol, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.topLeft());
  // Maps the 240-unit grid onto the box, after the move to its corner, so the shapes can keep
  // fixed coordinates. A box of 330 gives a scale of 1.375; one that is not square stretches the
  // symbol.
  painter.scale(box.width() / kSymbolSize, box.height() / kSymbolSize);
  switch (symbol) {
    case 1: {
      const QPainterPath heart = Heart();
      PaintShape(painter, heart, {QColor(255, 90, 90), QColor(214, 18, 30), QColor(130, 0, 10)});
      PaintGleam(painter, heart, QPointF(72, 70), 44);
      break;
    }
    case 2: {
      const QPainterPath star = Star();
      PaintShape(painter, star, {QColor(110, 170, 255), QColor(28, 84, 214), QColor(10, 36, 120)});
      PaintGleam(painter, star, QPointF(100, 96), 44);
      break;
    }
    case 3: {
      const QPainterPath clover = Clover();
      PaintShape(painter, clover, {QColor(120, 220, 110), QColor(24, 150, 52), QColor(8, 80, 24)});
      PaintGleam(painter, clover, QPointF(96, 60), 40);
      break;
    }
    case 4: {
      const QPainterPath sun = Sun();
      PaintShape(painter, sun, {QColor(255, 180, 70), QColor(242, 108, 0), QColor(160, 56, 0)});
      PaintGleam(painter, sun, QPointF(100, 98), 40);
      break;
    }
    case 5: {
      const QPainterPath moon = Moon();
      PaintShape(painter, moon, {QColor(200, 140, 245), QColor(122, 44, 182), QColor(60, 14, 100)});
      PaintGleam(painter, moon, QPointF(66, 110), 46);
      break;
    }
    // Symbol 6, and also any number outside 1 to 5, is drawn as the crown.
    default: {
      const QPainterPath crown = Crown();
      PaintShape(painter, crown,
                 {QColor(255, 246, 150), QColor(240, 198, 10), QColor(150, 110, 0)});
      PaintGleam(painter, crown, QPointF(90, 120), 50);
      // Dark jewels on the band, so the crown never reads as a plain yellow blot.
      painter.setPen(QPen(QColor(150, 110, 0), 3));
      painter.setBrush(QColor(170, 20, 40));
      // The jewels' centres lie at y 187, halfway down the band: 168 + 38 / 2.
      painter.drawEllipse(QPointF(120, 187), 11, 11);
      painter.setBrush(QColor(20, 70, 170));
      painter.drawEllipse(QPointF(78, 187), 8, 8);
      painter.drawEllipse(QPointF(162, 187), 8, 8);
      break;
    }
  }
  painter.restore();
}

QImage SymbolPicture(int symbol) {
  QImage picture = WhiteCanvas(kSymbolSize);
  QPainter painter(&picture);
  PaintSymbol(painter, symbol, QRectF(0, 0, kSymbolSize, kSymbolSize));
  return picture;
}

QImage ThrowButtonPicture(int throwNumber) {
  QImage picture = WhiteCanvas(kButtonSize);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QColor outline(60, 60, 70);
  painter.setPen(QPen(outline, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

  // A die seen a little from above and from the right: top and side in shade, face in front.
  const QRectF face(8, 20, 72, 72);
  // The face ends at x 80 and starts at y 20, so this depth takes the die to x 94 and y 6, inside
  // the 100-pixel picture with room for the outline. A larger one needs a smaller face.
  const double depth = 14;
  QPainterPath top;
  top.moveTo(face.topLeft());
  top.lineTo(face.topLeft() + QPointF(depth, -depth));
  top.lineTo(face.topRight() + QPointF(depth, -depth));
  top.lineTo(face.topRight());
  top.closeSubpath();
  QPainterPath side;
  side.moveTo(face.topRight());
  side.lineTo(face.topRight() + QPointF(depth, -depth));
  side.lineTo(face.bottomRight() + QPointF(depth, -depth));
  side.lineTo(face.bottomRight());
  side.closeSubpath();
  painter.setBrush(QColor(226, 222, 208));
  painter.drawPath(top);
  painter.setBrush(QColor(196, 190, 174));
  painter.drawPath(side);
  QLinearGradient ivory(face.topLeft(), face.bottomRight());
  ivory.setColorAt(0, QColor(255, 253, 244));
  ivory.setColorAt(1, QColor(236, 230, 212));
  painter.setBrush(ivory);
  // Painted after the top and side, so the face's outline covers the edges they share with it.
  painter.drawRoundedRect(face, 9, 9);

  // The number's colour warms from throw to throw: the last one is red.
  const QColor numberColours[] = {QColor(20, 110, 40), QColor(20, 60, 170), QColor(190, 20, 20)};
  QFont font("DejaVu Sans");
  font.setBold(true);
  // A size in pixels keeps the digit fitted to the 72-pixel face whatever the resolution of the
  // device.
  font.setPixelSize(62);
  painter.setFont(font);
  // Throws 1, 2 and 3 take colours 0, 1 and 2. Adding 3 before the remainder keeps a throw of 0
  // from giving a negative index: it takes colour 2.
  painter.setPen(numberColours[(throwNumber - 1 + 3) % 3]);
  painter.drawText(face, Qt::AlignCenter, QString::number(throwNumber));
  return picture;
}
