// The top buttons and the panels of the main window.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"

struct StatoPannelli {
  StatoPannelli();

  // (0) "Esci", (1) the photo button, (2) "Regole" or "Opzioni"; yellow text: its panel is open.
  ControlArray<Label> lblPulsanti{"lblPulsanti", 0, 2};
  // (0) exit question, (1) photo, (2) options, (3) rules, (4) end of the match.
  ControlArray<Frame> FraPannello{"FraPannello", 0, 4};
  Frame FraCambiaNome;
  Frame FraReset;
  Frame FraBonus;
  // The exit question's answers: click areas, tiles and pictures.
  ControlArray<Label> lblESci{"lblESci", 0, 1};
  ControlArray<Shape> ShpEsci{"ShpEsci", 0, 1};
  ControlArray<Image> ImgEsci{"ImgEsci", 0, 1};
  Image ImgPanorami;  // the photo of the manche
  Label lblCiaoCiao;  // the farewell over the photo
  // The rules: (0) page number, (1) ">", (2) "<".
  ControlArray<Label> lblRegole{"lblRegole", 0, 2};
  ControlArray<Label> lblCambiaNome{"lblCambiaNome", 0, 1};
  TextBox TxtCambiaNomePC;
  ControlArray<Label> lblPulsanteReset{"lblPulsanteReset", 0, 3};
  Label lblReset;
};
