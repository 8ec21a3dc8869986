// Small helpers that put a control of the start screen or the author panel in its place with
// its look; every font of those windows is bold.
#pragma once

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/Font.h"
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

inline void Posa(Container& dove, Control& c, float left, float top, float width, float height) {
  c.Move(left, top, width, height);
  dove.Add(c);
}

// A centred caption with no background of its own.
inline Label& Scritta(Container& dove, Label& l, float left, float top, float width, float height,
                      const Font& font, Colore testo) {
  Posa(dove, l, left, top, width, height);
  l.SetFont(font);
  l.SetForeColor(testo);
  l.SetBackStyle(BackStyle::Transparent);
  l.SetAlignment(Alignment::Center);
  return l;
}

// A centred caption on a background of its own.
inline Label& Casella(Container& dove, Label& l, float left, float top, float width, float height,
                      const Font& font, Colore sfondo, Colore testo) {
  Scritta(dove, l, left, top, width, height, font, testo);
  l.SetBackStyle(BackStyle::Opaque);
  l.SetBackColor(sfondo);
  return l;
}

inline void Figura(Container& dove, Image& i, float left, float top, float width, float height) {
  Posa(dove, i, left, top, width, height);
  i.SetStretch(true);
}

// A filled shape with no border.
inline void Piastra(Container& dove, Shape& s, float left, float top, float width, float height,
                    ShapeKind tipo, Colore riempimento) {
  Posa(dove, s, left, top, width, height);
  s.SetShapeKind(tipo);
  s.SetBackStyle(BackStyle::Opaque);
  s.SetBackColor(riempimento);
  s.SetBorderVisible(false);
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
