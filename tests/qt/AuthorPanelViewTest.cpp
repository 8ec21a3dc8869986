// The author panel as the player sees it: the lines of the frame on the right stay inside it.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "qt/EnsureApplication.h"

#include "harness/TestEnvironment.h"
#include "platform/qt/FormView.h"
#include "platform/qt/PictureCache.h"
#include "screens/frmVantriceKZ.h"

namespace {

class AuthorPanelView : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }

  // The white pixels in a line's rows: those of its text well inside the frame, and those
  // outside the frame or crowding its line. The frame's own line (2 pixels wide, smoothed) is
  // left out, and so are its rounded corners, an eighth of its shorter side on every screen.
  struct Conta {
    int fuori = 0;
    int dentro = 0;
  };
  static Conta PixelBianchi(const QImage& image, const QRectF& riga, const QRectF& cornice) {
    constexpr int kLinea = 3, kMargine = 6;
    const int sinistra = static_cast<int>(cornice.left()),
              destra = static_cast<int>(cornice.right()), alto = static_cast<int>(cornice.top()),
              basso = static_cast<int>(cornice.bottom());
    const int angolo = static_cast<int>(std::min(cornice.width(), cornice.height()) / 8) + kLinea;
    const QRectF righe = riga.intersected(cornice);
    Conta conta;
    for (int y = static_cast<int>(righe.top()); y < static_cast<int>(righe.bottom()); ++y)
      for (int x = static_cast<int>(righe.left()); x < static_cast<int>(righe.right()); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() < 200 || c.green() < 200) continue;  // the blue ground or a blend
        if (std::abs(x - sinistra) < kLinea || std::abs(x - destra) < kLinea) continue;
        if (std::abs(y - alto) < kLinea || std::abs(y - basso) < kLinea) continue;
        const bool inAngolo = (x < sinistra + angolo || x > destra - angolo) &&
                              (y < alto + angolo || y > basso - angolo);
        if (inAngolo) continue;
        const bool bene = x >= sinistra + kLinea + kMargine && x <= destra - kLinea - kMargine;
        (bene ? conta.dentro : conta.fuori)++;
      }
    return conta;
  }
};

// Every outcome of the exit: each file saved or not, its old unreadable copy kept or not,
// under the longest name the exit gives.
std::vector<EsitoSalvataggio> OgniEsito() {
  std::vector<EsitoSalvataggio> esiti;
  for (int k = 0; k < 64; ++k) {
    EsitoSalvataggio e;
    EsitoFile* file[] = {&e.dati, &e.nome, &e.musiche};
    const char* nomi[] = {"Dati", "Nome", "Musiche"};
    for (int f = 0; f < 3; ++f) {
      file[f]->salvato = (k >> (2 * f) & 1) == 0;
      if (k >> (2 * f) & 2) file[f]->conservato = std::string(nomi[f]) + "-illeggibile-99.txt";
    }
    esiti.push_back(e);
  }
  return esiti;
}

TEST_F(AuthorPanelView, EveryTextOfTheFrameStaysInsideItOnBothScreens) {
  for (auto [larghezza, altezza] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    TestEnvironment env;
    env.screen = FixedScreen(larghezza, altezza, 15);
    frmVantriceKZ panel(env.services);
    panel.Show();
    PictureCache pictures;
    FormView view(panel, env.screen, pictures);
    view.resize(larghezza, altezza);
    const QRectF cornice = view.PixelRect(panel.ShpKZ(1));
    int k = 0;
    for (const EsitoSalvataggio& esito : OgniEsito()) {
      panel.RaccontaSalvataggio(esito);
      view.Refresh();
      const QImage image = view.grab().toImage();
      int dentro = 0;
      for (int i : {41, 42, 44, 43, 49}) {
        const Conta conta = PixelBianchi(image, view.PixelRect(panel.lblScritteVarie(i)), cornice);
        EXPECT_EQ(conta.fuori, 0) << larghezza << "x" << altezza << " outcome " << k << " line "
                                  << i << ": " << panel.lblScritteVarie(i).Caption();
        dentro += conta.dentro;
      }
      EXPECT_GT(dentro, 100) << larghezza << "x" << altezza << " outcome " << k;
      ++k;
    }
  }
}

}  // namespace
