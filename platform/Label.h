// A label: a caption on the form, or hidden storage of a number, a word or a colour.
#pragma once

#include <string>

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Style.h"

// Holds a caption with its colours, font, border and alignment; setters hand each new value to the
// inherited Set instead of assigning the field directly.
class Label : public Control {
 public:
  Label() : Control(ControlKind::Label) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Set(caption_, caption); }
  Colore BackColor() const { return backColor_; }
  void SetBackColor(Colore c) { Set(backColor_, c); }
  Colore ForeColor() const { return foreColor_; }
  void SetForeColor(Colore c) { Set(foreColor_, c); }
  BackStyle GetBackStyle() const { return backStyle_; }
  void SetBackStyle(BackStyle s) { Set(backStyle_, s); }
  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle s) { Set(borderStyle_, s); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment a) { Set(alignment_, a); }
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& f) { Set(font_, f); }
  float FontSize() const { return font_.size; }
  // Changes the size inside font_ and leaves the name and the bold flag alone, whereas SetFont
  // replaces them together.
  void SetFontSize(float size) { Set(font_.size, size); }

 private:
  std::string caption_;
  Colore backColor_{240, 240, 240};
  Colore foreColor_ = Colore::Nero;
  // Opaque by default, so the view fills the whole rectangle before drawing the text; set
  // Transparent where what lies behind must show through.
  BackStyle backStyle_ = BackStyle::Opaque;
  BorderStyle borderStyle_ = BorderStyle::None;
  Alignment alignment_ = Alignment::Left;
  Font font_;
};
