// The rescaling rule.
#include "game/AdattaAlloSchermo.h"

#include "platform/Form.h"
#include "platform/Screen.h"

namespace {
// Turns the screen size in twips into separate factors for heights, widths and fonts, and
// multiplies a form's or control's current measures by them in place. Nothing remembers the design
// values, so a second pass over the same control would compound the scaling.
constexpr float kAltezzaProgetto = 11520.0f;
constexpr float kLarghezzaProgetto = 15360.0f;
// Fonts are scaled by 11550, not 11520, so that they grow a little less than the heights.
constexpr float kAltezzaCaratteri = 11550.0f;
}  // namespace

// A screen of 28800 x 16200 twips gives W 1.875, H 1.40625 and F about 1.4026.
AdattaAlloSchermo::AdattaAlloSchermo(const Screen& screen)
    : H(static_cast<double>(screen.HeightTwips()) / kAltezzaProgetto),
      W(static_cast<double>(screen.WidthTwips()) / kLarghezzaProgetto),
      F(static_cast<double>(screen.HeightTwips()) / kAltezzaCaratteri) {}

bool AdattaAlloSchermo::Serve(const Screen& screen) {
  return screen.HeightTwips() != kAltezzaProgetto;
}

void AdattaAlloSchermo::Finestra(Form& form) const {
  form.SetHeight(Scala(form.Height(), H));
  form.SetWidth(Scala(form.Width(), W));
  form.SetTop(Scala(form.Top(), H));
  form.SetLeft(Scala(form.Left(), W));
}

void AdattaAlloSchermo::Geometria(Control& c) const {
  c.SetHeight(Scala(c.Height(), H));
  c.SetWidth(Scala(c.Width(), W));
  c.SetTop(Scala(c.Top(), H));
  c.SetLeft(Scala(c.Left(), W));
}
