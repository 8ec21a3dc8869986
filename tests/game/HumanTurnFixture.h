// A started board in its own test environment, on which a test plays the human's turn with dice
// of its choosing.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frmVantrice.h"
#include "harness/TestEnvironment.h"

// The devices that were told to play, in order.
inline std::vector<int> DevicesPlayed(const SoundRecorder& sounds) {
  std::vector<int> devices;
  for (const SoundRecorder::Sent& s : sounds.Commands())
    if (s.command == "Play") devices.push_back(std::stoi(s.device.substr(s.device.find('(') + 1)));
  return devices;
}

inline std::vector<std::string> Captions(const ControlArray<Label>& labels, int from, int to) {
  std::vector<std::string> captions;
  for (int i = from; i <= to; ++i) captions.push_back(labels(i).Caption());
  return captions;
}

// The board as the start-up leaves it, with the sounds of the start-up forgotten.
struct HumanTurnBoard {
  HumanTurnBoard() : b(env.services) {
    env.random.AllowSeeded(7);
    b.Show();
    env.sounds.Clear();
  }

  // Presses the throw button with these faces for the dice it draws, in the order of their places.
  void Throw(std::initializer_list<int> faces) {
    for (int face : faces) env.random.PushDraw(face, 6);
    b.cmdLanciaDado_Click();
    EXPECT_EQ(env.random.Left(), 0u) << "the throw drew fewer dice than the test gave";
  }

  // One tick of the reveal.
  void Tick() { env.clock.Advance(b.tmrPrimoLancioH.Interval()); }

  // Lets the reveal run to its end; the number of ticks it took.
  int Reveal() {
    int ticks = 0;
    while (b.tmrPrimoLancioH.Enabled() && ticks < 10) {
      Tick();
      ++ticks;
    }
    return ticks;
  }

  void ThrowAndReveal(std::initializer_list<int> faces) {
    Throw(faces);
    Reveal();
  }

  // A category registered earlier in the match.
  void Taken(int c, const std::string& points) {
    b.lblPunti(c).SetCaption(points);
    b.lblPunti(c).SetBackColor(Colore::Verde);
    b.lblPunti(c).SetForeColor(Colore::Bianco);
  }

  // The computer hands the turn back, as its close of the manche does.
  void HandBack() {
    b.tmrLanciaDadoPC.SetEnabled(false);
    b.lblTurnoDiGioco.SetCaption("H");
    b.lblOraGiocoIo.SetCaption("");
    b.cmdLanciaDado.SetPicture(b.ImmagineInstallazione("Immagini\\01.jpg"));
    b.cmdLanciaDado.SetVisible(true);
  }

  TestEnvironment env;
  frmVantrice b;
};
