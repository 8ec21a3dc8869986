// The base of every visible control and of the containers.
#include "platform/Control.h"

#include "platform/Check.h"
#include "platform/Form.h"

void Control::Move(float left, float top, float width, float height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}

bool Control::Reachable() const {
  return visible_ && enabled_ && parent_ != nullptr && parent_->ContainerReachable();
}

bool Control::Shown() const {
  return visible_ && parent_ != nullptr && parent_->ContainerShown();
}

Form* Control::OwnerForm() const {
  return parent_ ? parent_->ContainerForm() : nullptr;
}

float Control::FormLeft() const {
  return left_ + (parent_ ? parent_->OriginLeft() : 0.0f);
}
float Control::FormTop() const {
  return top_ + (parent_ ? parent_->OriginTop() : 0.0f);
}

void Control::SetFocus() {
  Form* form = OwnerForm();
  VANTRICE_CHECK(form != nullptr);
  form->SetFocus(*this);
}

void Control::Changed() const {
  // Controls that stand on no form are the game's hidden storage: nobody paints them.
  if (Form* form = OwnerForm()) form->MarkChanged(*this);
}

void Container::Add(Control& control) {
  VANTRICE_CHECK(control.parent_ == nullptr);
  control.parent_ = this;
  children_.push_back(&control);
  control.Changed();
}
