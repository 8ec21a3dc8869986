// A board on which a test lays the computer's dice and score sheet by hand, then runs the
// computer's analysis and choices on them.
#pragma once

#include <memory>
#include <string>

#include "harness/BoardFixture.h"
#include "platform/Colore.h"

class OpponentFixture : public BoardFixture {
 protected:
  // The board the helpers work on: the fixture's own, or a fresh one for each case of a table.
  frmVantrice& b() { return tavola_ ? *tavola_ : board(); }
  void NuovaTavola() { tavola_ = std::make_unique<frmVantrice>(env.services); }

  // The five faces as the computer's throw leaves them, "11123", with the symbol counts.
  void Dadi(const std::string& facce) {
    for (int s = 1; s <= 6; ++s) b().lblSimboli(s).SetCaption("0");
    for (int i = 1; i <= 5; ++i) {
      const std::string faccia(1, facce[static_cast<std::size_t>(i - 1)]);
      b().lblDado(i).SetCaption(faccia);
      Label& conta = b().lblSimboli(std::stoi(faccia));
      conta.SetCaption(std::to_string(std::stoi(conta.Caption()) + 1));
    }
  }

  // A category the computer has registered, with the points it got.
  void Registrata(int c, const std::string& punti = "0") {
    b().lblPuntiPC(c).SetBackColor(Colore::VerdeAcqua);
    b().lblPuntiPC(c).SetCaption(punti);
  }

  // The analysis that follows every throw of the computer, in the order the turn runs it.
  void Analizza() {
    frmVantrice& tavola = b();
    tavola.AzzeraCoppie();
    tavola.ValutaCombinazioniPC();
    tavola.AssegnaValoreCombPC();
    tavola.ValutaCoppiaSola();
    tavola.ValutaCoppiaTerzoDado();
  }

  // The dice counted toward category c, "10011" for dice 1, 4 and 5.
  std::string Gruppo(int c) {
    std::string gruppo;
    for (int i = 1; i <= 5; ++i)
      gruppo += b().lblComb(5 * (c - 1) + i).BackColor() == Colore::RossoChiaro ? '1' : '0';
    return gruppo;
  }

  // The dice the computer keeps, "11000" for dice 1 and 2.
  std::string Tenuti() {
    std::string tenuti;
    for (int i = 1; i <= 5; ++i)
      tenuti += b().lblScelta(i).BackColor() == Colore::RossoChiaro ? '1' : '0';
    return tenuti;
  }

 private:
  std::unique_ptr<frmVantrice> tavola_;
};
