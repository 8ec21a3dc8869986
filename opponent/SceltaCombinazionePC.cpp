// The computer's choice of the category to register after its third throw, and of the one to
// cross out when it scores nothing or gives up a poor upper category.
#include <string>
#include <vector>

#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

// By the number of upper categories taken: the upper sum below which the computer would rather
// cross out than register a poor upper category, keeping the bonus of 18 within reach, and how
// many such renunciations it allows itself in a match.
struct Soglia {
  int sommaSingoli;
  int rinunce;
};
constexpr Soglia kSoglie[] = {{3, 2}, {5, 3}, {8, 3}, {11, 4}, {14, 4}, {18, 4}};

// A category the computer would rather cross out first, once the categories named here are
// taken: with them gone it has lost most of its worth.
struct PrimaDaBarrare {
  int categoria;
  std::vector<int> tutteRegistrate;  // every one of these taken
  std::vector<int> unaRegistrata;    // or any one of these
};
const PrimaDaBarrare kPrimeDaBarrare[] = {
    {8, {2, 3}, {}}, {9, {4}, {}},       {10, {6}, {}},    {11, {5}, {}},
    {13, {12}, {}},  {14, {12, 13}, {}}, {15, {}, {1, 7}},
};

}  // namespace

void frmVantrice::ScegliCombinazionePC() {
  if (!lblClick.Caption().empty()) return;
  auto registrata = [this](int c) { return lblPuntiPC(c).BackColor() == Colore::VerdeAcqua; };

  int singoliPresi = 0;
  for (int c = 1; c <= 6; ++c)
    if (registrata(c)) ++singoliPresi;

  // The best free category of a section; among equal points the lowest wins, 0 when none scores.
  auto migliore = [&](int primo, int ultimo, Label& numero, Label& punti) {
    numero.SetCaption("0");
    punti.SetCaption("0");
    long massimo = 0;
    for (int c = primo; c <= ultimo; ++c) {
      if (registrata(c)) continue;
      const long p = Val(lblPuntiPC(c).Caption());
      if (p > massimo) {
        massimo = p;
        numero.SetCaption(std::to_string(c));
      }
    }
    punti.SetCaption(std::to_string(massimo));
    return massimo;
  };
  const long vms = migliore(1, 6, lblNumVMS, lblVMS);
  const long vma = migliore(7, 15, lblNumVMA, lblVMA);
  const long sommaRaggiunta = Val(lblSommaPC(1).Caption()) + vms;
  const long rinunce = Val(lblRinunce.Caption());

  auto registra = [this](const Label& numero) {
    lblClick.SetCaption(numero.Caption());
    AvviaMarcaPuntiPC();
  };

  if (vms == 0 && vma == 0) {
    ScegliZeroPC();
    return;
  }
  if (vms < vma) {
    registra(lblNumVMA);
    return;
  }
  const Soglia& soglia = kSoglie[singoliPresi];
  if (sommaRaggiunta >= soglia.sommaSingoli) {
    // On equal points the lower section goes first while the upper one still has room to fill.
    if (vms > vma || singoliPresi == 5)
      registra(lblNumVMS);
    else
      registra(lblNumVMA);
  } else if (rinunce >= soglia.rinunce) {
    registra(lblNumVMS);
  } else if (vma == 2 || vma == vms) {
    registra(lblNumVMA);
  } else {
    lblRinunce.SetCaption(std::to_string(rinunce + 1));
    ScegliZeroPC();
  }
}

void frmVantrice::ScegliZeroPC() {
  lblClick.SetCaption("");
  auto registrata = [this](int c) { return lblPuntiPC(c).BackColor() == Colore::VerdeAcqua; };
  auto primaDaBarrare = [&](int categoria) {
    for (const PrimaDaBarrare& regola : kPrimeDaBarrare) {
      if (regola.categoria != categoria) continue;
      bool tutte = true;
      for (int c : regola.tutteRegistrate) tutte = tutte && registrata(c);
      bool una = regola.unaRegistrata.empty();
      for (int c : regola.unaRegistrata) una = una || registrata(c);
      return tutte && una;
    }
    return false;
  };

  // The list settles as the sheet fills: categories that lost their worth move to the front,
  // taken ones to the back, and the rest keep the order earlier crossings-out gave them.
  std::vector<int> prime, altre, registrate;
  for (int i = 1; i <= 15; ++i) {
    const int categoria = static_cast<int>(Val(lblZero(i).Caption()));
    if (registrata(categoria))
      registrate.push_back(categoria);
    else if (primaDaBarrare(categoria))
      prime.push_back(categoria);
    else
      altre.push_back(categoria);
  }
  int posto = 0;
  for (const std::vector<int>* gruppo : {&prime, &altre, &registrate})
    for (int categoria : *gruppo) lblZero(++posto).SetCaption(std::to_string(categoria));

  // A free cell that the dice do not score loses nothing; after a renunciation every free cell
  // may score, and then the first one is registered with its points.
  int scelta = static_cast<int>(Val(lblZero(1).Caption()));
  for (int i = 1; i <= 15; ++i) {
    const int categoria = static_cast<int>(Val(lblZero(i).Caption()));
    if (lblPuntiPC(categoria).BackColor() == Colore::Bianco) {
      lblPuntiPC(categoria).SetCaption("0");
      scelta = categoria;
      break;
    }
  }
  lblClick.SetCaption(std::to_string(scelta));
  AvviaMarcaPuntiPC();
}
