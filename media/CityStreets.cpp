// The fountain, market stalls, street lamps, people, boats and paving of the city views.
#include "media/CityStreets.h"

#include <QPainterPath>
#include <algorithm>

#include "media/CityNature.h"
#include "media/PathShapes.h"

// Draws the small street and water figures straight onto the caller's painter, building them from
// rectangles, ellipses and paths. A figure's parts are mostly fractions of one given width, height
// or length, so it grows and shrinks as a whole, while the paving fills the view's fixed size.
// Shapes go down from back to front, because later ones cover earlier ones. Apart from the paving,
// the functions leave their last pen and brush on the painter, so a caller sets its own before
// drawing further shapes.
void PaintFountain(QPainter& painter, QPointF base, double width) {
  const QColor stone(214, 204, 184);
  const double rimHeight = width * 0.1;
  painter.setPen(Qt::NoPen);
  painter.setBrush(stone.darker(115));
  painter.drawRect(QRectF(base.x() - width / 2, base.y() - rimHeight, width, rimHeight));
  painter.drawEllipse(QPointF(base.x(), base.y()), width / 2, width * 0.08);
  painter.setBrush(stone);
  painter.drawEllipse(QPointF(base.x(), base.y() - rimHeight), width / 2, width * 0.09);
  painter.setBrush(QColor(96, 156, 196));
  // The water is a little smaller than the stone ellipse below it, which leaves a visible rim: at
  // width 210 the half-widths are 96.6 and 105.
  painter.drawEllipse(QPointF(base.x(), base.y() - rimHeight), width * 0.46, width * 0.07);
  const double columnTop = base.y() - width * 0.42;
  painter.setBrush(stone);
  // The column ends 0.08 of the width above the base, which is inside the water ellipse, so it
  // seems to stand in the basin.
  painter.drawRect(QRectF(base.x() - width * 0.04, columnTop, width * 0.08, width * 0.34));
  painter.drawEllipse(QPointF(base.x(), columnTop), width * 0.17, width * 0.035);
  painter.drawRect(
      QRectF(base.x() - width * 0.025, columnTop - width * 0.1, width * 0.05, width * 0.1));
  // Jets rising from the top and falling back into the basin on both sides.
  painter.setBrush(Qt::NoBrush);
  const QPointF spout(base.x(), columnTop - width * 0.1);
  for (int jet = 0; jet < 8; ++jet) {
    // Even jets go left and odd ones right. The integer division gives both jets of a pair the
    // same reach: jets 0 and 1 get -0.12 and 0.12, jets 6 and 7 get -0.255 and 0.255.
    const double side = (jet % 2 == 0 ? -1 : 1) * (0.12 + 0.045 * (jet / 2));
    painter.setPen(QPen(QColor(230, 244, 255, 190), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath arc;
    arc.moveTo(spout);
    // The control point pulls the curve upward without being touched by it. The end lies at 1.6
    // times `side`, so the widest jets land 0.408 of the width from the centre, still within the
    // water's 0.46.
    arc.quadTo(spout + QPointF(side * width * 0.6, -width * 0.22),
               QPointF(base.x() + side * width * 1.6, base.y() - rimHeight));
    painter.drawPath(arc);
  }
  painter.setPen(QPen(QColor(240, 250, 255, 220), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(spout, spout - QPointF(0, width * 0.2));
}

void PaintMarketStall(QPainter& painter, double left, double baseline, double width, QColor stripe,
                      SeededRandom& random) {
  const double height = width * 0.85;
  const double awningTop = baseline - height;
  const double awningDepth = width * 0.2;
  painter.setPen(QPen(QColor(90, 64, 44), width * 0.035));
  painter.drawLine(QPointF(left + 3, awningTop), QPointF(left + 3, baseline));
  painter.drawLine(QPointF(left + width - 3, awningTop), QPointF(left + width - 3, baseline));
  painter.setPen(Qt::NoPen);
  const int stripes = 7;
  for (int i = 0; i < stripes; ++i) {
    const double x = left + width * i / stripes;
    // The odd number of stripes gives both ends of the awning the stall's own colour.
    painter.setBrush(i % 2 == 0 ? stripe : QColor(250, 246, 236));
    // The extra half pixel makes neighbouring stripes overlap, so no thin seam shows between them
    // when edges are smoothed.
    painter.drawRect(QRectF(x, awningTop, width / stripes + 0.5, awningDepth));
    // The ellipse is centred on the awning's lower edge: its upper half merges with the stripe of
    // the same colour and its lower half hangs down as a scallop.
    painter.drawEllipse(QPointF(x + width / stripes / 2, awningTop + awningDepth),
                        width / stripes / 2, width / stripes / 2.5);
  }
  const double tableTop = baseline - height * 0.42;
  painter.setBrush(QColor(150, 108, 70));
  painter.drawRect(QRectF(left, tableTop, width, height * 0.42));
  painter.setBrush(QColor(120, 84, 54));
  painter.drawRect(QRectF(left, tableTop, width, height * 0.05));
  const QColor produce[] = {QColor(244, 140, 30), QColor(214, 40, 40), QColor(246, 214, 60),
                            QColor(110, 170, 60), QColor(120, 60, 130)};
  const int crates = 3;
  for (int crate = 0; crate < crates; ++crate) {
    // Crates are 0.26 of the width wide and start at 0.06, 0.37 and 0.68, so the last one ends at
    // 0.94, inside the table.
    const double crateLeft = left + width * (0.06 + 0.31 * crate);
    // One colour is drawn per crate, not per piece. The argument has to match the number of
    // entries in `produce`.
    const QColor fruit = produce[random.Below(5)];
    painter.setBrush(fruit);
    // Pieces 0 to 4 form the lower row and 5 to 8 a shorter row above it. The crate is painted
    // afterwards, so its front hides the bottom of the lower row.
    for (int piece = 0; piece < 9; ++piece) {
      const double x = crateLeft + width * 0.04 + (piece % 5) * width * 0.045;
      const double y = tableTop - width * 0.025 - (piece / 5) * width * 0.04;
      painter.drawEllipse(QPointF(x, y), width * 0.032, width * 0.032);
    }
    painter.setBrush(QColor(176, 136, 90));
    painter.drawRect(QRectF(crateLeft, tableTop - width * 0.02, width * 0.26, width * 0.06));
  }
}

void PaintStreetLamp(QPainter& painter, double x, double baseline, double height, bool lit) {
  // The glow goes first so that the post and lantern stay sharp on top of it. It fades to the same
  // colour at alpha 0, which leaves no visible edge.
  if (lit) {
    QRadialGradient glow(QPointF(x, baseline - height), height * 0.45);
    glow.setColorAt(0, QColor(255, 220, 140, 150));
    glow.setColorAt(1, QColor(255, 220, 140, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(x, baseline - height), height * 0.45, height * 0.45);
  }
  // The minimum keeps small lamps visible; it takes over below a height of about 43.
  painter.setPen(QPen(QColor(34, 40, 38), std::max(1.5, height * 0.035)));
  painter.drawLine(QPointF(x, baseline), QPointF(x, baseline - height * 0.92));
  painter.setPen(Qt::NoPen);
  painter.setBrush(lit ? QColor(255, 230, 160) : QColor(220, 226, 220));
  // `height` measures to the middle of the lantern, not to the tip: the cap ends at 1.14 times the
  // height, so a lamp of 90 reaches about 103 above its baseline.
  painter.drawPath(Polygon({{x - height * 0.06, baseline - height * 0.92},
                            {x - height * 0.08, baseline - height * 1.06},
                            {x + height * 0.08, baseline - height * 1.06},
                            {x + height * 0.06, baseline - height * 0.92}}));
  painter.setBrush(QColor(34, 40, 38));
  painter.drawPath(Polygon({{x - height * 0.1, baseline - height * 1.06},
                            {x, baseline - height * 1.14},
                            {x + height * 0.1, baseline - height * 1.06}}));
}

// The legs come first and run up to 0.4 of the height, while the body starts at 0.35, so the body
// hides their upper ends. The head ends at 0.99, which makes `height` the full size of the figure.
void PaintPerson(QPainter& painter, double x, double baseline, double height, QColor clothes) {
  painter.setPen(QPen(QColor(50, 46, 50), height * 0.09, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(x - height * 0.05, baseline),
                   QPointF(x - height * 0.03, baseline - height * 0.4));
  painter.drawLine(QPointF(x + height * 0.05, baseline),
                   QPointF(x + height * 0.03, baseline - height * 0.4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(clothes);
  painter.drawRoundedRect(
      QRectF(x - height * 0.12, baseline - height * 0.8, height * 0.24, height * 0.45),
      height * 0.08, height * 0.08);
  painter.setBrush(QColor(226, 186, 154));
  painter.drawEllipse(QPointF(x, baseline - height * 0.89), height * 0.09, height * 0.1);
}

void PaintBoat(QPainter& painter, double x, double waterline, double length, QColor hull,
               bool sail) {
  const double depth = length * 0.2;
  QPainterPath body;
  body.moveTo(x, waterline - depth);
  body.lineTo(x + length, waterline - depth * 1.2);
  body.quadTo(x + length * 0.92, waterline + depth * 0.2, x + length * 0.7,
              waterline + depth * 0.3);
  body.lineTo(x + length * 0.15, waterline + depth * 0.3);
  body.quadTo(x + length * 0.02, waterline, x, waterline - depth);
  body.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.save();
  // Together with the flip, this maps y to 2 * waterline + 0.6 * depth - y, which leaves the
  // hull's bottom edge where it is, so the reflection hangs from it. For waterline 292 and length
  // 44 the edge at 294.64 maps to itself. The translation has to come before the scaling.
  painter.translate(0, 2 * waterline + depth * 0.6);
  painter.scale(1, -1);
  painter.setOpacity(0.25);
  painter.setBrush(hull.darker(150));
  painter.drawPath(body);
  // Ends the flip and the transparency before the real hull is drawn over its reflection.
  painter.restore();
  painter.setBrush(hull);
  painter.drawPath(body);
  painter.setBrush(QColor(250, 248, 240));
  painter.drawRect(
      QRectF(x + length * 0.04, waterline - depth * 0.95, length * 0.92, depth * 0.18));
  if (sail) {
    const double mastX = x + length * 0.45;
    painter.setPen(QPen(QColor(80, 60, 40), std::max(1.0, length * 0.02)));
    painter.drawLine(QPointF(mastX, waterline - depth), QPointF(mastX, waterline - length * 1.1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(252, 250, 244));
    painter.drawPath(Polygon({{mastX + 2, waterline - length * 1.05},
                              {mastX + 2, waterline - depth * 1.4},
                              {mastX + length * 0.5, waterline - depth * 1.4}}));
    painter.setBrush(QColor(240, 236, 226));
    painter.drawPath(Polygon({{mastX - 2, waterline - length * 0.9},
                              {mastX - 2, waterline - depth * 1.4},
                              {mastX - length * 0.35, waterline - depth * 1.4}}));
  }
}

void PaintPaving(QPainter& painter, double topY, QColor stone, QColor joints) {
  const QRectF ground(0, topY, kViewWidth, kViewHeight - topY);
  painter.save();
  // The joints start above the paving and end below the view, so the clip keeps them off the
  // scenery already painted.
  painter.setClipRect(ground);
  QLinearGradient shade(0, topY, 0, kViewHeight);
  shade.setColorAt(0, stone.lighter(112));
  shade.setColorAt(1, stone);
  painter.fillRect(ground, shade);
  painter.setPen(QPen(joints, 1.2));
  // The joints run toward a point above the horizon, and the rows widen toward the viewer.
  const QPointF vanishing(kViewWidth / 2.0, topY - 220);
  // The fan reaches 1800 to both sides at its lower end because it narrows toward the top, where
  // it still has to span the whole view.
  for (int line = -30; line <= 30; ++line)
    painter.drawLine(vanishing, QPointF(kViewWidth / 2.0 + line * 60, kViewHeight + 40));
  for (int row = 1; row < 14; ++row) {
    const double share = row / 14.0;
    // Squaring the share packs the rows together at the far edge. With topY 272, row 7 lies 32
    // pixels down, a quarter of the 128 available, and row 13 about 110.
    const double y = topY + (kViewHeight - topY) * share * share;
    painter.drawLine(QPointF(0, y), QPointF(kViewWidth, y));
  }
  painter.restore();
}
