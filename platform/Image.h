// A picture control: shows a picture file, stretched to its size or at its own size.
#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"
#include "platform/Style.h"

class Image : public Control {
 public:
  Image() : Control(ControlKind::Image) {}

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& p) { Set(picture_, p); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool s) { Set(stretch_, s); }
  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle s) { Set(borderStyle_, s); }

 private:
  Picture picture_;
  bool stretch_ = false;
  BorderStyle borderStyle_ = BorderStyle::None;
};
