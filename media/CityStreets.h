// The small things of the city's streets and water: fountain, stalls, lamps, people, boats.
#pragma once

#include <QColor>
#include <QPainter>

#include "media/SeededRandom.h"

void PaintFountain(QPainter& painter, QPointF base, double width);
void PaintMarketStall(QPainter& painter, double left, double baseline, double width, QColor stripe,
                      SeededRandom& random);
void PaintStreetLamp(QPainter& painter, double x, double baseline, double height, bool lit);
void PaintPerson(QPainter& painter, double x, double baseline, double height, QColor clothes);
void PaintBoat(QPainter& painter, double x, double waterline, double length, QColor hull,
               bool sail);
// Stone paving in perspective from topY to the bottom of the view.
void PaintPaving(QPainter& painter, double topY, QColor stone, QColor joints);
