// The design values of the score sheets.
#include "game/FoglioPunti.h"

FoglioPunti::FoglioPunti() {
  for (auto* sheet : {&lblPunti, &lblPuntiPC})
    sheet->ForEach([](int, Label& cell) {
      cell.SetBackColor(Colore::Bianco);
      cell.SetForeColor(Colore::Nero);
    });
  for (auto* sums : {&lblSommaH, &lblSommaPC})
    sums->ForEach([](int, Label& sum) { sum.SetCaption("0"); });
  lblBonusConseguito.SetName("lblBonusConseguito");
  lblBonusConseguito.SetCaption("No");
  lblBonusLD.SetName("lblBonusLD");
  lblBonusLD.SetBackColor(Colore::Bianco);
  // Rows 0 to 5 are the symbols, 6 the bonus, 7 to 15 the other categories.
  const char* points[] = {"1-5", "1-5", "1-5", "1-5", "1-5", "1-5", "10", "2",
                          "4",   "3",   "4",   "5",   "3",   "4",   "5",  "10"};
  for (int i = 0; i <= 15; ++i) lblCopriPunti(i).SetCaption(points[i]);
}
