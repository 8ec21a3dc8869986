// The base of every visible control: place and size in twips, visibility, events.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Container;
class Form;

enum class ControlKind { Label, Image, Shape, Frame, TextBox, CommandButton };

// Where the mouse is, in twips relative to the control that gets the event.
struct MouseEvent {
  int button = 1;  // 1 left, 2 right, 4 middle
  int shift = 0;
  float x = 0;
  float y = 0;
};

enum KeyCode : int { kKeyReturn = 13, kKeyEscape = 27, kKeySpace = 32 };

class Control {
 public:
  explicit Control(ControlKind kind) : kind_(kind) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }

  // A name like "lblPunti(3)", for messages and the sound recorder.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float v) { Set(left_, v); }
  void SetTop(float v) { Set(top_, v); }
  void SetWidth(float v) { Set(width_, v); }
  void SetHeight(float v) { Set(height_, v); }
  void Move(float left, float top, float width, float height);

  bool Visible() const { return visible_; }
  void SetVisible(bool v) { Set(visible_, v); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { Set(enabled_, v); }

  // Visible and enabled, and so are all its containers: it can be seen and clicked.
  bool Reachable() const;
  bool Shown() const;

  // Whether a click on it lands on it (shapes let clicks through to what lies behind).
  virtual bool TakesMouse() const { return true; }
  virtual bool TakesFocus() const { return false; }

  Container* Parent() const { return parent_; }
  Form* OwnerForm() const;
  // Top left corner in twips of the form.
  float FormLeft() const;
  float FormTop() const;

  // Gives this control the focus of its form.
  void SetFocus();

  // Events, set once by the window that owns the control.
  std::function<void()> OnClick;
  std::function<void(const MouseEvent&)> OnMouseDown;
  std::function<void(const MouseEvent&)> OnMouseUp;
  std::function<void(const MouseEvent&)> OnMouseMove;
  std::function<void(int key, int shift)> OnKeyDown;

 protected:
  // Tells the form that something it shows has changed, so the view repaints.
  void Changed() const;
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }

 private:
  friend class Container;
  friend class Form;
  ControlKind kind_;
  std::string name_;
  float left_ = 0;
  float top_ = 0;
  float width_ = 0;
  float height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Container* parent_ = nullptr;
  // Already in its form's list of changed controls.
  mutable bool changeListed_ = false;
};

// A form or a frame: holds controls in paint order, the last one on top.
class Container {
 public:
  virtual ~Container() = default;
  // Puts a control into this container, on top of those already there.
  void Add(Control& control);
  const std::vector<Control*>& Children() const { return children_; }
  virtual Form* ContainerForm() = 0;
  // Top left corner in twips of the form (0, 0 for the form itself).
  virtual float OriginLeft() const = 0;
  virtual float OriginTop() const = 0;
  virtual bool ContainerReachable() const = 0;
  virtual bool ContainerShown() const = 0;

 private:
  std::vector<Control*> children_;
};
