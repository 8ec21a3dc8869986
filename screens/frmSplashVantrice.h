// The start screen: the slide show of dice and city photos, the name entry, the hand-over.
#pragma once

#include <string>
#include <string_view>

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/Shape.h"
#include "screens/DatiAvvio.h"
#include "screens/Presentazione.h"

class frmVantrice;

class frmSplashVantrice : public Form,
                          public DatiAvvio,
                          public Presentazione,
                          public OrdineFotoSplash {
 public:
  // The board is the window the start screen hands the game over to.
  frmSplashVantrice(Services& services, frmVantrice& gioco);

  // The start screen's own copies of the draw and of the root search.
  int NumeroCasuale(int n);
  void CercaCartellaGioco();
  std::string PercorsoInstallazione(std::string_view fileInside) const;
  Picture ImmagineInstallazione(std::string_view fileInside) const;
  void AdattaSplashAlloSchermo();

  // The slide show.
  void EstraiOrdineFoto();
  void TmrImmagini_Timer();

  // The hand-over to the board, once per run.
  void TxtNomeGiocatore_KeyDown(int key, int shift);
  void PassaAlGioco();

  // The visible controls.
  Shape Cornice;  // the frame line along the edges
  // (0) the prompt, (1) the subtitle, (2) the title, (3) the credit line.
  ControlArray<Label> lblSplash{"lblSplash", 0, 3};
  // Photo frames: top row 2, 0, 3 and bottom row 4, 1, left to right.
  ControlArray<Image> ImgCalvessa{"ImgCalvessa", 0, 4};
  // (0..4) the white tiles of the dice, (5..9) their grey shadows.
  ControlArray<Shape> ShpDadoSplash{"ShpDadoSplash", 0, 9};
  ControlArray<Image> ImgDadoSplash{"ImgDadoSplash", 0, 4};

 protected:
  void Load() override;

 private:
  void Disponi();
  void CollegaEventi();
  // Photo n of the city, "Foto\Foto01.jpg" to "Foto\Foto15.jpg".
  Picture FotoCitta(int n) const;
  Picture ImmagineSimbolo(int simbolo) const;

  frmVantrice& gioco_;
  bool passato_ = false;
};
