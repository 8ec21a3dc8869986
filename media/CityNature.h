// The natural pieces of the city views: skies, sun and moon, hills, water, trees and weather.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "media/SeededRandom.h"

// Every view is painted at this size: the photo panel is about 2.4 times wider than high.
constexpr int kViewWidth = 960;
constexpr int kViewHeight = 400;

QColor Mix(QColor from, QColor to, double share);

void PaintSky(QPainter& painter, QColor top, QColor horizon, double horizonY);
void PaintSun(QPainter& painter, QPointF centre, double radius, QColor core, QColor glow);
void PaintMoon(QPainter& painter, QPointF centre, double radius);
void PaintStars(QPainter& painter, SeededRandom& random, int count, double aboveY);
void PaintClouds(QPainter& painter, SeededRandom& random, int count, double top, double bottom,
                 QColor colour);

// A range of hills whose crest waves around `crestY`, filled down to the bottom of the view.
void PaintHills(QPainter& painter, SeededRandom& random, double crestY, double waveHeight,
                QColor top, QColor bottom);
// Rows of vines following the slope of a field, from its crest down to the bottom.
void PaintVineyard(QPainter& painter, SeededRandom& random, double crestY, QColor soil,
                   QColor vines);
void PaintWater(QPainter& painter, const QRectF& area, QColor far, QColor near, QColor glint,
                SeededRandom& random);

void PaintCypress(QPainter& painter, double x, double baseline, double height, QColor colour);
void PaintUmbrellaPine(QPainter& painter, double x, double baseline, double height, QColor colour);
void PaintRoundTree(QPainter& painter, double x, double baseline, double size, QColor leaves,
                    SeededRandom& random);
void PaintSnowyFir(QPainter& painter, double x, double baseline, double height);
void PaintPalm(QPainter& painter, double x, double baseline, double height, QColor leaves);

void PaintBirds(QPainter& painter, SeededRandom& random, int count, const QRectF& area,
                QColor colour);
void PaintSnowfall(QPainter& painter, SeededRandom& random, int flakes);
void PaintFirework(QPainter& painter, QPointF centre, double radius, QColor colour,
                   SeededRandom& random);

// Darkens the lower band, where the game writes the photo's caption in a light colour.
void ShadeCaptionBand(QPainter& painter, int alpha);
