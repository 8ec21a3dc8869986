// The design values of the music order.
#include "screens/OrdineMusiche.h"

OrdineMusiche::OrdineMusiche() {
  lblNMus.SetName("lblNMus");
  lblNMus.SetCaption("1");
  lblBack.SetName("lblBack");
  lblBack.SetCaption("200");
}
