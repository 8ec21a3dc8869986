// The author panel: the last window of the program, with its credits and an "OK" that ends it.
#pragma once

#include <string>
#include <vector>

#include "game/EsitoSalvataggio.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmVantriceKZ : public Form {
 public:
  explicit frmVantriceKZ(Services& services);

  // Either part of the button, face or caption, ends the panel, silently.
  void lblKZ_Click(int index);
  // The frame on the right tells what the exit did with the data files: the promise that the
  // games are kept when all went well, otherwise what was not saved and where the old files
  // that the game could not read were kept.
  void RaccontaSalvataggio(const EsitoSalvataggio& esito);

  Frame FraKZ;  // the background, which holds every other control
  // (0) the frame line along the edges, (1) the frame line about the lower lines on the right.
  ControlArray<Shape> ShpKZ{"ShpKZ", 0, 1};
  Image ImgKZ;
  // (31..44, 49) the lines on the right, (45..48) the caption lines under the picture.
  ControlArray<Label> lblScritteVarie{"lblScritteVarie", 31, 49};
  ControlArray<Label> lblKZ{"lblKZ", 0, 1};  // (0) the face of "OK", (1) its caption

 protected:
  void Load() override;

 private:
  void Disponi();
  // Up to five lines into the frame, centred in it from top to bottom.
  void ScriviRiquadro(const std::vector<std::string>& righe);
};
