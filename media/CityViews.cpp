// The compositions of the fifteen city views, each a different place or hour at a glance.
#include "media/CityViews.h"

#include <QPainterPath>
#include <algorithm>

#include "media/CityBuildings.h"
#include "media/CityNature.h"
#include "media/CityStreets.h"

namespace {

// Composes fifteen pictures of a city out of shared pieces for nature, buildings and streets.
// CityView picks a scene from a table by number, gives it a fresh painter and a random generator
// seeded for that scene, and returns the finished image. A scene is a fixed list of paint calls
// from far to near, so the order of calls decides what hides what. The one generator runs through
// the whole scene, so adding, removing or moving a call that draws from it also changes the random
// details painted after it.
const QColor kDaySky(58, 122, 204);
const QColor kDayHorizon(196, 224, 246);
const QColor kCloud(255, 255, 255, 220);
// Distance fades colours toward the sky.
const Light kDay;
// The members are set by position, so these constants depend on the order of members in Light. The
// colours' alpha sets how strong they are: 90 here against 200 for the night.
const Light kHaze{QColor(200, 216, 232, 90)};
const Light kShade{QColor(50, 36, 40, 80)};
const Light kNight{QColor(16, 22, 52, 200), true};
// Half the alpha of kNight, used for the dome and the tower of the night view so that they stand
// out from the houses around them.
const Light kFloodlit{QColor(60, 50, 80, 100), true};
const Light kDusk{QColor(90, 40, 70, 190), true};
const Light kDuskNear{QColor(40, 20, 50, 220), true};
const Light kWinter{QColor(200, 212, 232, 50), false, true};

// Three house rows give the depth: a hazy one, one in plain daylight and a shaded one in front.
// They start left of 0 and end right of 960, so no row stops short of the picture's edge.
void SkylineByDay(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, kDaySky, kDayHorizon, 250);
  PaintClouds(painter, random, 5, 30, 120, kCloud);
  PaintHills(painter, random, 215, 22, QColor(150, 178, 168), QColor(132, 160, 146));
  PaintHouseRow(painter, random, -10, 970, 262, 28, 52, kHaze);
  PaintDome(painter, 430, 246, 58, kHaze);
  PaintBellTower(painter, 540, 262, 30, 200, kHaze);
  PaintBellTower(painter, 230, 262, 22, 150, kHaze);
  for (double x : {80.0, 110.0, 860.0, 900.0})
    PaintCypress(painter, x, 250, 60, QColor(40, 80, 50));
  PaintHouseRow(painter, random, -20, 980, 330, 48, 86, kDay);
  PaintHouseRow(painter, random, -30, 990, 415, 80, 130, kShade);
  ShadeCaptionBand(painter, 190);
}

void HarbourWithBoats(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(70, 140, 214), QColor(204, 230, 246), 200);
  PaintClouds(painter, random, 3, 20, 80, kCloud);
  PaintHills(painter, random, 150, 32, QColor(92, 142, 80), QColor(60, 108, 58));
  for (double x : {140.0, 420.0, 760.0}) PaintUmbrellaPine(painter, x, 175, 60, QColor(50, 90, 50));
  PaintHouseRow(painter, random, -10, 690, 252, 70, 120, kDay);
  PaintBellTower(painter, 735, 252, 40, 190, kDay);
  // The two rows leave 690 to 760 free for the bell tower at 735.
  PaintHouseRow(painter, random, 760, 975, 252, 70, 110, kDay);
  // The quay covers the feet of the houses, which stand at 252, and ends at 262, exactly where the
  // water begins.
  painter.fillRect(QRectF(0, 250, kViewWidth, 12), QColor(186, 176, 156));
  PaintWater(painter, QRectF(0, 262, kViewWidth, kViewHeight - 262), QColor(44, 116, 156),
             QColor(10, 46, 86), QColor(220, 240, 255), random);
  const QColor hulls[] = {QColor(30, 80, 170),   QColor(190, 40, 40),  QColor(30, 130, 90),
                          QColor(240, 240, 236), QColor(230, 170, 40), QColor(40, 110, 190)};
  for (int boat = 0; boat < 6; ++boat) {
    // Runs from 0 for the farthest boat to 1 for the nearest, and sets both place and size: the
    // waterline goes from 292 to 372 and the length from 44 to 104. Dividing by 5.0 rather than 5
    // keeps the fractions.
    const double depth = boat / 5.0;
    // Boats start 150 apart with a shift of up to 20 either way, so two neighbours stay at least
    // 110 apart, more than the longest hull. Going from far to near lets a closer boat cover a
    // farther one.
    PaintBoat(painter, 40 + boat * 150 + random.Between(-20, 20), 292 + depth * 80, 44 + depth * 60,
              hulls[boat], boat == 1 || boat == 4);
  }
  ShadeCaptionBand(painter, 140);
}

void SquareWithFountain(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(66, 130, 210), QColor(210, 230, 246), 150);
  PaintHouseRow(painter, random, -10, 970, 272, 118, 160, kDay);
  PaintBellTower(painter, 770, 272, 46, 262, kDay);
  PaintArcade(painter, -10, 700, 272, 50, kDay);
  // The paving starts at the houses' baseline and is painted before the fountain and the people,
  // who stand on it.
  PaintPaving(painter, 272, QColor(120, 112, 104), QColor(86, 80, 76));
  PaintFountain(painter, QPointF(480, 362), 210);
  const QColor clothes[] = {QColor(180, 40, 50), QColor(40, 70, 140), QColor(60, 120, 70),
                            QColor(220, 180, 60), QColor(90, 90, 100)};
  for (int person = 0; person < 7; ++person) {
    // One random depth drives both values, so people lower in the picture are also larger: from 26
    // high at 290 to 52 high at 350.
    const double depth = random.Unit();
    // People stand left or right of the fountain, whose basin spans 375 to 585. Choosing a side
    // takes a draw of its own before the position is drawn.
    const double x = random.Unit() < 0.5 ? random.Between(40, 330) : random.Between(640, 920);
    PaintPerson(painter, x, 290 + depth * 60, 26 + depth * 26, clothes[person % 5]);
  }
  PaintBirds(painter, random, 6, QRectF(100, 30, 500, 60), QColor(60, 60, 70));
  ShadeCaptionBand(painter, 200);
}

void BellTowerView(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(36, 98, 200), QColor(172, 212, 246), 300);
  PaintClouds(painter, random, 4, 30, 150, kCloud);
  PaintHills(painter, random, 282, 16, QColor(150, 176, 170), QColor(130, 160, 150));
  PaintHouseRow(painter, random, -10, 970, 318, 30, 62, kHaze);
  PaintBellTower(painter, 790, 318, 34, 170, kHaze);
  // The main tower is painted after the hazy town and before the shaded front row, so it rises
  // between the two.
  PaintBellTower(painter, 300, 350, 92, 340, kDay);
  PaintBirds(painter, random, 9, QRectF(380, 40, 300, 110), QColor(40, 40, 50));
  PaintHouseRow(painter, random, -30, 990, 420, 70, 110, kShade);
  ShadeCaptionBand(painter, 170);
}

void BridgeOverRiver(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(120, 170, 222), QColor(240, 226, 200), 200);
  PaintClouds(painter, random, 3, 30, 90, QColor(255, 248, 240, 200));
  PaintHills(painter, random, 178, 18, QColor(146, 164, 156), QColor(130, 150, 140));
  PaintHouseRow(painter, random, -10, 970, 236, 50, 96, kHaze);
  PaintDome(painter, 680, 200, 40, kHaze);
  // A strip of bank from 234 to 242 joins the houses to the water, which starts at 242.
  painter.fillRect(QRectF(0, 234, kViewWidth, 8), QColor(170, 156, 130));
  PaintWater(painter, QRectF(0, 242, kViewWidth, kViewHeight - 242), QColor(78, 96, 92),
             QColor(28, 40, 40), QColor(210, 220, 210), random);
  // The bridge has to follow the water, or the water would be painted over its lower parts.
  PaintBridge(painter, -30, 990, 252, 326, 4, kDay, random);
  ShadeCaptionBand(painter, 150);
}

void HillsWithVineyards(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(90, 150, 222), QColor(226, 236, 244), 200);
  PaintSun(painter, QPointF(830, 66), 26, QColor(255, 250, 226), QColor(255, 240, 190, 110));
  PaintClouds(painter, random, 2, 40, 90, kCloud);
  PaintHills(painter, random, 190, 18, QColor(152, 170, 192), QColor(140, 164, 172));
  // A tiny town on the far range. The nearer hills are painted after it, so they can cover its
  // foot.
  PaintHouseRow(painter, random, 380, 540, 196, 8, 18, kHaze);
  PaintBellTower(painter, 470, 196, 8, 50, kHaze);
  PaintDome(painter, 420, 190, 12, kHaze);
  PaintHills(painter, random, 238, 24, QColor(176, 184, 92), QColor(140, 160, 70));
  // A row of trees 26 apart, from 90 to 298. The remainder repeats the heights 48, 54 and 60,
  // which keeps the row from looking even without using a random draw.
  for (int cypress = 0; cypress < 9; ++cypress)
    PaintCypress(painter, 90 + cypress * 26, 270, 48 + (cypress % 3) * 6, QColor(36, 72, 44));
  PaintHouse(painter, QRectF(640, 236, 70, 36), QColor(226, 190, 140), QColor(176, 86, 56), 0.7,
             kDay, random);
  // Comes after the house and the cypresses because the field lies in front of them and fills the
  // view down to the bottom.
  PaintVineyard(painter, random, 292, QColor(150, 126, 72), QColor(60, 104, 36));
  ShadeCaptionBand(painter, 150);
}

void CityByNight(QPainter& painter, SeededRandom& random) {
  const QColor sky(10, 16, 44);
  PaintSky(painter, sky, QColor(44, 52, 96), 280);
  PaintStars(painter, random, 140, 240);
  PaintMoon(painter, QPointF(770, 72), 26);
  // The hills follow the stars and the moon so that no star shines through the land.
  PaintHills(painter, random, 240, 20, QColor(22, 28, 54), QColor(18, 22, 44));
  PaintHouseRow(painter, random, -10, 970, 276, 40, 80, kNight);
  PaintDome(painter, 380, 250, 62, kFloodlit);
  PaintBellTower(painter, 570, 276, 36, 210, kFloodlit);
  PaintHouseRow(painter, random, -30, 990, 415, 80, 140, kNight);
  // The lamps stand on the bottom edge of the view, so their lit heads are at about 310, in front
  // of the nearest houses.
  for (double x : {120.0, 360.0, 600.0, 840.0}) PaintStreetLamp(painter, x, 400, 90, true);
  ShadeCaptionBand(painter, 110);
}

void SnowOnTheRoofs(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(150, 164, 186), QColor(218, 224, 232), 240);
  PaintHills(painter, random, 200, 20, QColor(222, 228, 236), QColor(236, 240, 244));
  // The dome is painted before the house row, which therefore stands in front of it.
  PaintDome(painter, 300, 236, 50, kWinter);
  PaintHouseRow(painter, random, -10, 970, 296, 56, 104, kWinter);
  PaintBellTower(painter, 640, 296, 42, 230, kWinter);
  // Fresh snow over the square, trodden into a path, with a few young firs.
  QLinearGradient snow(0, 296, 0, kViewHeight);
  snow.setColorAt(0, QColor(232, 238, 246));
  snow.setColorAt(1, QColor(246, 248, 252));
  // Covers everything below 296, the baseline of the houses, so they appear to stand on the snow.
  painter.fillRect(QRectF(0, 296, kViewWidth, kViewHeight - 296), snow);
  QPainterPath path;
  path.moveTo(420, kViewHeight);
  // The path narrows with distance, from 140 wide at the bottom edge to 40 at 298.
  path.quadTo(470, 340, 560, 298);
  path.lineTo(600, 298);
  path.quadTo(540, 340, 560, kViewHeight);
  path.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(214, 222, 234));
  painter.drawPath(path);
  // The remainder staggers the firs by a fixed pattern: x 90 gives 336, 160 gives 342 and 770
  // gives 348. It needs the cast because % does not work on doubles.
  for (double x : {90.0, 160.0, 250.0, 770.0, 880.0})
    PaintSnowyFir(painter, x, 336 + (static_cast<int>(x) % 3) * 6, 70);
  PaintStreetLamp(painter, 680, 360, 80, false);
  // Snow is painted last so that the flakes fall in front of the whole scene, lamp and firs
  // included.
  PaintSnowfall(painter, random, 280);
}

void TheCathedral(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(60, 120, 206), QColor(194, 220, 244), 200);
  PaintClouds(painter, random, 3, 20, 70, kCloud);
  // Painted before the cathedral front, so the dome rises from behind it.
  PaintDome(painter, 480, 170, 58, kDay);
  PaintHouseRow(painter, random, -10, 290, 340, 118, 166, kDay);
  // The two house rows leave 290 to 680 open for the cathedral front around 480.
  PaintHouseRow(painter, random, 680, 970, 340, 118, 166, kDay);
  PaintBellTower(painter, 780, 340, 62, 318, kDay);
  PaintCathedralFront(painter, 480, 340, 380, 232, kDay);
  PaintPaving(painter, 340, QColor(150, 140, 126), QColor(110, 102, 94));
  const QColor clothes[] = {QColor(180, 40, 50), QColor(40, 70, 140), QColor(230, 200, 90)};
  for (int person = 0; person < 6; ++person)
    PaintPerson(painter, random.Between(60, 900), 360 + random.Between(0, 20), 34,
                clothes[person % 3]);
  ShadeCaptionBand(painter, 180);
}

void TheMarket(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(76, 140, 214), QColor(208, 230, 246), 120);
  PaintHouseRow(painter, random, -10, 970, 256, 140, 196, kDay);
  PaintPaving(painter, 256, QColor(132, 118, 104), QColor(96, 86, 78));
  const QColor awnings[] = {QColor(200, 40, 40), QColor(40, 130, 70), QColor(40, 80, 170),
                            QColor(230, 120, 30), QColor(170, 40, 110)};
  // Stalls are 170 wide and 190 apart, which leaves gaps of 20; the last one runs from 776 to 946.
  // `awnings` needs one colour for each stall.
  for (int stall = 0; stall < 5; ++stall)
    PaintMarketStall(painter, 16 + stall * 190, 350, 170, awnings[stall], random);
  const QColor clothes[] = {QColor(120, 40, 50), QColor(40, 70, 120), QColor(70, 110, 60),
                            QColor(200, 160, 60)};
  // The shoppers' feet are at 396, below the stalls' 350, so they are painted later and larger as
  // the nearest figures. Steps of 105 with a shift of up to 20 keep them at least 65 apart.
  for (int person = 0; person < 9; ++person)
    PaintPerson(painter, 40 + person * 105 + random.Between(-20, 20), 396, 64, clothes[person % 4]);
  ShadeCaptionBand(painter, 200);
}

void SunsetOverRoofs(QPainter& painter, SeededRandom& random) {
  // This sky is painted here because it needs three colours, while PaintSky takes two. The middle
  // one sits at about 160 pixels down.
  QLinearGradient sky(0, 0, 0, 290);
  sky.setColorAt(0, QColor(60, 40, 112));
  sky.setColorAt(0.55, QColor(232, 112, 84));
  sky.setColorAt(1, QColor(255, 194, 112));
  // The gradient fill stops at 290, so the whole view first gets the horizon colour. Gaps between
  // the house rows then show warm sky instead of the black the picture starts with.
  painter.fillRect(QRectF(0, 0, kViewWidth, kViewHeight), QColor(255, 194, 112));
  painter.fillRect(QRectF(0, 0, kViewWidth, 290), sky);
  // The sun reaches down to 304, below the first row's baseline of 288. The houses painted
  // afterwards hide its lower part, so it seems to sink behind them.
  PaintSun(painter, QPointF(480, 262), 42, QColor(255, 226, 160), QColor(255, 160, 90, 150));
  PaintClouds(painter, random, 4, 60, 160, QColor(200, 90, 110, 150));
  PaintHouseRow(painter, random, -10, 970, 288, 30, 60, kDusk);
  PaintDome(painter, 280, 268, 48, kDusk);
  PaintBellTower(painter, 660, 288, 30, 190, kDusk);
  PaintBirds(painter, random, 8, QRectF(560, 60, 300, 80), QColor(50, 30, 50));
  PaintHouseRow(painter, random, -20, 980, 352, 50, 80, kDusk);
  PaintHouseRow(painter, random, -30, 990, 425, 70, 130, kDuskNear);
  ShadeCaptionBand(painter, 130);
}

void ParkWithTrees(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(80, 150, 226), QColor(212, 232, 246), 230);
  PaintClouds(painter, random, 4, 30, 110, kCloud);
  PaintBellTower(painter, 700, 236, 26, 160, kHaze);
  PaintDome(painter, 250, 222, 36, kHaze);
  QLinearGradient lawn(0, 232, 0, kViewHeight);
  lawn.setColorAt(0, QColor(124, 182, 84));
  lawn.setColorAt(1, QColor(40, 92, 40));
  painter.fillRect(QRectF(0, 232, kViewWidth, kViewHeight - 232), lawn);
  // Sixteen trees 64 apart run from 0 to 960, so the line reaches both edges. Their feet at 244
  // lie just below the start of the lawn at 232, which hides the seam with the sky.
  for (int tree = 0; tree < 16; ++tree)
    PaintRoundTree(painter, tree * 64 + random.Between(-10, 10), 244, random.Between(28, 42),
                   QColor(50 + random.Below(30), 110 + random.Below(30), 50), random);
  QPainterPath path;
  path.moveTo(380, kViewHeight);
  // The path shrinks from 180 wide at the bottom edge to 20 at 246, just below the far trees.
  path.quadTo(420, 300, 520, 246);
  path.lineTo(540, 246);
  path.quadTo(480, 310, 560, kViewHeight);
  path.closeSubpath();
  // Clears whatever pen the trees left behind; the path, pond and bench that follow are all meant
  // to have no outline.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(212, 192, 150));
  painter.drawPath(path);
  painter.setBrush(QColor(76, 142, 182));
  painter.drawEllipse(QPointF(740, 300), 130, 22);
  painter.setBrush(QColor(150, 200, 230, 120));
  painter.drawEllipse(QPointF(720, 294), 70, 6);
  painter.setBrush(QColor(110, 74, 50));
  // The bench is a seat of 60 by 6 on two legs, each set in 4 pixels from its end. It comes after
  // the pond because it overlaps the pond's left side.
  painter.drawRect(QRectF(590, 296, 60, 6));
  painter.drawRect(QRectF(594, 302, 4, 12));
  painter.drawRect(QRectF(642, 302, 4, 12));
  PaintUmbrellaPine(painter, 300, 262, 130, QColor(46, 88, 46));
  // These two trees stand on the bottom edge and are painted late, so they frame the view in front
  // of everything else.
  PaintRoundTree(painter, 90, 400, 110, QColor(40, 100, 44), random);
  PaintRoundTree(painter, 880, 400, 120, QColor(56, 112, 48), random);
  ShadeCaptionBand(painter, 170);
}

void SeasidePromenade(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(70, 150, 232), QColor(204, 232, 250), 200);
  PaintSun(painter, QPointF(180, 60), 24, QColor(255, 252, 230), QColor(255, 246, 200, 110));
  PaintClouds(painter, random, 2, 40, 100, kCloud);
  PaintWater(painter, QRectF(0, 200, kViewWidth, 100), QColor(40, 150, 200), QColor(20, 100, 160),
             QColor(240, 250, 255), random);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(130, 156, 146));
  painter.drawEllipse(QPointF(880, 204), 160, 26);
  painter.fillRect(QRectF(0, 204, kViewWidth, 4), QColor(40, 150, 200));
  PaintBoat(painter, 560, 228, 30, QColor(240, 240, 236), true);
  PaintBoat(painter, 300, 240, 24, QColor(200, 60, 40), true);
  // The paving starts at 290 and covers the last 10 pixels of the water, which runs to 300, so no
  // gap can open between them.
  PaintPaving(painter, 290, QColor(150, 128, 108), QColor(110, 94, 82));
  // The railing along the sea.
  painter.fillRect(QRectF(0, 266, kViewWidth, 5), QColor(232, 232, 226));
  // Posts stand every 20 pixels and reach from the rail at 266 to 292, so their feet rest on the
  // paving.
  for (int post = 0; post <= 48; ++post)
    painter.fillRect(QRectF(post * 20, 266, 3, 26), QColor(226, 226, 220));
  for (double x : {80.0, 330.0, 580.0, 830.0}) PaintPalm(painter, x, 318, 210, QColor(40, 110, 50));
  // The lamps stand midway between the palms: 205 is 125 from both 80 and 330.
  for (double x : {205.0, 455.0, 705.0}) PaintStreetLamp(painter, x, 312, 96, false);
  const QColor clothes[] = {QColor(240, 240, 236), QColor(40, 90, 170), QColor(220, 90, 60)};
  for (int person = 0; person < 6; ++person)
    PaintPerson(painter, random.Between(30, 930), 340 + random.Between(0, 40), 56,
                clothes[person % 3]);
  ShadeCaptionBand(painter, 190);
}

void TheCastle(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(90, 140, 210), QColor(236, 226, 204), 260);
  PaintClouds(painter, random, 3, 30, 110, QColor(255, 252, 246, 210));
  PaintHills(painter, random, 246, 20, QColor(142, 166, 142), QColor(122, 150, 112));
  PaintCastle(painter, 250, 710, 306, 210, kDay);
  // This nearer hill is painted over the foot of the castle, which stands at 306, so the walls
  // seem to rise from the ground.
  PaintHills(painter, random, 312, 10, QColor(102, 142, 70), QColor(48, 88, 42));
  // The cypresses keep clear of the castle, which spans 250 to 710.
  for (double x : {170.0, 200.0, 760.0, 790.0, 820.0})
    PaintCypress(painter, x, 322, 80, QColor(34, 70, 40));
  PaintUmbrellaPine(painter, 90, 350, 150, QColor(40, 80, 44));
  PaintRoundTree(painter, 900, 390, 80, QColor(50, 100, 46), random);
  ShadeCaptionBand(painter, 170);
}

void FireworksOverCity(QPainter& painter, SeededRandom& random) {
  PaintSky(painter, QColor(6, 8, 30), QColor(34, 26, 62), 290);
  PaintStars(painter, random, 60, 200);
  const QColor colours[] = {QColor(255, 80, 80), QColor(80, 200, 255), QColor(255, 214, 60),
                            QColor(140, 255, 120), QColor(230, 110, 255)};
  struct Burst {
    QPointF centre;
    double radius;
  };
  // Bursts and `colours` are paired by position, here and again for the reflections, so both
  // arrays must keep the same length and order.
  const Burst bursts[] = {
      {{180, 110}, 70}, {{420, 80}, 90}, {{640, 130}, 64}, {{820, 70}, 80}, {{300, 190}, 48}};
  // The bursts come before the houses, so the skyline stands dark in front of them.
  for (int burst = 0; burst < 5; ++burst)
    PaintFirework(painter, bursts[burst].centre, bursts[burst].radius, colours[burst], random);
  PaintHouseRow(painter, random, -10, 970, 292, 40, 86, kNight);
  PaintDome(painter, 540, 268, 46, kNight);
  PaintBellTower(painter, 740, 292, 30, 180, kNight);
  PaintWater(painter, QRectF(0, 292, kViewWidth, kViewHeight - 292), QColor(22, 20, 52),
             QColor(6, 6, 20), QColor(255, 210, 140), random);
  // The bursts shine in the river as blurred coloured streaks.
  for (int burst = 0; burst < 5; ++burst) {
    // Works on a copy, so the colour in the array keeps its full strength.
    QColor streak = colours[burst];
    streak.setAlpha(70);
    painter.setPen(QPen(streak, 3));
    for (int line = 0; line < 8; ++line) {
      // Eight streaks per burst lie between 300 and 377, all on the water that starts at 292. With
      // a shift of up to 30 and a half length of 20, they stay within 50 of the burst's centre.
      const double y = 300 + line * 11;
      const double x = bursts[burst].centre.x() + random.Between(-30, 30);
      painter.drawLine(QPointF(x - 20, y), QPointF(x + 20, y));
    }
  }
  ShadeCaptionBand(painter, 90);
}

using ViewPainter = void (*)(QPainter&, SeededRandom&);

// The order fixes the numbering: the first entry is view 1. Moving an entry changes both its
// number and its seed. With fewer entries than kCityViews the rest would be null pointers, and
// calling one would crash; too many would not compile.
constexpr ViewPainter kViews[kCityViews] = {
    SkylineByDay,       HarbourWithBoats, SquareWithFountain, BellTowerView, BridgeOverRiver,
    HillsWithVineyards, CityByNight,      SnowOnTheRoofs,     TheCathedral,  TheMarket,
    SunsetOverRoofs,    ParkWithTrees,    SeasidePromenade,   TheCastle,     FireworksOverCity};

}  // namespace

// Views are counted from 1, and a number out of range gives the nearest valid view: 0 and below
// show the first, and 99 shows the fifteenth, which has index 14 and seed 1014.
QImage CityView(int view) {
  QImage picture(kViewWidth, kViewHeight, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled before anything is painted.
  picture.fill(Qt::black);
  const int index = std::clamp(view, 1, kCityViews) - 1;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The seed depends on the index alone, so a view starts from the same random state whenever it
  // is painted, and different views start from different ones.
  SeededRandom random(1000 + static_cast<std::uint64_t>(index));
  kViews[index](painter, random);
  return picture;
}
