// Painting a form and carrying the player's input to it.
#include "platform/qt/FormView.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screen.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "platform/qt/PictureCache.h"

namespace {

// Draws a form's control tree with QPainter and lays Qt widgets over it for text boxes and
// buttons. A change in the form calls the hook, which queues one Refresh; that syncs the widgets
// and the focus, clears the form's change mark and asks for a repaint. Twips are divided into
// pixels for drawing, and mouse positions are multiplied back into twips before the form gets
// them. The map hosted_ ties controls to their widgets and fills up as controls first show.
QColor ToQt(Colore c) {
  return QColor(c.r, c.g, c.b);
}

Qt::Alignment ToQt(Alignment a) {
  switch (a) {
    case Alignment::Left:
      return Qt::AlignLeft;
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Center:
      return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

int GameButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// The codes are separate bits, so buttons held together add up: left and right give 1 | 2 = 3.
int GameButtons(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
         (b & Qt::MiddleButton ? 4 : 0);
}

// Built from bits in the same way: Shift with Alt gives 1 | 4 = 5.
int GameShift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

QString ToQt(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// The corner of the game's rounded shapes: an eighth of the shorter side.
qreal CornerRadius(const QRectF& r) {
  return std::min(r.width(), r.height()) / 8.0;
}

// A square fills its control as a rectangle does: on a screen wider than the design, the layout
// stretches it wider than high along with its picture.
void PaintShape(QPainter& painter, const Shape& shape, QRectF r) {
  const bool rounded = shape.GetShapeKind() == ShapeKind::RoundedRectangle ||
                       shape.GetShapeKind() == ShapeKind::RoundedSquare;
  const qreal pen = shape.BorderVisible() ? std::max(1, shape.BorderWidth()) : 0;
  const QRectF inner = r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  painter.setPen(shape.BorderVisible() ? QPen(ToQt(shape.BorderColor()), pen) : QPen(Qt::NoPen));
  painter.setBrush(shape.GetBackStyle() == BackStyle::Opaque ? QBrush(ToQt(shape.BackColor()))
                                                             : QBrush(Qt::NoBrush));
  if (rounded)
    painter.drawRoundedRect(inner, CornerRadius(r), CornerRadius(r));
  else
    painter.drawRect(inner);
}

void PaintSingleBorder(QPainter& painter, const QRectF& r) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // Half a pixel inwards puts the one-pixel line on the middle of the outermost pixels; on whole
  // coordinates antialiasing would smear it over two rows.
  painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Controls whose Qt widget paints them.
bool PaintsItself(const Control& control) {
  return control.Kind() == ControlKind::TextBox || control.Kind() == ControlKind::CommandButton;
}

// How a label lays out its text: from the top, wrapped at the words.
const int kLabelTextFlags = Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

int GameKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    default:
      break;
  }
  // Qt numbers these keys by their upper-case ASCII codes, so the A key gives 65 with or without
  // Shift; the shift state travels separately.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey;
  return qtKey & 0xFF;
}

FormView::FormView(Form& form, const Screen& screen, PictureCache& pictures)
    : form_(form), screen_(screen), pictures_(pictures) {
  setWindowFlag(Qt::FramelessWindowHint);
  // The window takes the keys only when it is given them (no box holds the form's focus): a
  // click on a label, a picture or a shape, or Tab, never takes them from a box.
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  form_.SetChangeHook([this] {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Refresh(); }, Qt::QueuedConnection);
  });
  Refresh();
}

FormView::~FormView() {
  // The hook captures this view, and the form may outlive it; a later change must not call into a
  // destroyed object.
  form_.SetChangeHook(nullptr);
}

QPointF FormView::Twips(const QPointF& p) const {
  return QPointF(p.x() * screen_.TwipsPerPixelX(), p.y() * screen_.TwipsPerPixelY());
}

QRectF FormView::PixelRect(const Control& c) const {
  const qreal tx = screen_.TwipsPerPixelX();
  const qreal ty = screen_.TwipsPerPixelY();
  // Uses positions relative to the form, not to the parent frame, because painting and hosted
  // widgets both work in the view's own coordinates.
  return QRectF(c.FormLeft() / tx, c.FormTop() / ty, c.Width() / tx, c.Height() / ty);
}

QFont FormView::MakeFont(const Font& font) const {
  const auto key = std::make_tuple(font.name, font.size, font.bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  QFont f(ToQt(font.name));
  f.setBold(font.bold);
  // Points are twentieths of the twips, so the text scales with the layout on every screen.
  const qreal pixels = font.size * 20.0 / screen_.TwipsPerPixelY();
  f.setPointSizeF(std::max<qreal>(1.0, pixels * 72.0 / logicalDpiY()));
  return fonts_.emplace(key, f).first->second;
}

QRect FormView::PixelBox(const Control& c) const {
  const QRectF r = PixelRect(c);
  return QRect(QPoint(qRound(r.left()), qRound(r.top())),
               QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

QRect FormView::PaintBox(const Control& c) const {
  if (!c.Shown()) return QRect();
  QRect box = PixelRect(c).toAlignedRect().adjusted(-1, -1, 1, 1);
  // What lies outside a frame is clipped away.
  for (const Control* frame = dynamic_cast<const Frame*>(c.Parent()); frame != nullptr;
       frame = dynamic_cast<const Frame*>(frame->Parent()))
    box &= PixelRect(*frame).toAlignedRect();
  return box;
}

void FormView::Refresh() {
  refreshQueued_ = false;
  SyncHosted(form_);
  SyncFocus();
  InvalidateChanged();
  form_.ClearChanged();
}

void FormView::InvalidateChanged() {
  if (form_.AllChanged()) {
    painted_.clear();
    RecordPlaces(form_);
    update();
    return;
  }
  QRegion dirty;
  for (const Control* c : form_.ChangedControls()) dirty += Moved(*c);
  if (!dirty.isEmpty()) update(dirty);
}

QRegion FormView::Moved(const Control& c) {
  // Qt repaints what lies under a hosted widget when it moves or hides.
  if (PaintsItself(c)) return QRegion();
  QRect& place = painted_[&c];
  QRegion dirty(place);
  place = PaintBox(c);
  dirty += place;
  // A picture that is replaced or no longer shown is let go at once.
  if (auto held = held_.find(&c); held != held_.end()) {
    const auto& image = static_cast<const Image&>(c);
    if (!c.Shown() || held->second.path != image.GetPicture().hostPath) held_.erase(held);
  }
  // The controls inside a frame move, show and hide with it.
  if (c.Kind() == ControlKind::Frame)
    for (const Control* child : static_cast<const Frame&>(c).Children()) dirty += Moved(*child);
  return dirty;
}

void FormView::RecordPlaces(const Container& container) {
  for (const Control* c : container.Children()) {
    painted_[c] = PaintBox(*c);
    if (c->Kind() == ControlKind::Frame) RecordPlaces(static_cast<const Frame&>(*c));
  }
}

void FormView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& exposed = event->region();
  const QColor back = ToQt(form_.BackColor());
  for (const QRect& r : exposed) painter.fillRect(r, back);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintContainer(painter, form_, exposed);
}

void FormView::PaintContainer(QPainter& painter, const Container& container,
                              const QRegion& exposed) {
  for (const Control* c : container.Children())
    if (c->Visible() && !PaintsItself(*c) && exposed.intersects(PaintBox(*c)))
      PaintControl(painter, *c, exposed);
}

const FormView::LabelText& FormView::PreparedText(const Label& label, const QRectF& box) {
  LabelText& prepared = texts_[&label];
  if (prepared.ready && prepared.caption == label.Caption() && prepared.font == label.GetFont() &&
      prepared.alignment == label.GetAlignment() && prepared.box == box.size())
    return prepared;
  prepared.ready = true;
  prepared.caption = label.Caption();
  prepared.font = label.GetFont();
  prepared.alignment = label.GetAlignment();
  prepared.box = box.size();
  const QString text = ToQt(label.Caption());
  const int flags = ToQt(label.GetAlignment()) | kLabelTextFlags;
  // A rounding's worth of room, so that a text that fits exactly keeps its size.
  const QSizeF room = box.size() + QSizeF(0.01, 0.01);
  Font font = label.GetFont();
  for (;;) {
    prepared.qtFont = MakeFont(font);
    const QRectF needed = QFontMetricsF(prepared.qtFont, this)
                              .boundingRect(QRectF(QPointF(0, 0), box.size()), flags, text);
    const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
    if (fits || font.size <= 1) break;
    font.size -= 0.5f;
  }
  QTextOption option(ToQt(label.GetAlignment()));
  option.setWrapMode(QTextOption::WordWrap);
  prepared.text = QStaticText(text);
  prepared.text.setTextFormat(Qt::PlainText);
  prepared.text.setTextOption(option);
  prepared.text.setTextWidth(box.width());
  prepared.text.prepare(QTransform(), prepared.qtFont);
  return prepared;
}

void FormView::PaintLabel(QPainter& painter, const Label& label, const QRectF& r) {
  if (label.GetBackStyle() == BackStyle::Opaque) painter.fillRect(r, ToQt(label.BackColor()));
  QRectF box = r;
  if (label.GetBorderStyle() == BorderStyle::FixedSingle) {
    PaintSingleBorder(painter, r);
    box = r.adjusted(1, 1, -1, -1);
  }
  if (label.Caption().empty()) return;
  const LabelText& prepared = PreparedText(label, box);
  painter.setFont(prepared.qtFont);
  // A disabled label shows its text greyed, as a locked option does.
  painter.setPen(label.Enabled() ? ToQt(label.ForeColor()) : QColor(128, 128, 128));
  // The text is cut at the box: what does not fit even at the smallest letters, and the ink that
  // rises or falls out of a line that fits (marks stacked over a letter, a fallback font's tall
  // signs), which would otherwise stay on the screen where the label's repaint does not reach.
  // A clip of whole pixels keeps the painting on its fast paths.
  painter.save();
  painter.setClipRect(box.toAlignedRect(), Qt::IntersectClip);
  painter.drawStaticText(box.topLeft(), prepared.text);
  painter.restore();
}

void FormView::PaintImage(QPainter& painter, const Image& image, const QRectF& r) {
  const std::string& path = image.GetPicture().hostPath;
  const QRect box = PixelBox(image);
  if (path.empty()) {
    held_.erase(&image);
  } else {
    // Held at the size it is shown, so painting it is a plain copy.
    const QSize size = image.Stretch() ? box.size() : QSize();
    HeldPicture& held = held_[&image];
    if (!held.image || held.path != path || held.size != size)
      held = HeldPicture{path, size, pictures_.Get(path, size)};
    // A picture at its own size shows only as much of it as the control covers. Whole pixels
    // and no smoothing make the drawing a plain copy.
    if (!held.image->isNull()) {
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.drawImage(box.topLeft(), *held.image,
                        held.image->rect() & QRect(QPoint(0, 0), box.size()));
      painter.setRenderHint(QPainter::Antialiasing, true);
    }
  }
  if (image.GetBorderStyle() == BorderStyle::FixedSingle) PaintSingleBorder(painter, r);
}

void FormView::PaintControl(QPainter& painter, const Control& control, const QRegion& exposed) {
  const QRectF r = PixelRect(control);
  switch (control.Kind()) {
    case ControlKind::Label:
      PaintLabel(painter, static_cast<const Label&>(control), r);
      break;
    case ControlKind::Image:
      PaintImage(painter, static_cast<const Image&>(control), r);
      break;
    case ControlKind::Shape:
      PaintShape(painter, static_cast<const Shape&>(control), r);
      break;
    case ControlKind::Frame: {
      const auto& frame = static_cast<const Frame&>(control);
      painter.fillRect(r, ToQt(frame.BackColor()));
      painter.save();
      // A clip of whole pixels keeps the painting on its fast paths.
      painter.setClipRect(PixelBox(frame), Qt::IntersectClip);
      PaintContainer(painter, frame, exposed);
      painter.restore();
      if (frame.GetBorderStyle() == BorderStyle::FixedSingle) PaintSingleBorder(painter, r);
      break;
    }
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
      break;  // hosted widgets paint themselves
  }
}

QWidget* FormView::Hosted(Control& control) {
  auto it = hosted_.find(&control);
  if (it != hosted_.end()) return it->second;
  QWidget* widget = nullptr;
  if (control.Kind() == ControlKind::TextBox) {
    auto& box = static_cast<TextBox&>(control);
    auto* edit = new QLineEdit(this);
    edit->setFrame(box.GetBorderStyle() == BorderStyle::FixedSingle);
    // The box paints its whole place itself, so its caret's blink repaints nothing beneath it.
    edit->setAutoFillBackground(true);
    connect(edit, &QLineEdit::textEdited, this,
            [&box](const QString& text) { box.SetText(text.toStdString()); });
    edit->installEventFilter(this);
    widget = edit;
  } else {
    auto& button = static_cast<CommandButton&>(control);
    auto* tool = new QToolButton(this);
    // The form keeps the focus itself, so that Enter reaches the button through the form.
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(tool, &QToolButton::clicked, this, [this, &button] {
      if (!button.Reachable()) return;
      form_.SetFocus(button);
      if (button.OnClick) button.OnClick();
    });
    widget = tool;
  }
  hosted_[&control] = widget;
  return widget;
}

void FormView::SyncHosted(const Container& container) {
  for (Control* c : container.Children()) {
    if (c->Kind() == ControlKind::Frame) {
      SyncHosted(static_cast<const Frame&>(*c));
      continue;
    }
    if (c->Kind() != ControlKind::TextBox && c->Kind() != ControlKind::CommandButton) continue;
    // A widget comes into being the first time its control shows.
    if (!c->Shown() && hosted_.find(c) == hosted_.end()) continue;
    QWidget* widget = Hosted(*c);
    widget->setGeometry(PixelRect(*c).toAlignedRect());
    widget->setEnabled(c->Reachable());
    widget->setVisible(c->Shown());
    if (c->Kind() == ControlKind::TextBox) {
      const auto& box = static_cast<const TextBox&>(*c);
      auto* edit = static_cast<QLineEdit*>(widget);
      const QString text = ToQt(box.Text());
      if (edit->text() != text) edit->setText(text);
      if (const QFont f = MakeFont(box.GetFont()); edit->font() != f) edit->setFont(f);
      // Each of these repaints the whole box, even when nothing changes: a change elsewhere on
      // the form (the start screen's countdown, on every tick) must leave the box alone.
      const Qt::Alignment alignment = ToQt(box.GetAlignment()) | Qt::AlignVCenter;
      if (edit->alignment() != alignment) edit->setAlignment(alignment);
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Text, ToQt(box.ForeColor()));
      palette.setColor(QPalette::Base, ToQt(box.BackColor()));
      palette.setColor(QPalette::Window, ToQt(box.BackColor()));  // what it fills its place with
      if (!(edit->palette() == palette)) edit->setPalette(palette);
    } else {
      const auto& button = static_cast<const CommandButton&>(*c);
      auto* tool = static_cast<QToolButton*>(widget);
      tool->setText(ToQt(button.Caption()));
      if (const QFont f = MakeFont(button.GetFont()); tool->font() != f) tool->setFont(f);
      // Only a new picture makes a new icon.
      const QSize inside = (widget->size() - QSize(8, 8)).expandedTo(QSize(1, 1));
      const QString shown = ToQt(button.GetPicture().hostPath);
      if (tool->property("picture").toString() != shown || tool->iconSize() != inside) {
        const PictureCache::Handle picture = pictures_.Get(button.GetPicture().hostPath, inside);
        tool->setIcon(picture->isNull() ? QIcon() : QIcon(QPixmap::fromImage(*picture)));
        tool->setIconSize(inside);
        tool->setProperty("picture", shown);
      }
      tool->setToolButtonStyle(button.Caption().empty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextUnderIcon);
      const Colore back = button.BackColor();
      const QString style = QString(
                                "QToolButton { background-color: rgb(%1, %2, %3); "
                                "border: 1px solid rgb(64, 64, 64); border-radius: 2px; }")
                                .arg(back.r)
                                .arg(back.g)
                                .arg(back.b);
      if (tool->styleSheet() != style) tool->setStyleSheet(style);
    }
  }
}

void FormView::SyncFocus() {
  Control* focus = form_.Focus();
  const bool isBox = focus != nullptr && focus->Kind() == ControlKind::TextBox;
  if (isBox && focus->Shown()) {
    auto* edit = static_cast<QLineEdit*>(Hosted(*focus));
    // When the game gives a box the focus it offers its text (the last player's name), and the
    // first key replaces it whole; handing the keyboard back later keeps what was typed.
    const bool given = focus != focusGiven_;
    focusGiven_ = focus;
    if (!edit->hasFocus()) edit->setFocus();
    if (given) edit->selectAll();
    return;
  }
  // A box that gets the focus while hidden makes its offer once it shows.
  if (!isBox) focusGiven_ = focus;
  if (isActiveWindow() && !hasFocus()) setFocus();
}

void FormView::mousePressEvent(QMouseEvent* event) {
  const QPointF t = Twips(event->position());
  form_.MouseDown(t.x(), t.y(), GameButton(event->button()), GameShift(event->modifiers()));
}

void FormView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF t = Twips(event->position());
  form_.MouseUp(t.x(), t.y(), GameButton(event->button()), GameShift(event->modifiers()));
}

void FormView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF t = Twips(event->position());
  // A move has no button of its own, so the set of held buttons is sent; with mouse tracking on,
  // it is 0 for a plain hover.
  form_.MouseMove(t.x(), t.y(), GameButtons(event->buttons()), GameShift(event->modifiers()));
}

void FormView::keyPressEvent(QKeyEvent* event) {
  form_.KeyDown(GameKeyCode(event->key()), GameShift(event->modifiers()));
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  // A key in a text box first goes to the game (Enter in the name box hands over), then the
  // box edits its text as usual.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusIn) {
    for (auto& [control, widget] : hosted_) {
      if (widget != watched) continue;
      auto* box = const_cast<Control*>(control);
      // The player put the keyboard in the box himself: there is nothing to offer.
      if (event->type() == QEvent::FocusIn) focusGiven_ = box;
      form_.SetFocus(*box);
      if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        form_.KeyDown(GameKeyCode(key->key()), GameShift(key->modifiers()));
      }
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}
