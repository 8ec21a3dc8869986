// The window of one form: paints its controls in paint order, hosts its text boxes and buttons,
// turns the player's mouse and keys into the form's dispatch in twips. After a change it repaints
// only the places of the controls that changed, as they were and as they are.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <QFont>
#include <QRegion>
#include <QStaticText>
#include <QWidget>

#include "platform/Font.h"
#include "platform/Style.h"
#include "platform/qt/PictureCache.h"

class Container;
class Control;
class Form;
class Image;
class Label;
class Screen;

class FormView : public QWidget {
 public:
  FormView(Form& form, const Screen& screen, PictureCache& pictures);
  ~FormView() override;

  Form& form() const { return form_; }
  // Brings the hosted widgets and the focus in line with the form and asks to repaint what
  // changed.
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
  void PaintContainer(QPainter& painter, const Container& container, const QRegion& exposed);
  void PaintControl(QPainter& painter, const Control& control, const QRegion& exposed);
  void PaintLabel(QPainter& painter, const Label& label, const QRectF& r);
  void PaintImage(QPainter& painter, const Image& image, const QRectF& r);
  // The whole pixels a control covers, and those it may paint, its antialiased edges and the
  // clip of its frames included; empty while it is not shown.
  QRect PixelBox(const Control& control) const;
  QRect PaintBox(const Control& control) const;
  // Asks Qt to repaint the old and new places of the controls that changed.
  void InvalidateChanged();
  QRegion Moved(const Control& control);
  void RecordPlaces(const Container& container);
  // A label's text laid out in its box, ready to draw: at its own font, or at the largest smaller
  // one, in half points, at which the whole text fits the box.
  struct LabelText {
    std::string caption;
    Font font;
    Alignment alignment;
    QSizeF box;
    bool ready = false;
    QFont qtFont;
    QStaticText text;
  };
  const LabelText& PreparedText(const Label& label, const QRectF& box);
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
  // Where each control painted itself last.
  std::map<const Control*, QRect> painted_;
  // The picture each picture control shows, held while it shows it.
  struct HeldPicture {
    std::string path;
    QSize size;
    PictureCache::Handle image;
  };
  std::map<const Control*, HeldPicture> held_;
  mutable std::map<std::tuple<std::string, float, bool>, QFont> fonts_;
  std::map<const Control*, LabelText> texts_;
};

// The game's key code of a Qt key: 13 for Enter, 27 for Escape, letters and digits as ASCII.
int GameKeyCode(int qtKey);
