// A one-line text box that the player types into.
#pragma once

#include <string>

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Style.h"

// Keeps the text and look of an input box apart from the widget that edits it: what the player
// types arrives through SetText, and a text set by the game travels the other way when the view
// syncs.
class TextBox : public Control {
 public:
  TextBox() : Control(ControlKind::TextBox) {}
  bool TakesFocus() const override { return true; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Set(text_, text); }
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& f) { Set(font_, f); }
  float FontSize() const { return font_.size; }
  // Touches the size alone; the name and the bold flag of font_ stay as they were.
  void SetFontSize(float size) { Set(font_.size, size); }
  Colore ForeColor() const { return foreColor_; }
  void SetForeColor(Colore c) { Set(foreColor_, c); }
  Colore BackColor() const { return backColor_; }
  void SetBackColor(Colore c) { Set(backColor_, c); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment a) { Set(alignment_, a); }
  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle s) { Set(borderStyle_, s); }

 private:
  std::string text_;
  Font font_;
  Colore foreColor_ = Colore::Nero;
  Colore backColor_ = Colore::Bianco;
  Alignment alignment_ = Alignment::Left;
  // Unlike a label or a frame, a text box starts with a border.
  BorderStyle borderStyle_ = BorderStyle::FixedSingle;
};
