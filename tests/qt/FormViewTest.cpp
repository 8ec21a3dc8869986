// The Qt view of a form, offscreen: what it paints where, and clicks reaching the game.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "qt/EnsureApplication.h"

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

// Paints a form offscreen through FormView and compares single pixels, then sends mouse and key
// events to the view and checks that the form's handlers ran. Places on the form are twips and
// places in the image are pixels, at 15 twips to the pixel, so a control at 1500 appears at pixel
// 100. The form holds the state: tests change its controls, call Refresh, and look at the view or
// at the clicks list.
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
    // The test picture is 20 pixels square and the control 100, so only stretching brings red to
    // the control's middle.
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
    // In pixels inPanel begins at 510,310: the frame's 500,300 plus its own 10,10.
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
  static void SetUpTestSuite() { EnsureApplication(); }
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
  // Declared last, since it is built from board, the screen and the picture cache, and so is
  // destroyed before them.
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
  // Colours are compared for closeness, not equality.
  for (const Case& c : cases)
    EXPECT_TRUE(ColoriVicini(image.pixelColor(c.x, c.y), c.expected))
        << c.what << ": " << image.pixelColor(c.x, c.y).name().toStdString();
  // The caption "3" is drawn in black somewhere in the cell's middle.
  bool dark = false;
  // Scans the cell's middle, pixels 410 to 439 across, instead of one point, because the exact
  // shape of the digit depends on the font found. The background's lightness is about 191, so
  // below 80 can only be the caption.
  for (int x = 410; x < 440; ++x)
    for (int y = 100; y < 150; ++y) dark |= image.pixelColor(x, y).lightness() < 80;
  EXPECT_TRUE(dark);
}

TEST_F(FormViewTest, HiddenControlsAndAMissingPictureLeaveWhatLiesBehind) {
  board.cell.SetVisible(false);
  // No such file exists; the result is an empty picture and not an error.
  board.photo.SetPicture(LoadPicture(env.files, "Vantrice\\Foto\\Manca.jpg"));
  board.panel.SetVisible(false);
  const QImage image = Render();
  EXPECT_TRUE(board.photo.GetPicture().Empty());
  // The same points showed the cell, the picture and inPanel in the test above. The last shows
  // that a hidden frame hides its child.
  for (QPoint p : {QPoint(402, 102), QPoint(150, 350), QPoint(530, 330)})
    EXPECT_TRUE(ColoriVicini(image.pixelColor(p), QColor(0, 128, 128))) << p.x() << "," << p.y();
}

TEST_F(FormViewTest, AClickAtAControlsPixelReachesItsHandler) {
  view.show();
  // Pixel 425,125 is 6375,1875 in twips, the middle of the cell.
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(425, 125));
  EXPECT_EQ(board.clicks, std::vector<std::string>{"cell"});
  // Pixel 300,300 is 4500,4500 in twips, between photo and panel, so the count stays at one.
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  EXPECT_EQ(board.clicks.size(), 1u);
}

TEST_F(FormViewTest, TheHostedButtonTakesClicksAndEnterThroughTheForm) {
  view.show();
  view.Refresh();
  // Takes the first child widget found. This works while the button is the board's only hosted
  // control; the geometry check below confirms which one it is.
  auto* tool = view.findChild<QWidget*>();
  ASSERT_NE(tool, nullptr);
  // 9000 / 15 = 600, 1500 / 15 = 100 and 735 / 15 = 49.
  EXPECT_EQ(tool->geometry(), QRect(600, 100, 49, 49));
  QTest::mouseClick(tool, Qt::LeftButton);
  EXPECT_EQ(board.clicks, std::vector<std::string>{"button"});
  EXPECT_EQ(board.Focus(), &board.button);
  // The key goes to the view, not to the button's widget, and still becomes a click because the
  // form's focus is on the button.
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(board.clicks, (std::vector<std::string>{"button", "button"}));
  board.button.SetVisible(false);
  // The change on the form reaches the hosted widget through Refresh.
  view.Refresh();
  EXPECT_FALSE(tool->isVisible());
}

TEST(GameKeyCodeTest, EnterAndLettersKeepTheirGameCodes) {
  // Return and the keypad's Enter are two keys in Qt but one code, 13, in the game. Letters and
  // digits keep their ASCII codes.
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
    note.Move(6000, 1500, 3000, 450);
    note.SetCaption("1");
    Add(note);
    box.OnKeyDown = [this](int key, int) {
      if (key == kKeyReturn) entered = box.Text();
    };
  }
  TextBox box;
  Label note;
  std::string entered;
};

TEST_F(FormViewTest, TypingIntoTheFocusedBoxReplacesTheTextItOffers) {
  // The form is declared before its view, which refers to it and must go first.
  NameForm form(env.services);
  FormView nameView(form, env.screen, pictures);
  nameView.resize(1024, 768);
  nameView.show();
  // Focus is given before Refresh, so the hosted edit is ready for typing when the keys arrive.
  form.box.SetFocus();
  nameView.Refresh();
  QWidget* edit = nameView.findChild<QWidget*>();
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "Marta");
  QTest::keyClick(edit, Qt::Key_Return);
  // Had the offered "Giocatore" been kept, the typed letters would have been added to it. The text
  // is read from the form's control, so typing in the widget has reached it.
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

// What Qt asks a widget to repaint, paint by paint.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
  QRegion Painted() const { return painted_; }
  int Paints() const { return paints_; }
  void Clear() {
    painted_ = QRegion();
    paints_ = 0;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted_ += static_cast<QPaintEvent*>(event)->region();
      ++paints_;
    }
    return false;
  }

 private:
  QRegion painted_;
  int paints_ = 0;
};

// Lets a shown window be exposed and painted, and every queued refresh and repaint run.
void Settle(QWidget& widget) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 10);
  (void)widget;
}

// What the window shows now: its backing store, as the partial repaints left it.
QImage OnScreen(QWidget& widget) {
  return widget.screen()->grabWindow(widget.winId()).toImage();
}

class RepaintTest : public FormViewTest {
 protected:
  RepaintTest() : recorder(view) {
    view.show();
    Settle(view);
    recorder.Clear();
  }
  PaintRecorder recorder;
};

// The cell stands at 400, 100 and is 50 x 50 pixels.
const QRect kCell(400, 100, 50, 50);

TEST_F(RepaintTest, ANewCaptionRepaintsItsLabelAndNothingElse) {
  board.cell.SetCaption("12");
  Settle(view);
  const QRegion painted = recorder.Painted();
  EXPECT_GE(recorder.Paints(), 1);
  EXPECT_TRUE(painted.contains(kCell.adjusted(1, 1, -1, -1)));
  EXPECT_TRUE(kCell.adjusted(-2, -2, 2, 2).contains(painted.boundingRect()))
      << "painted: " << painted.boundingRect().x() << "," << painted.boundingRect().y() << " "
      << painted.boundingRect().width() << "x" << painted.boundingRect().height();
}

TEST_F(RepaintTest, AMovedOrHiddenControlRepaintsItsOldPlaceWithNothingLeftThere) {
  board.cell.SetTop(1500 + 1500);  // 100 pixels lower
  Settle(view);
  const QRect moved = kCell.translated(0, 100);
  EXPECT_TRUE(recorder.Painted().contains(kCell.adjusted(1, 1, -1, -1)));
  EXPECT_TRUE(recorder.Painted().contains(moved.adjusted(1, 1, -1, -1)));
  EXPECT_FALSE(recorder.Painted().intersects(QRect(0, 400, 1024, 368)));  // nothing below
  QImage shown = OnScreen(view);
  EXPECT_TRUE(ColoriVicini(shown.pixelColor(402, 102), QColor(0, 128, 128)));
  EXPECT_TRUE(ColoriVicini(shown.pixelColor(402, 202), QColor(255, 128, 128)));

  recorder.Clear();
  board.panel.SetVisible(false);
  Settle(view);
  // The frame and the label inside it are gone, and only the frame's place was repainted.
  const QRect panel(500, 300, 200, 100);
  EXPECT_TRUE(recorder.Painted().contains(panel.adjusted(1, 1, -1, -1)));
  EXPECT_TRUE(panel.adjusted(-2, -2, 2, 2).contains(recorder.Painted().boundingRect()));
  shown = OnScreen(view);
  EXPECT_TRUE(ColoriVicini(shown.pixelColor(650, 380), QColor(0, 128, 128)));
  EXPECT_TRUE(ColoriVicini(shown.pixelColor(530, 330), QColor(0, 128, 128)));
}

TEST_F(RepaintTest, AControlInAFrameIsClippedByIt) {
  // Half of the label now lies outside its frame (whose right edge is at pixel 700).
  board.inPanel.Move(2700, 150, 600, 600);
  Settle(view);
  EXPECT_TRUE(
      QRect(500, 300, 200, 100).adjusted(-2, -2, 2, 2).contains(recorder.Painted().boundingRect()));
  const QImage shown = OnScreen(view);
  EXPECT_TRUE(ColoriVicini(shown.pixelColor(690, 330), QColor(0, 192, 0)));
  EXPECT_TRUE(ColoriVicini(shown.pixelColor(710, 330), QColor(0, 128, 128)));
}

// The report's second name, opaque, at its place on the board, and the end panel's greeting,
// transparent, in its frame.
class ReportAndGreeting : public Form {
 public:
  explicit ReportAndGreeting(Services& s) : Form(s, "frmResoconto") {
    SetBackColor(Colore(0, 128, 128));
    name.Move(8137, 1590, 1695, 345);
    name.SetFont(Font{"Times New Roman", 14.25f, false});
    name.SetAlignment(Alignment::Center);
    name.SetBackColor(Colore::Bianco);
    end.Move(1500, 3000, 10095, 4455);
    end.SetBackColor(Colore(127, 179, 237));
    greeting.Move(120, 360, 9855, 855);
    greeting.SetFont(Font{"Times New Roman", 24, false});
    greeting.SetAlignment(Alignment::Center);
    greeting.SetBackStyle(BackStyle::Transparent);
    Add(name);
    Add(end);
    end.Add(greeting);
  }
  Label name;
  Frame end;
  Label greeting;
};

// How many pixels of `where` differ between two pictures of the window.
int Differing(const QImage& a, const QImage& b, const QRegion& where) {
  const QImage left = a.convertToFormat(QImage::Format_RGB32);
  const QImage right = b.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (const QRect& r : where)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        differing += left.pixel(x, y) != right.pixel(x, y);
  return differing;
}

// Marks stacked over a letter, typed into a name, and the signs of a fallback font stacked in a
// greeting, rise above the line their box holds, though the text fits it: they are cut at the
// box, and once the caption changes nothing of them is left on the screen.
TEST_F(FormViewTest, InkRisingAboveALabelsLineStaysInItsBoxAndGoesWithItsCaption) {
  ReportAndGreeting form(env.services);
  FormView formView(form, env.screen, pictures);
  formView.resize(1024, 768);
  formView.show();
  Settle(formView);
  PaintRecorder recorder(formView);
  const std::string marks = "\u0301\u0300\u0302\u0301\u0300\u0302\u0301\u0300\u0302";
  const std::string fallback = "\u1DC0\u1DC1\u1DC0\u1DC1\u1DC0\u1DC1";
  struct Case {
    Label& label;
    std::string tall, plain;
  } cases[] = {
      {form.name, "A" + marks + "nna", "Anna"},
      {form.greeting, "Bravo, A" + fallback + "nna!", "Bravo, Anna!"},
  };
  const QRegion window(formView.rect());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    const QRect box = formView.PixelRect(c.label).toAlignedRect();
    c.label.SetCaption("");
    Settle(formView);
    const QImage blank = formView.grab().toImage();
    c.label.SetCaption(c.tall);
    Settle(formView);
    const QImage tall = formView.grab().toImage();
    // The ink reaches the top of the box, and not a pixel beyond it.
    EXPECT_GT(Differing(tall, blank, QRect(box.topLeft(), QSize(box.width(), 1))), 0);
    EXPECT_EQ(Differing(tall, blank, window - box), 0);
    // The repaint of the label's place shows what a whole repaint does.
    EXPECT_EQ(Differing(OnScreen(formView), tall, window), 0);

    // The whole window is painted again, as when it shows, and then the caption changes.
    formView.update();
    Settle(formView);
    recorder.Clear();
    c.label.SetCaption(c.plain);
    Settle(formView);
    ASSERT_FALSE(recorder.Painted().isEmpty());
    EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(recorder.Painted().boundingRect()));
    EXPECT_EQ(Differing(OnScreen(formView), formView.grab().toImage(), window), 0);
  }
}

// The caret's blink repaints only the box, and a change elsewhere on the form (the start screen's
// countdown, on every tick, while the name box waits) repaints only what changed, never the box.
TEST_F(FormViewTest, TheNameBoxAndTheRestOfTheFormRepaintApart) {
  // The caret stands still but for the blink made below.
  struct StillCaret {
    const int flash = QApplication::cursorFlashTime();
    StillCaret() { QApplication::setCursorFlashTime(0); }
    ~StillCaret() { QApplication::setCursorFlashTime(flash); }
  } still;
  NameForm form(env.services);
  FormView nameView(form, env.screen, pictures);
  nameView.resize(1024, 768);
  nameView.show();
  form.box.SetFocus();
  nameView.Refresh();
  Settle(nameView);
  auto* edit = nameView.findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  PaintRecorder formPaints(nameView);
  PaintRecorder editPaints(*edit);

  // What the caret's blink does: the box repaints where the caret is.
  edit->update(QRect(4, 2, 2, edit->height() - 4));
  Settle(nameView);
  EXPECT_GE(editPaints.Paints(), 1);
  EXPECT_EQ(formPaints.Paints(), 0);

  editPaints.Clear();
  for (const char* caption : {"2", "3", "4"}) {
    form.note.SetCaption(caption);
    nameView.Refresh();
    Settle(nameView);
  }
  EXPECT_GE(formPaints.Paints(), 1);
  EXPECT_EQ(editPaints.Paints(), 0);
}

// On a wide screen a square of the design is wider than high: the shape fills the control.
TEST_F(FormViewTest, ARoundedSquareOnAWideControlFillsItsWholeWidth) {
  for (ShapeKind kind : {ShapeKind::RoundedSquare, ShapeKind::Square}) {
    board.tile.SetShapeKind(kind);  // 200 x 100 pixels at 100, 100
    const QImage image = Render();
    for (QPoint p : {QPoint(110, 150), QPoint(290, 150), QPoint(200, 103), QPoint(200, 197)})
      EXPECT_TRUE(ColoriVicini(image.pixelColor(p), QColor(127, 179, 237)))
          << static_cast<int>(kind) << " at " << p.x() << "," << p.y();
  }
}

// The rows of dark pixels, and the rightmost dark column, inside a rectangle.
struct Ink {
  int top = -1, bottom = -1, right = -1;
  int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};
Ink InkIn(const QImage& image, const QRect& r) {
  Ink ink;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) {
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

// A text too long for its box at its font size is drawn smaller, whole, inside the box; a text
// that fits keeps its size.
TEST_F(FormViewTest, ALabelWhoseTextWouldBeCutIsDrawnSmallerToFitItsBox) {
  board.cell.SetAlignment(Alignment::Left);
  board.cell.SetBackColor(Colore::Bianco);
  board.cell.SetFont(Font{"Times New Roman", 15.75f, true});
  board.cell.Move(6000, 1500, 1500, 375);  // 100 x 25 pixels at 400, 100: one line
  const QRect box(400, 100, 100, 25);
  board.cell.SetCaption("Livello");
  const Ink fits = InkIn(Render(), box);
  board.cell.SetCaption("Livello del tavolo:");  // no letter below the line, as in "Livello"
  const QImage image = Render();
  const Ink fitted = InkIn(image, box);
  ASSERT_GT(fits.Height(), 0);
  ASSERT_GT(fitted.Height(), 0);
  // "tavolo:" is on the one line, so the ink reaches the right part of the box ...
  EXPECT_GT(fitted.right, box.left() + 80);
  // ... in smaller letters than those of the text that fits.
  EXPECT_LT(fitted.Height(), fits.Height());
  // Once the box is wide enough, the same text is drawn at its own size again.
  board.cell.SetWidth(2850);
  const Ink wide = InkIn(Render(), QRect(400, 100, 190, 25));
  EXPECT_EQ(wide.Height(), fits.Height());
}

// Saves a one-colour picture file into the install folder and gives it as the game finds it.
Picture WritePicture(TestEnvironment& env, const std::string& name, QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  env.working.Write("Vantrice/Foto/" + name, "");
  image.save(QString::fromStdString((env.working.Path() / "Vantrice/Foto" / name).string()), "JPG",
             95);
  return LoadPicture(env.files, "Vantrice\\Foto\\" + name);
}

// A photo is decoded when it is shown and let go when another replaces it or it hides; a small
// picture, like a die's face, stays.
TEST_F(FormViewTest, APhotoIsHeldOnlyWhileItIsShown) {
  const QSize shown(100, 100);  // the picture control's size in pixels
  const Picture first = WritePicture(env, "Prima.jpg", QSize(960, 400), QColor(0, 0, 200));
  const Picture second = WritePicture(env, "Seconda.jpg", QSize(960, 400), QColor(200, 200, 0));
  const Picture face = board.photo.GetPicture();  // 20 x 20 pixels
  Render();
  EXPECT_TRUE(pictures.Holds(face.hostPath, shown));

  board.photo.SetPicture(first);
  Render();
  EXPECT_TRUE(pictures.Holds(first.hostPath, shown));
  EXPECT_TRUE(pictures.Holds(face.hostPath, shown));

  board.photo.SetPicture(second);
  const QImage image = Render();
  EXPECT_TRUE(ColoriVicini(image.pixelColor(150, 350), QColor(200, 200, 0)));
  EXPECT_FALSE(pictures.Holds(first.hostPath, shown));
  EXPECT_TRUE(pictures.Holds(second.hostPath, shown));

  board.photo.SetVisible(false);
  Render();
  EXPECT_FALSE(pictures.Holds(second.hostPath, shown));
  EXPECT_TRUE(pictures.Holds(face.hostPath, shown));
}

TEST(PictureCacheTest, KeepsAPictureWhileAHandleToItLivesAndTheSmallOnesAlways) {
  TestEnvironment env;
  const Picture photo = WritePicture(env, "Foto01.jpg", QSize(960, 400), QColor(0, 0, 200));
  PictureCache pictures;
  PictureCache::Handle held = pictures.Get(photo.hostPath, QSize(300, 100));
  ASSERT_FALSE(held->isNull());
  // Decoded at the size it is shown, so it is drawn with no scaling.
  EXPECT_EQ(held->size(), QSize(300, 100));
  EXPECT_EQ(pictures.Get(photo.hostPath, QSize(300, 100)), held);
  EXPECT_EQ(pictures.Get(photo.hostPath, QSize(1200, 500))->size(), QSize(1200, 500));
  held.reset();
  EXPECT_FALSE(pictures.Holds(photo.hostPath, QSize(300, 100)));

  const Picture face = WritePicture(env, "1.jpg", QSize(240, 240), QColor(200, 0, 0));
  pictures.Get(face.hostPath, QSize(113, 113));
  pictures.Get(":/tavola/Logo.png", QSize(113, 113));
  pictures.Get(photo.hostPath, QSize(300, 100));
  EXPECT_TRUE(pictures.Holds(face.hostPath, QSize(113, 113)));
  EXPECT_TRUE(pictures.Holds(":/tavola/Logo.png", QSize(113, 113)));
  EXPECT_FALSE(pictures.Holds(photo.hostPath, QSize(300, 100)));
  EXPECT_TRUE(pictures.Get(env.working.Path().string() + "/Manca.jpg")->isNull());
}

}  // namespace
