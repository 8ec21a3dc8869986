// The three windows of a run in the test environment, wired as the program wires them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frmVantrice.h"
#include "harness/TestEnvironment.h"
#include "screens/frmSplashVantrice.h"
#include "screens/frmVantriceKZ.h"

class SplashFixture : public ::testing::Test {
 protected:
  SplashFixture() {
    env.random.AllowSeeded(7);
    board.SetFinestre(&splash, &autori);
  }

  // A data file of the install folder in the working folder, as the game finds it with no root.
  void WriteData(const std::string& file, const std::string& bytes) {
    env.working.Write("Vantrice/" + file, bytes);
  }
  // The next fifteen draws of NumeroCasuale(15), for the photo order.
  void PushPhotoOrder(const std::vector<int>& draws) {
    for (int k : draws) env.random.PushDraw(k, 15);
  }
  // The commands sent to one device, in order.
  std::vector<std::string> CommandsTo(const std::string& device) const {
    std::vector<std::string> sent;
    for (const SoundRecorder::Sent& s : env.sounds.Commands())
      if (s.device == device) sent.push_back(s.command);
    return sent;
  }
  static std::string Photo(int n) {
    return "Vantrice\\Foto\\Foto" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".jpg";
  }
  static std::string Symbol(int k) { return "Vantrice\\Immagini\\" + std::to_string(k) + ".jpg"; }

  TestEnvironment env;
  frmVantrice board{env.services};
  frmSplashVantrice splash{env.services, board};
  frmVantriceKZ autori{env.services};
};
