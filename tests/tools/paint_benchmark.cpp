// How long the board takes to paint, next to a bare widget that only fills itself, in one run:
// full repaints of the board (paint and flush), the same for the bare widget, and the reveal of
// the dice, each tick timed from the tick to the end of the paint it causes.
//   paint_benchmark [repaints]   (full screen: 1920x1080 unless VANTRICE_SIZE=WxH says otherwise)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include "game/frmVantrice.h"
#include "harness/GiocatoreSimulato.h"
#include "harness/SoundRecorder.h"
#include "harness/TestDoubles.h"
#include "harness/VirtualClock.h"
#include "platform/FileSystem.h"
#include "platform/Val.h"
#include "platform/qt/FormView.h"
#include "platform/qt/PictureCache.h"
#include "platform/qt/QtServices.h"

namespace {

// The yardstick: a widget as large as the board that paints one colour over itself.
class BareWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 128, 128));
  }
};

// Counts the paints a widget gets, to be sure each timed tick did paint.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds of one synchronous full repaint (paint and flush to the screen).
double FullRepaint(QWidget& widget) {
  QElapsedTimer timer;
  timer.start();
  widget.repaint();
  return timer.nsecsElapsed() / 1e6;
}

void Settle(QWidget& widget) {
  QElapsedTimer waited;
  waited.start();
  while (!widget.isVisible() && waited.elapsed() < 5000) QApplication::processEvents();
  waited.restart();
  while (waited.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void PrintLine(const char* what, const std::vector<double>& times) {
  const auto [low, high] = std::minmax_element(times.begin(), times.end());
  std::printf("%-34s median %6.2f ms (min %.2f, max %.2f, %zu samples)\n", what, Median(times),
              times.empty() ? 0 : *low, times.empty() ? 0 : *high, times.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  const int repaints = argc > 1 ? std::atoi(argv[1]) : 200;
  int width = 1920, height = 1080;
  if (const char* size = std::getenv("VANTRICE_SIZE")) std::sscanf(size, "%dx%d", &width, &height);

  VirtualClock scheduler;
  SoundRecorder sounds;
  FixedClock clock;
  ScriptedRandom random;
  random.AllowSeeded(5);
  FixedScreen screen(width, height, 15);
  FileSystem files(std::filesystem::path("/nonexistent-drive"), VANTRICE_BUILD_FOLDER);
  RecordingWindows windows;
  Services services{scheduler, sounds, clock, random, screen, files, windows};

  frmVantrice board(services);
  board.Show();
  PictureCache pictures;
  FormView view(board, screen, pictures);
  view.setWindowFlag(Qt::FramelessWindowHint);
  view.setGeometry(0, 0, width, height);
  BareWidget bare;
  bare.setWindowFlag(Qt::FramelessWindowHint);
  bare.setGeometry(0, 0, width, height);
  // In blocks taken in turns, each window alone on the screen for its own, so that both meet the
  // same load of the machine.
  std::vector<double> bareTimes, boardTimes;
  const int block = 50;
  for (int done = 0; done < repaints; done += block) {
    view.hide();
    bare.show();
    Settle(bare);
    for (int i = 0; i < block; ++i) bareTimes.push_back(FullRepaint(bare));
    bare.hide();
    view.show();
    Settle(view);
    for (int i = 0; i < block; ++i) boardTimes.push_back(FullRepaint(view));
  }

  // The reveal: the human throws three times a turn, then registers; the computer plays its turn
  // untimed in between.
  PaintCounter counter;
  view.installEventFilter(&counter);
  GiocatoreSimulato computer(board, scheduler, 1);
  std::vector<double> tickTimes;
  int unpainted = 0;
  QElapsedTimer timer;
  while (tickTimes.size() < 200 && board.lblManche.Caption() != "16") {
    for (int lancio = 1; lancio <= 3; ++lancio) {
      board.cmdLanciaDado_Click();
      QApplication::processEvents();
      while (board.tmrPrimoLancioH.Enabled()) {
        const int before = counter.paints;
        timer.start();
        scheduler.Step();
        // The queued refresh, then the repaint it asks for.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (counter.paints > before)
          tickTimes.push_back(ms);
        else
          ++unpainted;
      }
    }
    int scelta = 1;
    long migliore = -1;
    for (int c = 1; c <= 15; ++c) {
      const Label& cella = board.lblPunti(c);
      if (cella.BackColor() == Colore::Verde) continue;
      const long punti = cella.BackColor() == Colore::RossoChiaro ? Val(cella.Caption()) : 0;
      if (punti > migliore) {
        migliore = punti;
        scelta = c;
      }
    }
    board.lblPunti_Click(scelta);
    computer.TurnoPC();
    QApplication::processEvents();
  }

  std::printf("window %dx%d, %d full repaints each\n", width, height, repaints);
  PrintLine("bare widget fill:", bareTimes);
  PrintLine("board full repaint:", boardTimes);
  std::printf("ratio board / bare (medians): %.2f\n", Median(boardTimes) / Median(bareTimes));
  PrintLine("reveal tick, tick to painted:", tickTimes);
  if (unpainted > 0) std::printf("(%d ticks of other timers painted nothing)\n", unpainted);
  board.Unload();
  return 0;
}
