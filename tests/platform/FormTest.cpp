// A form's hit-testing, mouse and key dispatch, focus, change marks and life.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/TestEnvironment.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/SoundDevice.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"

namespace {

// A small board: a picture with a transparent label over it, a shape that lets clicks through,
// a panel with a label inside, a button and a text box.
class Board : public Form {
 public:
  // Places are twips from the form's corner, and the spots are chosen to overlap: overlay lies
  // wholly inside picture, and shape, added later, covers both. Tests rely on these numbers, so
  // moving a control changes which one a click point finds.
  explicit Board(Services& s) : Form(s, "frmProva") {
    picture.SetName("picture");
    overlay.SetName("overlay");
    shape.SetName("shape");
    panel.SetName("panel");
    inPanel.SetName("inPanel");
    button.SetName("button");
    box.SetName("box");
    picture.Move(1000, 1000, 2000, 2000);
    overlay.Move(1500, 1500, 500, 500);
    overlay.SetBackStyle(BackStyle::Transparent);
    shape.Move(0, 0, 4000, 4000);
    panel.Move(5000, 0, 3000, 3000);
    inPanel.Move(100, 100, 1000, 1000);
    button.Move(9000, 0, 735, 735);
    box.Move(9000, 1000, 2000, 400);
    Add(picture);
    Add(overlay);
    Add(shape);  // on top of both, yet it takes no mouse
    Add(panel);
    // A child's place counts from its frame: inPanel at 100,100 in a panel at 5000,0 begins at
    // 5100,100 on the form.
    panel.Add(inPanel);
    Add(button);
    Add(box);
    // The timer gets its interval here but is enabled only in Load, so a board that is never shown
    // logs no ticks.
    Attach(tick);
    tick.SetInterval(100);
    tick.OnTimer = [this] { log.push_back("tick"); };
    // shape is left out, as it takes no mouse. Each handler copies the pointer c and writes to the
    // one shared log, so the order of entries across controls can be checked. The handlers hold
    // addresses inside this board, which must therefore stay where it was built.
    for (Control* c : std::vector<Control*>{&picture, &overlay, &panel, &inPanel, &button, &box}) {
      c->OnClick = [this, c] { log.push_back("click " + c->Name()); };
      c->OnMouseDown = [this, c](const MouseEvent& e) {
        // The place is cut to whole twips, so the expected strings need no decimals.
        log.push_back("down " + c->Name() + " " + std::to_string(int(e.x)) + "," +
                      std::to_string(int(e.y)));
      };
      c->OnKeyDown = [this, c](int key, int) {
        log.push_back("key " + c->Name() + " " + std::to_string(key));
      };
    }
  }
  void Load() override {
    log.push_back("load");
    tick.SetEnabled(true);
  }
  void OnUnload() override { log.push_back("unload"); }

  Image picture;
  Label overlay;
  Shape shape;
  Frame panel;
  Label inPanel;
  CommandButton button;
  TextBox box;
  Timer tick;
  std::vector<std::string> log;
};

// Each test gets a fresh environment and a board that has not been shown. env is declared first
// because board is built from its services and must be destroyed before them.
class FormTest : public ::testing::Test {
 protected:
  TestEnvironment env;
  Board board{env.services};
};

TEST_F(FormTest, HitTestFindsTheTopmostReachableControl) {
  struct Case {
    float x, y;
    const char* expected;  // nullptr: nothing
  } cases[] = {
      {1200, 1200, "picture"},  // under the shape, which lets the click through
      {1600, 1600, "overlay"},  // a transparent label still takes the click
      {5050, 50, "panel"},      // the frame itself, beside its child
      {5200, 200, "inPanel"},   // places inside a frame are relative to it
      {100, 100, nullptr},      // only the shape is there
      {9100, 100, "button"},
  };
  for (const Case& c : cases) {
    Control* hit = board.HitTest(c.x, c.y);
    if (c.expected == nullptr) {
      EXPECT_EQ(hit, nullptr) << c.x << "," << c.y;
    } else {
      // ASSERT ends the test here, since the next line would follow a null pointer.
      ASSERT_NE(hit, nullptr) << c.expected;
      EXPECT_EQ(hit->Name(), c.expected);
    }
  }
}

TEST_F(FormTest, HiddenOrDisabledControlsTakeNoClick) {
  // A disabled control still covers what lies beneath it; a hidden one lets the mouse through.
  board.overlay.SetEnabled(false);
  EXPECT_EQ(board.HitTest(1600, 1600), nullptr);
  board.overlay.SetVisible(false);
  EXPECT_EQ(board.HitTest(1600, 1600), &board.picture);
  board.picture.SetVisible(false);
  EXPECT_EQ(board.HitTest(1600, 1600), nullptr);
  board.panel.SetVisible(false);
  EXPECT_EQ(board.HitTest(5200, 200), nullptr);
  board.panel.SetVisible(true);
  board.panel.SetEnabled(false);
  EXPECT_EQ(board.HitTest(5200, 200), nullptr);
  EXPECT_FALSE(board.inPanel.Reachable());
  EXPECT_FALSE(board.inPanel.Shown() && !board.panel.Visible());
}

TEST(FormMouseTest, ADisabledControlSwallowsTheMouseThatWouldReachWhatLiesBeneath) {
  struct Case {
    float x, y;
    Control& (*disabled)(Board&);
    const char* enabledTakes;  // who takes the mouse there once it is enabled again
  } cases[] = {
      {1600, 1600, [](Board& b) -> Control& { return b.overlay; }, "overlay"},  // over the picture
      {5200, 200, [](Board& b) -> Control& { return b.inPanel; }, "inPanel"},   // over its frame
      {5050, 50, [](Board& b) -> Control& { return b.panel; }, "panel"},        // the frame itself
      {5200, 200, [](Board& b) -> Control& { return b.panel; }, "inPanel"},     // and its children
  };
  for (const Case& c : cases) {
    TestEnvironment env;
    Board b{env.services};
    for (Control* under : std::vector<Control*>{&b.picture, &b.overlay, &b.panel, &b.inPanel})
      under->OnMouseMove = [&b, under](const MouseEvent&) {
        b.log.push_back("move " + under->Name());
      };
    Control& disabled = c.disabled(b);
    disabled.SetEnabled(false);
    b.MouseMove(c.x, c.y);
    b.Click(c.x, c.y);
    b.MouseMove(c.x, c.y, 1);
    EXPECT_EQ(b.log, std::vector<std::string>{}) << disabled.Name();
    b.log.clear();
    disabled.SetEnabled(true);
    b.MouseMove(c.x, c.y);
    EXPECT_EQ(b.log, std::vector<std::string>{std::string("move ") + c.enabledTakes});
  }
}

TEST_F(FormTest, ClickSendsDownWithLocalTwipsThenClick) {
  board.Click(5300, 400);
  // The place is relative to the control, through both parents: 5300 - 5000 - 100 = 200 across and
  // 400 - 0 - 100 = 300 down.
  EXPECT_EQ(board.log, (std::vector<std::string>{"down inPanel 200,300", "click inPanel"}));
}

TEST_F(FormTest, ReleaseElsewhereIsNoClick) {
  board.MouseDown(1200, 1200);
  board.MouseUp(5300, 400);
  // The press began on picture and ended over inPanel, so neither logs a click, and inPanel logs
  // no press.
  EXPECT_EQ(board.log, (std::vector<std::string>{"down picture 200,200"}));
}

TEST_F(FormTest, EnterOnTheFocusedButtonIsItsClick) {
  board.KeyDown(kKeyReturn);
  EXPECT_TRUE(board.log.empty());  // nothing has the focus yet
  board.button.SetFocus();
  board.KeyDown(kKeyReturn);
  // The key handler runs before the click that Enter causes.
  EXPECT_EQ(board.log, (std::vector<std::string>{"key button 13", "click button"}));
  board.log.clear();
  board.button.SetVisible(false);
  board.KeyDown(kKeyReturn);
  // SetFocus was called on the button earlier, but once hidden it gets neither the key nor the
  // click.
  EXPECT_TRUE(board.log.empty());
}

TEST_F(FormTest, KeysGoToTheFocusedTextBoxAndAPressMovesTheFocus) {
  // The focus starts elsewhere, so finding it on box later proves that the press moved it.
  board.button.SetFocus();
  board.Click(9100, 1100);
  EXPECT_EQ(board.Focus(), &board.box);
  // Drops what the mouse press itself logged, leaving only the key to compare.
  board.log.clear();
  board.KeyDown(kKeyReturn);
  // Enter gives the text box its key alone; unlike the button, it gets no click.
  EXPECT_EQ(board.log, (std::vector<std::string>{"key box 13"}));
}

TEST_F(FormTest, ChangesAreMarkedOncePerPaint) {
  int repaints = 0;
  board.SetChangeHook([&] { ++repaints; });
  // Start from a clear mark, so that only the changes below are counted.
  board.ClearChanged();
  board.overlay.SetCaption("3");
  board.overlay.SetBackColor(Colore::RossoChiaro);
  board.inPanel.SetVisible(false);
  EXPECT_TRUE(board.Changed());
  // Three changes on two controls call the hook once, because the form was already marked after
  // the first. The hook can fire again only after ClearChanged.
  EXPECT_EQ(repaints, 1);
  board.ClearChanged();
  board.overlay.SetCaption("3");  // the same value changes nothing
  EXPECT_FALSE(board.Changed());
  Label storage;  // on no form: hidden storage, nothing to paint
  storage.SetCaption("x");
  EXPECT_FALSE(board.Changed());
}

// The view repaints only what changed: it learns which controls did, each once, and whether the
// form itself did.
TEST_F(FormTest, ChangesNameTheControlsThatChanged) {
  board.ClearChanged();
  EXPECT_FALSE(board.AllChanged());
  EXPECT_TRUE(board.ChangedControls().empty());
  board.overlay.SetCaption("3");
  board.inPanel.SetLeft(200);
  board.overlay.SetBackColor(Colore::RossoChiaro);
  board.panel.SetVisible(false);
  EXPECT_EQ(board.ChangedControls(),
            (std::vector<const Control*>{&board.overlay, &board.inPanel, &board.panel}));
  EXPECT_FALSE(board.AllChanged());
  board.ClearChanged();
  EXPECT_TRUE(board.ChangedControls().empty());
  // Listed again after a clear.
  board.overlay.SetCaption("4");
  EXPECT_EQ(board.ChangedControls(), std::vector<const Control*>{&board.overlay});
  board.ClearChanged();

  // A new focus asks the view to catch up, yet repaints nothing.
  board.box.SetFocus();
  EXPECT_TRUE(board.Changed());
  EXPECT_FALSE(board.AllChanged());
  EXPECT_TRUE(board.ChangedControls().empty());
  board.ClearChanged();

  board.SetBackColor(Colore::Verde);
  EXPECT_TRUE(board.AllChanged());
  EXPECT_TRUE(board.ChangedControls().empty());
}

TEST_F(FormTest, ShowLoadsOnceAndUnloadStopsTimersAndSounds) {
  SoundDevice device;
  device.SetName("mmcProva");
  // Attaching ties the device to the form's life and sends its effects to env.sounds, which is
  // read at the end.
  board.Attach(device);
  device.SetFileName("Vantrice\\Suoni\\Click.wav");
  board.Show();
  // The second Show must not run Load again; the log below holds a single "load".
  board.Show();
  EXPECT_TRUE(env.windows.IsShown(board));
  // With an interval of 100, 250 gives ticks at 100 and 200.
  env.clock.Advance(250);
  device.SetCommand("Open");
  board.Unload();
  // A timer still running would add ten ticks here; Unload has stopped it.
  env.clock.Advance(1000);
  EXPECT_EQ(board.log, (std::vector<std::string>{"load", "tick", "tick", "unload"}));
  EXPECT_FALSE(env.windows.IsShown(board));
  EXPECT_FALSE(device.IsOpen());
  // The device was left open on purpose, so this close comes from Unload and not from a command.
  EXPECT_EQ(env.sounds.Effects().back(), "close Vantrice\\Suoni\\Click.wav");
}

TEST(ControlArrayTest, KeepsItsBoundsNamesAndIndexedEvents) {
  ControlArray<Label> lblPunti("lblPunti", 1, 15);
  EXPECT_EQ(lblPunti.LBound(), 1);
  EXPECT_EQ(lblPunti.UBound(), 15);
  EXPECT_EQ(lblPunti(15).Name(), "lblPunti(15)");
  int clicked = 0;
  // One handler serves the whole array and is told the index of the label clicked.
  lblPunti.OnClick([&](int i) { clicked = i; });
  lblPunti(7).OnClick();
  EXPECT_EQ(clicked, 7);
  // The death test runs the call in a child process, so the failed check does not end this one. 0
  // and 16 lie just outside the bounds 1 to 15.
  EXPECT_DEATH(lblPunti(0), "check failed");
  EXPECT_DEATH(lblPunti(16), "check failed");
}

TEST(ColoreTest, TheDataFileNumberHasBlueInTheHighByte) {
  // 65535 is 0x00FFFF: red and green full in the two low bytes, blue zero in the high one.
  EXPECT_EQ(Colore::Giallo.Ole(), 65535);
  EXPECT_EQ(Colore::DaOle(65535), Colore::Giallo);
  EXPECT_EQ(Colore(0, 0, 255).Ole(), 0xFF0000);
  EXPECT_EQ(Colore::DaOle(Colore::RossoChiaro.Ole()), Colore::RossoChiaro);
}

}  // namespace
