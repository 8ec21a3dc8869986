// Path shapes shared by the drawings of the city.
#include "media/PathShapes.h"

// Builds closed outlines that a painter can fill or stroke: polygons joined corner to corner in
// the order given, and openings with straight sides under a round or pointed head.
QPainterPath Polygon(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  bool first = true;
  for (QPointF corner : corners) {
    if (first)
      path.moveTo(corner);
    else
      path.lineTo(corner);
    first = false;
  }
  path.closeSubpath();
  return path;
}

QPainterPath ArchedOpening(const QRectF& box, bool pointed) {
  QPainterPath opening;
  const double half = box.width() / 2;
  // Where the straight sides end and the arch begins: in a box 100 wide, 50 below the top for a
  // round head and 80 for a pointed one.
  const double springY = box.top() + (pointed ? box.width() * 0.8 : half);
  opening.moveTo(box.left(), box.bottom());
  opening.lineTo(box.left(), springY);
  if (pointed) {
    opening.quadTo(box.left(), box.top() + half * 0.4, box.center().x(), box.top());
    opening.quadTo(box.right(), box.top() + half * 0.4, box.right(), springY);
  } else {
    opening.arcTo(QRectF(box.left(), box.top(), box.width(), box.width()), 180, -180);
  }
  opening.lineTo(box.right(), box.bottom());
  opening.closeSubpath();
  return opening;
}
