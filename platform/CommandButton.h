// A push button with a caption or a picture; Enter presses it while it has the focus.
#pragma once

#include <string>

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Picture.h"

// Holds the look of a button as plain values and passes each setter through Control::Set, so a new
// value marks the owner form as changed and an equal one does nothing. The press itself comes from
// Form, which calls OnClick on a mouse click or on Enter.
class CommandButton : public Control {
 public:
  CommandButton() : Control(ControlKind::CommandButton) {}
  bool TakesFocus() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Set(caption_, caption); }
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& p) { Set(picture_, p); }
  Colore BackColor() const { return backColor_; }
  void SetBackColor(Colore c) { Set(backColor_, c); }
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& f) { Set(font_, f); }
  float FontSize() const { return font_.size; }
  void SetFontSize(float size) { Set(font_.size, size); }

 private:
  std::string caption_;
  Picture picture_;
  Colore backColor_{240, 240, 240};
  Font font_;
};
