// The rescaling rule of the windows, designed for 15360 x 11520 twips: places and sizes follow
// the screen, fonts grow a little less than heights.
#pragma once

#include "platform/Control.h"
#include "platform/ControlArray.h"

class Form;
class Screen;

class AdattaAlloSchermo {
 public:
  explicit AdattaAlloSchermo(const Screen& screen);

  // Only a screen of exactly the design height keeps the design layout, whatever its width.
  static bool Serve(const Screen& screen);

  void Finestra(Form& form) const;
  // Height, width, top and left, each times its factor, set back in single precision.
  void Geometria(Control& control) const;
  // The same, and the font size of a label, a text box or a button.
  template <class T>
  void ConCarattere(T& control) const {
    Geometria(control);
    control.SetFontSize(Scala(control.FontSize(), F));
  }
  template <class T>
  void Geometria(ControlArray<T>& array) const {
    array.ForEach([this](int, T& c) { Geometria(c); });
  }
  template <class T>
  void ConCarattere(ControlArray<T>& array) const {
    array.ForEach([this](int, T& c) { ConCarattere(c); });
  }

  double H = 1;  // for Top and Height
  double W = 1;  // for Left and Width
  double F = 1;  // for font sizes

 private:
  static float Scala(float value, double factor) {
    return static_cast<float>(static_cast<double>(value) * factor);
  }
};
