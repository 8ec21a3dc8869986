// Whether a painted pixel shows a colour, within what antialiasing and JPEG leave of it.
#pragma once

#include <cstdlib>

#include <QColor>

inline bool ColoriVicini(QColor a, QColor b, int tolleranza = 12) {
  return std::abs(a.red() - b.red()) <= tolleranza &&
         std::abs(a.green() - b.green()) <= tolleranza &&
         std::abs(a.blue() - b.blue()) <= tolleranza;
}
