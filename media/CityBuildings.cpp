// Houses, towers and the landmarks of the city views.
#include "media/CityBuildings.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "media/CityNature.h"
#include "media/PathShapes.h"

namespace {

// The warm plaster colours of an old Italian town.
const QColor kWalls[] = {QColor(222, 170, 95),  QColor(204, 124, 78),  QColor(236, 214, 172),
                         QColor(226, 160, 142), QColor(232, 196, 110), QColor(196, 102, 70),
                         QColor(238, 182, 122), QColor(210, 198, 176)};
const QColor kRoofs[] = {QColor(170, 72, 48), QColor(184, 92, 58), QColor(150, 64, 44),
                         QColor(196, 110, 70)};
const QColor kShutters(62, 104, 72);
const QColor kDarkWindow(52, 48, 58);
const QColor kLitWindow(255, 214, 120);
const QColor kStone(204, 190, 164);
const QColor kBrick(178, 96, 62);
const QColor kMarble(240, 234, 222);
const QColor kMarbleGreen(70, 112, 88);
const QColor kMarblePink(214, 150, 140);

// The swallowtail battlements of the old Ghibelline castles.
void PaintMerlons(QPainter& painter, double left, double right, double topY, double size,
                  QColor colour) {
  painter.setBrush(colour);
  // A merlon is size wide and the step is 1.4 size, which leaves gaps of 0.4. The test asks for
  // 0.7 of a merlon, so the last one may pass right a little: from 0 to 92 with size 10 it starts
  // at 84 and ends at 94.
  for (double x = left; x + size * 0.7 <= right; x += size * 1.4) {
    painter.drawPath(Polygon({{x, topY + size},
                              {x, topY},
                              {x + size * 0.3, topY},
                              {x + size * 0.5, topY + size * 0.45},
                              {x + size * 0.7, topY},
                              {x + size, topY},
                              {x + size, topY + size}}));
  }
}

}  // namespace

// The tint's alpha is its share: 0, the default, leaves the colour alone, and 0.25 moves it a
// quarter of the way to the tint. Mix returns an opaque colour, so a translucent one would lose
// its alpha here.
QColor Lit(QColor colour, const Light& light) {
  return Mix(colour, light.tint, light.tint.alphaF());
}

// The body is the wall alone; the roof rises above body.top() and its eaves pass both sides.
// Painting goes from back to front: wall, shade, roof, then a grid of windows sized by
// windowScale.
void PaintHouse(QPainter& painter, const QRectF& body, QColor wall, QColor roof, double windowScale,
                const Light& light, SeededRandom& random) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(wall, light));
  painter.drawRect(body);
  // The right side of each house in a little shade gives the row its depth.
  painter.setBrush(QColor(0, 0, 0, 28));
  painter.drawRect(
      QRectF(body.right() - body.width() * 0.14, body.top(), body.width() * 0.14, body.height()));

  const double overhang = 3 * windowScale;
  const double roofHeight = std::max(4.0, body.width() * 0.13);
  const QPainterPath roofShape =
      Polygon({{body.left() - overhang, body.top()},
               {body.left() + body.width() * 0.18, body.top() - roofHeight},
               {body.right() - body.width() * 0.18, body.top() - roofHeight},
               {body.right() + overhang, body.top()}});
  // Snow skips Lit and keeps its white at night, while the eaves strip below stays in the roof
  // colour.
  painter.setBrush(light.snowOnRoofs ? QColor(246, 248, 252) : Lit(roof, light));
  painter.drawPath(roofShape);
  painter.setBrush(Lit(roof.darker(140), light));
  painter.drawRect(QRectF(body.left() - overhang, body.top(), body.width() + 2 * overhang,
                          std::max(1.5, 2.5 * windowScale)));

  const double windowWidth = 8 * windowScale;
  const double windowHeight = 13 * windowScale;
  // Whole windows that fit, at least one, so the divisions below never meet a zero. At scale 1 a
  // 100 by 100 body gives 100 / 24 = 4 columns and 88 / 30 = 2 rows, with gaps of 25 and 46.
  const int columns = std::max(1, static_cast<int>(body.width() / (24 * windowScale)));
  const int rows =
      std::max(1, static_cast<int>((body.height() - 12 * windowScale) / (30 * windowScale)));
  const double columnGap = body.width() / columns;
  const double rowGap = (body.height() - 8 * windowScale) / rows;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const double x = body.left() + columnGap * (column + 0.5) - windowWidth / 2;
      const double y = body.top() + 8 * windowScale + rowGap * row + (rowGap - windowHeight) / 2;
      const QRectF window(x, y, windowWidth, windowHeight);
      // The draw happens only when windows are lit: one per window at night, none by day. In
      // PaintHouseRow the houses that follow can therefore differ between day and night for one
      // seed.
      const bool glowing = light.windowsLit && random.Chance(0.55);
      if (windowScale >= 0.8 && !glowing) {
        painter.setBrush(Lit(kShutters, light));
        // Both edges move, the left by 0.45 and the right by a full window width, which leaves a
        // strip 0.45 wide just outside the window. The next call mirrors it.
        painter.drawRect(window.adjusted(-windowWidth * 0.45, 0, -windowWidth, 0));
        painter.drawRect(window.adjusted(windowWidth, 0, windowWidth * 0.45, 0));
      }
      painter.setBrush(glowing ? kLitWindow : Lit(kDarkWindow, light));
      painter.drawRect(window);
    }
  }
}

// right bounds where a house may start, not where it ends, so the last one can run past it.
// Nothing is drawn when left is not below right.
void PaintHouseRow(QPainter& painter, SeededRandom& random, double left, double right,
                   double baseline, double minHeight, double maxHeight, const Light& light) {
  // A maxHeight of 130 means full scale. The lower limit matters for PaintBridge, whose 40 would
  // give 0.31 and is raised to 0.35, still below the 0.8 at which shutters appear.
  const double scale = std::clamp(maxHeight / 130.0, 0.35, 1.6);
  double x = left;
  while (x < right) {
    const double width = random.Between(44, 96) * scale;
    const double height = random.Between(minHeight, maxHeight);
    // Below(8) and Below(4) repeat the lengths of kWalls and kRoofs; keep them in step when
    // colours are added or removed.
    const QColor wall = kWalls[random.Below(8)];
    const QColor roof = kRoofs[random.Below(4)];
    PaintHouse(painter, QRectF(x, baseline - height, width, height), wall, roof, scale, light,
               random);
    x += width - 1;
  }
}

void PaintBellTower(QPainter& painter, double centreX, double baseline, double width, double height,
                    const Light& light) {
  const double left = centreX - width / 2;
  // Shaft, belfry and roof are stacked as shares of height. At 200 the shaft ends 156 above the
  // baseline, the belfry 180 and the tip of the roof 200.
  const double shaftTop = baseline - height * 0.78;
  const double belfryTop = baseline - height * 0.9;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kBrick, light));
  painter.drawRect(QRectF(left, shaftTop, width, height * 0.78));
  painter.setBrush(QColor(0, 0, 0, 30));
  painter.drawRect(QRectF(left + width * 0.8, shaftTop, width * 0.2, height * 0.78));
  // Stone bands mark the storeys; a narrow slit lights each of them.
  for (int storey = 0; storey < 4; ++storey) {
    const double y = baseline - height * (0.18 + 0.15 * storey);
    painter.setBrush(Lit(kStone, light));
    painter.drawRect(QRectF(left - 2, y, width + 4, std::max(2.0, height * 0.012)));
    painter.setBrush(light.windowsLit ? kLitWindow : Lit(kDarkWindow, light));
    painter.drawRect(QRectF(centreX - width * 0.05, y + height * 0.04, width * 0.1, height * 0.06));
  }
  painter.setBrush(Lit(kStone, light));
  painter.drawRect(QRectF(left - width * 0.06, belfryTop, width * 1.12, height * 0.12));
  for (int opening = 0; opening < 2; ++opening) {
    const QRectF box(left + width * (0.12 + 0.44 * opening), belfryTop + height * 0.015,
                     width * 0.32, height * 0.095);
    painter.setBrush(QColor(40, 30, 30));
    painter.drawPath(ArchedOpening(box, false));
    painter.setBrush(QColor(200, 160, 60));
    painter.drawEllipse(QPointF(box.center().x(), box.top() + box.height() * 0.55),
                        box.width() * 0.25, box.height() * 0.22);
  }
  painter.setBrush(Lit(kStone.darker(110), light));
  painter.drawRect(
      QRectF(left - width * 0.1, belfryTop - height * 0.012, width * 1.2, height * 0.015));
  painter.setBrush(light.snowOnRoofs ? QColor(246, 248, 252) : Lit(kRoofs[2], light));
  painter.drawPath(Polygon({{left - width * 0.04, belfryTop - height * 0.01},
                            {centreX, baseline - height},
                            {left + width * 1.04, belfryTop - height * 0.01}}));
}

// All measures are shares of radius, and the whole stands about 2.2 radii high. With radius 100
// the drum ends at 45, the dome's point at 170, the lantern's cone at 212 and the ball at 220
// above the baseline.
void PaintDome(QPainter& painter, double centreX, double baseline, double radius,
               const Light& light) {
  const double drumTop = baseline - radius * 0.45;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kMarble, light));
  painter.drawRect(QRectF(centreX - radius, drumTop, radius * 2, radius * 0.45));
  for (int window = -2; window <= 2; ++window) {
    painter.setBrush(light.windowsLit ? kLitWindow : Lit(kDarkWindow, light));
    painter.drawEllipse(QPointF(centreX + window * radius * 0.38, drumTop + radius * 0.22),
                        radius * 0.08, radius * 0.08);
  }
  // Pointed like the great dome of Florence, with white ribs meeting at the lantern.
  const double apexY = drumTop - radius * 1.25;
  QPainterPath dome;
  dome.moveTo(centreX - radius, drumTop);
  // The first control point lies straight above the drum's edge, so the side leaves it upright.
  // The second stays a quarter radius off the axis and below the apex, so the two halves meet in a
  // point instead of a flat top.
  dome.cubicTo(centreX - radius, drumTop - radius * 0.9, centreX - radius * 0.25,
               apexY + radius * 0.1, centreX, apexY);
  dome.cubicTo(centreX + radius * 0.25, apexY + radius * 0.1, centreX + radius,
               drumTop - radius * 0.9, centreX + radius, drumTop);
  dome.closeSubpath();
  painter.setBrush(light.snowOnRoofs ? QColor(240, 244, 250) : Lit(QColor(196, 88, 56), light));
  painter.drawPath(dome);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Lit(kMarble, light), std::max(1.5, radius * 0.05)));
  for (double spread : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
    QPainterPath rib;
    rib.moveTo(centreX + spread * radius, drumTop);
    // The outline's curve with its horizontal distances multiplied by spread: 1 would trace the
    // edge, and 0 is the straight rib on the axis. Change these control points together with the
    // dome's.
    rib.cubicTo(centreX + spread * radius, drumTop - radius * 0.9, centreX + spread * radius * 0.25,
                apexY + radius * 0.1, centreX, apexY);
    painter.drawPath(rib);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kMarble, light));
  painter.drawRect(
      QRectF(centreX - radius * 0.12, apexY - radius * 0.22, radius * 0.24, radius * 0.24));
  painter.drawPath(Polygon({{centreX - radius * 0.14, apexY - radius * 0.22},
                            {centreX, apexY - radius * 0.42},
                            {centreX + radius * 0.14, apexY - radius * 0.22}}));
  painter.setBrush(QColor(214, 176, 80));
  painter.drawEllipse(QPointF(centreX, apexY - radius * 0.45), radius * 0.05, radius * 0.05);
}

void PaintCathedralFront(QPainter& painter, double centreX, double baseline, double width,
                         double height, const Light& light) {
  const double h = height;
  const double w = width;
  // The outline is symmetrical about centreX: the aisles slope from 0.55 to 0.68 of the height,
  // the nave wall climbs to 0.8 and the gable closes at the full height. The pinnacles further
  // down repeat 0.55 and 0.8, so change both together.
  const QPainterPath front = Polygon({{centreX - w / 2, baseline},
                                      {centreX - w / 2, baseline - 0.55 * h},
                                      {centreX - 0.22 * w, baseline - 0.68 * h},
                                      {centreX - 0.22 * w, baseline - 0.8 * h},
                                      {centreX, baseline - h},
                                      {centreX + 0.22 * w, baseline - 0.8 * h},
                                      {centreX + 0.22 * w, baseline - 0.68 * h},
                                      {centreX + w / 2, baseline - 0.55 * h},
                                      {centreX + w / 2, baseline}});
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kMarble, light));
  painter.drawPath(front);
  // The stripes are plain rectangles across the full box, and the clip trims them to the front. It
  // has to be lifted before the pinnacles, which stand outside that outline.
  painter.save();
  painter.setClipPath(front);
  // Bands of green marble across white, as on the Tuscan cathedrals.
  painter.setBrush(Lit(kMarbleGreen, light));
  for (double y = baseline - h * 0.04; y > baseline - h; y -= h * 0.07)
    painter.drawRect(QRectF(centreX - w / 2, y, w, h * 0.014));
  for (double x : {-0.5, -0.22, 0.22, 0.5})
    painter.drawRect(QRectF(centreX + x * w - w * 0.018, baseline - h, w * 0.036, h));
  painter.restore();

  const QPointF rose(centreX, baseline - 0.7 * h);
  const double roseRadius = 0.085 * w;
  painter.setBrush(Lit(kMarblePink, light));
  painter.drawEllipse(rose, roseRadius * 1.25, roseRadius * 1.25);
  painter.setBrush(light.windowsLit ? QColor(250, 190, 90) : QColor(44, 56, 96));
  painter.drawEllipse(rose, roseRadius, roseRadius);
  painter.setPen(QPen(Lit(kMarble, light), std::max(1.0, roseRadius * 0.08)));
  for (int spoke = 0; spoke < 12; ++spoke) {
    const double angle = spoke * std::numbers::pi / 6;
    painter.drawLine(rose, rose + QPointF(std::cos(angle), std::sin(angle)) * roseRadius);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(214, 176, 80));
  painter.drawEllipse(rose, roseRadius * 0.22, roseRadius * 0.22);
  painter.drawPath(Polygon({{centreX - 0.1 * w, baseline - 0.84 * h},
                            {centreX, baseline - 0.95 * h},
                            {centreX + 0.1 * w, baseline - 0.84 * h}}));

  const struct {
    double offset, width, height;
  } portals[] = {{0, 0.14, 0.34}, {-0.34, 0.09, 0.24}, {0.34, 0.09, 0.24}};
  for (const auto& portal : portals) {
    // offset places the portal's middle: the left one, at -0.34 with width 0.09, spans -0.385 to
    // -0.295 of the width, inside the aisle between -0.5 and -0.22.
    const QRectF box(centreX + (portal.offset - portal.width / 2) * w, baseline - portal.height * h,
                     portal.width * w, portal.height * h);
    painter.setBrush(Lit(kMarblePink, light));
    painter.drawPath(ArchedOpening(box.adjusted(-w * 0.015, -w * 0.02, w * 0.015, 0), true));
    painter.setBrush(QColor(92, 60, 40));
    painter.drawPath(ArchedOpening(box, true));
  }
  painter.setBrush(Lit(kMarble, light));
  for (double x : {-0.5, -0.22, 0.22, 0.5}) {
    // The outer pair stands on the ends of the aisles, the inner pair on the nave wall, hence the
    // two heights.
    const double top = baseline - (std::abs(x) > 0.3 ? 0.55 : 0.8) * h;
    painter.drawPath(Polygon({{centreX + x * w - w * 0.025, top},
                              {centreX + x * w, top - h * 0.1},
                              {centreX + x * w + w * 0.025, top}}));
  }
}

// height is the top of the tallest tower; its flag reaches a further 0.28 of height above. The
// wall comes first, the towers over it and the gate last.
void PaintCastle(QPainter& painter, double left, double right, double baseline, double height,
                 const Light& light) {
  const QColor stone = Lit(QColor(176, 158, 128), light);
  const QColor shade = Lit(QColor(146, 128, 102), light);
  const double merlon = height * 0.07;
  const double wallTop = baseline - height * 0.45;
  painter.setPen(Qt::NoPen);
  painter.setBrush(stone);
  painter.drawRect(QRectF(left, wallTop, right - left, baseline - wallTop));
  PaintMerlons(painter, left, right, wallTop - merlon, merlon, stone);
  // Courses of stone blocks.
  painter.setPen(QPen(shade, 1));
  for (double y = wallTop + merlon; y < baseline; y += merlon * 0.8)
    painter.drawLine(QPointF(left, y), QPointF(right, y));
  painter.setPen(Qt::NoPen);

  const double towerWidth = (right - left) * 0.14;
  // at moves the tower's left edge over the room that is left, so 0 and 1 end flush with the wall:
  // on a wall 400 wide a tower takes 56, and 0.62 gives 344 * 0.62 = 213.
  const struct { double at, rise; } towers[] = {{0.0, 0.7}, {1.0, 0.7}, {0.62, 1.0}, {0.3, 0.62}};
  for (const auto& tower : towers) {
    const double x = left + (right - left - towerWidth) * tower.at;
    const double top = baseline - height * tower.rise;
    painter.setBrush(stone);
    painter.drawRect(QRectF(x, top, towerWidth, baseline - top));
    painter.setBrush(shade);
    painter.drawRect(QRectF(x + towerWidth * 0.78, top, towerWidth * 0.22, baseline - top));
    painter.setBrush(stone);
    painter.drawRect(
        QRectF(x - towerWidth * 0.06, top - merlon * 0.3, towerWidth * 1.12, merlon * 0.5));
    PaintMerlons(painter, x - towerWidth * 0.06, x + towerWidth * 1.06, top - merlon * 1.3, merlon,
                 stone);
    painter.setBrush(light.windowsLit ? kLitWindow : QColor(50, 42, 40));
    for (double y = top + height * 0.1; y < wallTop; y += height * 0.16)
      painter.drawRect(QRectF(x + towerWidth * 0.44, y, towerWidth * 0.12, height * 0.07));
    // The exact comparison works because the value is the same literal as in the table; with
    // another rise the tower would lose its flag.
    if (tower.rise == 1.0) {
      painter.setPen(QPen(QColor(60, 50, 40), 2));
      painter.drawLine(QPointF(x + towerWidth / 2, top - merlon * 1.3),
                       QPointF(x + towerWidth / 2, top - height * 0.28));
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(200, 30, 40));
      painter.drawPath(Polygon({{x + towerWidth / 2, top - height * 0.28},
                                {x + towerWidth / 2 + height * 0.14, top - height * 0.24},
                                {x + towerWidth / 2, top - height * 0.2}}));
    }
  }
  const double gateWidth = (right - left) * 0.08;
  // The gate spans 0.45 to 0.53 of the wall, in the free stretch between the inner towers, which
  // end at 0.398 and start at 0.533.
  const double gateX = left + (right - left) * 0.45;
  painter.setBrush(QColor(56, 44, 36));
  painter.drawPath(
      ArchedOpening(QRectF(gateX, baseline - height * 0.26, gateWidth, height * 0.26), false));
}

void PaintBridge(QPainter& painter, double left, double right, double deckY, double waterY,
                 int arches, const Light& light, SeededRandom& random) {
  // arches divides the length and so must be at least 1. With 400 units, 4 arches and 50 from deck
  // to water, a span is 100, a pier 16 and an arch rises 36.
  const double span = (right - left) / arches;
  const double pier = span * 0.16;
  const double rise = (waterY - deckY) * 0.72;
  const QColor stone = Lit(QColor(208, 184, 142), light);
  QPainterPath aboveWater;
  aboveWater.addRect(QRectF(left, deckY, right - left, waterY - deckY));
  QPainterPath openings;
  std::vector<QRectF> arcs;
  for (int arch = 0; arch < arches; ++arch) {
    // The ellipse is twice as high as the arch and centred on the water line, so its upper half is
    // the opening. Half a pier is left on both sides, which makes a whole one between neighbours.
    const QRectF ring(left + span * arch + pier / 2, waterY - rise, span - pier, rise * 2);
    openings.addEllipse(ring);
    arcs.push_back(ring);
  }
  const QPainterPath bridge = aboveWater.subtracted(openings);
  // The shops on the bridge first, so the parapet covers their feet.
  PaintHouseRow(painter, random, left + 4, right - 20, deckY + 2, 26, 40, light);
  painter.setPen(Qt::NoPen);
  // Under the arches the water lies in the bridge's shadow.
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawPath(openings.intersected(aboveWater));
  painter.setBrush(stone);
  painter.drawPath(bridge);
  painter.setBrush(stone.darker(125));
  painter.drawRect(QRectF(left, deckY, right - left, 5));
  // The ring of wedge stones over each arch.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(stone.darker(118), 6));
  // Qt measures arcs in sixteenths of a degree from three o'clock, so this is the upper half. The
  // pen is 6 wide and the ring 3 larger, which puts the stones' inner edge on the opening.
  for (const QRectF& ring : arcs) painter.drawArc(ring.adjusted(-3, -3, 3, 3), 0, 180 * 16);
  painter.setPen(Qt::NoPen);
  // Mirrored in the water, dimmer.
  painter.save();
  // This and the next call send y to 2 * waterY - y: with the water at 350, the deck at 300 lands
  // at 400. The shops are not part of the path and get no reflection.
  painter.translate(0, 2 * waterY);
  painter.scale(1, -1);
  painter.setOpacity(0.35);
  painter.setBrush(stone.darker(135));
  painter.drawPath(bridge);
  painter.restore();
}

void PaintArcade(QPainter& painter, double left, double right, double baseline, double height,
                 const Light& light) {
  // A bay is an opening of 0.7 with 0.15 of pier on both sides. Arches are drawn whole or not at
  // all: height 50 on a length of 200 gives bays of 40 and five arches.
  const double bay = height * 0.8;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kStone, light));
  painter.drawRect(QRectF(left, baseline - height, right - left, height));
  painter.setBrush(Lit(QColor(70, 58, 54), light));
  for (double x = left + bay * 0.15; x + bay * 0.7 <= right; x += bay)
    painter.drawPath(
        ArchedOpening(QRectF(x, baseline - height * 0.85, bay * 0.7, height * 0.85), false));
  painter.setBrush(Lit(kStone.darker(115), light));
  painter.drawRect(QRectF(left, baseline - height - 3, right - left, 4));
}
