// The program itself on a virtual X screen, started as a desktop shortcut starts it: from a
// folder other than its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include "harness/ColoriVicini.h"

namespace {

const QColor kSfondoSplash(78, 156, 203);

class ProgramStartTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "window_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }
  ~ProgramStartTest() override {
    game.kill();
    game.waitForFinished();
  }
  static QImage Shot() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
  // A point of the design screen (15360 x 11520 twips) on the real screen.
  static QPoint At(const QImage& shot, float left, float top) {
    return QPoint(static_cast<int>(left * shot.width() / 15360),
                  static_cast<int>(top * shot.height() / 11520));
  }
  // How many of a grid of points inside a design rectangle show something else than the
  // start screen's background.
  static double ShareNotBackground(const QImage& shot, float left, float top, float width,
                                   float height) {
    int other = 0;
    const int n = 10;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const QPoint p = At(shot, left + width * i / (n + 1), top + height * j / (n + 1));
        other += ColoriVicini(shot.pixelColor(p), kSfondoSplash) ? 0 : 1;
      }
    return other / double(n * n);
  }

  QProcess game;
};

TEST_F(ProgramStartTest, StartedFromAnotherFolderTheStartScreenShowsItsPhotos) {
  game.setProgram(VANTRICE_BUILD_FOLDER "/vantrice");
  game.setWorkingDirectory("/");
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start();
  ASSERT_TRUE(game.waitForStarted());
  // The start screen is up once its background covers the corner of the screen.
  QElapsedTimer waited;
  waited.start();
  QImage shot;
  do {
    QThread::msleep(100);
    shot = Shot();
  } while (!ColoriVicini(shot.pixelColor(At(shot, 150, 5000)), kSfondoSplash) &&
           waited.elapsed() < 20000);
  ASSERT_TRUE(ColoriVicini(shot.pixelColor(At(shot, 150, 5000)), kSfondoSplash))
      << "the start screen did not show";
  // Let it load and paint its pictures, also on a slow machine.
  QThread::msleep(1000);
  shot = Shot();
  struct Frame {
    float left, top;
    const char* what;
  } frames[] = {
      {5520, 960, "ImgCalvessa(0)"},  {10080, 8640, "ImgCalvessa(1)"}, {960, 960, "ImgCalvessa(2)"},
      {10080, 960, "ImgCalvessa(3)"}, {960, 8640, "ImgCalvessa(4)"},
  };
  for (const Frame& f : frames)
    EXPECT_GT(ShareNotBackground(shot, f.left, f.top, 4335, 1935), 0.5) << f.what;
  EXPECT_EQ(game.state(), QProcess::Running);
}

}  // namespace
