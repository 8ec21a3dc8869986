// The real window on a virtual X screen: the board fills the screen with every control in its
// place, rescaled from the design screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include "harness/ColoriVicini.h"

#include "game/frmVantrice.h"
#include "platform/qt/FormView.h"
#include "platform/qt/QtServices.h"
#include "xvfb/RealWindowServices.h"

namespace {

class BoardWindowTest : public ::testing::Test, protected RealWindowServices {
 protected:
  static void SetUpTestSuite() { InstallFontSubstitutes(); }
  BoardWindowTest() : RealWindowServices(11) {}
  // The colour on the screen at a point of the design board, in twips.
  QColor At(const QImage& shot, float left, float top) const {
    const double w = screen.WidthTwips() / 15360.0 / screen.TwipsPerPixelX();
    const double h = screen.HeightTwips() / 11520.0 / screen.TwipsPerPixelY();
    return shot.pixelColor(static_cast<int>(left * w), static_cast<int>(top * h));
  }
};

TEST_F(BoardWindowTest, TheBoardFillsTheScreenWithEveryControlInItsPlace) {
  frmVantrice board(services);
  board.Show();
  FormView* view = windows.ViewOf(board);
  ASSERT_NE(view, nullptr);
  // This wait runs on real time and is bounded, so a window that never appears cannot hang the
  // test here.
  QElapsedTimer waited;
  waited.start();
  while (!view->isVisible() && waited.elapsed() < 5000) QApplication::processEvents();
  // Let the window be exposed and painted, also on a slow machine.
  waited.restart();
  while (waited.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
  const QRect full = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(view->geometry(), full);
  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  // At computes pixels for the full screen; in a picture of another size it would hit the wrong
  // points, so the test stops here.
  ASSERT_EQ(shot.size(), full.size());

  // Each point lies on a plain area that belongs to one control, so a control that is missing or
  // misplaced shows as a wrong colour there.
  struct Case {
    float left, top;
    QColor expected;
    const char* what;
  } cases[] = {
      {4800, 5000, QColor(0, 128, 128), "the board between the score table and the panels"},
      {15200, 11400, QColor(0, 128, 128), "the board's bottom right corner"},
      {4990, 8000, QColor(255, 255, 255), "the first die's tile beside its picture"},
      {14950, 8000, QColor(255, 255, 255), "the fifth die's tile beside its picture"},
      {14800, 11150, QColor(127, 179, 237), "the message box"},
      {3575 + 187, 10220 + 187, QColor(255, 255, 255), "the human's cell of category 15"},
      {4195 + 187, 960 + 187, QColor(255, 255, 255), "the computer's cell of category 1"},
      {7180, 2050, QColor(127, 179, 237), "the report's field"},
      {5000, 2450, QColor(255, 255, 255), "the photo panel, open at the first start"},
      {14000, 300, QColor(255, 255, 255), "the logo's tile above the logo"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(ColoriVicini(At(shot, c.left, c.top), c.expected))
        << c.what << ": " << At(shot, c.left, c.top).name().toStdString();
  // The throw button stands where the board puts it.
  QWidget* button = view->findChild<QWidget*>();
  ASSERT_NE(button, nullptr);
  const double w = screen.WidthTwips() / 15360.0 / screen.TwipsPerPixelX();
  // On a screen 1280 pixels wide at 15 twips each, 9600 twips come to 800 pixels; the tolerance of
  // one pixel absorbs the rounding.
  EXPECT_NEAR(button->geometry().left(), 9600 * w, 1.0);
  board.Unload();
}

}  // namespace
