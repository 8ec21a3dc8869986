// The random draw.
#include "game/EstrazioneCasuale.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Services.h"

int EstrazioneCasuale(Services& services, int n) {
  const double r = services.random.Next();
  const DateTime now = services.clock.Now();
  const double x = std::floor((r + now.minute / 60.0 - now.second / 61.0) * n);
  // A floor modulo, so that a negative x still gives 1 to n.
  return static_cast<int>(x - n * std::floor(x / n)) + 1;
}
