// Where each control of the board stands and how it looks, on the design screen of
// 15360 x 11520 twips, in paint order (what comes later lies on top). Inside a panel places
// are relative to the panel. Every font of the board is bold.
//
// The board's fixed captions are texts of lblScritteVarie: (3) "P.ti", (4) to (6) the row
// captions of the sums, (10), (11), (23) to (25) the headings of the report.
#include "game/Posa.h"
#include "game/frmVantrice.h"
#include "screens/PagineRegole.h"

namespace {

// Gives the board's controls their design places, fonts, colours and fixed captions, container by
// container, when the constructor calls it before the drawn pictures and the events are set. The
// order of the calls is also the stacking order, so moving one can hide a control. Load later
// places the panels, rescales the result when the screen height differs and reads saved fields
// over some captions, so the numbers here must stay in design twips.
const Colore kSfondo{0, 128, 128};
const Colore kAzzurro{127, 179, 237};
// TmrBonus_Timer and TmrBonusLD_Timer put the bonus sums back to this same red from a constant of
// their own; changing only one of the two would leave the sums in another colour after a bonus.
const Colore kRossoScuro{192, 0, 0};
const Colore kCianoPulsante{192, 255, 255};

}  // namespace

using namespace posa;

void frmVantrice::Disponi() {
  SetBackColor(kSfondo);
  Form& board = *this;
  auto& testi = lblScritteVarie;

  // The score table on the left: the drawn grid, the points column and the two sheets.
  Figura(board, ImgTabella, 240, 240, 4455, 11055);
  Scritta(board, testi(3), 2760, 405, 735, 375, Times(12)).SetCaption("P.ti");
  Scritta(board, testi(0), 3480, 360, 495, 375, Times(15.75f));
  Scritta(board, testi(1), 4080, 400, 615, 375, Times(12)).SetCaption("PC");
  const float righeSingoli[] = {960, 1536, 2112, 2688, 3264, 3840};
  for (int i = 0; i <= 5; ++i)
    Casella(board, lblCopriPunti(i), 2880, righeSingoli[i], 495, 375, Times(15.75f),
            Colore::Bianco);
  Scritta(board, lblCopriPunti(6), 2880, 5000, 495, 375, Times(15.75f));
  const float righeAltri[] = {5581, 6162, 6743, 7324, 7905, 8486, 9067, 9648, 10235};
  for (int i = 7; i <= 15; ++i)
    Scritta(board, lblCopriPunti(i), 2880, righeAltri[i - 7], 495, 375, Times(15.75f));
  const float righeCelle[] = {0,    960,  1520, 2100, 2680, 3260, 3840, 5580,
                              6160, 6740, 7320, 7900, 8480, 9060, 9640, 10220};
  for (int c = 1; c <= 15; ++c) {
    Casella(board, lblPunti(c), 3575, righeCelle[c], 375, 375, Times(15.75f), Colore::Bianco);
    Casella(board, lblPuntiPC(c), 4195, righeCelle[c], 375, 375, Times(15.75f), Colore::Bianco);
  }
  const float righeSomme[] = {0, 4420, 5000, 10800};
  for (int i = 1; i <= 3; ++i) {
    Scritta(board, lblSommaH(i), 3575, righeSomme[i], 375, 375, Times(15.75f), kRossoScuro);
    Scritta(board, lblSommaPC(i), 4195, righeSomme[i], 375, 375, Times(15.75f), kRossoScuro);
  }
  // The background the human's bonus shows on while his bonus message is up.
  lblSommaH(2).SetBackColor(kRossoScuro);
  Scritta(board, testi(4), 360, 4470, 2415, 375, Arial(9.75f)).SetCaption("Somma Parziale");
  Scritta(board, testi(5), 360, 5070, 2415, 375, Arial(9.75f)).SetCaption("Bonus (min. 18 P.ti)");
  Scritta(board, testi(6), 360, 10845, 2415, 375, Arial(11.25f)).SetCaption("Totali");

  // The top strip: the three top buttons, the report, the logo.
  Forma(board, ShpVari(3), 4920, 240, 1935, 1935, ShapeKind::RoundedRectangle, Colore::Bianco,
        false);
  const float righePulsanti[] = {480, 1020, 1560};
  for (int i = 0; i <= 2; ++i)
    Forma(board, ShpVari(4 + i), 5160, righePulsanti[i], 1455, 420, ShapeKind::RoundedRectangle,
          kAzzurro, true);
  for (int i = 0; i <= 2; ++i)
    Scritta(board, lblPulsanti(i), 5160, righePulsanti[i], 1455, 420, Times(14.25f),
            lblPulsanti(i).ForeColor());
  Forma(board, ShpVari(1), 7080, 240, 5775, 1935, ShapeKind::RoundedRectangle, kAzzurro, false);
  Bottone(board, lblPartiteGiocate, 7320, 455, 735, 255, Times(9.75f));
  Scritta(board, testi(9), 8040, 450, 3855, 375, Times(12)).SetCaption("REPORT PARTITE GIOCATE");
  Bottone(board, lblReset, 11880, 455, 735, 255, Times(9.75f));
  struct Colonna {
    int testo;
    const char* titolo;
    float left, width;
  };
  const Colonna titoli[] = {{10, "Vinte", 7320, 735},
                            {11, "Nome Giocatore", 8010, 1935},
                            {23, "Rec.", 9900, 495},
                            {24, "Data Rec.", 10470, 1335},
                            {25, "Media", 11880, 735}};
  for (const Colonna& t : titoli)
    Scritta(board, testi(t.testo), t.left, 775, t.width, 375, Times(12)).SetCaption(t.titolo);
  const float righeReport[] = {1175, 1590};
  for (int i = 0; i <= 1; ++i) {
    const float top = righeReport[i];
    const float height = i == 0 ? 350 : 345;
    Casella(board, lblVinte(i), 7320, top, 735, height, Times(14.25f), Colore::Bianco);
    Casella(board, lblGiocatori(i), 8137, top, 1695, height, Times(14.25f), Colore::Bianco);
    Casella(board, lblPuntiRecord(i), 9914, top, 495, height, Times(14.25f), Colore::Bianco);
    Casella(board, lblData(i), 10491, top, 1305, height, Times(14.25f), Colore::Bianco);
  }
  Casella(board, lblMediaLD, 11880, 1175, 735, 350, Times(14.25f), Colore::Bianco);
  Casella(board, lblMediaH, 11880, 1590, 735, 345, Times(14.25f), Colore::Bianco);
  Forma(board, ShpVari(2), 13080, 240, 1935, 1935, ShapeKind::RoundedRectangle, Colore::Bianco,
        false);
  Figura(board, ImgLogo(1), 13200, 360, 1695, 1695);

  // The dice row and the throw button.
  for (int i = 1; i <= 5; ++i) {
    const float left = 4920 + 2040 * (i - 1);
    Forma(board, ShpDado(i), left, 7080, 1935, 1935, ShapeKind::RoundedRectangle,
          ShpDado(i).BackColor(), false);
    Figura(board, ImgDado(i), left + 120, 7200, 1695, 1695);
  }
  Posa(board, cmdLanciaDado, 9600, 9240, 735, 735);
  cmdLanciaDado.SetBackColor(Colore::Bianco);

  // The message lines under the dice; the hint and the status line share the message box.
  Scritta(board, testi(21), 4920, 9440, 4455, 615, Times(14.25f), Colore::Bianco)
      .SetCaption("Prima d'iniziare leggi le regole... ");
  Scritta(board, testi(22), 10440, 9440, 4455, 495, Times(14.25f), Colore::Bianco)
      .SetCaption("...cliccando sul pulsante 'Regole'!");
  Forma(board, ShpVari(7), 4920, 10200, 10095, 1095, ShapeKind::RoundedRectangle, kAzzurro, false);
  Scritta(board, testi(2), 5040, 10440, 9855, 735, SansSerif(9.75f))
      .SetCaption("Lancia tutti e 5 i dadi cliccando sul pulsante oppure premi INVIO!");
  Scritta(board, lblOraGiocoIo, 5040, 10440, 9855, 615, Times(21.75f), Colore::Giallo);

  // The five large panels lie on each other, from the top: 4, 0, 1, 2, 3.
  for (int i : {3, 2, 1, 0, 4})
    Pannello(board, FraPannello(i), i == 1 ? Colore::Bianco : kAzzurro, 10095, 4455);

  // The rules.
  Frame& regole = FraPannello(3);
  Scritta(regole, testi(7), 240, 240, 9615, 375, Times(15.75f)).SetCaption("REGOLE DEL GIOCO");
  Scritta(regole, testi(12), 240, 720, 9615, 375, Times(15.75f), Colore::Giallo)
      .SetCaption(kPagineRegole[0].titolo);
  Casella(regole, testi(8), 240, 1320, 9615, 2295, Arial(12), Colore::Bianco)
      .SetCaption(kPagineRegole[0].testo);
  Bottone(regole, lblRegole(2), 4440, 3840, 375, 375, SansSerif(13.5f))
      .SetBackColor(Colore::Bianco);
  Scritta(regole, lblRegole(0), 4800, 3840, 495, 375, Times(15.75f));
  Bottone(regole, lblRegole(1), 5280, 3840, 375, 375, SansSerif(13.5f))
      .SetBackColor(Colore::Bianco);

  // The options: rows top to bottom for options 0, 3, 1, 2, 4.
  Frame& opzioni = FraPannello(2);
  Scritta(opzioni, testi(17), 120, 240, 9855, 375, Times(15.75f)).SetCaption("OPZIONI DI GIOCO");
  const float righeOpzioni[] = {1080, 2084, 2586, 1582, 3090};
  for (int i = 0; i <= 4; ++i) {
    Scritta(opzioni, lblOpzione(i), 2760, righeOpzioni[i], 2175, 375, Times(15.75f), Colore::Nero,
            Alignment::Right);
    const float width = (i == 2 || i == 4) ? 1335 : 495;
    Casella(opzioni, lblOpz(i), 5160, righeOpzioni[i], width, 375, Times(14.25f), Colore::Bianco);
  }
  Scritta(opzioni, testi(16), 120, 3840, 9855, 375, Times(14.25f), Colore::Giallo)
      .SetCaption("Per modificare l'opzione clicca sulla voce corrispondente");

  // The photo of the manche.
  Frame& foto = FraPannello(1);
  Figura(foto, ImgPanorami, 240, 240, 9615, 3975);
  Scritta(foto, testi(28), 360, 3780, 9375, 375, Times(15.75f), Colore::Bianco);
  Scritta(foto, lblCiaoCiao, 240, 1560, 9615, 1575, Times(60), Colore::Giallo);

  // The exit question.
  Frame& esci = FraPannello(0);
  Posa(esci, ShpVari(0), 240, 240, 9615, 3975);
  ShpVari(0).SetBackStyle(BackStyle::Transparent);
  ShpVari(0).SetBorderColor(Colore::Bianco);
  Scritta(esci, testi(13), 360, 1200, 9375, 705, Times(18))
      .SetCaption("Vuoi davvero uscire dal Gioco?");
  Forma(esci, ShpEsci(0), 3480, 1920, 1455, 1455, ShapeKind::RoundedRectangle, Colore::Bianco,
        false);
  Forma(esci, ShpEsci(1), 5160, 1920, 1455, 1455, ShapeKind::RoundedRectangle, Colore::Bianco,
        false);
  Figura(esci, ImgEsci(1), 3600, 2040, 1215, 1215);
  Figura(esci, ImgEsci(0), 5280, 2040, 1215, 1215);
  Scritta(esci, testi(14), 3960, 2520, 495, 375, Times(14.25f)).SetCaption("SI");
  Scritta(esci, testi(15), 5520, 2520, 735, 375, Times(14.25f)).SetCaption("NO");
  Scritta(esci, lblESci(0), 3600, 2040, 1215, 1215, Times(8.25f));
  Scritta(esci, lblESci(1), 5280, 2040, 1215, 1215, Times(8.25f));

  // The end of the match, with its ring of dice for a victory.
  Frame& fine = FraPannello(4);
  Scritta(fine, testi(18), 120, 360, 9855, 855, Times(24));
  Figura(fine, ImgDeco(0), 4620, 1100, 855, 855);
  Scritta(fine, testi(19), 2040, 2160, 6135, 1095, Times(18), Colore::Bianco);
  Posa(fine, cmdRiazzeraIlGioco, 4440, 3360, 1215, 615);
  cmdRiazzeraIlGioco.SetCaption("OK");
  cmdRiazzeraIlGioco.SetFont(Times(14.25f));
  cmdRiazzeraIlGioco.SetBackColor(kCianoPulsante);
  // The ring, down the left column and up the right one: each picture stands 60 twips in from
  // its square's corner, but the eighth, which stands only 30 twips under its square's top.
  struct Dado {
    float formaLeft, formaTop, figuraLeft, figuraTop;
  };
  const Dado anello[] = {
      {600, 240, 660, 300},     {600, 1050, 660, 1110},   {600, 1860, 660, 1920},
      {600, 2670, 660, 2730},   {600, 3480, 660, 3540},   {8760, 3480, 8820, 3540},
      {8760, 2670, 8820, 2730}, {8760, 1890, 8820, 1920}, {8760, 1050, 8820, 1110},
      {8760, 240, 8820, 300},
  };
  for (int i = 0; i <= 9; ++i) {
    const Dado& d = anello[i];
    Forma(fine, ShpDadiV(i), d.formaLeft, d.formaTop, 735, 735, ShapeKind::RoundedSquare,
          Colore::Bianco, false);
    Figura(fine, ImgVitt(i), d.figuraLeft, d.figuraTop, 615, 615);
    ShpDadiV(i).SetVisible(false);
    ImgVitt(i).SetVisible(false);
  }

  // The three small panels over the report, from the top: change of name, reset, bonus.
  for (Frame* f : {&FraBonus, &FraReset, &FraCambiaNome}) Pannello(board, *f, kAzzurro, 5775, 1935);
  Scritta(FraBonus, testi(20), 720, 555, 4455, 1095, Times(18), Colore::Giallo)
      .SetCaption("Complimenti, hai conseguito il Bonus di 10 punti!");
  Scritta(FraReset, testi(29), 1080, 430, 3615, 615, Arial(12), Colore::Bianco)
      .SetCaption("Vuoi davvero cancellare tutti i dati di questo Pannello?");
  Bottone(FraReset, lblPulsanteReset(0), 2160, 1200, 735, 375, Arial(12));
  Scritta(FraReset, lblPulsanteReset(2), 2160, 1245, 735, 375, Arial(12)).SetCaption("Sì");
  Bottone(FraReset, lblPulsanteReset(1), 3000, 1200, 735, 375, Arial(12));
  Scritta(FraReset, lblPulsanteReset(3), 3000, 1245, 735, 375, Arial(12)).SetCaption("No");
  Scritta(FraCambiaNome, testi(30), 240, 600, 5295, 375, Arial(12), Colore::Bianco)
      .SetCaption("Qui puoi cambiare il nome del tuo avversario!");
  Posa(FraCambiaNome, TxtCambiaNomePC, 1200, 1080, 2655, 405);
  TxtCambiaNomePC.SetFont(Arial(12));
  TxtCambiaNomePC.SetForeColor(kRossoScuro);
  TxtCambiaNomePC.SetAlignment(Alignment::Center);
  Bottone(FraCambiaNome, lblCambiaNome(0), 3960, 1080, 615, 405, Arial(11.25f));
  Scritta(FraCambiaNome, lblCambiaNome(1), 3960, 1145, 615, 375, Arial(11.25f)).SetCaption("OK");
}
