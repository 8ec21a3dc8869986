// The window of one form: paints its controls in paint order, hosts its text boxes and buttons,
// turns the player's mouse and keys into the form's dispatch in twips.
#pragma once

#include <map>

#include <QWidget>

class Container;
class Control;
class Form;
class PictureCache;
class Screen;
struct Font;

class FormView : public QWidget {
 public:
  FormView(Form& form, const Screen& screen, PictureCache& pictures);
  ~FormView() override;

  Form& form() const { return form_; }
  // Brings the hosted widgets and the focus in line with the form and asks for one repaint.
  void Refresh();
  // The Qt font of a game font at this screen's scale.
  QFont MakeFont(const Font& font) const;
  // The pixel rectangle of a control in the window.
  QRectF PixelRect(const Control& control) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintContainer(QPainter& painter, const Container& container);
  void PaintControl(QPainter& painter, const Control& control);
  void SyncHosted(const Container& container);
  QWidget* Hosted(Control& control);
  void SyncFocus();
  QPointF Twips(const QPointF& pixels) const;

  Form& form_;
  const Screen& screen_;
  PictureCache& pictures_;
  std::map<const Control*, QWidget*> hosted_;
  bool refreshQueued_ = false;
  // The form's focus as the view last carried it out, to tell the game's moves of the focus.
  const Control* focusGiven_ = nullptr;
};

// The game's key code of a Qt key: 13 for Enter, 27 for Escape, letters and digits as ASCII.
int GameKeyCode(int qtKey);
