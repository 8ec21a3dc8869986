// Drawing a random order one item at a time.
#include "screens/OrdineCasuale.h"

#include <string>

#include "platform/Val.h"

void AzzeraOrdine(ControlArray<Label>& segni, ControlArray<Label>& ordine, int n) {
  for (int k = 1; k <= n; ++k) {
    segni(k).SetBackColor(Colore::Bianco);
    ordine(k).SetCaption("");
  }
  segni(0).SetCaption("0");
}

void EstraiOrdine(const std::function<int(int)>& numeroCasuale, ControlArray<Label>& segni,
                  ControlArray<Label>& ordine, int n, int scostamento) {
  const std::string tutti = std::to_string(n);
  for (;;) {
    const int k = numeroCasuale(n);
    if (segni(k).BackColor() == Colore::RossoChiaro) {
      // An item already placed is drawn again, until every item has its place.
      if (segni(0).Caption() == tutti) {
        segni(0).SetCaption("0");
        return;
      }
      continue;
    }
    segni(k).SetBackColor(Colore::RossoChiaro);
    const int posto = static_cast<int>(Val(segni(0).Caption())) + 1;
    segni(0).SetCaption(std::to_string(posto));
    ordine(posto).SetCaption(std::to_string(k + scostamento));
  }
}
