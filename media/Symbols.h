// The six die symbols and the throw button's three faces: the pictures of the folder "Immagini".
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

// Paints symbol 1 to 6 (heart, star, clover, sun, moon, crown) filling `box`, on whatever the
// painter already holds; the board's own pictures reuse them on their own backgrounds.
void PaintSymbol(QPainter& painter, int symbol, const QRectF& box);

// Symbols 1 to 6 on white, each its own shape and colour.
QImage SymbolPicture(int symbol);

// A die with the number of the coming throw, 1 to 3, big enough to read on a small button.
QImage ThrowButtonPicture(int throwNumber);
