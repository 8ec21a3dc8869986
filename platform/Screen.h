// The screen's size in twips (1440 per logical inch), and how many twips make a pixel.
#pragma once

class Screen {
 public:
  virtual ~Screen() = default;
  virtual float WidthTwips() const = 0;
  virtual float HeightTwips() const = 0;
  virtual float TwipsPerPixelX() const = 0;
  virtual float TwipsPerPixelY() const = 0;
};
