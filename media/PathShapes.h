// Path shapes shared by the drawings of the city: polygons and arched openings.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <initializer_list>

QPainterPath Polygon(std::initializer_list<QPointF> corners);
// An arch-topped opening: doors, portals, belfry windows; pointed for the Gothic ones.
QPainterPath ArchedOpening(const QRectF& box, bool pointed);
