// The game's emblems on the board: the logo, the end-of-match decoration, the window icon.
#pragma once

#include <QImage>

// Three tumbling dice over the name "Vantrice", on white: the board shows it on a white tile.
QImage LogoPicture();

// A gold cup on a transparent ground, for the light blue end-of-match panel.
QImage DecorationPicture();

// A die showing the heart, with transparent corners.
QImage WindowIconPicture();
