// The primary screen's size in twips, from its size in pixels and its logical dots per inch.
#pragma once

#include "platform/Screen.h"

class QtScreen : public Screen {
 public:
  QtScreen();
  float WidthTwips() const override { return width_; }
  float HeightTwips() const override { return height_; }
  float TwipsPerPixelX() const override { return tppX_; }
  float TwipsPerPixelY() const override { return tppY_; }

 private:
  float width_ = 15360;
  float height_ = 11520;
  float tppX_ = 15;
  float tppY_ = 15;
};
