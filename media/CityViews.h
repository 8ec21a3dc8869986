// The fifteen views of the city for the photo panel, "Foto\Foto01.jpg" to "Foto\Foto15.jpg".
#pragma once

#include <QImage>

constexpr int kCityViews = 15;

// View 1 to 15. The game writes each view's caption over its lower band: dark green on view 8,
// whose lower band is therefore light (snow); light yellow, red or white on all the others,
// whose lower bands are dark.
QImage CityView(int view);
