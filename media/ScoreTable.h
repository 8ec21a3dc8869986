// The score table under the board's two score sheets: its card, its grid and its drawn rows.
#pragma once

#include <QImage>

// The table stands at (240, 240) twips on the board and is 4455 x 11055 twips; the picture is
// drawn at three times the design size (a twip is 1/15 of a design pixel), so one picture pixel
// is 5 twips and a board position (x, y) lies at pixel ((x - 240) / 5, (y - 240) / 5).
QImage ScoreTablePicture();
