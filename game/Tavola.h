// The board's own pictures, shapes and fixed captions, which no rule of the game changes.
#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

struct Tavola {
  Tavola();

  Image ImgTabella;                                // the score table with its drawn rows
  ControlArray<Image> ImgLogo{"ImgLogo", 1, 1};    // the logo at the top right
  ControlArray<Image> ImgDeco{"ImgDeco", 0, 0};    // decoration of the end-of-match panel
  ControlArray<Shape> ShpVari{"ShpVari", 0, 7};    // tiles and fields behind the board's parts
  ControlArray<Shape> ShpDadiV{"ShpDadiV", 0, 9};  // the ring of dice of the victory
  ControlArray<Image> ImgVitt{"ImgVitt", 0, 9};
  CommandButton cmdRiazzeraIlGioco;  // "OK" of the end-of-match panel: a new match
  Label lblDir;                      // the install root found at start-up, or ""
};
