// The author panel as the player sees it: the lines of the frame on the right stay inside it.
#include <cstdlib>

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
  // outside the frame or crowding its line. The frame's own line (2 pixels wide, smoothed)
  // is left out.
  struct Conta {
    int fuori = 0;
    int dentro = 0;
  };
  static Conta PixelBianchi(const QImage& image, const QRectF& riga, const QRectF& cornice) {
    constexpr int kLinea = 3, kMargine = 6;
    const int sinistra = static_cast<int>(cornice.left()),
              destra = static_cast<int>(cornice.right());
    Conta conta;
    for (int y = static_cast<int>(riga.top()); y < static_cast<int>(riga.bottom()); ++y)
      for (int x = static_cast<int>(riga.left()); x < static_cast<int>(riga.right()); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() < 200 || c.green() < 200) continue;  // the blue ground or a blend
        if (std::abs(x - sinistra) < kLinea || std::abs(x - destra) < kLinea) continue;
        const bool bene = x >= sinistra + kLinea + kMargine && x <= destra - kLinea - kMargine;
        (bene ? conta.dentro : conta.fuori)++;
      }
    return conta;
  }
};

TEST_F(AuthorPanelView, TheFrameLinesStayInsideTheFrameWhetherTheReportWasSavedOrNot) {
  for (bool salvato : {true, false}) {
    TestEnvironment env;  // a screen of 1024 x 768 pixels
    frmVantriceKZ panel(env.services);
    if (!salvato) panel.ResocontoNonAggiornato();
    panel.Show();
    PictureCache pictures;
    FormView view(panel, env.screen, pictures);
    view.resize(1024, 768);
    view.Refresh();
    const QImage image = view.grab().toImage();
    const QRectF cornice = view.PixelRect(panel.ShpKZ(1));
    int dentro = 0;
    for (int i : {41, 42, 44, 43, 49}) {
      const QRectF riga = view.PixelRect(panel.lblScritteVarie(i));
      // Only the rows between the frame's rounded top and bottom.
      const QRectF righe = riga.intersected(cornice.adjusted(0, 16, 0, -16));
      const Conta conta = PixelBianchi(image, righe, cornice);
      EXPECT_EQ(conta.fuori, 0) << "line " << i << (salvato ? " saved" : " not saved");
      dentro += conta.dentro;
    }
    EXPECT_GT(dentro, 100) << (salvato ? "saved" : "not saved");
  }
}

}  // namespace
