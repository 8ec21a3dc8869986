// The five dice: faces, holds, pictures, symbol counts, and the list of the dice thrown last.
#pragma once

#include <functional>

#include "platform/ControlArray.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

struct StatoDadi {
  StatoDadi();

  ControlArray<Label> lblDado{"lblDado", 1, 5};        // face "1" to "6", or ""
  ControlArray<Shape> ShpDado{"ShpDado", 1, 5};        // the hold colour behind each die
  ControlArray<Image> ImgDado{"ImgDado", 1, 5};        // the symbol's picture
  ControlArray<Label> lblSimboli{"lblSimboli", 1, 6};  // how many dice show each symbol
  // The positions of the dice the last throw drew, in the order the reveal shows them, and
  // their faces; the entry after the last one is "".
  ControlArray<Label> lblSegno{"lblSegno", 1, 6};
  ControlArray<Label> lblValoreDado{"lblValoreDado", 1, 5};
  Label lblConta;         // step counter of the reveals and of the computer's keep
  Label lblNumeroLancio;  // the human's next throw "1" to "4"; the computer's throw "1" to "3"

  // Counts the symbols of all five dice into lblSimboli; a die with no face counts for nothing.
  void ContaSimboli();
  // Lists the dice that a throw has drawn, in the order of their places, for the reveal:
  // lblSegno and lblValoreDado, the entry after the last one "".
  void ElencaLanciati(const std::function<bool(int)>& lanciato);
};
