// The buildings of the city views: houses, towers, dome, cathedral, castle, bridge, arcade.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "media/SeededRandom.h"

// The hour of a view, as it falls on walls and roofs.
struct Light {
  QColor tint{0, 0, 0, 0};  // mixed into walls and roofs by its alpha
  bool windowsLit = false;  // evening and night: some windows glow
  bool snowOnRoofs = false;
};

QColor Lit(QColor colour, const Light& light);

// windowScale 1 is a house seen from near; far houses get smaller windows and no shutters.
void PaintHouse(QPainter& painter, const QRectF& body, QColor wall, QColor roof, double windowScale,
                const Light& light, SeededRandom& random);
// Houses side by side from left to right, each of a random width, height and colour.
void PaintHouseRow(QPainter& painter, SeededRandom& random, double left, double right,
                   double baseline, double minHeight, double maxHeight, const Light& light);
void PaintBellTower(QPainter& painter, double centreX, double baseline, double width, double height,
                    const Light& light);
void PaintDome(QPainter& painter, double centreX, double baseline, double radius,
               const Light& light);
void PaintCathedralFront(QPainter& painter, double centreX, double baseline, double width,
                         double height, const Light& light);
void PaintCastle(QPainter& painter, double left, double right, double baseline, double height,
                 const Light& light);
// A stone bridge of round arches with small shops along it; its piers stand in the water down
// to waterY and are mirrored below it.
void PaintBridge(QPainter& painter, double left, double right, double deckY, double waterY,
                 int arches, const Light& light, SeededRandom& random);
// A row of round arches along the foot of the buildings of a square.
void PaintArcade(QPainter& painter, double left, double right, double baseline, double height,
                 const Light& light);
