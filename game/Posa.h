// Small helpers that put a control of a window in its place with its look, as the layout files
// of the three windows write them; every font of the game's windows is bold.
#pragma once

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

namespace posa {

inline Font Times(float size) {
  return Font{"Times New Roman", size, true};
}
inline Font Arial(float size) {
  return Font{"Arial", size, true};
}
inline Font SansSerif(float size) {
  return Font{"MS Sans Serif", size, true};
}

inline void Posa(Container& dove, Control& c, float left, float top, float width, float height) {
  c.Move(left, top, width, height);
  dove.Add(c);
}

// A caption with no background of its own, centred unless told otherwise.
inline Label& Scritta(Container& dove, Label& l, float left, float top, float width, float height,
                      const Font& font, Colore testo = Colore::Nero,
                      Alignment a = Alignment::Center) {
  Posa(dove, l, left, top, width, height);
  l.SetFont(font);
  l.SetForeColor(testo);
  l.SetBackStyle(BackStyle::Transparent);
  l.SetAlignment(a);
  return l;
}

// A centred caption on a background of its own.
inline Label& Casella(Container& dove, Label& l, float left, float top, float width, float height,
                      const Font& font, Colore sfondo, Colore testo = Colore::Nero) {
  Scritta(dove, l, left, top, width, height, font, testo);
  l.SetBackStyle(BackStyle::Opaque);
  l.SetBackColor(sfondo);
  return l;
}

// A box with a single border on the window colour: the face of a label button.
inline Label& Bottone(Container& dove, Label& l, float left, float top, float width, float height,
                      const Font& font) {
  Casella(dove, l, left, top, width, height, font, Colore::Finestra);
  l.SetBorderStyle(BorderStyle::FixedSingle);
  return l;
}

inline void Figura(Container& dove, Image& i, float left, float top, float width, float height) {
  Posa(dove, i, left, top, width, height);
  i.SetStretch(true);
}

// A filled shape, with its thin border or none.
inline void Forma(Container& dove, Shape& s, float left, float top, float width, float height,
                  ShapeKind tipo, Colore riempimento, bool bordo) {
  Posa(dove, s, left, top, width, height);
  s.SetShapeKind(tipo);
  s.SetBackStyle(BackStyle::Opaque);
  s.SetBackColor(riempimento);
  s.SetBorderVisible(bordo);
}

// A filled shape with no border.
inline void Piastra(Container& dove, Shape& s, float left, float top, float width, float height,
                    ShapeKind tipo, Colore riempimento) {
  Forma(dove, s, left, top, width, height, tipo, riempimento, false);
}

// A panel with no border, at the place it already has.
inline void Pannello(Container& dove, Frame& f, Colore sfondo, float width, float height) {
  Posa(dove, f, f.Left(), f.Top(), width, height);
  f.SetBackColor(sfondo);
  f.SetBorderStyle(BorderStyle::None);
}

// An outline with no fill.
inline void Contorno(Container& dove, Shape& s, float left, float top, float width, float height,
                     ShapeKind tipo, Colore linea, int spessore) {
  Posa(dove, s, left, top, width, height);
  s.SetShapeKind(tipo);
  s.SetBackStyle(BackStyle::Transparent);
  s.SetBorderColor(linea);
  s.SetBorderWidth(spessore);
  s.SetBorderVisible(true);
}

}  // namespace posa
