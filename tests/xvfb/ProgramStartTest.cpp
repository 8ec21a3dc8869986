// The program itself on a virtual X screen, started as a desktop shortcut starts it: from a
// folder other than its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

#include "harness/ColoriVicini.h"

namespace {

const QColor kSfondoSplash(78, 156, 203);

class ProgramStartTest : public ::testing::Test {
 protected:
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

  // Waits until the start screen's background covers the corner of the screen; false after
  // 45 s without it (a sanitizer build on a busy machine starts slowly).
  static bool StartScreenShown() {
    QElapsedTimer waited;
    waited.start();
    do {
      QThread::msleep(100);
      const QImage shot = Shot();
      if (ColoriVicini(shot.pixelColor(At(shot, 150, 5000)), kSfondoSplash)) return true;
    } while (waited.elapsed() < 45000);
    return false;
  }

  QProcess game;
};

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
      nullptr);
  const xcb_atom_t atom = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
  std::free(reply);
  return atom;
}

// Asks every top window of a process to close, as a window manager does when the player
// closes a window from its title bar or with Alt+F4.
void AskWindowsToClose(qint64 pid) {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  ASSERT_EQ(xcb_connection_has_error(x), 0);
  const xcb_atom_t protocols = Atom(x, "WM_PROTOCOLS");
  const xcb_atom_t deleteWindow = Atom(x, "WM_DELETE_WINDOW");
  const xcb_atom_t windowPid = Atom(x, "_NET_WM_PID");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
  ASSERT_NE(tree, nullptr);
  int asked = 0;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        x, xcb_get_property(x, 0, children[i], windowPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool ours = property != nullptr && xcb_get_property_value_length(property) == 4 &&
                      *static_cast<uint32_t*>(xcb_get_property_value(property)) == pid;
    std::free(property);
    if (!ours) continue;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = children[i];
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, children[i], XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    ++asked;
  }
  std::free(tree);
  // A round trip before hanging up: the X server may drop the last requests of a client that
  // hangs up at once, and the close would never reach the game.
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  xcb_disconnect(x);
  EXPECT_GT(asked, 0) << "no window of the game found";
}

TEST_F(ProgramStartTest, StartedFromAnotherFolderTheStartScreenShowsItsPhotos) {
  game.setProgram(VANTRICE_BUILD_FOLDER "/vantrice");
  game.setWorkingDirectory("/");
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start();
  ASSERT_TRUE(game.waitForStarted());
  ASSERT_TRUE(StartScreenShown()) << "the start screen did not show";
  struct Frame {
    float left, top;
    const char* what;
  } frames[] = {
      {5520, 960, "ImgCalvessa(0)"},  {10080, 8640, "ImgCalvessa(1)"}, {960, 960, "ImgCalvessa(2)"},
      {10080, 960, "ImgCalvessa(3)"}, {960, 8640, "ImgCalvessa(4)"},
  };
  const auto photosShown = [&](const QImage& shot) {
    return std::all_of(std::begin(frames), std::end(frames), [&](const Frame& f) {
      return ShareNotBackground(shot, f.left, f.top, 4335, 1935) > 0.5;
    });
  };
  // Let it load and paint its pictures, also on a slow machine.
  QImage shot = Shot();
  QElapsedTimer waited;
  waited.start();
  while (!photosShown(shot) && waited.elapsed() < 20000) {
    QThread::msleep(200);
    shot = Shot();
  }
  for (const Frame& f : frames)
    EXPECT_GT(ShareNotBackground(shot, f.left, f.top, 4335, 1935), 0.5) << f.what;
  EXPECT_EQ(game.state(), QProcess::Running);
}

// The player may close the window from outside the game instead of through the exit question:
// the program then ends at once and cleanly (it saves nothing), its windows going before the
// forms they show.
TEST_F(ProgramStartTest, ClosedFromOutsideTheStartScreenEndsTheProgramCleanly) {
  game.setProgram(VANTRICE_BUILD_FOLDER "/vantrice");
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  // In a sanitizer build a use of a form after its end stops the program with an error.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1");
  environment.insert("ASAN_OPTIONS", "detect_leaks=0");
  game.setProcessEnvironment(environment);
  game.start();
  ASSERT_TRUE(game.waitForStarted());
  ASSERT_TRUE(StartScreenShown()) << "the start screen did not show";
  AskWindowsToClose(game.processId());
  ASSERT_TRUE(game.waitForFinished(30000)) << "the program did not end";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
