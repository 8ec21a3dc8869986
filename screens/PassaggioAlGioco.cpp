// The hand-over from the start screen to the board: by Enter in the name box or at the end of
// the slide show, once.
#include <string>

#include "game/frmVantrice.h"
#include "screens/frmSplashVantrice.h"

namespace {

// The first character of a name, whole even when it takes more than one byte, such as "È".
std::string PrimoCarattere(const std::string& nome) {
  if (nome.empty()) return "";
  std::size_t lunghezza = 1;
  while (lunghezza < nome.size() && (static_cast<unsigned char>(nome[lunghezza]) & 0xC0) == 0x80)
    ++lunghezza;
  return nome.substr(0, lunghezza);
}

}  // namespace

void frmSplashVantrice::TxtNomeGiocatore_KeyDown(int key, int /*shift*/) {
  // Every other key is the box's own editing.
  if (key == kKeyReturn) PassaAlGioco();
}

void frmSplashVantrice::PassaAlGioco() {
  if (passato_) return;
  passato_ = true;
  // Stopped first, so that no tick of the slide show runs during the board's start-up or after.
  TmrImmagini.SetEnabled(false);
  mmcAllarme.SetCommand("Close");
  if (TxtNomeGiocatore.Text().empty()) TxtNomeGiocatore.SetText("Giocatore");
  // As typed: a name that begins with a blank has a blank initial.
  lblIniziale.SetCaption(PrimoCarattere(TxtNomeGiocatore.Text()));
  gioco_.Show();
  // The board's whole start-up has run inside Show; the name comes after it.
  gioco_.lblGiocatori(1).SetCaption(TxtNomeGiocatore.Text());
  gioco_.lblScritteVarie(0).SetCaption(lblIniziale.Caption());
  gioco_.TmrScaricaSplash.SetEnabled(true);
}
