// A drawn shape: a rectangle or a rounded one, filled or not, with or without a border.
#pragma once

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/Style.h"

enum class ShapeKind { Rectangle, Square, RoundedRectangle, RoundedSquare };

class Shape : public Control {
 public:
  Shape() : Control(ControlKind::Shape) {}

  // Shapes take no mouse: a click on one goes to what lies behind it.
  bool TakesMouse() const override { return false; }

  ShapeKind GetShapeKind() const { return kind_; }
  void SetShapeKind(ShapeKind k) { Set(kind_, k); }
  // The fill, painted only when the back style is opaque.
  Colore BackColor() const { return backColor_; }
  void SetBackColor(Colore c) { Set(backColor_, c); }
  BackStyle GetBackStyle() const { return backStyle_; }
  void SetBackStyle(BackStyle s) { Set(backStyle_, s); }
  Colore BorderColor() const { return borderColor_; }
  void SetBorderColor(Colore c) { Set(borderColor_, c); }
  // Border width in pixels, as the toolkit draws it.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w) { Set(borderWidth_, w); }
  bool BorderVisible() const { return borderVisible_; }
  void SetBorderVisible(bool v) { Set(borderVisible_, v); }

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  Colore backColor_ = Colore::Bianco;
  BackStyle backStyle_ = BackStyle::Transparent;
  Colore borderColor_ = Colore::Nero;
  int borderWidth_ = 1;
  bool borderVisible_ = true;
};
