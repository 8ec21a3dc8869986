// The Qt view of a form, offscreen: what it paints where, and clicks reaching the game.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "harness/ColoriVicini.h"

#include "harness/TestEnvironment.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "platform/qt/FormView.h"
#include "platform/qt/PictureCache.h"
#include "platform/qt/QtWindowSystem.h"

namespace {

class Board : public Form {
 public:
  explicit Board(Services& s) : Form(s, "frmProva") {
    SetBackColor(Colore(0, 128, 128));
    tile.SetShapeKind(ShapeKind::RoundedRectangle);
    tile.SetBackStyle(BackStyle::Opaque);
    tile.SetBackColor(Colore(127, 179, 237));
    tile.SetBorderVisible(false);
    tile.Move(1500, 1500, 3000, 1500);
    cell.Move(6000, 1500, 750, 750);
    cell.SetBackColor(Colore::RossoChiaro);
    cell.SetFont(Font{"Times New Roman", 15.75f, true});
    cell.SetAlignment(Alignment::Center);
    cell.SetCaption("3");
    photo.Move(1500, 4500, 1500, 1500);
    photo.SetStretch(true);
    panel.Move(7500, 4500, 3000, 1500);
    panel.SetBackColor(Colore::Bianco);
    inPanel.Move(150, 150, 600, 600);
    inPanel.SetBackColor(Colore::Verde);
    button.Move(9000, 1500, 735, 735);
    button.SetBackColor(Colore::Bianco);
    Add(tile);
    Add(cell);
    Add(photo);
    Add(panel);
    panel.Add(inPanel);
    Add(button);
    cell.OnClick = [this] { clicks.push_back("cell"); };
    button.OnClick = [this] { clicks.push_back("button"); };
  }
  Shape tile;
  Label cell;
  Image photo;
  Frame panel;
  Label inPanel;
  CommandButton button;
  std::vector<std::string> clicks;
};

class FormViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "qt_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  FormViewTest() {
    // A red picture file for the image control.
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    env.working.Write("Vantrice/Foto/Rossa.jpg", "");
    red.save(QString::fromStdString((env.working.Path() / "Vantrice/Foto/Rossa.jpg").string()),
             "JPG", 95);
    board.photo.SetPicture(LoadPicture(env.files, "Vantrice\\Foto\\Rossa.jpg"));
    view.resize(1024, 768);
  }
  QImage Render() {
    view.Refresh();
    return view.grab().toImage();
  }

  TestEnvironment env;
  Board board{env.services};
  PictureCache pictures;
  FormView view{board, env.screen, pictures};
};

TEST_F(FormViewTest, PaintsEachControlWithItsColoursAtItsPixels) {
  const QImage image = Render();
  struct Case {
    int x, y;
    QColor expected;
    const char* what;
  } cases[] = {
      {10, 10, QColor(0, 128, 128), "the form's background"},
      {200, 150, QColor(127, 179, 237), "the middle of the rounded tile"},
      {101, 101, QColor(0, 128, 128), "the tile's rounded corner lets the background show"},
      {402, 102, QColor(255, 128, 128), "the cell's opaque background, beside its caption"},
      {150, 350, QColor(200, 0, 0), "the stretched picture"},
      {650, 380, QColor(255, 255, 255), "the frame's background"},
      {530, 330, QColor(0, 192, 0), "a label inside the frame, placed relative to it"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(ColoriVicini(image.pixelColor(c.x, c.y), c.expected))
        << c.what << ": " << image.pixelColor(c.x, c.y).name().toStdString();
  // The caption "3" is drawn in black somewhere in the cell's middle.
  bool dark = false;
  for (int x = 410; x < 440; ++x)
    for (int y = 100; y < 150; ++y) dark |= image.pixelColor(x, y).lightness() < 80;
  EXPECT_TRUE(dark);
}

TEST_F(FormViewTest, HiddenControlsAndAMissingPictureLeaveWhatLiesBehind) {
  board.cell.SetVisible(false);
  board.photo.SetPicture(LoadPicture(env.files, "Vantrice\\Foto\\Manca.jpg"));
  board.panel.SetVisible(false);
  const QImage image = Render();
  EXPECT_TRUE(board.photo.GetPicture().Empty());
  for (QPoint p : {QPoint(402, 102), QPoint(150, 350), QPoint(530, 330)})
    EXPECT_TRUE(ColoriVicini(image.pixelColor(p), QColor(0, 128, 128))) << p.x() << "," << p.y();
}

TEST_F(FormViewTest, AClickAtAControlsPixelReachesItsHandler) {
  view.show();
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(425, 125));
  EXPECT_EQ(board.clicks, std::vector<std::string>{"cell"});
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  EXPECT_EQ(board.clicks.size(), 1u);
}

TEST_F(FormViewTest, TheHostedButtonTakesClicksAndEnterThroughTheForm) {
  view.show();
  view.Refresh();
  auto* tool = view.findChild<QWidget*>();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->geometry(), QRect(600, 100, 49, 49));
  QTest::mouseClick(tool, Qt::LeftButton);
  EXPECT_EQ(board.clicks, std::vector<std::string>{"button"});
  EXPECT_EQ(board.Focus(), &board.button);
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(board.clicks, (std::vector<std::string>{"button", "button"}));
  board.button.SetVisible(false);
  view.Refresh();
  EXPECT_FALSE(tool->isVisible());
}

TEST(GameKeyCodeTest, EnterAndLettersKeepTheirGameCodes) {
  EXPECT_EQ(GameKeyCode(Qt::Key_Return), 13);
  EXPECT_EQ(GameKeyCode(Qt::Key_Enter), 13);
  EXPECT_EQ(GameKeyCode(Qt::Key_A), 65);
  EXPECT_EQ(GameKeyCode(Qt::Key_7), 55);
}

class NameForm : public Form {
 public:
  explicit NameForm(Services& s) : Form(s, "frmNome") {
    box.Move(1500, 1500, 3000, 450);
    box.SetText("Giocatore");
    Add(box);
    box.OnKeyDown = [this](int key, int) {
      if (key == kKeyReturn) entered = box.Text();
    };
  }
  TextBox box;
  std::string entered;
};

TEST_F(FormViewTest, TypingIntoTheFocusedBoxReplacesTheTextItOffers) {
  NameForm form(env.services);
  FormView nameView(form, env.screen, pictures);
  nameView.resize(1024, 768);
  nameView.show();
  form.box.SetFocus();
  nameView.Refresh();
  QWidget* edit = nameView.findChild<QWidget*>();
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "Marta");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(form.box.Text(), "Marta");
}

// A window with a name box that the game focuses at load, the things around it a player may
// click, and a panel-like pair of labels that hide and reopen the box as the board's
// change-name panel does.
class NameScreen : public Form {
 public:
  explicit NameScreen(Services& s) : Form(s, "frmNomi") {
    box.Move(1500, 1500, 3000, 450);
    box.SetText("Giocatore");
    caption.Move(1500, 3000, 1500, 750);
    caption.SetCaption("Digita il tuo nome");
    photo.Move(4500, 3000, 1500, 750);
    tile.Move(7500, 3000, 1500, 750);
    tile.SetBackStyle(BackStyle::Opaque);
    ok.Move(1500, 4500, 1500, 750);
    ok.SetCaption("OK");
    open.Move(4500, 4500, 1500, 750);
    open.SetCaption("Nome");
    button.Move(9000, 1500, 735, 735);
    for (Control* c :
         std::initializer_list<Control*>{&box, &caption, &photo, &tile, &ok, &open, &button})
      Add(*c);
    ok.OnClick = [this] {
      box.SetVisible(false);
      button.SetFocus();
    };
    open.OnClick = [this] {
      box.SetText("Computer");
      box.SetVisible(true);
      box.SetFocus();
    };
  }
  TextBox box;
  Label caption;
  Image photo;
  Shape tile;
  Label ok;
  Label open;
  CommandButton button;

 protected:
  void Load() override { box.SetFocus(); }
};

// The name screen in a real window of the Qt window system, active, typed into through the
// window as the player's keyboard would.
class NameScreenTest : public FormViewTest {
 protected:
  NameScreenTest() {
    form.Show();
    window = windows.ViewOf(form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
  ~NameScreenTest() override {
    form.Unload();
    // The window goes at the next turn of the event loop; the form must outlive it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Type(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(window->windowHandle(), *c);
    Settle();
  }
  void ClickAt(const Control& control) {
    const QPoint p = window->PixelRect(control).center().toPoint();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    Settle();
  }
  // Delivers the input and then the repaint it asked for, as the event loop would.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
  QWidget* Keyboard() const { return QApplication::focusWidget(); }
  QWidget* Box() const { return window->findChild<QLineEdit*>(); }

  QtWindowSystem windows{env.screen};
  Services services{env.clock, env.sounds, env.time, env.random, env.screen, env.files, windows};
  NameScreen form{services};
  FormView* window = nullptr;
};

TEST_F(NameScreenTest, AClickBesideTheFocusedBoxLeavesTheTypingInIt) {
  struct Case {
    const Control& clicked;
    const char* what;
  } cases[] = {
      {form.caption, "a label"},
      {form.photo, "a picture"},
      {form.tile, "a shape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.box.SetText("Giocatore");
    ClickAt(form.ok);
    ClickAt(form.open);
    Type("Mar");
    ClickAt(c.clicked);
    EXPECT_EQ(Keyboard(), Box());
    // Something else changes on the window, as the slide show's photos do.
    form.caption.SetCaption(form.caption.Caption() + "!");
    Settle();
    Type("ta");
    EXPECT_EQ(form.box.Text(), "Marta");
  }
}

TEST_F(NameScreenTest, TabLeavesTheTypingInTheBox) {
  Type("Mar");
  QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
  Settle();
  EXPECT_EQ(Keyboard(), Box());
  Type("ta");
  EXPECT_EQ(form.box.Text(), "Marta");
}

TEST_F(NameScreenTest, TheOfferedNameIsSelectedOnlyWhenTheGameGivesTheBoxItsFocus) {
  // The box took the focus at load, before its window showed.
  ASSERT_EQ(Keyboard(), Box());
  Type("Mar");
  EXPECT_EQ(form.box.Text(), "Mar");
  // The panel closes and opens again with the opponent's name: typing replaces it once, and
  // a click beside the box neither drops the keys nor selects the text again.
  ClickAt(form.ok);
  EXPECT_EQ(Keyboard(), window);
  ClickAt(form.open);
  Type("Ro");
  ClickAt(form.photo);
  Type("sa");
  EXPECT_EQ(form.box.Text(), "Rosa");
  // The player's own click in the box puts the caret where he clicks, and selects nothing.
  QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, QPoint(2, Box()->height() / 2));
  Settle();
  Type("E");
  EXPECT_EQ(form.box.Text(), "ERosa");
}

}  // namespace
