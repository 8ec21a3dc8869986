// A form's life, its mouse and key dispatch and its focus.
#include "platform/Form.h"

#include "platform/Check.h"
#include "platform/Frame.h"
#include "platform/SoundDevice.h"
#include "platform/Timer.h"
#include "platform/WindowSystem.h"

// Takes a form from Load to Unload and turns form coordinates and keys into events of its
// controls. MouseDown finds the control and keeps it in pressed_; moves and the release then go to
// that control even when the pointer has left it. Keys go to the control in focus_. Handlers may
// hide or disable controls, so MouseUp and KeyDown ask Reachable again before OnClick.
Form::Form(Services& services, std::string name) : services_(services), name_(std::move(name)) {}

Form::~Form() = default;

void Form::Show() {
  if (!loaded_) {
    // Set before Load runs, so that a Show from inside Load does not load twice and an Unload from
    // inside it is not ignored.
    loaded_ = true;
    Load();
  }
  // The Load may have unloaded the form again.
  if (!loaded_) return;
  visible_ = true;
  MarkChanged();
  services_.windows.Shown(*this);
}

void Form::Unload() {
  if (!loaded_) return;
  OnUnload();
  for (Timer* timer : timers_) timer->SetEnabled(false);
  for (SoundDevice* device : sounds_) device->Release();
  loaded_ = false;
  visible_ = false;
  // When a press handler unloads the form, the release that follows finds no target.
  pressed_ = nullptr;
  services_.windows.Unloaded(*this);
}

void Form::Attach(Timer& timer) {
  timer.Attach(services_.scheduler);
  timers_.push_back(&timer);
}

void Form::Attach(SoundDevice& device) {
  device.Attach(services_.audio);
  sounds_.push_back(&device);
}

// The topmost shown control under the point that takes the mouse, enabled or not.
Control* Form::HitIn(const Container& container, float x, float y) {
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Control* c = *it;
    if (!c->Visible()) continue;
    const float left = c->FormLeft();
    const float top = c->FormTop();
    if (x < left || y < top || x >= left + c->Width() || y >= top + c->Height()) continue;
    if (c->Kind() == ControlKind::Frame) {
      if (Control* inner = HitIn(static_cast<const Frame&>(*c), x, y)) return inner;
    }
    if (c->TakesMouse()) return c;
  }
  return nullptr;
}

// A disabled control (or one in a disabled frame) still covers what lies beneath it and takes
// the mouse to nobody, as in any toolkit: the panel under a locked value must not take the move
// meant for the value.
Control* Form::HitTest(float x, float y) const {
  Control* c = HitIn(*this, x, y);
  return c != nullptr && c->Reachable() ? c : nullptr;
}

MouseEvent Form::EventFor(const Control& control, float x, float y, int button, int shift) const {
  return MouseEvent{button, shift, x - control.FormLeft(), y - control.FormTop()};
}

void Form::MouseDown(float x, float y, int button, int shift) {
  pressed_ = HitTest(x, y);
  if (!pressed_) return;
  if (pressed_->TakesFocus()) SetFocus(*pressed_);
  if (pressed_->OnMouseDown) pressed_->OnMouseDown(EventFor(*pressed_, x, y, button, shift));
}

void Form::MouseUp(float x, float y, int button, int shift) {
  Control* target = pressed_;
  // Cleared before the handlers run, so a new press started by one of them is kept.
  pressed_ = nullptr;
  if (!target || !target->Reachable()) return;
  if (target->OnMouseUp) target->OnMouseUp(EventFor(*target, x, y, button, shift));
  // A click is a press and a release on the same control, with the left button.
  if (button == 1 && target->Reachable() && HitTest(x, y) == target && target->OnClick)
    target->OnClick();
}

void Form::MouseMove(float x, float y, int button, int shift) {
  Control* target = pressed_ ? pressed_ : HitTest(x, y);
  if (target && target->Reachable() && target->OnMouseMove)
    target->OnMouseMove(EventFor(*target, x, y, button, shift));
}

void Form::Click(float x, float y) {
  MouseDown(x, y);
  MouseUp(x, y);
}

void Form::KeyDown(int key, int shift) {
  Control* target = focus_;
  if (!target || !target->Reachable()) return;
  if (target->OnKeyDown) target->OnKeyDown(key, shift);
  if (key == kKeyReturn && target->Kind() == ControlKind::CommandButton && target->Reachable() &&
      target->OnClick)
    target->OnClick();
}

void Form::SetFocus(Control& control) {
  VANTRICE_CHECK(control.OwnerForm() == this && control.TakesFocus());
  if (focus_ == &control) return;
  focus_ = &control;
  // The hosted widgets take the focus; nothing painted changes.
  NoteChange();
}

void Form::NoteChange() {
  if (changed_) return;
  changed_ = true;
  if (changeHook_) changeHook_();
}

void Form::MarkChanged() {
  allChanged_ = true;
  NoteChange();
}

void Form::MarkChanged(const Control& control) {
  if (!control.changeListed_) {
    control.changeListed_ = true;
    changedControls_.push_back(&control);
  }
  NoteChange();
}

void Form::ClearChanged() {
  for (const Control* c : changedControls_) c->changeListed_ = false;
  changedControls_.clear();
  allChanged_ = false;
  changed_ = false;
}
