// The events of the options and of the panels of the main window.
#include "game/frmVantrice.h"

// Connects the mouse events of the options, panels, exit answers, rule arrows and report labels to
// the form's own handlers. Each group shares a handler, which gets the control's index where it
// needs one; the mouse position is dropped.
void frmVantrice::CollegaEventiPannelli() {
  for (int i = 0; i <= 4; ++i) {
    // The index is captured by value, so each closure keeps its own after the loop ends.
    lblOpz(i).OnMouseDown = [this, i](const MouseEvent&) { lblOpz_MouseDown(i); };
    lblOpz(i).OnMouseUp = [this, i](const MouseEvent&) { lblOpz_MouseUp(i); };
    // Movement is watched on lblOpzione, presses on lblOpz, under the same index.
    lblOpzione(i).OnMouseMove = [this, i](const MouseEvent&) { lblOpzione_MouseMove(i); };
  }
  for (int j = 0; j <= 4; ++j)
    FraPannello(j).OnMouseMove = [this, j](const MouseEvent&) { FraPannello_MouseMove(j); };

  lblPulsanti.OnClick([this](int i) { lblPulsanti_Click(i); });

  lblESci.ForEach([this](int i, Label& risposta) {
    risposta.OnMouseDown = [this, i](const MouseEvent&) { lblESci_MouseDown(i); };
    risposta.OnMouseUp = [this, i](const MouseEvent&) { lblESci_MouseUp(i); };
    risposta.OnClick = [this, i] { lblESci_Click(i); };
  });

  lblRegole.ForEach([this](int i, Label& freccia) {
    freccia.OnMouseDown = [this, i](const MouseEvent&) { lblRegole_MouseDown(i); };
    freccia.OnMouseUp = [this, i](const MouseEvent&) { lblRegole_MouseUp(i); };
  });

  lblPartiteGiocate.OnClick = [this] { lblPartiteGiocate_Click(); };
  // The index is ignored: a click on whichever label of the group confirms the name.
  lblCambiaNome.OnClick([this](int) { lblCambiaNome_Click(); });
  lblReset.OnClick = [this] { lblReset_Click(); };
  lblPulsanteReset.OnClick([this](int i) { lblPulsanteReset_Click(i); });
}
