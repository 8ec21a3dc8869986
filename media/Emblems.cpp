// Drawing the logo, the end-of-match cup and the window icon.
#include "media/Emblems.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "media/PathShapes.h"
#include "media/Symbols.h"

namespace {

// The logo and the cup at three times the size the board shows them at (113 and 57 pixels), so
// they stay sharp when the board is enlarged for a larger screen.
constexpr int kLogoSize = 339;
constexpr int kDecorationSize = 342;
constexpr int kIconSize = 256;

const QColor kDieOutline(60, 60, 70);
const QColor kGoldLight(255, 240, 150);
const QColor kGold(232, 178, 30);
const QColor kGoldDark(150, 96, 10);
const QColor kGoldOutline(110, 66, 0);

QImage Canvas(int size, QColor ground) {
  QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(ground);
  return canvas;
}

// An ivory die seen from the front, turned by `degrees`, with its symbol; `shadow` drops a soft
// shade under it, as if it had just landed.
void PaintDie(QPainter& painter, QPointF centre, double size, double degrees, int symbol,
              bool shadow) {
  painter.save();
  painter.translate(centre);
  painter.rotate(degrees);
  const QRectF face(-size / 2, -size / 2, size, size);
  const double radius = size * 0.18;
  if (shadow) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRoundedRect(face.translated(size * 0.05, size * 0.07), radius, radius);
  }
  QLinearGradient ivory(face.topLeft(), face.bottomRight());
  ivory.setColorAt(0, QColor(255, 254, 247));
  ivory.setColorAt(1, QColor(230, 222, 200));
  painter.setPen(QPen(kDieOutline, size * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(ivory);
  painter.drawRoundedRect(face, radius, radius);
  const double margin = size * 0.13;
  PaintSymbol(painter, symbol, face.adjusted(margin, margin, -margin, -margin));
  painter.restore();
}

// The largest size of `font` at which `text` fits in `width`.
QFont FittedFont(QFont font, const QString& text, double width) {
  font.setPixelSize(100);
  const double natural = QFontMetricsF(font).horizontalAdvance(text);
  font.setPixelSize(static_cast<int>(100 * width / natural));
  return font;
}

void PaintName(QPainter& painter, const QRectF& box) {
  const QString name = "Vantrice";
  QFont font("Liberation Serif");
  font.setStyleHint(QFont::Serif);
  font.setBold(true);
  font = FittedFont(font, name, box.width());
  const QFontMetricsF metrics(font);
  const double left = box.center().x() - metrics.horizontalAdvance(name) / 2;
  const double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  QPainterPath letters;
  letters.addText(QPointF(left, baseline), font, name);

  // A darker copy a little down and right gives the letters some body on the white tile.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(90, 10, 20, 90));
  painter.drawPath(letters.translated(3, 4));
  QLinearGradient red(0, box.top(), 0, box.bottom());
  red.setColorAt(0, QColor(232, 46, 52));
  red.setColorAt(1, QColor(140, 8, 20));
  painter.setPen(QPen(QColor(80, 0, 10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(red);
  painter.drawPath(letters);
}

// Short arcs behind a die, the marks of its roll.
void PaintMotionMarks(QPainter& painter, QPointF from, double length, double spread) {
  painter.setPen(QPen(QColor(120, 150, 200, 150), 5, Qt::SolidLine, Qt::RoundCap));
  for (int mark = -1; mark <= 1; ++mark) {
    const QPointF start = from + QPointF(0, mark * spread);
    const double reach = mark == 0 ? length : length * 0.75;
    painter.drawLine(start, start - QPointF(reach, 0));
  }
}

// A four-pointed twinkle.
void PaintSparkle(QPainter& painter, QPointF centre, double reach) {
  const double waist = reach * 0.22;
  painter.drawPath(Polygon({centre + QPointF(0, -reach), centre + QPointF(waist, -waist),
                            centre + QPointF(reach, 0), centre + QPointF(waist, waist),
                            centre + QPointF(0, reach), centre + QPointF(-waist, waist),
                            centre + QPointF(-reach, 0), centre + QPointF(-waist, -waist)}));
}

QLinearGradient GoldAcross(double left, double right) {
  QLinearGradient gold(left, 0, right, 0);
  gold.setColorAt(0.0, kGoldDark);
  gold.setColorAt(0.3, kGoldLight);
  gold.setColorAt(0.55, kGold);
  gold.setColorAt(1.0, kGoldDark);
  return gold;
}

}  // namespace

QImage LogoPicture() {
  QImage picture = Canvas(kLogoSize, Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintMotionMarks(painter, QPointF(34, 150), 26, 16);
  // From the left: the one still rolling, the one bouncing highest, the one that has landed.
  PaintDie(painter, QPointF(82, 150), 92, -24, 2, true);
  PaintDie(painter, QPointF(258, 144), 92, 14, 6, true);
  PaintDie(painter, QPointF(170, 98), 112, 6, 1, true);
  PaintName(painter, QRectF(18, 224, kLogoSize - 36, 86));
  return picture;
}

QImage DecorationPicture() {
  QImage picture = Canvas(kDecorationSize, Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn on a grid of 100 x 100.
  painter.scale(kDecorationSize / 100.0, kDecorationSize / 100.0);
  const QPen outline(kGoldOutline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  // The handles first, so the bowl covers their ends.
  painter.setBrush(Qt::NoBrush);
  for (double side : {-1.0, 1.0}) {
    QPainterPath handle;
    handle.moveTo(50 + side * 26, 20);
    handle.cubicTo(50 + side * 44, 18, 50 + side * 44, 42, 50 + side * 16, 48);
    painter.setPen(QPen(kGoldOutline, 7.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(handle);
    painter.setPen(QPen(kGold, 4.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(handle);
  }

  QPainterPath bowl;
  bowl.moveTo(22, 14);
  bowl.lineTo(78, 14);
  bowl.cubicTo(78, 40, 66, 56, 50, 58);
  bowl.cubicTo(34, 56, 22, 40, 22, 14);
  painter.setPen(outline);
  painter.setBrush(GoldAcross(22, 78));
  painter.drawPath(bowl);
  painter.drawRoundedRect(QRectF(19, 10, 62, 6), 2.5, 2.5);

  painter.setBrush(GoldAcross(44, 56));
  painter.drawPath(Polygon({{46, 57}, {54, 57}, {52.5, 71}, {47.5, 71}}));
  painter.drawEllipse(QPointF(50, 63), 5.5, 3);
  painter.setBrush(GoldAcross(34, 66));
  painter.drawRoundedRect(QRectF(36, 70, 28, 6), 2, 2);

  // A wooden plinth with a gold plate.
  QLinearGradient wood(0, 76, 0, 92);
  wood.setColorAt(0, QColor(150, 84, 40));
  wood.setColorAt(1, QColor(92, 44, 18));
  painter.setPen(QPen(QColor(60, 26, 8), 1.4));
  painter.setBrush(wood);
  painter.drawRoundedRect(QRectF(28, 76, 44, 16), 2.5, 2.5);
  painter.setPen(outline);
  painter.setBrush(GoldAcross(38, 62));
  painter.drawRect(QRectF(38, 80.5, 24, 7));

  // The game's star on the bowl, and a gleam down its lit side.
  PaintSymbol(painter, 2, QRectF(38, 20, 24, 24));
  QPainterPath gleam;
  gleam.moveTo(30, 19);
  gleam.cubicTo(30, 34, 36, 45, 43, 51);
  gleam.cubicTo(34, 44, 27, 34, 27, 19);
  gleam.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 240, 170));
  painter.drawPath(gleam);

  painter.setBrush(Qt::white);
  painter.setPen(QPen(QColor(255, 220, 120), 0.6));
  PaintSparkle(painter, QPointF(13, 9), 6);
  PaintSparkle(painter, QPointF(88, 6), 4.5);
  PaintSparkle(painter, QPointF(90, 58), 4);
  PaintSparkle(painter, QPointF(11, 62), 3.5);
  return picture;
}

QImage WindowIconPicture() {
  QImage picture = Canvas(kIconSize, Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintDie(painter, QPointF(kIconSize / 2.0, kIconSize / 2.0), kIconSize - 16, 0, 1, false);
  return picture;
}
