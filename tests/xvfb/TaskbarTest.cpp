// The three windows on a virtual X screen as the window manager sees them: the start screen and
// the author panel stay out of the task bar, the board is in it, and each keeps its title.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include "game/frmVantrice.h"
#include "platform/qt/FormView.h"
#include "screens/frmSplashVantrice.h"
#include "screens/frmVantriceKZ.h"
#include "xvfb/RealWindowServices.h"

namespace {

class TaskbarTest : public ::testing::Test, protected RealWindowServices {
 protected:
  TaskbarTest() : RealWindowServices(5) {}
  // What xprop reads of the shown window of a form: its states and its title.
  std::string Properties(const Form& form) {
    FormView* view = windows.ViewOf(form);
    if (view == nullptr) return "no window";
    QElapsedTimer waited;
    waited.start();
    while (!view->isVisible() && waited.elapsed() < 5000) QApplication::processEvents();
    QApplication::processEvents();
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(view->winId()), "_NET_WM_STATE", "WM_NAME"});
    if (!xprop.waitForFinished(10000)) return "xprop did not answer";
    return xprop.readAllStandardOutput().toStdString();
  }
};

TEST_F(TaskbarTest, OnlyTheBoardIsListedInTheTaskBar) {
  frmVantrice board(services);
  frmSplashVantrice splash(services, board);
  frmVantriceKZ autori(services);
  splash.Show();
  board.Show();
  autori.Show();
  struct Case {
    const Form& form;
    bool listed;
  } cases[] = {{splash, false}, {board, true}, {autori, false}};
  for (const Case& c : cases) {
    const std::string shown = Properties(c.form);
    SCOPED_TRACE(shown);
    EXPECT_EQ(shown.find("_NET_WM_STATE_SKIP_TASKBAR") == std::string::npos, c.listed)
        << c.form.Name();
    EXPECT_NE(shown.find("WM_NAME(STRING) = \"" + c.form.Name() + "\""), std::string::npos);
  }
  autori.Unload();
  board.Unload();
  splash.Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
