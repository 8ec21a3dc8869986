// A window of the game: owns its controls in paint order, dispatches mouse and keys, has a life.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Services.h"

class SoundDevice;
class Timer;

class Form : public Container {
 public:
  Form(Services& services, std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Services& services() const { return services_; }
  const std::string& Name() const { return name_; }

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float v) { Set(left_, v); }
  void SetTop(float v) { Set(top_, v); }
  void SetWidth(float v) { Set(width_, v); }
  void SetHeight(float v) { Set(height_, v); }
  Colore BackColor() const { return backColor_; }
  void SetBackColor(Colore c) { Set(backColor_, c); }
  // Whether the desktop's task bar lists the window; read when the window first shows.
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool shown) { showInTaskbar_ = shown; }

  // Loads the form the first time (its Load runs to its end inside this call), then shows it.
  void Show();
  // Stops its timers and sounds, removes it from the screen; a later Show loads it anew.
  void Unload();
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }

  // Timers and sound devices work only once the form has given them its services.
  void Attach(Timer& timer);
  void Attach(SoundDevice& device);
  template <class T>
  void Attach(ControlArray<T>& array) {
    array.ForEach([this](int, T& item) { Attach(item); });
  }

  // The topmost control under a point of the form (twips) that is shown and takes the mouse;
  // controls inside a hidden frame take nothing. nullptr: none, or the topmost one (or its frame)
  // is disabled, which covers what lies beneath it and takes nothing itself.
  Control* HitTest(float x, float y) const;

  // The mouse as the player uses it, in twips of the form.
  void MouseDown(float x, float y, int button = 1, int shift = 0);
  void MouseUp(float x, float y, int button = 1, int shift = 0);
  void MouseMove(float x, float y, int button = 0, int shift = 0);
  // A press and release at one point.
  void Click(float x, float y);
  // A key goes to the control with the focus; Enter on a focused button is its Click.
  void KeyDown(int key, int shift = 0);

  void SetFocus(Control& control);
  Control* Focus() const { return focus_; }

  // Set by any change of what the form shows, cleared by the view once it has painted.
  bool Changed() const { return changed_; }
  // The form itself changed (its colour, its size, its showing): the whole window repaints.
  bool AllChanged() const { return allChanged_; }
  // The controls that changed since the last clear, each once, in the order they changed.
  const std::vector<const Control*>& ChangedControls() const { return changedControls_; }
  void MarkChanged();
  void MarkChanged(const Control& control);
  void ClearChanged();
  // Called at the first change after a paint, so the view asks for one repaint.
  void SetChangeHook(std::function<void()> hook) { changeHook_ = std::move(hook); }

  Form* ContainerForm() override { return this; }
  float OriginLeft() const override { return 0; }
  float OriginTop() const override { return 0; }
  bool ContainerReachable() const override { return true; }
  bool ContainerShown() const override { return true; }

 protected:
  virtual void Load() {}
  virtual void OnUnload() {}

 private:
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }
  // Something changed that the view must bring in line, though nothing it paints.
  void NoteChange();
  static Control* HitIn(const Container& container, float x, float y);
  MouseEvent EventFor(const Control& control, float x, float y, int button, int shift) const;

  Services& services_;
  std::string name_;
  float left_ = 0;
  float top_ = 0;
  float width_ = 15360;
  float height_ = 11520;
  Colore backColor_{240, 240, 240};
  bool showInTaskbar_ = true;
  bool loaded_ = false;
  bool visible_ = false;
  bool changed_ = true;
  bool allChanged_ = true;
  std::vector<const Control*> changedControls_;
  std::function<void()> changeHook_;
  Control* focus_ = nullptr;
  Control* pressed_ = nullptr;
  std::vector<Timer*> timers_;
  std::vector<SoundDevice*> sounds_;
};
