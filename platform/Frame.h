// A frame: a panel that holds controls; they move, clip and hide with it.
#pragma once

#include "platform/Colore.h"
#include "platform/Control.h"
#include "platform/Style.h"

// Stands on both sides of the control tree: it is a control to its parent and a container to its
// children. The container questions are answered from its own control state, in form coordinates,
// so a nested frame needs no separate bookkeeping.
class Frame : public Control, public Container {
 public:
  Frame() : Control(ControlKind::Frame) {}

  Colore BackColor() const { return backColor_; }
  void SetBackColor(Colore c) { Set(backColor_, c); }
  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle s) { Set(borderStyle_, s); }

  Form* ContainerForm() override { return OwnerForm(); }
  float OriginLeft() const override { return FormLeft(); }
  float OriginTop() const override { return FormTop(); }
  bool ContainerReachable() const override { return Reachable(); }
  bool ContainerShown() const override { return Shown(); }

 private:
  Colore backColor_{240, 240, 240};
  BorderStyle borderStyle_ = BorderStyle::None;
};
