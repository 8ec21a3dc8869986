// The options panel: a press on a value moves that option on, a move over a caption explains it.
#include <string>

#include "game/frmVantrice.h"

namespace {

const char kSuggerimento[] = "Per modificare l'opzione clicca sulla voce corrispondente";

const char* const kDescrizioni[] = {
    "Inserisce (o esclude) tutti i suoni del Gioco",
    "Accende (o spegne) le musiche del Gioco",
    "Regola la velocità di gioco (di entrambi i concorrenti)",
    "Inserisce (o esclude) gli effetti sonori collegati ai simboli dei dadi",
    "Modifica la difficoltà di gioco (da scegliere all'inizio di partita)",
};

// One step of a three-value cycle: the value that follows, its message and, for the speed,
// the interval of the speed timers.
struct Passo {
  const char* da;
  const char* a;
  const char* messaggio;
  int intervallo;
};

const Passo kVelocita[] = {
    {"Lenta", "Normale", "Hai scelto una velocità di gioco 'normale'!", 650},
    {"Normale", "Veloce", "Hai scelto una velocità di gioco 'veloce'!", 500},
    {"Veloce", "Lenta", "Hai scelto una velocità di gioco 'lenta'!", 900},
};

const Passo kLivelli[] = {
    {"Facile", "Medio", "Hai scelto un livello di gioco 'medio'!", 0},
    {"Medio", "Difficile", "Hai scelto un livello di gioco 'difficile'!", 0},
    {"Difficile", "Facile", "Hai scelto un livello di gioco 'facile'!", 0},
};

// The step from this value, or nullptr for a value outside the cycle (a hand-edited data file),
// which then stays as it is.
template <std::size_t N>
const Passo* PassoDa(const Passo (&ciclo)[N], const std::string& valore) {
  for (const Passo& p : ciclo)
    if (valore == p.da) return &p;
  return nullptr;
}

}  // namespace

void frmVantrice::lblOpz_MouseDown(int i) {
  // The lock of the level during a match: a locked value takes no press at all.
  if (!lblOpz(i).Enabled()) return;
  Label& valore = lblOpz(i);
  Label& suggerimento = lblScritteVarie(16);
  valore.SetBackColor(Colore::Rosso);
  valore.SetForeColor(Colore::Bianco);

  if (i == 0) {
    // Switching the sounds off is silent; switching them on clicks at once.
    if (valore.Caption() == "Sì") {
      valore.SetCaption("No");
      suggerimento.SetCaption("Hai disinserito tutti i suoni!");
    } else {
      valore.SetCaption("Sì");
      SuonaEffetto(7);
      suggerimento.SetCaption("Hai riattivato tutti i suoni!");
    }
    return;
  }

  SuonaEffetto(7);
  switch (i) {
    case 1:
      // The track at the current position stops or starts again from its beginning; the
      // position itself stays, so switching on resumes the same track.
      if (valore.Caption() == "Sì") {
        valore.SetCaption("No");
        TmrMusiche.SetEnabled(false);
        if (SoundDevice* brano = BranoCorrente()) brano->SetCommand("Close");
        suggerimento.SetCaption("Hai disinserito le musiche!");
      } else {
        valore.SetCaption("Sì");
        AvviaBrano();
        suggerimento.SetCaption("Hai riattivato le musiche!");
        TmrMusiche.SetEnabled(true);
      }
      break;
    case 2:
      if (const Passo* p = PassoDa(kVelocita, valore.Caption())) {
        valore.SetCaption(p->a);
        suggerimento.SetCaption(p->messaggio);
        for (Timer* t : {&TmrMostraDadiPCB, &tmrPrimoLancioH, &TmrMarcaPuntiPC})
          t->SetInterval(p->intervallo);
      }
      break;
    case 3:
      if (valore.Caption() == "Sì") {
        valore.SetCaption("No");
        suggerimento.SetCaption("Hai disinserito i suoni relativi ai simboli!");
      } else {
        valore.SetCaption("Sì");
        suggerimento.SetCaption("Hai riattivato i suoni relativi ai simboli!");
      }
      break;
    case 4:
      if (const Passo* p = PassoDa(kLivelli, valore.Caption())) {
        valore.SetCaption(p->a);
        suggerimento.SetCaption(p->messaggio);
        EstraiMancheAiutino();
      }
      break;
  }
}

// The release gives the rest look back whatever the press did.
void frmVantrice::lblOpz_MouseUp(int i) {
  lblOpz(i).SetBackColor(Colore::Bianco);
  lblOpz(i).SetForeColor(Colore::Nero);
}

void frmVantrice::lblOpzione_MouseMove(int i) {
  lblScritteVarie(16).SetCaption(kDescrizioni[i]);
}

// Only the bare surface of the options panel brings the hint back; its labels keep the line.
void frmVantrice::FraPannello_MouseMove(int j) {
  if (j == 2) lblScritteVarie(16).SetCaption(kSuggerimento);
}
