// The design values of the help dice.
#include "opponent/AiutinoPC.h"

AiutinoPC::AiutinoPC() {
  lblAiutini.SetName("lblAiutini");
  lblAiutini2.SetName("lblAiutini2");
  lblAiuto(0).SetCaption("0");
  for (int s = 1; s <= 6; ++s) lblAiuto(s).SetBackColor(Colore::Bianco);
  lblPrimoSing.SetName("lblPrimoSing");
  lblSecondoSing.SetName("lblSecondoSing");
}
