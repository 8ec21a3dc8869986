// The author panel: its layout and texts on the design screen of 15360 x 11520 twips (inside
// FraKZ, in paint order), its rescaling and its "OK".
#include "screens/frmVantriceKZ.h"

#include "game/AdattaAlloSchermo.h"
#include "game/Posa.h"

using namespace posa;

namespace {

const Colore kSfondo{78, 156, 203};
// The system's window-text colour.
const Colore kTestoFinestra = Colore::Nero;

// Ties a text to its index in lblScritteVarie; the row's place in its table, not the index, sets
// its height on the panel. The three tables together use the indices 31 to 49 once each.
struct Riga {
  int indice;
  const char* testo;
};

// The lines on the right, top to bottom.
const Riga kCrediti[] = {
    {31, "Vantrice"},
    {32, "il gioco dei dadi della città"},
    {34, "Ideazione e regole"},
    {35, "gli autori di Vantrice"},
    {33, "Programmazione"},
    {36, "la squadra di Vantrice"},
    {37, "Immagini, suoni e musiche"},
    {38, "creati apposta per questo gioco"},
    {39, "Grazie per aver giocato!"},
    {40, "Arrivederci alla prossima partita"},
};
// The lines of the frame, top to bottom.
const int kRigheRiquadro[] = {41, 42, 44, 43, 49};
const char* const kTuttoSalvato[] = {"Le tue partite",
                                     "restano nel resoconto:", "vittorie, record e medie",
                                     "ti aspettano", "al prossimo avvio."};
// When something went wrong, the frame says first which files were not saved, in one line,
// then where the old files that the game could not read were kept: at most 1 + 4 lines.
// The line of the files not saved, by their set: the report 1, the name 2, the music 4.
const char* const kNonSalvati[] = {
    "",
    "Il resoconto non è stato aggiornato",
    "Il tuo nome non è stato salvato",
    "Resoconto e nome non salvati",
    "L'opzione musica non è salvata",
    "Resoconto e musica non salvati",
    "Nome e musica non salvati",
    "Nessun dato è stato salvato",
};
// One old file kept, by file: what it was, then the kept file's name on a line of its own.
const char* const kUnoConservato[][2] = {
    {"Il vecchio resoconto era illeggibile:", "è conservato in"},
    {"Il vecchio nome era illeggibile:", "è conservato in"},
    {"L'opzione musica era illeggibile:", "è conservata in"},
};
// Two or three old files kept: their names follow, one a line.
const char kPiùConservati[] = "Vecchi file illeggibili conservati in:";
const Riga kDidascalie[] = {
    {45, "Vantrice"},
    {46, "cinque dadi, sei simboli"},
    {47, "quindici manche"},
    {48, "contro il computer"},
};

}  // namespace

frmVantriceKZ::frmVantriceKZ(Services& services) : Form(services, "frmVantriceKZ") {
  Disponi();
  lblKZ.OnClick([this](int index) { lblKZ_Click(index); });
}

void frmVantriceKZ::Disponi() {
  SetBackColor(kSfondo);
  SetShowInTaskbar(false);
  Posa(*this, FraKZ, 0, 0, 15360, 11520);
  FraKZ.SetBackColor(kSfondo);
  FraKZ.SetBorderStyle(BorderStyle::None);

  Contorno(FraKZ, ShpKZ(0), 360, 360, 14655, 10815, ShapeKind::Rectangle, Colore::Bianco, 3);
  Figura(FraKZ, ImgKZ, 840, 840, 6615, 8220);
  ImgKZ.SetBorderStyle(BorderStyle::FixedSingle);
  ImgKZ.SetPicture(BuiltInPicture("Logo.png"));
  float top = 9480;
  for (const Riga& riga : kDidascalie) {
    Scritta(FraKZ, lblScritteVarie(riga.indice), 840, top, 6615, 375, Times(12), kTestoFinestra)
        .SetCaption(riga.testo);
    top += 280;
  }

  const float topCrediti[] = {1560, 2070, 2565, 3075, 3585, 4095, 4590, 5100, 5610, 6120};
  for (int r = 0; r < 10; ++r)
    Scritta(FraKZ, lblScritteVarie(kCrediti[r].indice), 7680, topCrediti[r], 7095, 495,
            Times(15.75f), Colore::Bianco)
        .SetCaption(kCrediti[r].testo);

  Casella(FraKZ, lblKZ(0), 10680, 7080, 1095, 615, Times(12), Colore::Bianco, Colore::Nero)
      .SetBorderStyle(BorderStyle::FixedSingle);
  Scritta(FraKZ, lblKZ(1), 10680, 7240, 1095, 495, Times(12), Colore::Nero).SetCaption("OK");

  const float topRiquadro[] = {8520, 8910, 9300, 9690, 10080};
  for (int r = 0; r < 5; ++r)
    Scritta(FraKZ, lblScritteVarie(kRigheRiquadro[r]), 7680, topRiquadro[r], 7095, 495, Arial(12),
            Colore::Bianco)
        .SetCaption(kTuttoSalvato[r]);
  Contorno(FraKZ, ShpKZ(1), 8880, 8280, 4695, 2295, ShapeKind::RoundedRectangle, Colore::Bianco, 2);
}

// When Serve says no, the design geometry stands. Otherwise what Disponi placed is rescaled item
// by item, so a control added there needs a line here too.
void frmVantriceKZ::Load() {
  if (!AdattaAlloSchermo::Serve(services().screen)) return;
  const AdattaAlloSchermo regola(services().screen);
  regola.Finestra(*this);
  regola.ConCarattere(lblScritteVarie);
  regola.ConCarattere(lblKZ);
  regola.Geometria(ShpKZ);
  regola.Geometria(FraKZ);
  regola.Geometria(ImgKZ);
}

void frmVantriceKZ::RaccontaSalvataggio(const EsitoSalvataggio& esito) {
  const EsitoFile* file[] = {&esito.dati, &esito.nome, &esito.musiche};
  int nonSalvati = 0;
  std::vector<std::string> conservati;
  int conservato = 0;  // which file, when only one was kept
  for (int f = 0; f < 3; ++f) {
    if (!file[f]->salvato) nonSalvati |= 1 << f;
    if (!file[f]->conservato.empty()) {
      conservati.push_back(file[f]->conservato);
      conservato = f;
    }
  }
  if (nonSalvati == 0 && conservati.empty()) {
    ScriviRiquadro({std::begin(kTuttoSalvato), std::end(kTuttoSalvato)});
    return;
  }
  std::vector<std::string> righe;
  if (nonSalvati != 0) righe.push_back(kNonSalvati[nonSalvati]);
  if (conservati.size() == 1)
    righe.insert(righe.end(), std::begin(kUnoConservato[conservato]),
                 std::end(kUnoConservato[conservato]));
  else if (!conservati.empty())
    righe.push_back(kPiùConservati);
  righe.insert(righe.end(), conservati.begin(), conservati.end());
  ScriviRiquadro(righe);
}

void frmVantriceKZ::ScriviRiquadro(const std::vector<std::string>& righe) {
  const int prima = (5 - static_cast<int>(righe.size())) / 2;
  for (int r = 0; r < 5; ++r) {
    const int i = r - prima;
    lblScritteVarie(kRigheRiquadro[r])
        .SetCaption(i >= 0 && i < static_cast<int>(righe.size()) ? righe[i] : "");
  }
}

void frmVantriceKZ::lblKZ_Click(int /*index*/) {
  Unload();
}
