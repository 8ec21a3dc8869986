// A board of its own brought to the end of the last manche, for the tests of the end of the
// match, of the victory animation and of the new match.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/frmVantrice.h"
#include "harness/TestEnvironment.h"

// A started board of its own at the end of the last manche, with these final totals.
struct FineDiPartita {
  FineDiPartita(long umano, long rivale) : b(env.services) {
    env.random.AllowSeeded(7);
    b.Show();
    b.lblGiocatori(1).SetCaption("Anna");
    b.lblManche.SetCaption("16");
    b.lblSommaH(3).SetCaption(std::to_string(umano));
    b.lblSommaPC(3).SetCaption(std::to_string(rivale));
    env.sounds.Clear();
  }

  // The commands sent, "15 Play,", with the background track's device written as "T".
  std::string Comandi(int brano) const {
    std::string testo;
    for (const SoundRecorder::Sent& s : env.sounds.Commands()) {
      const std::string numero = s.device.substr(9, s.device.size() - 10);  // "mmcSuoni(n)"
      testo += (numero == std::to_string(brano) ? "T" : numero) + " " + s.command + ",";
    }
    return testo;
  }

  TestEnvironment env;
  frmVantrice b;
};
