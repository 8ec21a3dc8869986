// Skies, hills, water, trees and weather for the city views.
#include "media/CityNature.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A smooth crest line: a few slow waves of random phase.
double Crest(double x, double waveHeight, const double phases[3]) {
  // The weights add up to 1, so the result stays within plus or minus waveHeight, a bound that the
  // callers build on. The three waves are about 1005, 471 and 232 units long.
  return waveHeight *
         (0.55 * std::sin(x / 160.0 + phases[0]) + 0.3 * std::sin(x / 75.0 + phases[1]) +
          0.15 * std::sin(x / 37.0 + phases[2]));
}

}  // namespace

// share 0 gives from and 1 gives to; between 100 and 200 a share of 0.25 gives 125. fromRgbF gets
// no alpha, so the result is opaque whatever the inputs were. Keep share within 0 to 1, or a
// channel may leave its range.
QColor Mix(QColor from, QColor to, double share) {
  return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                          from.greenF() + (to.greenF() - from.greenF()) * share,
                          from.blueF() + (to.blueF() - from.blueF()) * share);
}

// Fills the whole view, so it has to come before the rest of the scene. Below horizonY the flat
// horizon colour stays, the same one the gradient ends with, so no seam shows there.
void PaintSky(QPainter& painter, QColor top, QColor horizon, double horizonY) {
  QLinearGradient sky(0, 0, 0, horizonY);
  sky.setColorAt(0, top);
  sky.setColorAt(1, horizon);
  painter.fillRect(QRectF(0, 0, kViewWidth, kViewHeight), horizon);
  painter.fillRect(QRectF(0, 0, kViewWidth, horizonY), sky);
}

void PaintSun(QPainter& painter, QPointF centre, double radius, QColor core, QColor glow) {
  QRadialGradient halo(centre, radius * 4);
  // The same colour at alpha 0, so the halo runs out exactly at the edge of its circle, four radii
  // from the centre.
  QColor faded = glow;
  faded.setAlpha(0);
  halo.setColorAt(0, glow);
  halo.setColorAt(1, faded);
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 4, radius * 4);
  painter.setBrush(core);
  painter.drawEllipse(centre, radius, radius);
}

void PaintMoon(QPainter& painter, QPointF centre, double radius) {
  QRadialGradient halo(centre, radius * 3);
  halo.setColorAt(0, QColor(220, 220, 255, 60));
  halo.setColorAt(1, QColor(220, 220, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 3, radius * 3);
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  QPainterPath shadow;
  // A second circle bites the disc from the upper right and leaves a crescent: at radius 20 it has
  // radius 17 and lies 9 to the right and 5 up. Subtracting it, instead of painting over, lets the
  // sky and the halo show in the gap.
  shadow.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.25), radius * 0.85, radius * 0.85);
  painter.setBrush(QColor(250, 246, 222));
  painter.drawPath(disc.subtracted(shadow));
}

void PaintStars(QPainter& painter, SeededRandom& random, int count, double aboveY) {
  painter.setPen(Qt::NoPen);
  for (int star = 0; star < count; ++star) {
    painter.setBrush(QColor(255, 255, 230, 90 + random.Below(166)));
    const double size = random.Between(0.6, 1.8);
    painter.drawEllipse(QPointF(random.Between(0, kViewWidth), random.Between(0, aboveY)), size,
                        size);
  }
}

void PaintClouds(QPainter& painter, SeededRandom& random, int count, double top, double bottom,
                 QColor colour) {
  painter.setPen(Qt::NoPen);
  for (int cloud = 0; cloud < count; ++cloud) {
    const double x = random.Between(-40, kViewWidth);
    const double y = random.Between(top, bottom);
    const double width = random.Between(90, 200);
    QPainterPath puff;
    // The lobes overlap each other and the bar below them. The default odd-even rule would leave
    // holes there; with winding fill one path covers it all, so a translucent colour stays even.
    puff.setFillRule(Qt::WindingFill);
    for (int lobe = 0; lobe < 5; ++lobe) {
      const double lobeX = x + width * lobe / 5.0;
      const double lobeRadius = width * random.Between(0.12, 0.22);
      puff.addEllipse(QPointF(lobeX, y - lobeRadius * 0.4), lobeRadius, lobeRadius * 0.8);
    }
    puff.addRoundedRect(QRectF(x - width * 0.08, y - width * 0.06, width * 1.0, width * 0.12),
                        width * 0.06, width * 0.06);
    painter.setBrush(colour);
    painter.drawPath(puff);
  }
}

void PaintHills(QPainter& painter, SeededRandom& random, double crestY, double waveHeight,
                QColor top, QColor bottom) {
  const double phases[3] = {random.Between(0, kTwoPi), random.Between(0, kTwoPi),
                            random.Between(0, kTwoPi)};
  QPainterPath hills;
  hills.moveTo(0, kViewHeight);
  // One point per 8 units is fine enough for such slow waves. y grows downward, so Crest is
  // subtracted to lift the line.
  for (int x = 0; x <= kViewWidth; x += 8) hills.lineTo(x, crestY - Crest(x, waveHeight, phases));
  hills.lineTo(kViewWidth, kViewHeight);
  hills.closeSubpath();
  QLinearGradient fill(0, crestY - waveHeight, 0, kViewHeight);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(hills);
}

void PaintVineyard(QPainter& painter, SeededRandom& random, double crestY, QColor soil,
                   QColor vines) {
  const double phases[3] = {random.Between(0, kTwoPi), random.Between(0, kTwoPi),
                            random.Between(0, kTwoPi)};
  QPainterPath field;
  field.moveTo(0, kViewHeight);
  for (int x = 0; x <= kViewWidth; x += 8) field.lineTo(x, crestY - Crest(x, 18, phases));
  field.lineTo(kViewWidth, kViewHeight);
  field.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(soil);
  painter.drawPath(field);
  painter.save();
  // The plants are laid out as a plain fan over the foreground; the clip gives them the field's
  // wavy upper edge, and restore lifts it for whatever is painted next.
  painter.setClipPath(field);
  // The rows fan out from a point far above the field, as rows on a slope seen from below do;
  // each row is a line of vine plants that grow larger toward the viewer.
  const QPointF vanishing(kViewWidth * random.Between(0.3, 0.7), crestY - 260);
  painter.setBrush(vines);
  for (int row = -40; row <= 40; ++row) {
    const QPointF foot(kViewWidth / 2.0 + row * 34, kViewHeight + 20);
    for (double along = 0.5; along <= 1.0; along += 0.012) {
      const QPointF plant = vanishing + (foot - vanishing) * along;
      // The crest waves by at most 18, so a centre more than 20 above crestY lies outside the
      // field and is skipped; the clip does the exact cut.
      if (plant.y() < crestY - 20) continue;
      // Growth is quadratic: 0.8 at along 0.5, 3.05 at 0.75 and 9.8 at the foot.
      const double size = 0.8 + 9 * (along - 0.5) * (along - 0.5) * 4;
      painter.drawEllipse(plant, size * 1.1, size);
    }
  }
  painter.restore();
}

void PaintWater(QPainter& painter, const QRectF& area, QColor far, QColor near, QColor glint,
                SeededRandom& random) {
  QLinearGradient water(area.topLeft(), area.bottomLeft());
  water.setColorAt(0, far);
  water.setColorAt(1, near);
  painter.fillRect(area, water);
  // Ripples: short strokes, longer and further apart toward the viewer.
  for (int ripple = 0; ripple < 140; ++ripple) {
    const double depth = random.Unit();
    // Squaring depth crowds the strokes toward the far edge: 0.5 lands a quarter of the way down.
    // The same depth sets length and thickness, so near strokes are long and bold.
    const double y = area.top() + area.height() * depth * depth;
    const double x = random.Between(area.left(), area.right());
    const double length = 6 + 40 * depth;
    QColor stroke = glint;
    stroke.setAlpha(40 + random.Below(70));
    // The last ripple's pen stays on the painter, so shapes painted next must set their own or
    // they get an outline.
    painter.setPen(QPen(stroke, 1 + 1.5 * depth));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
  }
}

void PaintCypress(QPainter& painter, double x, double baseline, double height, QColor colour) {
  QPainterPath flame;
  const double half = height * 0.11;
  flame.moveTo(x, baseline - height);
  flame.cubicTo(x + half * 1.4, baseline - height * 0.6, x + half * 1.2, baseline - height * 0.1,
                x + half * 0.3, baseline);
  flame.lineTo(x - half * 0.3, baseline);
  flame.cubicTo(x - half * 1.2, baseline - height * 0.1, x - half * 1.4, baseline - height * 0.6, x,
                baseline - height);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(flame);
  painter.setBrush(colour.lighter(125));
  painter.drawEllipse(QPointF(x - half * 0.35, baseline - height * 0.55), half * 0.35,
                      height * 0.3);
}

void PaintUmbrellaPine(QPainter& painter, double x, double baseline, double height, QColor colour) {
  painter.setPen(QPen(QColor(90, 60, 40), height * 0.05, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(x, baseline), QPointF(x + height * 0.08, baseline - height * 0.75));
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // The crown is centred over the top of the leaning trunk, 0.08 of the height to the right. Its
  // middle at 0.82 plus its half height of 0.18 brings the top exactly to height.
  painter.drawEllipse(QPointF(x + height * 0.08, baseline - height * 0.82), height * 0.5,
                      height * 0.18);
  painter.setBrush(colour.lighter(118));
  painter.drawEllipse(QPointF(x - height * 0.05, baseline - height * 0.88), height * 0.3,
                      height * 0.09);
}

// size measures the crown, not the whole tree: the crown's middle lies 1.2 size above the
// baseline, and a high clump can reach about 2 size.
void PaintRoundTree(QPainter& painter, double x, double baseline, double size, QColor leaves,
                    SeededRandom& random) {
  painter.setPen(QPen(QColor(100, 70, 45), size * 0.12, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(x, baseline), QPointF(x, baseline - size * 0.9));
  painter.setPen(Qt::NoPen);
  for (int clump = 0; clump < 6; ++clump) {
    const double dx = random.Between(-0.45, 0.45) * size;
    const double dy = random.Between(-0.35, 0.25) * size;
    const double radius = random.Between(0.3, 0.45) * size;
    painter.setBrush(clump < 3 ? leaves.darker(115) : leaves);
    painter.drawEllipse(QPointF(x + dx, baseline - size * 1.2 + dy), radius, radius);
  }
  painter.setBrush(leaves.lighter(120));
  painter.drawEllipse(QPointF(x - size * 0.15, baseline - size * 1.4), size * 0.2, size * 0.16);
}

void PaintSnowyFir(QPainter& painter, double x, double baseline, double height) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(96, 70, 50));
  painter.drawRect(
      QRectF(x - height * 0.04, baseline - height * 0.15, height * 0.08, height * 0.15));
  // Three tiers, each carrying snow along its upper edges.
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers start at 0.12, 0.38 and 0.64 of the height and are 0.42 tall, so a new one covers the
    // tip of the one below. The top ends at 1.06, slightly above height.
    const double bottom = baseline - height * (0.12 + 0.26 * tier);
    const double half = height * (0.34 - 0.08 * tier);
    const double top = bottom - height * 0.42;
    QPainterPath branches;
    branches.moveTo(x - half, bottom);
    branches.lineTo(x, top);
    branches.lineTo(x + half, bottom);
    branches.closeSubpath();
    painter.setBrush(QColor(38, 84, 60));
    painter.drawPath(branches);
    QPainterPath snow;
    // At 0.1 of the height above its base the tier still has about 0.76 of half on either side, so
    // 0.75 keeps the snow inside the branches. The curve back bends upward and leaves green below.
    snow.moveTo(x - half * 0.75, bottom - height * 0.1);
    snow.lineTo(x, top);
    snow.lineTo(x + half * 0.75, bottom - height * 0.1);
    snow.quadTo(x, bottom - height * 0.2, x - half * 0.75, bottom - height * 0.1);
    painter.setBrush(QColor(248, 250, 253));
    painter.drawPath(snow);
  }
}

void PaintPalm(QPainter& painter, double x, double baseline, double height, QColor leaves) {
  QPainterPath trunk;
  const QPointF crown(x + height * 0.15, baseline - height);
  trunk.moveTo(x - height * 0.03, baseline);
  trunk.quadTo(x + height * 0.02, baseline - height * 0.5, crown.x() - 2, crown.y());
  trunk.lineTo(crown.x() + 2, crown.y());
  trunk.quadTo(x + height * 0.07, baseline - height * 0.5, x + height * 0.03, baseline);
  trunk.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(130, 100, 70));
  painter.drawPath(trunk);
  painter.setPen(QPen(leaves, height * 0.035, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  for (int frond = 0; frond < 7; ++frond) {
    // Seven fronds spread from 9 to 171 degrees in steps of 27. The bend lies above the crown and
    // the tip below it, even for the middle one with 0.16 - 0.12 = 0.04 of the height, so they
    // arch and droop.
    const double angle = std::numbers::pi * (0.05 + frond / 6.0 * 0.9);
    const QPointF tip = crown + QPointF(-std::cos(angle) * height * 0.45,
                                        -std::sin(angle) * height * 0.12 + height * 0.16);
    const QPointF bend =
        crown + QPointF(-std::cos(angle) * height * 0.3, -std::sin(angle) * height * 0.25);
    QPainterPath leaf;
    leaf.moveTo(crown);
    leaf.quadTo(bend, tip);
    painter.drawPath(leaf);
  }
}

void PaintBirds(QPainter& painter, SeededRandom& random, int count, const QRectF& area,
                QColor colour) {
  // Wings are strokes; a brush left by an earlier call would fill the open path.
  painter.setBrush(Qt::NoBrush);
  for (int bird = 0; bird < count; ++bird) {
    const QPointF at(random.Between(area.left(), area.right()),
                     random.Between(area.top(), area.bottom()));
    const double span = random.Between(5, 10);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath wings;
    wings.moveTo(at + QPointF(-span, -span * 0.3));
    wings.quadTo(at + QPointF(-span * 0.4, -span * 0.6), at);
    wings.quadTo(at + QPointF(span * 0.4, -span * 0.6), at + QPointF(span, -span * 0.3));
    painter.drawPath(wings);
  }
}

// Flakes spread over the whole view, so this belongs after the scenery they should fall in front
// of.
void PaintSnowfall(QPainter& painter, SeededRandom& random, int flakes) {
  painter.setPen(Qt::NoPen);
  for (int flake = 0; flake < flakes; ++flake) {
    const double size = random.Between(1.0, 3.2);
    painter.setBrush(QColor(255, 255, 255, 150 + random.Below(106)));
    painter.drawEllipse(QPointF(random.Between(0, kViewWidth), random.Between(0, kViewHeight)),
                        size, size);
  }
}

void PaintFirework(QPainter& painter, QPointF centre, double radius, QColor colour,
                   SeededRandom& random) {
  QRadialGradient glow(centre, radius * 1.3);
  QColor haze = colour;
  haze.setAlpha(70);
  glow.setColorAt(0, haze);
  haze.setAlpha(0);
  glow.setColorAt(1, haze);
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(centre, radius * 1.3, radius * 1.3);
  const int sparks = 28;
  for (int spark = 0; spark < sparks; ++spark) {
    // Sparks are 0.22 radians apart and jitter by 0.05 at most, so they keep their order around
    // the circle.
    const double angle = kTwoPi * spark / sparks + random.Between(-0.05, 0.05);
    const double reach = radius * random.Between(0.8, 1.0);
    const QPointF direction(std::cos(angle), std::sin(angle));
    // Each spark trails dots that sag a little, as burning sparks fall.
    for (int dot = 1; dot <= 6; ++dot) {
      const double along = reach * dot / 6.0;
      // The sag grows with the square of the distance: next to nothing near the centre, 0.15 of
      // the radius at full reach. radius divides here and so must not be zero.
      const QPointF where = centre + direction * along + QPointF(0, along * along / radius * 0.15);
      QColor ember = dot == 6 ? colour.lighter(150) : colour;
      ember.setAlpha(110 + dot * 24);
      painter.setBrush(ember);
      const double size = 0.8 + dot * 0.35;
      painter.drawEllipse(where, size, size);
    }
  }
  painter.setBrush(QColor(255, 255, 240, 220));
  painter.drawEllipse(centre, 2.5, 2.5);
}

void ShadeCaptionBand(QPainter& painter, int alpha) {
  QLinearGradient shade(0, kViewHeight * 0.62, 0, kViewHeight);
  shade.setColorAt(0, QColor(0, 0, 0, 0));
  // Multiplies before dividing, since 2 / 3 alone would be 0 in whole numbers; alpha 150 gives 100
  // here. A caption has to be painted after this, or the band would darken the text too.
  shade.setColorAt(0.45, QColor(0, 0, 0, alpha * 2 / 3));
  shade.setColorAt(1, QColor(0, 0, 0, alpha));
  painter.fillRect(QRectF(0, kViewHeight * 0.62, kViewWidth, kViewHeight * 0.38), shade);
}
